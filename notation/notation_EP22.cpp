/*
 * Shows a fixed table that matches BEP SEN competences with BAC PRO SEN ones, and a check box
 * beside each competence row. When the page is shown, the boxes are set from the text kept in
 * suivi.parametres.competences_EP22. "Valider" turns the boxes back into that text and writes it
 * to the record only if it changed, then opens the E31 fixed follow-up. "Annuler" and a close from
 * the window manager both return to Form1 without writing anything.
 */
#include "notation/notation_EP22.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QPushButton>

#include "core/notation/calcul_suivi_fixe.h"
#include "core/table_correspondance.h"
#include "core/variables.h"
#include "notation/suivi_fixe.h"
#include "principal/Ecran_principal.h"
#include "ui/couleurs.h"
#include "ui/grille_texte.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

TForm44* Form44 = nullptr;

namespace {

constexpr int MARGE = 10;
constexpr int HAUTEUR_LIGNE = 20;
// Widths of the four columns: BEP code, BEP text, BAC code, BAC text.
constexpr int LARGEURS[] = {30, 440, 30, 440};
// Hexadecimal colour values passed through couleur_bgr. The BEP colour tints columns 0 and 1 of
// the header row, the BAC colour tints columns 2 and 3.
constexpr std::uint32_t COULEUR_BEP = 0xC9C992;
constexpr std::uint32_t COULEUR_BAC = 0xFFC1C1;

}  // namespace

// The window flags leave out the close button. The page size is taken from the grid's geometry: 40
// pixels on the right hold the 12-pixel gap and the 20-pixel boxes, and 56 pixels below hold the
// buttons, which start 14 pixels under the grid and are 30 pixels tall.
TForm44::TForm44()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Form44 = this;
    setObjectName(noms_pages::TForm44);
    setWindowTitle(QStringLiteral("Compétences évaluées dans l'épreuve EP2.2 du BEP SEN"));
    peindre_fond_page(this);
    construire_grille();
    construire_cases();
    construire_boutons();
    const QRect g = grille_correspondance->geometry();
    // The grid, the boxes and the buttons are all placed before this line, because the size is
    // computed from the grid's finished geometry.
    setFixedSize(g.right() + 1 + 40 + MARGE, g.bottom() + 1 + 56);
    enregistrer_page(this);
}

TForm44::~TForm44()
{
    if (Form44 == this)
        Form44 = nullptr;
}

void TForm44::construire_grille()
{
    // The grid is read-only and disabled, with no scroll bars. It is sized to its total size, so
    // every row is visible, and the boxes can line up with the rows.
    grille_correspondance = new GrilleTexte(this);
    grille_correspondance->setObjectName(QStringLiteral("StringGrid1"));
    grille_correspondance->definir_nombre_colonnes(4);
    grille_correspondance->definir_nombre_lignes(NB_LIGNES_CORRESPONDANCE + 1);
    grille_correspondance->definir_colonnes_fixes(0);
    grille_correspondance->definir_lignes_fixes(1);
    grille_correspondance->definir_hauteur_ligne_defaut(HAUTEUR_LIGNE);
    for (int c = 0; c < 4; ++c)
        grille_correspondance->definir_largeur_colonne(c, LARGEURS[c]);
    grille_correspondance->definir_dessin_cellule(&TForm44::dessiner_cellule);
    grille_correspondance->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grille_correspondance->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grille_correspondance->setEnabled(false);
    grille_correspondance->setGeometry(QRect(QPoint(MARGE, MARGE), grille_correspondance->taille_totale()));
}

void TForm44::construire_cases()
{
    // Box k beside row k of the grid.
    const int x = grille_correspondance->geometry().right() + 1 + 12;
    // Each step down is one row height plus one grid line. Row 0 is the header, so box k starts k
    // steps below the grid's inner top. For example, with a 1-pixel frame, 1-pixel lines and the
    // grid at y = 10, box 1 sits at 10 + 1 + 21 = 32.
    for (int k = 1; k <= NB_COMPETENCES_EP22; ++k) {
        auto* c = new QCheckBox(this);
        c->setObjectName(QStringLiteral("C%1").arg(k));
        const int pas = HAUTEUR_LIGNE + grille_correspondance->largeur_lignes_grille();
        const int y = grille_correspondance->geometry().top() + grille_correspondance->frameWidth() + k * pas;
        c->setGeometry(x, y, 20, HAUTEUR_LIGNE);
        // A click marks the record as modified at once, even if the page is later left through
        // "Annuler".
        connect(c, &QCheckBox::clicked, this, [] { suivi_modifie = true; });
        cases_competences.append(c);
    }
}

void TForm44::construire_boutons()
{
    const QRect g = grille_correspondance->geometry();
    bouton_valider = new QPushButton(QStringLiteral("Valider"), this);
    bouton_valider->setObjectName(QStringLiteral("Button1"));
    // The two 120-pixel buttons are placed symmetrically, from 160 to 40 pixels left of the grid's
    // centre and from 40 to 160 pixels right of it.
    bouton_valider->setGeometry(g.center().x() - 160, g.bottom() + 14, 120, 30);
    bouton_annuler = new QPushButton(QStringLiteral("Annuler"), this);
    bouton_annuler->setObjectName(QStringLiteral("Button2"));
    bouton_annuler->setGeometry(g.center().x() + 40, g.bottom() + 14, 120, 30);
    connect(bouton_valider, &QPushButton::clicked, this, &TForm44::valider);
    connect(bouton_annuler, &QPushButton::clicked, this, &TForm44::annuler);
}

void TForm44::showEvent(QShowEvent* e)
{
    remplir_grille();
    // The boxes show what the record holds; showing them changes nothing.
    const QList<bool> cochees = cases_competences_EP22(suivi.parametres.competences_EP22.texte());
    // value() returns false past the end of the list, so boxes the record text does not cover are
    // left unchecked.
    for (int k = 0; k < cases_competences.size(); ++k)
        cases_competences[k]->setChecked(cochees.value(k));
    QWidget::showEvent(e);
}

void TForm44::remplir_grille()
{
    const QList<QStringList>& table = table_correspondance();
    // value() returns an empty string for a missing row or column, so a short table leaves those
    // cells blank.
    for (int r = 0; r <= NB_LIGNES_CORRESPONDANCE; ++r)
        for (int c = 0; c < 4; ++c)
            grille_correspondance->definir_cellule(c, r, table.value(r).value(c));
}

// The function is static and depends only on the cell's row, column and selection. Selected cells
// take the BEP tint. The code columns, 0 and 2, are tinted and bold, and the text columns are
// white.
void TForm44::dessiner_cellule(const EtatCellule& etat, StyleCellule& style)
{
    const bool bep = etat.colonne <= 1;
    if (etat.ligne == 0)
        style.fond = couleur_bgr(bep ? COULEUR_BEP : COULEUR_BAC);
    else if (etat.selectionnee)
        style.fond = couleur_bgr(COULEUR_BEP);
    else if (etat.colonne == 0)
        style.fond = couleur_bgr(COULEUR_BEP);
    else if (etat.colonne == 2)
        style.fond = couleur_bgr(COULEUR_BAC);
    else
        style.fond = Qt::white;
    style.couleur_texte = Qt::black;
    style.police.setBold(etat.ligne == 0 || etat.colonne == 0 || etat.colonne == 2);
    style.alignement = etat.ligne == 0 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
}

void TForm44::valider()
{
    QList<bool> cochees;
    for (const QCheckBox* c : cases_competences)
        cochees.append(c->isChecked());
    const QString texte = competences_EP22_des_cases(cochees);
    // The text is compared first, so validating an unchanged set of boxes does not mark the record
    // as modified.
    if (suivi.parametres.competences_EP22.texte() != texte) {
        suivi.parametres.competences_EP22 = texte;
        suivi_modifie = true;
    }
    hide();
    afficher_suivi_fixe(membre_suivi_fixe::E31);
}

void TForm44::annuler()
{
    hide();
    if (Form1)
        afficher_seul(Form1);
}

void TForm44::closeEvent(QCloseEvent* e)
{
    // The page has no close box: a close from the window manager is "Annuler".
    e->accept();
    // While the application is ending, the page closes without opening another page.
    if (!application_terminee())
        annuler();
}

void afficher_notation_EP22()
{
    // Does nothing until the page has been built.
    if (Form44)
        afficher_seul(Form44);
}
