/*
 * The fixed-size cross table of competences against activities, its panel at the top. Form6 points
 * to the first instance only and only that one's destructor clears it.
 */
#include "fiche/tableau_croise_activites.h"

#include "fiche/dessin_tableaux_croises.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

TForm6* Form6 = nullptr;

TForm6::TForm6()
    : PageImageFixe(
        noms_pages::TForm6,
        QStringLiteral("Bac Pro Systèmes Electroniques Numériques - Tableau croisé Compétences/activités"),
        [] { return dessiner_tableau_activites(); }, 0, true)
{
    if (!Form6)
        Form6 = this;
}

TForm6::~TForm6()
{
    if (Form6 == this)
        Form6 = nullptr;
}

void afficher_tableau_croise_activites()
{
    if (Form6)
        afficher_seul(Form6);
}
