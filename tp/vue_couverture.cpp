/*
 * Builds a read-only window that lists a referential list in a three-column grid ("N fois", code,
 * definition) under one fixed header row, with a bottom panel holding "Fermer". Each show issued
 * by the program reloads the rows through the subclass's lire_lignes and compter, and recomputes
 * the row groups that the cell painter reads to colour each row. fermer shows the TP list page (or
 * Form1 when that page is not found) on its own and then hides this window. closeEvent sends
 * window-manager closes through fermer, and en_sortie_ stops that from running twice.
 */
#include "tp/vue_couverture.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>

#include "core/codes_competences.h"
#include "principal/Ecran_principal.h"
#include "ui/couleurs.h"
#include "ui/grille_texte.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

namespace {

// The grid's fixed height; with 8-pixel margins and the panel, the window is 8 + 620 + 8 + 41 =
// 677 pixels high.
constexpr int HAUTEUR_GRILLE = 620;
constexpr int HAUTEUR_PANNEAU = 41;

}  // namespace

VueCouverture::VueCouverture(const QString& nom_grille, const QString& entete_code, const QString& entete_definition)
{
    // No border icons: left through "Fermer" (a window-manager close acts as it).
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    peindre_fond_page(this);
    construire_grille(nom_grille, entete_code, entete_definition);
    construire_panneau();
}

void VueCouverture::construire_grille(const QString& nom, const QString& entete_code, const QString& entete_definition)
{
    grille = new GrilleTexte(this);
    grille->setObjectName(nom);
    grille->definir_nombre_colonnes(3);
    grille->definir_nombre_lignes(2);
    grille->definir_colonnes_fixes(0);
    grille->definir_lignes_fixes(1);
    grille->definir_largeur_lignes_grille(0);
    grille->definir_hauteur_ligne_defaut(18);
    grille->definir_largeur_colonne(0, 80);
    grille->definir_largeur_colonne(1, 80);
    grille->definir_largeur_colonne(2, 671);
    grille->definir_cellule(0, 0, QStringLiteral("N fois"));
    grille->definir_cellule(1, 0, entete_code);
    grille->definir_cellule(2, 0, entete_definition);
    grille->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grille->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The vertical scroll bar is always on, so its width is added to the grid's total size to keep
    // all three columns visible without horizontal scrolling.
    const int largeur = grille->taille_totale().width() + grille->verticalScrollBar()->sizeHint().width();
    grille->setGeometry(8, 8, largeur, HAUTEUR_GRILLE);
    // The painter captures this and reads groupes_lignes_vue_ each time a cell is drawn, so
    // remplir must set the groups before it asks the viewport to repaint. Header cells and the two
    // code columns are bold and centred, and definitions are left-aligned.
    grille->definir_dessin_cellule([this](const EtatCellule& e, StyleCellule& s) {
        s.police.setPointSize(8);
        s.police.setBold(e.ligne == 0 || e.colonne <= 1);
        s.couleur_texte = Qt::black;
        s.cadre = Qt::black;
        if (e.ligne == 0)
            s.fond = GrilleTexte::couleur_face_bouton();
        else
            s.fond = couleur_bgr(couleur_ligne_groupes(groupes_lignes_vue_, e.ligne));
        s.alignement = e.ligne == 0 || e.colonne <= 1 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
        s.plusieurs_lignes = false;
    });
    // The fixed size must be set here, before construire_panneau, which reads width() and height()
    // to place the panel and centre the button.
    setFixedSize(largeur + 16, 8 + HAUTEUR_GRILLE + 8 + HAUTEUR_PANNEAU);
}

void VueCouverture::construire_panneau()
{
    auto* panneau = new QWidget(this);
    panneau->setObjectName(QStringLiteral("Panel1"));
    panneau->setGeometry(0, height() - HAUTEUR_PANNEAU, width(), HAUTEUR_PANNEAU);
    bouton_fermer = new QPushButton(QStringLiteral("Fermer"), panneau);
    bouton_fermer->setObjectName(QStringLiteral("Button1"));
    bouton_fermer->setGeometry((width() - 100) / 2, 8, 100, 25);
    connect(bouton_fermer, &QPushButton::clicked, this, &VueCouverture::fermer);
}

void VueCouverture::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous show events, which the window system sends, keep the current rows; only shows
    // asked for by the program reset the leaving flag and reload.
    if (e->spontaneous())
        return;
    en_sortie_ = false;
    remplir();
}

void VueCouverture::remplir()
{
    // The grid goes back to the header plus one blank row first, so an absent or empty list leaves
    // a single empty row and no stale data.
    grille->definir_nombre_lignes(2);
    grille->vider_ligne(1);
    groupes_lignes_vue_.clear();
    QStringList lignes;
    if (lire_lignes(&lignes) && !lignes.isEmpty()) {
        const QStringList comptes = compter(lignes);
        grille->definir_nombre_lignes(int(lignes.size()) + 1);
        QStringList codes;
        for (int i = 1; i <= lignes.size(); ++i) {
            const QString& ligne = lignes.at(i - 1);
            codes << code_ligne(ligne);
            // value() gives an empty text when compter returned fewer counts than there are lines.
            grille->definir_cellule(0, i, comptes.value(i - 1));
            grille->definir_cellule(1, i, code_ligne(ligne));
            grille->definir_cellule(2, i, texte_apres_code(ligne));
        }
        // Codes are gathered in row order, so group i matches grid row i.
        groupes_lignes_vue_ = calculer_groupes_lignes(codes);
    }
    grille->definir_ligne_haut(1);
    grille->viewport()->update();
}

void VueCouverture::fermer()
{
    // The flag is set first, so a close event that arrives while leaving does not run fermer a
    // second time.
    en_sortie_ = true;
    QWidget* liste = page_nommee(noms_pages::TForm17);
    afficher_seul(liste ? liste : static_cast<QWidget*>(Form1));
    hide();
}

void VueCouverture::closeEvent(QCloseEvent* e)
{
    // The close is always accepted; it acts as "Fermer" only when the window is not already
    // leaving and the application is not ending.
    e->accept();
    if (!en_sortie_ && !application_terminee())
        fermer();
}
