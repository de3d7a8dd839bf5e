/*
 * Shows one exam in a main window. Three read-only memos hold the definition, the tracked
 * competence lines and the passation, read from parts 1, 2 and 3 of the exam's files. Below them a
 * grid has a number column, a name column and one column per tracked E2 line. On each showing,
 * lire_textes rereads the texts and lignes_E2, disposer_colonnes sizes the columns and the page
 * from lignes_E2's count, and remplir_suivi_epreuve fills the rows. That order is needed, because
 * the columns and the cells both depend on lignes_E2. Closing the window brings back the main
 * window alone.
 */
#include "notation/suivi_epreuves.h"

#include <QCloseEvent>
#include <QPlainTextEdit>

#include "core/notation/calcul_suivi_epreuve.h"
#include "core/referentiel/template_fichiers.h"
#include "core/variables.h"
#include "principal/Ecran_principal.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/grille_texte.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

TForm61* Form61 = nullptr;

namespace {

constexpr int LARGEUR_PAGE_MIN = 900;
// Wider exams scroll sideways rather than leave the screen.
constexpr int LARGEUR_PAGE_MAX = 1000;
constexpr int HAUTEUR_PAGE = 690;
constexpr int HAUT_GRILLE = 262;
// 690 - 262 - 10 leaves 418 pixels for the grid.
constexpr int HAUTEUR_GRILLE_MAX = HAUTEUR_PAGE - HAUT_GRILLE - 10;

QPlainTextEdit* memo(QWidget* parent, const char* nom)
{
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QString::fromLatin1(nom));
    m->setReadOnly(true);
    return m;
}

}  // namespace

TForm61::TForm61()
{
    Form61 = this;
    setObjectName(noms_pages::TForm61);
    setWindowTitle(QStringLiteral("Suivi des épreuves - "));
    construire();
    enregistrer_page(this);
}

TForm61::~TForm61()
{
    if (Form61 == this)
        Form61 = nullptr;
}

void TForm61::construire()
{
    auto* centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("fond"));
    peindre_fond_page(centre);
    setCentralWidget(centre);

    texte_definition = memo(centre, "Memo1");
    texte_competences = memo(centre, "Memo2");
    texte_passation = memo(centre, "Memo3");

    grille_epreuve = new GrilleTexte(centre);
    grille_epreuve->setObjectName(QStringLiteral("StringGrid1"));
    grille_epreuve->definir_colonnes_fixes(0);
    grille_epreuve->definir_lignes_fixes(1);
    grille_epreuve->definir_hauteur_ligne_defaut(18);
    grille_epreuve->definir_dessin_cellule(dessiner_cellule_suivi_epreuve);
}

void TForm61::showEvent(QShowEvent* e)
{
    setWindowTitle(QStringLiteral("Suivi des épreuves - ") + epreuve_courante);
    lire_textes();
    disposer_colonnes();
    installer_menu_principal(this);
    remplir_suivi_epreuve();
    grille_epreuve->definir_ligne_courante(1);
    QMainWindow::showEvent(e);
    grille_epreuve->setFocus();
}

void TForm61::lire_textes()
{
    texte_definition->clear();
    texte_competences->clear();
    texte_passation->clear();
    lignes_E2.clear();
    // A missing file leaves its memo empty; a file that cannot be read is said.
    QStringList messages;
    // An error is recorded once even when several parts fail with the same message; the warnings
    // show only after all three reads.
    const auto lire = [&messages](int partie) {
        QString erreur;
        const QStringList lignes = lire_fichier_epreuve(epreuve_courante, partie, &erreur).value_or(QStringList());
        if (!erreur.isEmpty() && !messages.contains(erreur))
            messages.append(erreur);
        return lignes;
    };
    texte_definition->setPlainText(texte_des_lignes(lire(1)));
    // Only the tracked lines are kept, so the competence memo's lines and the grid's columns match
    // one to one.
    lignes_E2 = lignes_E2_suivies(lire(2));
    QStringList affichees;
    for (const QString& ligne : lignes_E2)
        affichees.append(ligne_memo_epreuve(ligne));
    texte_competences->setPlainText(texte_des_lignes(affichees));
    texte_passation->setPlainText(texte_des_lignes(lire(3)));
    for (const QString& m : messages)
        dialogues::avertissement(m, this);
}

void TForm61::disposer_colonnes()
{
    const int nb = int(lignes_E2.size());
    const int w = largeur_colonne_epreuve(nb);
    grille_epreuve->definir_nombre_colonnes(nb + 2);
    grille_epreuve->definir_largeur_colonne(0, 30);
    grille_epreuve->definir_largeur_colonne(1, 220);
    grille_epreuve->definir_cellule(0, 0, QStringLiteral("N°"));
    grille_epreuve->definir_cellule(1, 0, QStringLiteral("Elève"));
    for (int k = 1; k <= nb; ++k) {
        grille_epreuve->definir_largeur_colonne(k + 1, w);
        grille_epreuve->definir_cellule(k + 1, 0, entete_colonne_epreuve(lignes_E2[k - 1]));
    }

    // A grid needing 700 pixels gives a page of 900 (its minimum), with the grid at 100 from the
    // left. A grid needing 1200 gives a page of 1000, with a 960-pixel grid that scrolls, 20 from
    // the left.
    const int largeur_page = std::clamp(largeur_grille_epreuve(nb) + 40, LARGEUR_PAGE_MIN, LARGEUR_PAGE_MAX);
    const int largeur_grille = std::min(largeur_grille_epreuve(nb), largeur_page - 40);
    const int gauche = qRound((largeur_page - largeur_grille) / 2.0);
    // Two memos side by side, with 10 pixels on each side and between them: (1000 - 30) / 2 = 485
    // each.
    const int moitie = (largeur_page - 30) / 2;
    texte_definition->setGeometry(10, 8, moitie, 120);
    texte_passation->setGeometry(20 + moitie, 8, moitie, 120);
    texte_competences->setGeometry(10, 134, largeur_page - 20, 120);
    grille_epreuve->setGeometry(gauche, HAUT_GRILLE, largeur_grille, HAUTEUR_GRILLE_MAX);
    centralWidget()->setFixedSize(largeur_page, HAUTEUR_PAGE);
    adjustSize();
}

void TForm61::remplir_suivi_epreuve()
{
    const int nb = int(lignes_E2.size());
    const QList<QStringList> lignes =
        ::remplir_suivi_epreuve(suivi, classe_courante, memo_competences, nombre_competences, lignes_E2);
    // There is always at least one body row, with row 1 cleared for an empty class.
    grille_epreuve->definir_nombre_lignes(std::max(int(lignes.size()), 1) + 1);
    grille_epreuve->vider_ligne(1);
    for (int r = 1; r <= lignes.size(); ++r)
        for (int c = 0; c < nb + 2; ++c)
            grille_epreuve->definir_cellule(c, r, lignes[r - 1].value(c));
    // The grid keeps to its rows, up to the page's room.
    const QRect g = grille_epreuve->geometry();
    // Height is min(rows, 418): a few students give a short grid, and many give a grid that
    // scrolls.
    grille_epreuve->setGeometry(g.x(), g.y(), g.width(),
                                std::min(grille_epreuve->taille_totale().height(), HAUTEUR_GRILLE_MAX));
    grille_epreuve->viewport()->update();
}

void dessiner_cellule_suivi_epreuve(const EtatCellule& etat, StyleCellule& style)
{
    const QColor code = couleur_code_acquisition(etat.texte);
    if (code.isValid())
        style.fond = code;
    // The header row, the number column and the name column are bold; a recognised acquisition
    // code sets the background.
    style.police.setBold(etat.ligne == 0 || etat.colonne <= 1);
    style.cadre = Qt::black;
    style.alignement = Qt::AlignCenter;
}

void TForm61::closeEvent(QCloseEvent* e)
{
    // Back to the main window.
    e->accept();
    // Nothing is shown when application_terminee reports that the program is ending.
    if (Form1 && !application_terminee())
        afficher_seul(Form1);
}
