/*
 * Builds and shows the competence/activity cross-table viewer. The constructor reads the activity
 * list once, clamps the competence count, asks calculer_geometrie_tableau_croise for the wanted
 * sizes and bounds them to the screen before building the grid, so the column and row counts stay
 * fixed for the object's life. remplir reads tableau_croise.txt and the competence codes into the
 * cells again; ouvrir calls it, resets the scroll position and runs the dialog modally. The first
 * instance registers itself in Form68 and in ouvrir_tableau_croise_TP, and the destructor clears
 * both only while they still point to it.
 */
#include "tp/memo_tableau_croise.h"

#include <QAction>

#include <algorithm>

#include "core/codes_competences.h"
#include "core/referentiel/tableau_croise.h"
#include "core/referentiel/template_fichiers.h"
#include "core/tp/affichage_liste_TP.h"
#include "principal/Ecran_principal.h"
#include "tp/ajouter_TP.h"
#include "tp/liste_TP.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/grille_texte.h"
#include "ui/noms_pages.h"
#include "ui/place_ecran.h"

TForm68* Form68 = nullptr;

namespace {

constexpr std::uint32_t COULEUR_LIEN = 0xFFFF00;  // cyan

}  // namespace

TForm68::TForm68()
{
    setObjectName(noms_pages::TForm68);
    setWindowTitle(QStringLiteral("Tableau croisé Compétences/Activités"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    peindre_fond_page(this);

    // A missing or unreadable activity list gives an empty list, and the grid then has only its
    // fixed column.
    activites_ = lire_liste_activites().value_or(QStringList());
    // Clamping keeps the row count within 0..NB_COMPETENCES_MAX whatever the global holds; with 0
    // the grid has only its header row.
    nombre_competences_ = std::clamp(nombre_competences, 0, NB_COMPETENCES_MAX);
    geometrie_ = calculer_geometrie_tableau_croise(int(activites_.size()), nombre_competences_);
    // A table larger than the screen is kept on it; its grid scrolls.
    dimensions_tableau_croise voulues;
    voulues.grille = QSize(geometrie_.largeur_grille, geometrie_.hauteur_grille);
    voulues.client = QSize(geometrie_.largeur_client, geometrie_.hauteur_client);
    const dimensions_tableau_croise tenues =
        dimensions_bornees(voulues, place_sur_ecran(this), epaisseur_barre_defilement(this));
    construire_grille(tenues.grille);
    setFixedSize(tenues.client);

    // The viewer of the run answers the menu and the TP editor.
    if (!Form68) {
        Form68 = this;
        // The lambda captures this, which is why the destructor must reset the hook; any later
        // instance leaves both hooks alone.
        ouvrir_tableau_croise_TP = [this] { ouvrir(); };
        if (Form1)
            if (QAction* a = Form1->commandes().competences_activites)
                connect(a, &QAction::triggered, this, &TForm68::commande_menu);
    }

    // The table's own width, not the one kept on the screen.
    if (largeur_ecran() < geometrie_.largeur_client)
        dialogues::information(message_resolution_insuffisante(), this);
}

// The hooks are cleared only if this object installed them, so destroying a second viewer leaves
// the first one reachable.
TForm68::~TForm68()
{
    if (Form68 == this) {
        Form68 = nullptr;
        ouvrir_tableau_croise_TP = nullptr;
    }
}

void TForm68::construire_grille(QSize taille)
{
    const int a = int(activites_.size());
    const int n = nombre_competences_;
    grille = new GrilleTexte(this);
    grille->setObjectName(QStringLiteral("StringGrid1"));
    // One column per activity plus the fixed code column, one row per competence plus the header
    // row: 12 activities and 5 competences give 13 columns and 6 rows.
    grille->definir_nombre_colonnes(a + 1);
    grille->definir_nombre_lignes(n + 1);
    grille->definir_colonnes_fixes(1);
    grille->definir_lignes_fixes(1);
    grille->definir_largeur_colonne_defaut(18);
    grille->definir_hauteur_ligne_defaut(geometrie_.hauteur_ligne);
    grille->definir_largeur_colonne(0, 60);
    grille->definir_hauteur_ligne(0, 50);
    grille->setGeometry(QRect(QPoint(20, 20), taille));
    // The sizes leave room for every cell: no scroll bar then.
    const QSize totale = grille->taille_totale();
    if (totale.width() <= grille->width() && totale.height() <= grille->height()) {
        grille->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grille->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // The activity codes, turned, in the header row.
    for (int j = 1; j <= a; ++j)
        grille->definir_cellule(j, 0, code_entete_activite(activites_.at(j - 1)));
    // Fixed cells get the button face, and header cells from column 1 get turned monospace text; a
    // body cell is white when empty and takes the link colour as soon as it holds any text.
    grille->definir_dessin_cellule([](const EtatCellule& e, StyleCellule& s) {
        s.police.setPointSize(8);
        s.police.setBold(true);
        s.couleur_texte = Qt::black;
        s.cadre = Qt::black;
        s.alignement = Qt::AlignCenter;
        if (e.fixe) {
            s.fond = GrilleTexte::couleur_face_bouton();
            if (e.ligne == 0 && e.colonne >= 1) {
                s.texte_tourne = true;
                s.police.setFixedPitch(true);
                s.police.setStyleHint(QFont::Monospace);
                s.alignement = Qt::AlignLeft | Qt::AlignVCenter;
            }
        } else {
            s.fond = e.texte.isEmpty() ? QColor(Qt::white) : couleur_bgr(COULEUR_LIEN);
        }
    });
}

void TForm68::remplir()
{
    tableau_ = lire_tableau_croise().value_or(QStringList());
    // The column count comes from the grid built at start-up, so the cells filled always match the
    // columns that exist.
    const int a = grille->nombre_colonnes() - 1;
    const int n = nombre_competences_;
    for (int i = 1; i <= n; ++i) {
        grille->definir_cellule(0, i,
                                i <= memo_competences.size()
                                    ? code_ligne_tableau_croise(memo_competences.at(i - 1), prefixe_competence)
                                    : QString());
        for (int j = 1; j <= a; ++j)
            grille->definir_cellule(j, i, cellule_tableau_croise(tableau_, i, j));
    }
    // The viewport is repainted so the cell colours follow the new texts.
    grille->viewport()->update();
}

void TForm68::ouvrir()
{
    remplir();
    // Each opening starts on the first row and column.
    grille->definir_ligne_haut(0);
    grille->definir_colonne_gauche(0);
    dialogues::executer(this);
}

void TForm68::commande_menu()
{
    // Without the activity-list template file the viewer is not shown, and the message goes over
    // the main window.
    if (!fichier_template_existe(FICHIER_LISTE_ACTIVITES)) {
        dialogues::information(QStringLiteral("Le template n'est pas complet"), Form1);
        return;
    }
    ouvrir();
}
