/*
 * Runs a two-level list editor as a modal dialog. liste_ holds the rows and says which commands
 * are enabled, and grille_ shows and edits them. Each button handler first commits the open cell
 * edit, then calls the engine, then redraws through montrer_etat. Rows are read at each show and
 * written only by Valider, after which apres_enregistrement runs.
 */
#include "referentiel/editeur_liste.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>

#include "referentiel/grille_liste.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/pages.h"

EditeurListe::EditeurListe(liste_deux_niveaux::sorte sorte, const QString& titre, const QString& nom_grille,
                           const QStringList& colonnes, const QList<int>& largeurs, const noms_boutons& noms,
                           const textes_boutons& textes, QWidget* parent)
    : QDialog(parent), liste_(sorte)
{
    setWindowTitle(titre);
    peindre_fond_page(this);

    bouton_ajouter_groupe = creer_bouton(textes.ajouter_groupe, noms.ajouter_groupe);
    // A null name leaves bouton_ajouter_feuille null, and every later use of it checks for that.
    if (noms.ajouter_feuille)
        bouton_ajouter_feuille = creer_bouton(textes.ajouter_feuille, noms.ajouter_feuille);
    bouton_defaire = creer_bouton(QStringLiteral("Défaire"), noms.defaire);
    bouton_supprimer_ligne = creer_bouton(QStringLiteral("Supprimer ligne"), noms.supprimer_ligne);
    bouton_tout_supprimer = creer_bouton(QStringLiteral("Tout supprimer"), noms.tout_supprimer);
    bouton_valider = creer_bouton(QStringLiteral("Valider"), noms.valider);

    // The grid keeps a pointer to liste_, which lives as long as the dialog that owns the grid.
    grille_ = new GrilleListe(&liste_, colonnes, largeurs, this);
    grille_->setObjectName(nom_grille);

    connect(bouton_ajouter_groupe, &QPushButton::clicked, this, &EditeurListe::ajouter_groupe);
    if (bouton_ajouter_feuille)
        connect(bouton_ajouter_feuille, &QPushButton::clicked, this, &EditeurListe::ajouter_feuille);
    connect(bouton_defaire, &QPushButton::clicked, this, &EditeurListe::defaire);
    connect(bouton_supprimer_ligne, &QPushButton::clicked, this, &EditeurListe::supprimer_ligne);
    connect(bouton_tout_supprimer, &QPushButton::clicked, this, &EditeurListe::tout_supprimer);
    connect(bouton_valider, &QPushButton::clicked, this, &EditeurListe::valider);
}

QPushButton* EditeurListe::creer_bouton(const QString& texte, const char* nom)
{
    auto* b = new QPushButton(texte, this);
    b->setObjectName(QLatin1String(nom));
    // Enter in the grid must never press a button of the window.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

void EditeurListe::disposer(QBoxLayout* reglages, int hauteur)
{
    auto* boutons = new QHBoxLayout();
    for (QPushButton* b : {bouton_ajouter_groupe, bouton_ajouter_feuille, bouton_defaire, bouton_supprimer_ligne,
                           bouton_tout_supprimer, bouton_valider})
        if (b)
            boutons->addWidget(b);
    boutons->addStretch(1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(reglages);
    page->addLayout(boutons);
    page->addWidget(grille_, 1);
    // The widest row of the grid, its vertical scroll bar and the margins.
    const int largeur = grille_->taille_totale().width() + 24;
    grille_->setMinimumWidth(largeur);
    // The width is fixed to what the grid needs plus the layout's side margins; each editor passes
    // its own height.
    setFixedSize(largeur + page->contentsMargins().left() + page->contentsMargins().right(), hauteur);
}

void EditeurListe::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    QString erreur;
    charger_liste(liste_, &erreur);
    montrer_etat();
    // Row 1 is the first data row, because row 0 is the fixed header; the current column is kept.
    grille_->definir_cellule_courante(grille_->colonne_courante(), 1);
    grille_->setFocus();
    // The error is shown only after the grid is filled and focused, so the message appears over
    // the loaded editor.
    if (!erreur.isEmpty())
        dialogues::erreur(erreur, this);
}

// Nothing is stored until "Valider": Escape does not close the editor.
void EditeurListe::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(e);
}

void EditeurListe::montrer_etat()
{
    // Runs after every engine change: it rebuilds the grid rows, lets the subclass show its
    // settings, then enables each button from the engine's flags.
    grille_->rafraichir();
    montrer_reglages();
    bouton_ajouter_groupe->setEnabled(liste_.ajouter_groupe_actif);
    if (bouton_ajouter_feuille)
        bouton_ajouter_feuille->setEnabled(liste_.ajouter_feuille_actif);
    bouton_defaire->setEnabled(liste_.defaire_actif);
    bouton_tout_supprimer->setEnabled(liste_.tout_supprimer_actif);
    bouton_valider->setEnabled(liste_.valider_actif);
}

void EditeurListe::signaler(const QString& erreur)
{
    if (!erreur.isEmpty())
        dialogues::erreur(erreur, this);
}

void EditeurListe::ajouter_groupe()
{
    // Committing the open edit first lets the engine see the typed text before the command.
    // Without this, rafraichir in montrer_etat would drop that text.
    grille_->valider_saisie();
    const QString erreur = liste_.ajouter_groupe();
    montrer_etat();
    signaler(erreur);
}

void EditeurListe::ajouter_feuille()
{
    grille_->valider_saisie();
    const QString erreur = liste_.ajouter_feuille();
    montrer_etat();
    signaler(erreur);
}

void EditeurListe::defaire()
{
    grille_->valider_saisie();
    liste_.defaire();
    montrer_etat();
}

void EditeurListe::supprimer_ligne()
{
    grille_->valider_saisie();
    liste_.supprimer_ligne(grille_->ligne_courante());
    montrer_etat();
}

void EditeurListe::tout_supprimer()
{
    grille_->valider_saisie();
    // The open edit is committed even when the answer is no.
    if (!dialogues::question(QStringLiteral("Etes vous sûr de vouloir tout supprimer ?"), this))
        return;
    liste_.tout_supprimer();
    montrer_etat();
}

void EditeurListe::valider()
{
    grille_->valider_saisie();
    QString erreur;
    // When writing fails, the dialog stays open with its rows, so Valider can be tried again.
    if (!enregistrer_liste(liste_, &erreur)) {
        dialogues::erreur(erreur, this);
        return;
    }
    apres_enregistrement();
}

QComboBox* choix_lettres(const char* nom, bool avec_vide, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(nom));
    if (avec_vide)
        c->addItem(QString());
    // When asked for, the empty item is at index 0, before the letters.
    c->addItems(lettres_alphabet());
    return c;
}

void choisir_texte(QComboBox* choix, const QString& texte)
{
    const QSignalBlocker bloque(choix);
    // findText returns -1 when no item matches, and max turns that into the first item. Signals
    // are blocked so that this choice made by code does not reach the combo box's handlers.
    choix->setCurrentIndex(std::max(0, choix->findText(texte)));
}
