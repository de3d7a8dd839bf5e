/*
 * Shows a class tracking grid in a main window. Two fixed header rows, exam names and competence
 * codes drawn rotated, stand over one row per student: column 0 is the place, column 1 the name,
 * then one column per tracked competence. disposer sets the column count and one shared competence
 * width w_ from nb_. placer then sizes the page, the hover panel, the grid and the print button
 * from the grid's current column and header sizes. showEvent resets the hover state, rereads the
 * exam list and fills the rows through remplir_suivi_classe, which calls disposer again when the
 * number of tracked competences has changed. Pointer moves are mapped back to the first layout
 * before the hover rules apply; a double-click selects a student and may open that student's
 * sheet.
 */
#include "notation/suivi_classe.h"
#include "ui/noms_pages.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include "principal/Ecran_principal.h"
#include "core/codes_competences.h"
#include "core/echelles.h"
#include "core/referentiel/template_fichiers.h"
#include "ui/couleurs.h"
#include "core/parametres.h"
#include "ui/grille_texte.h"
#include "ui/impression.h"
#include "ui/pages.h"
#include "ui/place_ecran.h"
#include "core/variables.h"

// Set to the latest window built; the destructor clears it only when it is still this one.
TForm28* Form28 = nullptr;
// Set by double_clic even when the sheet does not open.
QString eleve_selectionne;

namespace {

constexpr int HAUT_PANNEAU = 10;
constexpr int HAUTEUR_PANNEAU = 56;
constexpr int HAUT_GRILLE = 76;
// With HAUT_GRILLE this puts the button at 76 + 560 + 12 = 648; at 28 pixels high it ends at 676,
// within the 690-pixel page.
constexpr int HAUTEUR_GRILLE_MAX = 560;
constexpr int HAUTEUR_PAGE = 690;
// The first sizes of the columns before the competences and of the header
// rows, those the hover rules are written for.
constexpr int LARGEUR_NUMERO = 30;
constexpr int LARGEUR_NOM = 220;
constexpr int HAUTEUR_ENTETE = 50;

}  // namespace

TForm28::TForm28()
{
    Form28 = this;
    setObjectName(noms_pages::TForm28);
    setWindowTitle(titre_page_suivi(1));
    auto* centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("fond"));
    QPalette pal = centre->palette();
    pal.setColor(QPalette::Window, couleur_bgr(0xFFDFDF));
    centre->setPalette(pal);
    centre->setAutoFillBackground(true);
    setCentralWidget(centre);

    texte_survol = new QTextEdit(centre);
    texte_survol->setObjectName(QStringLiteral("RichEdit1"));
    texte_survol->setReadOnly(true);
    // It follows the pointer only: no focus, so no key, paste or input method
    // text reaches it.
    texte_survol->setFocusPolicy(Qt::NoFocus);
    QFont gras = texte_survol->font();
    gras.setBold(true);
    texte_survol->setFont(gras);

    grille_suivi = new GrilleTexte(centre);
    grille_suivi->setObjectName(QStringLiteral("StringGrid1"));
    grille_suivi->setFont(QFont(QStringLiteral("Arial"), 8));
    grille_suivi->definir_selection_par_ligne(true);
    // Cells are drawn through the member function, so nb_ and epreuves_competences are read at
    // paint time rather than when the grid is built.
    grille_suivi->definir_dessin_cellule(
        [this](const EtatCellule& etat, StyleCellule& style) { dessiner_cellule(etat, style); });
    connect(grille_suivi, &GrilleTexte::souris_deplacee, this, &TForm28::survol);
    // The clicked column and the mouse button play no part; only the row counts.
    connect(grille_suivi, &GrilleTexte::cellule_double_cliquee, this,
            [this](int c, int r, Qt::MouseButton) { double_clic(c, r); });

    bouton_imprimer = new QPushButton(QStringLiteral("Imprimer"), centre);
    bouton_imprimer->setObjectName(QStringLiteral("Button1"));
    connect(bouton_imprimer, &QPushButton::clicked, this, [this] { imprimer(); });

    disposer();
    enregistrer_page(this);
}

TForm28::~TForm28()
{
    if (Form28 == this)
        Form28 = nullptr;
}

void TForm28::disposer()
{
    // The column count must be set before largeur_codes, which measures columns 2 to nb_ + 1 on
    // the grid itself.
    nb_ = competences_suivies(nombre_competences);
    grille_suivi->definir_nombre_colonnes(nb_ + 2);
    grille_suivi->definir_nombre_lignes(3);
    w_ = largeur_codes();
    grille_suivi->definir_colonnes_fixes(0);
    grille_suivi->definir_lignes_fixes(2);
    grille_suivi->definir_hauteur_ligne_defaut(24);
    // Competence j sits in column j + 1; every competence column gets the same width w_, which
    // survol also relies on.
    for (int j = 1; j <= nb_; ++j)
        grille_suivi->definir_largeur_colonne(j + 1, w_);
    // The name header goes in the second header row; row 0 over the name stays blank.
    grille_suivi->definir_cellule(1, 1, QStringLiteral("Elève"));
    placer();
}

// The page and the grid from the grid's columns and header rows, which hold
// their texts. Wider than the screen, the page keeps to it and the grid
// scrolls sideways.
void TForm28::placer()
{
    // The number and name columns and the header rows grow first, so plus_large measures that
    // growth: a name column widened to 260 adds 40 to the page and to the grid.
    ajuster_entetes_suivi(grille_suivi);
    const int plus_large = elargissement_entetes_suivi(grille_suivi);
    // The page is capped by the room on screen, but that cap never falls below
    // LARGEUR_PAGE_SUIVI_MIN.
    const int largeur_page = std::min(largeur_page_suivi(nb_, w_, LARGEUR_PAGE_SUIVI_MIN) + plus_large,
                                      std::max(place_sur_ecran(this).width(), LARGEUR_PAGE_SUIVI_MIN));
    // The grid keeps at least 20 pixels of page on each side, and the hover panel keeps 25.
    const int largeur_grille = std::min(largeur_grille_suivi(nb_, w_) + plus_large, largeur_page - 40);
    const int largeur_panneau = largeur_page - 50;
    // The width is set before hauteur_grille_suivi, which compares the total width with the
    // widget's width to decide whether a scroll bar takes room.
    grille_suivi->resize(largeur_grille, grille_suivi->height());
    const int hauteur_grille = hauteur_grille_suivi();
    const int gauche_grille = qRound((largeur_page - largeur_grille) / 2.0);
    texte_survol->setGeometry(qRound((largeur_page - largeur_panneau) / 2.0), HAUT_PANNEAU, largeur_panneau,
                           HAUTEUR_PANNEAU);
    grille_suivi->setGeometry(gauche_grille, HAUT_GRILLE, largeur_grille, hauteur_grille);
    // Fixed place under the tallest grid; remplir_suivi_classe moves the button up under the
    // actual grid.
    bouton_imprimer->setGeometry(gauche_grille + 20, HAUT_GRILLE + HAUTEUR_GRILLE_MAX + 12, 100, 28);
    centralWidget()->setFixedSize(largeur_page, HAUTEUR_PAGE);
}

// The competence columns all take one width, so that the pointer finds its
// column; it holds every code whole in the bold font of the student rows.
int TForm28::largeur_codes() const
{
    QList<QPair<int, QString>> codes;
    for (const QString& code : CODES_ACQUISITION)
        codes.append({2, code});
    // The width only grows from largeur_colonne_suivi(nb_): the widest need among all competence
    // columns wins.
    int largeur = largeur_colonne_suivi(nb_);
    for (int j = 1; j <= nb_; ++j)
        largeur = std::max(largeur, largeur_pour_textes(*grille_suivi, j + 1, largeur, codes));
    return largeur;
}

int TForm28::hauteur_grille_suivi() const
{
    // Its rows, and the bar that scrolls its columns when they do not all show.
    const QSize tout = grille_suivi->taille_totale();
    // The horizontal bar's height is counted only when the columns are wider than the grid; the
    // result is capped at 560.
    const int barre = tout.width() > grille_suivi->width() ? grille_suivi->horizontalScrollBar()->sizeHint().height() : 0;
    return std::min(tout.height() + barre, HAUTEUR_GRILLE_MAX);
}

void TForm28::showEvent(QShowEvent* e)
{
    installer_menu_principal(this);
    // The hover state, the panel lines and their text are reset, so no text from an earlier
    // showing stays.
    survol_ = etat_survol{};
    panneau_.clear();
    texte_survol->clear();
    // A missing exam list leaves the exam band empty.
    epreuves_competences = lire_epreuves_seuils();
    calculer_groupes_competences();
    remplir_suivi_classe();
    QMainWindow::showEvent(e);
}

void TForm28::remplir_suivi_classe()
{
    // The columns are rebuilt only when the tracked count changed; otherwise their widths stay.
    if (competences_suivies(nombre_competences) != nb_)
        disposer();
    lignes_ = tableau_suivi_classe(suivi, classe_courante, nb_);
    const QList<ligne_suivi_classe>& lignes = lignes_;
    // There is always at least one body row: an empty class gives 3 rows with row 2 blank, and 25
    // students give 27 rows.
    grille_suivi->definir_nombre_lignes(std::max(int(lignes.size()), 1) + 2);
    grille_suivi->vider_ligne(2);
    for (int k = 0; k < lignes.size(); ++k) {
        const ligne_suivi_classe& l = lignes[k];
        const int r = k + 2;
        grille_suivi->vider_ligne(r);
        grille_suivi->definir_cellule(0, r, QString::number(l.place));
        grille_suivi->definir_cellule(1, r, l.nom);
        for (int j = 1; j <= nb_; ++j)
            grille_suivi->definir_cellule(j + 1, r, l.codes.value(j - 1));
    }
    // The names and headers whole, the grid's height kept to its rows, up to the page's room.
    placer();
    const QRect g = grille_suivi->geometry();
    // The button follows the grid's last pixel row rather than the fixed place set by placer.
    bouton_imprimer->move(g.x() + 20, g.bottom() + 12);
    // Scrolls back to the first column, and selects row 2, the first student.
    grille_suivi->definir_colonne_gauche(0);
    grille_suivi->definir_ligne_courante(2);
    grille_suivi->viewport()->update();
}

void dessiner_cellule_entetes(const EtatCellule& etat, StyleCellule& style, int nb_competences,
                              const QStringList& epreuves)
{
    const int c = etat.colonne;
    const int r = etat.ligne;
    // Competence columns run from 2 to nb_ + 1: with 12 competences, columns 2 to 13.
    const bool competence = c >= 2 && c <= nb_competences + 1;
    if (r == 0 && c <= 1)
        style.fond = couleur_bgr(COULEUR_FOND_PAGE);
    if (r == 1 && competence)
        style.fond = couleur_bgr(couleur_groupe(c, 1));
    // The header corner melts into the window.
    style.cadre = (r == 0 && c <= 2) ? couleur_bgr(COULEUR_FOND_PAGE) : QColor(Qt::black);

    if (competence) {
        // Row 0 gets 8-point plain text and row 1 10-point bold; the header texts below set their
        // own font.
        style.police.setPointSize(r == 0 ? 8 : 10);
        style.police.setBold(r != 0);
    }
    if (c == 1 && r >= 2)
        style.alignement = Qt::AlignLeft | Qt::AlignVCenter;
    else
        style.alignement = Qt::AlignCenter;

    // Rotated texts cover rows 0 and 1 over each competence column, plus cell (0, 1). Column c
    // takes exam c - 2 in row 0 and the shown code of competence c - 2 in row 1; a missing entry
    // gives an empty text.
    if (r <= 1 && (competence || (c == 0 && r == 1))) {
        QString texte;
        if (c == 0)
            texte = QStringLiteral("Fiche");
        else if (r == 1)
            texte = code_competence_affiche(memo_competences.value(c - 2));
        else
            texte = epreuves.value(c - 2);
        style.texte = texte;
        style.texte_tourne = true;
        style.alignement = Qt::AlignLeft | Qt::AlignVCenter;
        style.police.setPointSize(10);
        style.police.setBold(true);
        style.couleur_texte = Qt::black;
    }
}

void ajuster_entetes_suivi(GrilleTexte* g)
{
    // The columns and rows only grow, and never fall below their first sizes.
    g->definir_largeur_colonne(0, std::max(LARGEUR_NUMERO, g->largeur_necessaire(0)));
    g->definir_largeur_colonne(1, std::max(LARGEUR_NOM, g->largeur_necessaire(1)));
    g->definir_hauteur_ligne(0, std::max(HAUTEUR_ENTETE, g->hauteur_necessaire(0)));
    g->definir_hauteur_ligne(1, std::max(HAUTEUR_ENTETE, g->hauteur_necessaire(1)));
}

int elargissement_entetes_suivi(const GrilleTexte* g)
{
    // A number column of 30 and a name column of 250 give 0 + 30 = 30.
    return g->largeur_colonne(0) - LARGEUR_NUMERO + g->largeur_colonne(1) - LARGEUR_NOM;
}

int x_survol_entetes(const GrilleTexte* g, int x)
{
    const int plus_large = elargissement_entetes_suivi(g);
    // The x where the competences begin in the first layout: 30 + 220 plus two grid lines.
    const int debut_competences = LARGEUR_NUMERO + LARGEUR_NOM + 2 * g->largeur_lignes_grille();
    x += decalage_colonnes(g);
    // With plus_large 40 and a line width of 1 (so the competences begin at 252), an unscrolled x
    // of 300 becomes 260, an x of 270 in the widened name column becomes 252, and an x of 100
    // stays 100.
    return x >= debut_competences + plus_large ? x - plus_large : std::min(x, debut_competences);
}

regles_survol regles_survol_entetes(const GrilleTexte* g, regles_survol regles)
{
    // Growth of row 0 moves the exam band's bottom and the code band's top down; the code band's
    // bottom moves down by the growth of both rows.
    const int plus_haut_epreuves = g->hauteur_ligne(0) - HAUTEUR_ENTETE;
    const int plus_haut_codes = g->hauteur_ligne(1) - HAUTEUR_ENTETE;
    regles.bas_epreuves += plus_haut_epreuves;
    regles.haut_codes += plus_haut_epreuves;
    regles.bas_codes += plus_haut_epreuves + plus_haut_codes;
    return regles;
}

void TForm28::dessiner_cellule(const EtatCellule& etat, StyleCellule& style) const
{
    dessiner_cellule_entetes(etat, style, nb_, epreuves_competences);
    // A recognised acquisition code colours the cell over the header colours; an invalid colour
    // leaves the style as it was.
    const QColor code = couleur_code_acquisition(etat.texte);
    if (code.isValid())
        style.fond = code;
}

void TForm28::survol(int x, int y)
{
    // Returns whether the panel lines changed, and only then is the text rewritten. The callbacks
    // receive a 1-based competence index, hence c - 1.
    const bool change = deplacer_survol(
        survol_, x_survol_entetes(grille_suivi, x), y, w_, nb_, panneau_,
        [](int c) { return texte_competence_survol(memo_competences.value(c - 1)); },
        [this](int c) { return titre_epreuve_suivi(epreuves_competences.value(c - 1)); },
        regles_survol_entetes(grille_suivi, SURVOL_SUIVI_CLASSE));
    if (change)
        texte_survol->setPlainText(texte_des_lignes(panneau_));
}

void TForm28::double_clic(int, int r)
{
    // The sheet of the student of that row, when he has at least one code.
    const int k = r - 2;
    // Header rows, and the blank row of an empty class, fall outside lignes_ and do nothing.
    if (k < 0 || k >= lignes_.size())
        return;
    eleve_selectionne = lignes_[k].nom;
    // The student is selected before this check, so a student without codes is still selected,
    // though no sheet opens.
    if (!lignes_[k].a_des_codes())
        return;
    if (QWidget* fiche = page_nommee(noms_pages::TForm31))
        afficher_seul(fiche);
}

impression::Options TForm28::options_impression() const
{
    // Under the class's title, shrunk to the paper when the stretch would carry
    // it past an edge.
    impression::Options options;
    options.titre = titre_impression_suivi(classe_courante);
    options.origine = QPoint(80, 80);
    options.ajuster_a_la_page = true;
    return options;
}

bool TForm28::imprimer()
{
    return impression::imprimer_capture(image_impression(), options_impression(), this);
}

QImage TForm28::image_impression() const
{
    // Every row and column, whatever the page shows, and no scroll bar.
    return grille_suivi->image_lignes(0, grille_suivi->nombre_lignes() - 1);
}

void TForm28::closeEvent(QCloseEvent* e)
{
    // Closing this page closes the program, through the main window's questions.
    e->accept();
    // Nothing more is done when application_terminee reports that the program is already ending.
    if (Form1 && !application_terminee())
        Form1->close();
}
