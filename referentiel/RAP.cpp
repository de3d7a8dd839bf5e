/*
 * Registers the read-only activity viewer: the base class gets its title and the complete activity
 * list file, and the first instance built becomes Form66.
 */
#include "referentiel/RAP.h"

#include "core/referentiel/template_fichiers.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

TForm66* Form66 = nullptr;

TForm66::TForm66(QWidget* parent)
    : VisionneuseReferentiel(QStringLiteral("Activités Professionnelles"), FICHIER_LISTE_COMPLETE_ACTIVITES, parent)
{
    setObjectName(noms_pages::TForm66);
    if (!Form66)
        Form66 = this;
    resize(871, 680);
    enregistrer_page(this);
}

TForm66::~TForm66()
{
    if (Form66 == this)
        Form66 = nullptr;
}
