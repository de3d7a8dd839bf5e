/*
 * Plugs competence data into the shared coverage view. lire_lignes supplies the complete
 * competence list and fails when it cannot be read. compter counts, for each line, the weighted
 * TPs of semestre_courant.
 */
#include "tp/competences_semestre.h"

#include "core/referentiel/template_fichiers.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

TForm78* Form78 = nullptr;

TForm78::TForm78()
    : VueCouverture(QStringLiteral("competences"), QStringLiteral("Compétence"),
                    QStringLiteral("Définition de la compétence"))
{
    Form78 = this;
    setObjectName(noms_pages::TForm78);
    setWindowTitle(QStringLiteral("Compétences évaluées pour le semestre"));
    enregistrer_page(this);
}

bool TForm78::lire_lignes(QStringList* lignes)
{
    const auto l = lire_liste_complete_competences();
    if (!l)
        return false;
    *lignes = *l;
    return true;
}

QStringList TForm78::compter(const QStringList& lignes)
{
    // The competence list the weights are indexed by; absent, nothing is counted.
    const QStringList competences = lire_fichier_template(FICHIER_LISTE_COMPETENCES).value_or(QStringList());
    // The count reads the shared suivi record and nombre_competences as they stand when the view
    // asks for it.
    return comptes_competences(suivi, semestre_courant, lignes, competences, nombre_competences);
}
