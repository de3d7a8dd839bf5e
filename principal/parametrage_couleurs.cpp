/*
 * Builds the colour settings dialog as three stacked group boxes. Each row holds a label, a swatch
 * frame and a "Changer" button. Rows are numbered 1 to 10 and stored at index k - 1 in the three
 * widget arrays, while the shared table couleurs_affichage is read at index k itself. A button
 * runs the colour dialog, stores the choice in the table, repaints its swatch and makes the
 * referential browsers that exist reapply their colours. Swatches are repainted from the table at
 * each show.
 */
#include "principal/parametrage_couleurs.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "principal/Ecran_principal.h"
#include "referentiel/navigateur_referentiel.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

TForm15* Form15 = nullptr;

namespace {

const int LARGEUR_PAGE = 291;
const int HAUTEUR_PAGE = 318;
const int HAUTEUR_LIGNE = 22;
const int HAUT_GROUPE = 18;  // room for the group's title

// Indexed by row minus one. Rows 1-5 go to the first group, 6-8 to the second and 9-10 to the
// third, as the ranges passed in construire require.
const char* const LIBELLES[NB_COULEURS_AFFICHAGE] = {
    "Compétences :", "Description :",   "Moyens et ressources :", "Autonomie :",     "Résultats :",
    "Environnement :", "Ressources :", "Résultats :",            "Connaissances :", "Compétences :",
};

// The browsers' panes take the display colours again.
void appliquer_couleurs_navigateurs()
{
    // Each named page is looked up and cast; a page that is absent or is not a
    // NavigateurReferentiel is skipped.
    for (QLatin1String nom : {noms_pages::TForm3, noms_pages::TForm13, noms_pages::TForm4})
        if (auto* navigateur = qobject_cast<NavigateurReferentiel*>(page_nommee(nom)))
            navigateur->appliquer_couleurs();
}

}  // namespace

TForm15::TForm15(QWidget* parent) : QDialog(parent)
{
    setObjectName(noms_pages::TForm15);
    if (!Form15)
        Form15 = this;
    construire();
    brancher();
    enregistrer_page(this);
}

TForm15::~TForm15()
{
    if (Form15 == this)
        Form15 = nullptr;
}

void TForm15::construire()
{
    setWindowTitle(QStringLiteral("Paramétrage des couleurs"));
    QPalette p = palette();
    p.setColor(QPalette::Window, couleur_bgr(COULEUR_FOND_PAGE));
    setPalette(p);
    setAutoFillBackground(true);

    // y advances by each group's height plus a 6-pixel gap. The first group has 5 rows, so it is
    // 18 + 5*22 + 4 = 132 high and the second starts at 6 + 132 + 6 = 144.
    int y = 6;
    y += construire_groupe(1, QStringLiteral("Référentiel des activités professionnelles"), 1, 5, y)->height() + 6;
    y += construire_groupe(2, QStringLiteral("Référentiel de certification"), 6, 8, y)->height() + 6;
    construire_groupe(3, QStringLiteral("Savoirs"), 9, 10, y);
    // Any resize gives this size back.
    setFixedSize(LARGEUR_PAGE, HAUTEUR_PAGE);
}

QGroupBox* TForm15::construire_groupe(int numero, const QString& titre, int premiere_ligne, int derniere_ligne, int y)
{
    auto* groupe = new QGroupBox(titre, this);
    groupe->setObjectName(QStringLiteral("GroupBox%1").arg(numero));
    // For rows 6..8 this gives 3 rows, so a group height of 18 + 3*22 + 4 = 88.
    const int lignes = derniere_ligne - premiere_ligne + 1;
    groupe->setGeometry(6, y, LARGEUR_PAGE - 12, HAUT_GROUPE + lignes * HAUTEUR_LIGNE + 4);
    for (int k = premiere_ligne; k <= derniere_ligne; ++k) {
        // Positions are relative to the group box and start below its title.
        const int yl = HAUT_GROUPE + (k - premiere_ligne) * HAUTEUR_LIGNE;
        auto* etiquette = new QLabel(QString::fromUtf8(LIBELLES[k - 1]), groupe);
        etiquette->setObjectName(QStringLiteral("Label%1").arg(k));
        etiquette->setGeometry(8, yl, 140, 20);
        etiquettes[k - 1] = etiquette;

        auto* echantillon = new QFrame(groupe);
        echantillon->setObjectName(QStringLiteral("Shape%1").arg(k));
        echantillon->setFrameShape(QFrame::Box);
        echantillon->setAutoFillBackground(true);
        echantillon->setGeometry(150, yl + 2, 48, 16);
        echantillons[k - 1] = echantillon;

        auto* bouton = new QPushButton(QStringLiteral("Changer"), groupe);
        bouton->setObjectName(QStringLiteral("Button%1").arg(k));
        bouton->setAutoDefault(false);
        bouton->setGeometry(206, yl, 64, 20);
        boutons_changer[k - 1] = bouton;
        // The swatch is painted at once, so it is right even before the first show.
        peindre_echantillon(k, couleurs_affichage[k]);
    }
    return groupe;
}

void TForm15::brancher()
{
    // k is captured by value so each button keeps its own row number.
    for (int k = 1; k <= NB_COULEURS_AFFICHAGE; ++k)
        connect(boutons_changer[k - 1], &QPushButton::clicked, this, [this, k] { changer_couleur(k); });
}

void TForm15::peindre_echantillon(int k, std::uint32_t couleur)
{
    QFrame* e = echantillons[k - 1];
    QPalette p = e->palette();
    p.setColor(QPalette::Window, couleur_bgr(couleur));
    e->setPalette(p);
}

void TForm15::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The panes take these colours at their creation and at each show, so the
    // entries are the panes' colours.
    for (int k = 1; k <= NB_COULEURS_AFFICHAGE; ++k)
        peindre_echantillon(k, couleurs_affichage[k]);
}

void TForm15::changer_couleur(int k)
{
    // The dialog opens on the current colour. A cancelled dialog (empty optional) or an invalid
    // colour leaves the table, swatch and panes unchanged.
    const std::optional<QColor> c = dialogues::choisir_couleur(couleur_bgr(couleurs_affichage[k]), this);
    if (!c || !c->isValid())
        return;
    // The chosen colour goes back into the table's integer form through valeur_bgr.
    couleurs_affichage[k] = valeur_bgr(*c);
    peindre_echantillon(k, couleurs_affichage[k]);
    // Browsers repaint with the new value immediately, not only at their next show.
    appliquer_couleurs_navigateurs();
}

void afficher_parametrage_couleurs()
{
    // Does nothing while the dialog has not been created or after it was destroyed.
    if (Form15)
        dialogues::executer(Form15);
}
