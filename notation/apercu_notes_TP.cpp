#include "notation/apercu_notes_TP.h"
#include "ui/noms_pages.h"

#include <QPainter>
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
#include "ui/place_ecran.h"

TForm73* Form73 = nullptr;

namespace {

constexpr int HAUT_PANNEAU = 10;
constexpr int HAUTEUR_PANNEAU = 56;
constexpr int HAUT_GRILLE = 76;
constexpr int HAUTEUR_GRILLE_MAX = 560;
constexpr int MARGE_BAS = 20;
constexpr int MARGE_COTE = 20;  // the grid is centred: the client area is 40 pixels wider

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

// The client area; the grid scrolls inside it when the screen is too small
// for every column or row.
void TForm73::construire_fond()
{
    fond = new QWidget;
    fond->setObjectName(QStringLiteral("fond"));
    QPalette pal = fond->palette();
    pal.setColor(QPalette::Window, couleur_bgr(COULEUR_FOND_PAGE));
    fond->setPalette(pal);
    fond->setAutoFillBackground(true);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(fond);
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

int TForm73::largeur_client() const { return width(); }

void TForm73::disposer()
{
    nb_ = competences_suivies(nombre_competences);
    w_ = largeur_colonne_suivi(nb_);
    grille_lettres->definir_nombre_colonnes(nb_ + 2);
    grille_lettres->definir_nombre_lignes(3);
    grille_lettres->definir_colonnes_fixes(0);
    grille_lettres->definir_lignes_fixes(2);
    grille_lettres->definir_hauteur_ligne_defaut(24);
    grille_lettres->definir_cellule(1, 1, QStringLiteral("Elève"));
    ajuster();
}

// Every column as wide, and each header row as high, as the texts it shows
// (the competence columns all alike); then the grid and the window within the
// screen, the grid scrolling in what they leave. No minimum width here: the
// window is as wide as its grid allows.
void TForm73::ajuster()
{
    GrilleTexte* g = grille_lettres;
    ajuster_entetes_suivi(g);
    int w = w_;
    for (int c = 2; c <= nb_ + 1; ++c)
        w = std::max(w, g->largeur_necessaire(c));
    for (int c = 2; c <= nb_ + 1; ++c)
        g->definir_largeur_colonne(c, w);

    QSize maximum(QWIDGETSIZE_MAX, HAUTEUR_GRILLE_MAX);
    if (const QSize place = place_sur_ecran(this); place.isValid())
        maximum = QSize(place.width() - 2 * MARGE_COTE,
                        std::min(HAUTEUR_GRILLE_MAX, place.height() - HAUT_GRILLE - MARGE_BAS));
    QSize taille = g->taille_ajustee(maximum);
    // The grid's own width, its margin right of the last column included, when the screen has room.
    taille.setWidth(std::clamp(largeur_grille_suivi(nb_), taille.width(), std::max(taille.width(), maximum.width())));
    const int largeur = taille.width() + 2 * MARGE_COTE;
    const int largeur_panneau = largeur - 50;
    texte_survol->setGeometry(qRound((largeur - largeur_panneau) / 2.0), HAUT_PANNEAU, largeur_panneau,
                              HAUTEUR_PANNEAU);
    g->setGeometry(MARGE_COTE, HAUT_GRILLE, taille.width(), taille.height());
    resize(largeur, HAUT_GRILLE + taille.height() + MARGE_BAS);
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
    ajuster();
    grille_lettres->definir_ligne_courante(2);
    // Each opening starts on the first row and column.
    grille_lettres->definir_colonne_gauche(0);
    grille_lettres->definir_ligne_haut(0);
    grille_lettres->viewport()->update();
}

void TForm73::montrer(const QStringList& eleves, const QString& titre)
{
    preparer(eleves, titre);
    dialogues::executer(this);
}

void TForm73::survol(int x, int y)
{
    // The pane shows the competence line as the list holds it, or the exam's title.
    const GrilleTexte* g = grille_lettres;
    const bool change = deplacer_survol(
        survol_, x_survol_entetes(g, x), y, g->largeur_colonne(2), nb_, panneau_,
        [](int c) { return memo_competences.value(c - 1); },
        [this](int c) { return titre_epreuve_suivi(epreuves_competences.value(c - 1)); },
        regles_survol_entetes(g, SURVOL_APERCU_NOTES));
    if (change)
        texte_survol->setPlainText(texte_des_lignes(panneau_));
}
