/*
 * Supplies the rows and counts of the semester activity coverage page, built on VueCouverture with
 * the "activites" key and its column titles.
 */
#include "tp/activites_semestre.h"

#include "core/referentiel/template_fichiers.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

TForm77* Form77 = nullptr;

TForm77::TForm77()
    : VueCouverture(QStringLiteral("activites"), QStringLiteral("Activité"), QStringLiteral("Définition de l'activité"))
{
    // The global Form77 points at the most recently built page.
    Form77 = this;
    setObjectName(noms_pages::TForm77);
    setWindowTitle(QStringLiteral("Activités mobilisées pour le semestre"));
    enregistrer_page(this);
}

bool TForm77::lire_lignes(QStringList* lignes)
{
    // When the complete activity list cannot be read, *lignes is left as it was and false is
    // returned.
    const auto l = lire_liste_complete_activites();
    if (!l)
        return false;
    *lignes = *l;
    return true;
}

QStringList TForm77::compter(const QStringList& lignes) { return comptes_activites(suivi, semestre_courant, lignes); }
