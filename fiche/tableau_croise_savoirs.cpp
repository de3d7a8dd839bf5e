/*
 * The resizable cross table of competences against knowledge, its panel 10 pixels down. Form5
 * points to the first instance only and only that one's destructor clears it.
 */
#include "fiche/tableau_croise_savoirs.h"

#include "fiche/dessin_tableaux_croises.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

TForm5* Form5 = nullptr;

TForm5::TForm5()
    : PageImageFixe(
        noms_pages::TForm5,
        QStringLiteral("Bac Pro Systèmes Electroniques Numériques - Tableau croisé Compétences/Savoirs"),
        [] { return dessiner_tableau_savoirs(); }, 10, false)
{
    if (!Form5)
        Form5 = this;
}

TForm5::~TForm5()
{
    if (Form5 == this)
        Form5 = nullptr;
}

void afficher_tableau_croise_savoirs()
{
    if (Form5)
        afficher_seul(Form5);
}
