/*
 * Builds and fills the five fixed exam follow-up pages, which share TSuiviFixe and differ only by
 * their member. The constructor sizes and titles the grid from the member's description. Each
 * showing fits the window to its frame, installs the main menu, refills the grid from the record
 * for the current class and sizes the grid to its cells. Each page registers under its object
 * name, which page_suivi_fixe uses to find it. The subclass sets the matching global pointer and
 * the destructor resets it.
 */
#include "notation/suivi_fixe.h"

#include <QAction>
#include <QCloseEvent>
#include <QWindow>

#include "core/variables.h"
#include "notation/suivi_epreuves.h"
#include "principal/Ecran_principal.h"
#include "tp/tableau_correspondance.h"
#include "ui/couleurs.h"
#include "ui/grille_texte.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

TForm43* Form43 = nullptr;
TForm36* Form36 = nullptr;
TForm45* Form45 = nullptr;
TForm34* Form34 = nullptr;
TForm37* Form37 = nullptr;

namespace {

// The window, frame included.
constexpr int LARGEUR_PAGE = 1021;
constexpr int HAUTEUR_PAGE = 768;
constexpr int MARGE = 10;
// Room for the title bar and the menu bar below the grid's top.
constexpr int HAUTEUR_GRILLE_MAX = HAUTEUR_PAGE - 2 * MARGE - 70;

// E33, and any value outside the listed cases, gets TForm37's name.
QLatin1String nom_page(membre_suivi_fixe m)
{
    switch (m) {
    case membre_suivi_fixe::E21:
        return noms_pages::TForm43;
    case membre_suivi_fixe::E22:
        return noms_pages::TForm36;
    case membre_suivi_fixe::E31:
        return noms_pages::TForm45;
    case membre_suivi_fixe::E32:
        return noms_pages::TForm34;
    case membre_suivi_fixe::E33:
        break;
    }
    return noms_pages::TForm37;
}

}  // namespace

TSuiviFixe::TSuiviFixe(membre_suivi_fixe membre) : membre_(membre)
{
    setObjectName(nom_page(membre));
    setWindowTitle(description_membre(membre).titre);
    setFixedSize(LARGEUR_PAGE, HAUTEUR_PAGE);
    auto* centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("fond"));
    peindre_fond_page(centre, COULEUR_FOND_PAGE);
    setCentralWidget(centre);
    construire_grille();
    enregistrer_page(this);
}

TSuiviFixe::~TSuiviFixe()
{
    // One generic lambda serves the five pointer types. Casting to the base lets each be compared
    // with this, so only the pointer that names this page is cleared.
    const auto oublier = [this](auto*& page) {
        if (static_cast<TSuiviFixe*>(page) == this)
            page = nullptr;
    };
    oublier(Form43);
    oublier(Form36);
    oublier(Form45);
    oublier(Form34);
    oublier(Form37);
}

void TSuiviFixe::construire_grille()
{
    const description_suivi_fixe& d = description_membre(membre_);
    // Column 0 holds the number, column 1 the student, and header c goes to column c + 2. Row 0 is
    // the fixed header row, with one data row until the grid is filled.
    grille_suivi = new GrilleTexte(centralWidget());
    grille_suivi->setObjectName(QStringLiteral("StringGrid1"));
    grille_suivi->definir_nombre_colonnes(d.nombre_colonnes());
    grille_suivi->definir_nombre_lignes(2);
    grille_suivi->definir_colonnes_fixes(0);
    grille_suivi->definir_lignes_fixes(1);
    grille_suivi->definir_hauteur_ligne_defaut(18);
    grille_suivi->definir_largeur_colonne(0, 30);
    grille_suivi->definir_largeur_colonne(1, d.largeur_eleve);
    grille_suivi->definir_cellule(0, 0, QStringLiteral("N°"));
    grille_suivi->definir_cellule(1, 0, QStringLiteral("Elève"));
    for (int c = 0; c < d.entetes.size(); ++c) {
        grille_suivi->definir_largeur_colonne(c + 2, d.largeur_code);
        grille_suivi->definir_cellule(c + 2, 0, d.entetes[c]);
    }
    grille_suivi->definir_dessin_cellule(dessiner_cellule_suivi_epreuve);
    // A class of 30 and the widest member fit the page: no scroll bars.
    grille_suivi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grille_suivi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TSuiviFixe::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // The page, frame included, is 1,021 x 768 whatever the window manager asks.
    if (const QWindow* w = windowHandle()) {
        const QMargins m = w->frameMargins();
        // With frame margins of, say, 8 on each side, 31 at the top and 8 at the bottom, the
        // window's own size becomes 1,005 x 729.
        setFixedSize(LARGEUR_PAGE - m.left() - m.right(), HAUTEUR_PAGE - m.top() - m.bottom());
    }
    installer_menu_principal(this);
    remplir_suivi_fixe();
    // Row 1, the first student, becomes current only after the refill has set the rows.
    grille_suivi->definir_ligne_courante(1);
}

void TSuiviFixe::remplir_suivi_fixe()
{
    const description_suivi_fixe& d = description_membre(membre_);
    const QList<QStringList> lignes = ::remplir_suivi_fixe(suivi, classe_courante, nombre_competences, d);
    // With no student one empty row remains. Every cell of a row is written,
    // so no code of an earlier class stays behind.
    grille_suivi->definir_nombre_lignes(std::max(int(lignes.size()), 1) + 1);
    // Row 1 is cleared first so that, with no student, nothing from an earlier class shows. For 25
    // students the grid has 26 rows.
    grille_suivi->vider_ligne(1);
    // value(c) yields an empty string for a column past the end of a student's list, so such cells
    // are emptied rather than kept.
    for (int r = 1; r <= lignes.size(); ++r)
        for (int c = 0; c < d.nombre_colonnes(); ++c)
            grille_suivi->definir_cellule(c, r, lignes[r - 1].value(c));
    // Laid out after filling, since the grid's total size depends on the row count just set.
    disposer_grille();
    grille_suivi->viewport()->update();
}

void TSuiviFixe::disposer_grille()
{
    // The grid keeps to its cells, up to the page's room.
    const QSize taille = grille_suivi->taille_totale();
    // Placed at (10, 10) and capped at 1,001 x 678 pixels: a grid needing 1,100 x 500 gets 1,001 x
    // 500.
    grille_suivi->setGeometry(MARGE, MARGE, std::min(taille.width(), LARGEUR_PAGE - 2 * MARGE),
                              std::min(taille.height(), HAUTEUR_GRILLE_MAX));
}

void TSuiviFixe::closeEvent(QCloseEvent* e)
{
    // Closing this page closes the program, through the main window's questions.
    e->accept();
    // Form1->close() runs the main window's own close handling. Nothing more is asked once the
    // program is ending.
    if (Form1 && !application_terminee())
        Form1->close();
}

TForm43::TForm43() : TSuiviFixe(membre_suivi_fixe::E21) { Form43 = this; }
TForm36::TForm36() : TSuiviFixe(membre_suivi_fixe::E22) { Form36 = this; }
TForm45::TForm45() : TSuiviFixe(membre_suivi_fixe::E31)
{
    Form45 = this;
    action_tableau_correspondance_ = new QAction(this);
    action_tableau_correspondance_->setObjectName(QStringLiteral("Action1"));
    connect(action_tableau_correspondance_, &QAction::triggered, this, [] { afficher_tableau_correspondance(); });
}
TForm34::TForm34() : TSuiviFixe(membre_suivi_fixe::E32) { Form34 = this; }
TForm37::TForm37() : TSuiviFixe(membre_suivi_fixe::E33) { Form37 = this; }

TSuiviFixe* page_suivi_fixe(membre_suivi_fixe membre)
{
    // qobject_cast gives nullptr when no page has the member's name or the page found is not a
    // TSuiviFixe.
    return qobject_cast<TSuiviFixe*>(page_nommee(nom_page(membre)));
}

void afficher_suivi_fixe(membre_suivi_fixe membre)
{
    if (TSuiviFixe* page = page_suivi_fixe(membre))
        afficher_seul(page);
}
