#include "notation/apercu_notes_TP.h"
#include "ui/noms_pages.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "core/notation/calcul_resultats.h"
#include "core/parametres.h"
#include "core/referentiel/template_fichiers.h"
#include "core/variables.h"
#include "notation/suivi_classe.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/grille_texte.h"
#include "ui/pages.h"

TForm73* Form73 = nullptr;

namespace {

constexpr int HAUT_PANNEAU = 10;
constexpr int HAUTEUR_PANNEAU = 56;
constexpr int HAUT_GRILLE = 76;
constexpr int HAUTEUR_GRILLE_MAX = 560;
constexpr int MARGE_BAS = 20;

}  // namespace

TForm73::TForm73()
{
    if (!Form73)
        Form73 = this;
    setObjectName(noms_pages::TForm73);
    construire_fond();
    construire_panneau();
    construire_grille();
    disposer();
    enregistrer_page(this);
}

// The client area, which scrolls when the screen is smaller than the window.
void TForm73::construire_fond()
{
    auto* defilement = new QScrollArea(this);
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setWidgetResizable(false);
    fond = new QWidget;
    fond->setObjectName(QStringLiteral("fond"));
    QPalette pal = fond->palette();
    pal.setColor(QPalette::Window, couleur_bgr(COULEUR_FOND_PAGE));
    fond->setPalette(pal);
    fond->setAutoFillBackground(true);
    defilement->setWidget(fond);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(defilement);
}

// The hover pane above the grid.
void TForm73::construire_panneau()
{
    texte_survol = new QTextEdit(fond);
    texte_survol->setObjectName(QStringLiteral("RichEdit1"));
    texte_survol->setReadOnly(true);
    texte_survol->setFrameShape(QFrame::NoFrame);
    QPalette blanc = texte_survol->palette();
    blanc.setColor(QPalette::Base, Qt::white);
    texte_survol->setPalette(blanc);
    texte_survol->setFocusPolicy(Qt::NoFocus);
}

void TForm73::construire_grille()
{
    grille_lettres = new GrilleTexte(fond);
    grille_lettres->setObjectName(QStringLiteral("StringGrid1"));
    grille_lettres->setFont(QFont(QStringLiteral("Arial"), 8));
    grille_lettres->definir_dessin_cellule([this](const EtatCellule& etat, StyleCellule& style) {
        dessiner_cellule_entetes(etat, style, nb_, epreuves_competences);
    });
    connect(grille_lettres, &GrilleTexte::souris_deplacee, this, &TForm73::survol);
}

TForm73::~TForm73()
{
    if (Form73 == this)
        Form73 = nullptr;
}

int TForm73::largeur_client() const { return fond->width(); }

void TForm73::disposer()
{
    nb_ = competences_suivies(nombre_competences);
    w_ = largeur_colonne_suivi(nb_);
    grille_lettres->definir_nombre_colonnes(nb_ + 2);
    grille_lettres->definir_nombre_lignes(3);
    grille_lettres->definir_colonnes_fixes(0);
    grille_lettres->definir_lignes_fixes(2);
    grille_lettres->definir_hauteur_ligne_defaut(24);
    grille_lettres->definir_hauteur_ligne(0, 50);
    grille_lettres->definir_hauteur_ligne(1, 50);
    grille_lettres->definir_largeur_colonne(0, 30);
    grille_lettres->definir_largeur_colonne(1, 220);
    for (int j = 1; j <= nb_; ++j)
        grille_lettres->definir_largeur_colonne(j + 1, w_);
    grille_lettres->definir_cellule(1, 1, QStringLiteral("Elève"));

    // No minimum width here: the window is as wide as its grid allows.
    const int largeur_grille = largeur_grille_suivi(nb_);
    const int largeur = largeur_page_suivi(nb_, 0);
    const int largeur_panneau = largeur - 50;
    texte_survol->setGeometry(qRound((largeur - largeur_panneau) / 2.0), HAUT_PANNEAU, largeur_panneau,
                              HAUTEUR_PANNEAU);
    grille_lettres->setGeometry(qRound((largeur - largeur_grille) / 2.0), HAUT_GRILLE, largeur_grille,
                                std::min(grille_lettres->taille_totale().height(), HAUTEUR_GRILLE_MAX));
    fond->resize(largeur, grille_lettres->geometry().bottom() + 1 + MARGE_BAS);
}

void TForm73::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), couleur_bgr(COULEUR_FOND_PAGE));
}

void TForm73::preparer(const QStringList& eleves, const QString& titre)
{
    eleves_ = eleves;
    titre_ = titre;
    setWindowTitle(titre_apercu_notes(titre));
    survol_ = etat_survol{};
    panneau_.clear();
    texte_survol->clear();
    // A missing exam list leaves the exam band empty.
    epreuves_competences = lire_epreuves_seuils();
    calculer_groupes_competences();
    remplir_apercu_notes();
}

void TForm73::remplir_apercu_notes()
{
    const QList<ligne_apercu_notes> lignes =
        ::remplir_apercu_notes(suivi, classe_courante, semestre_courant, eleves_, titre_, nb_);
    grille_lettres->definir_nombre_lignes(std::max(int(lignes.size()), 1) + 2);
    grille_lettres->vider_ligne(2);
    for (const ligne_apercu_notes& l : lignes) {
        const int r = l.numero + 1;
        grille_lettres->vider_ligne(r);
        grille_lettres->definir_cellule(0, r, QString::number(l.numero));
        grille_lettres->definir_cellule(1, r, l.nom);
        for (int c = 1; c <= nb_; ++c)
            grille_lettres->definir_cellule(c + 1, r, l.lettres.value(c - 1));
    }
    const QRect g = grille_lettres->geometry();
    grille_lettres->setGeometry(g.x(), g.y(), g.width(),
                                std::min(grille_lettres->taille_totale().height(), HAUTEUR_GRILLE_MAX));
    fond->resize(fond->width(), grille_lettres->geometry().bottom() + 1 + MARGE_BAS);
    grille_lettres->definir_ligne_courante(2);
    grille_lettres->viewport()->update();

    // The window takes its client area, within the screen.
    QSize taille = fond->size();
    if (const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QSize libre = ecran->availableGeometry().size() - QSize(20, 60);
        taille = taille.boundedTo(libre);
    }
    resize(taille);
}

void TForm73::montrer(const QStringList& eleves, const QString& titre)
{
    preparer(eleves, titre);
    dialogues::executer(this);
}

void TForm73::survol(int x, int y)
{
    // The pane shows the competence line as the list holds it, or the exam's title.
    const bool change = deplacer_survol(
        survol_, x, y, w_, nb_, panneau_, [](int c) { return memo_competences.value(c - 1); },
        [this](int c) { return titre_epreuve_suivi(epreuves_competences.value(c - 1)); }, SURVOL_APERCU_NOTES);
    if (change)
        texte_survol->setPlainText(texte_des_lignes(panneau_));
}
