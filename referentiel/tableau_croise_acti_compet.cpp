/*
 * Edits the cross table linking competences (rows) to activities (columns) in a grid whose first
 * row and first column hold the codes. Each showing reads the competences, activities and
 * cross-table files, decodes the table to the size of the two lists and fills the grid. It then
 * sizes the grid and the window to fit the screen and warns when the full table would be wider
 * than the screen. Cells are not edited directly: the event filter turns a key into a
 * one-character value or an empty cell. Valider and Tout supprimer work on the body cells and rely
 * on competences_ and taches_ from the last load matching the grid.
 */
#include "referentiel/tableau_croise_acti_compet.h"

#include <QAction>
#include <QKeyEvent>
#include <QPushButton>

#include "core/codes_competences.h"
#include "core/referentiel/tableau_croise.h"
#include "core/referentiel/template_fichiers.h"
#include "principal/Ecran_principal.h"
#include "core/tp/affichage_liste_TP.h"
#include "tp/liste_TP.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/grille_texte.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"
#include "ui/place_ecran.h"

TForm59* Form59 = nullptr;

namespace {

// Margin in pixels between the window edge and the grid; disposer also uses it to place the
// buttons.
constexpr int MARGE = 20;
constexpr int HAUTEUR_BOUTON = 25;

QString message_competences_introuvables() { return QStringLiteral("Le fichier des compétences est introuvable."); }

}  // namespace

TForm59::TForm59(QWidget* parent) : QDialog(parent)
{
    setObjectName(noms_pages::TForm59);
    if (!Form59)
        Form59 = this;
    construire();
    brancher();
    enregistrer_page(this);
}

TForm59::~TForm59()
{
    if (Form59 == this)
        Form59 = nullptr;
}

void TForm59::construire()
{
    setWindowTitle(QStringLiteral("Tableau croisé compétences/activités"));
    QPalette p = palette();
    p.setColor(QPalette::Window, couleur_bgr(COULEUR_FOND_PAGE));
    setPalette(p);
    setAutoFillBackground(true);

    grille = new GrilleTexte(this);
    grille->setObjectName(QStringLiteral("StringGrid1"));
    grille->definir_lignes_fixes(1);
    grille->definir_colonnes_fixes(1);
    // Direct editing is off; eventFilter is the only way typing changes a cell.
    grille->definir_edition(false);
    grille->installEventFilter(this);
    // Every cell is drawn in 8-point, centred, black text, and the activity codes in the header
    // row are drawn rotated. The corner cell at column 0 is not rotated.
    grille->definir_dessin_cellule([](const EtatCellule& e, StyleCellule& s) {
        s.police.setPointSize(8);
        s.police.setBold(false);
        s.alignement = Qt::AlignCenter;
        s.couleur_texte = Qt::black;
        if (e.ligne == 0 && e.colonne > 0)
            s.texte_tourne = true;
    });

    // Every button is 100 pixels wide; disposer places the buttons from that same width.
    auto bouton = [this](const QString& texte, const char* nom) {
        auto* b = new QPushButton(texte, this);
        b->setObjectName(QString::fromLatin1(nom));
        b->setAutoDefault(false);
        b->resize(100, HAUTEUR_BOUTON);
        return b;
    };
    bouton_annuler = bouton(QStringLiteral("Annuler"), "Button1");
    bouton_valider = bouton(QStringLiteral("Valider"), "Button2");
    bouton_tout_supprimer = bouton(QStringLiteral("Tout supprimer"), "Button3");
}

void TForm59::brancher()
{
    connect(bouton_annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(bouton_valider, &QPushButton::clicked, this, &TForm59::valider);
    connect(bouton_tout_supprimer, &QPushButton::clicked, this, &TForm59::tout_supprimer);
    if (Form1)
        connect(Form1->commandes().tableau_croise, &QAction::triggered, this, &TForm59::commande_menu);
}

void TForm59::commande_menu()
{
    if (!fichier_template_existe(FICHIER_LISTE_COMPETENCES)) {
        // The dialog is not shown yet, so the message is parented to the main window.
        dialogues::information(message_competences_introuvables(), Form1);
        return;
    }
    dialogues::executer(this);
}

void TForm59::showEvent(QShowEvent* e)
{
    // Sized first, so that the dialog is centred at the size it shows.
    charger();
    const int largeur_voulue = disposer();
    QDialog::showEvent(e);
    // The table's own width, not the one kept on the screen.
    if (largeur_ecran() < largeur_voulue)
        dialogues::information(message_resolution_insuffisante(), this);
}

void TForm59::charger()
{
    QStringList erreurs;
    // Errors are collected so that all three reads happen before any message is shown. A file that
    // yields no lines counts as an empty list.
    auto lire = [&erreurs](const QString& nom) {
        QString erreur;
        const std::optional<QStringList> lignes = lire_fichier_template(nom, &erreur);
        if (!erreur.isEmpty())
            erreurs << erreur;
        return lignes.value_or(QStringList());
    };
    competences_ = lire(FICHIER_LISTE_COMPETENCES);
    taches_ = lire(FICHIER_LISTE_ACTIVITES);
    const QStringList tableau = lire(FICHIER_TABLEAU_CROISE);
    for (const QString& erreur : erreurs)
        dialogues::erreur(erreur, this);

    const int n = int(competences_.size());
    const int t = int(taches_.size());
    // The grid has one extra row and column for the headers: 3 competences and 5 activities give 6
    // columns and 4 rows.
    grille->definir_nombre_colonnes(t + 1);
    grille->definir_nombre_lignes(n + 1);
    // Whatever the file holds, the decoded table is treated as n rows of t cells; the lookups
    // below index it with that shape.
    const QList<QStringList> cellules = decoder_tableau_croise(tableau, n, t);
    for (int r = 0; r <= n; ++r)
        for (int c = 0; c <= t; ++c) {
            QString texte;
            if (r == 0 && c > 0)
                texte = code_ligne(taches_.at(c - 1));
            else if (c == 0 && r > 0)
                texte = code_ligne(competences_.at(r - 1));
            else if (r > 0 && c > 0)
                texte = cellules.at(r - 1).at(c - 1);
            // Calls take the column first, then the row; the corner cell (0, 0) gets an empty
            // text.
            grille->definir_cellule(c, r, texte);
        }
}

int TForm59::disposer()
{
    // The wanted dimensions come from the two counts alone; they are then bounded by the space on
    // the screen and the scroll bar thickness.
    const dimensions_tableau_croise voulues = dimensions_tableau(int(competences_.size()), int(taches_.size()));
    const dimensions_tableau_croise d =
        dimensions_bornees(voulues, place_sur_ecran(this), epaisseur_barre_defilement(this));
    grille->definir_largeur_colonne_defaut(d.largeur_colonne);
    grille->definir_hauteur_ligne_defaut(d.hauteur_ligne);
    // The header column is 60 pixels wide and the header row 50 pixels high, which leaves room for
    // the rotated activity codes.
    grille->definir_largeur_colonne(0, 60);
    grille->definir_hauteur_ligne(0, 50);
    grille->setGeometry(MARGE, MARGE, d.grille.width(), d.grille.height());
    // A grid that holds every cell shows no scroll bar; one capped to the
    // screen scrolls.
    const QSize tout = grille->taille_totale();
    // Both bars share one policy: off when the whole table fits the bounded grid, as needed when
    // it was capped in either direction.
    grille->setHorizontalScrollBarPolicy(tout.width() <= d.grille.width() && tout.height() <= d.grille.height()
                                             ? Qt::ScrollBarAlwaysOff
                                             : Qt::ScrollBarAsNeeded);
    grille->setVerticalScrollBarPolicy(grille->horizontalScrollBarPolicy());
    // Each opening starts on the first row and column.
    grille->definir_ligne_haut(0);
    grille->definir_colonne_gauche(0);
    // The current cell is put on the first body cell, not on a header.
    grille->definir_cellule_courante(1, 1);
    // Buttons sit 40 pixels below the grid. Tout supprimer is on the left; Valider ends 10 pixels
    // before Annuler, at x = width − 20 − 210.
    const int y = MARGE + d.grille.height() + 40;
    bouton_tout_supprimer->move(MARGE, y);
    bouton_valider->move(d.client.width() - MARGE - 2 * 100 - 10, y);
    bouton_annuler->move(d.client.width() - MARGE - 100, y);
    setFixedSize(d.client);
    // The unbounded width is returned so showEvent can compare it with the screen.
    return voulues.client.width();
}

bool TForm59::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == grille && e->type() == QEvent::KeyPress) {
        auto* touche = static_cast<QKeyEvent*>(e);
        const bool efface = touche->key() == Qt::Key_Backspace || touche->key() == Qt::Key_Delete;
        const QString texte = touche->text();
        // A key producing no character, or more than one, is passed as a null character.
        const touche_cellule t = touche_tableau_croise(texte.size() == 1 ? texte.at(0) : QChar(), efface);
        // Combinations with Ctrl or Alt go on to normal handling. Any other key that changes a
        // cell is consumed, even when the current cell is a header and nothing is written.
        if (t.cellule_changee && (touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
            const int c = grille->colonne_courante();
            const int r = grille->ligne_courante();
            if (c >= 1 && r >= 1)
                grille->definir_cellule(c, r, t.caractere.isNull() ? QString() : QString(t.caractere));
            return true;
        }
    }
    return QDialog::eventFilter(objet, e);
}

QList<QStringList> TForm59::cellules() const
{
    QList<QStringList> cellules;
    // Body cells are read row by row from row 1 and column 1, one row per competence and one entry
    // per activity.
    for (int r = 1; r <= competences_.size(); ++r) {
        QStringList rangee;
        for (int c = 1; c <= taches_.size(); ++c)
            rangee << grille->cellule(c, r);
        cellules << rangee;
    }
    return cellules;
}

void TForm59::valider()
{
    QString erreur;
    // The dialog stays open after saving; only a write error is reported.
    if (!ecrire_tableau_croise(cellules(), &erreur))
        dialogues::erreur(erreur, this);
}

void TForm59::tout_supprimer()
{
    // Only the grid is emptied, after confirmation; the file changes only when Valider is pressed.
    if (!dialogues::question(QStringLiteral("Etes vous sûr de vouloir tout supprimer ?"), this))
        return;
    for (int r = 1; r <= competences_.size(); ++r)
        for (int c = 1; c <= taches_.size(); ++c)
            grille->definir_cellule(c, r, QString());
}
