/*
 * Puts every data-layer global back to a fixed start value: first the two record resets, then each
 * selection index set to 1, names, lists and flags cleared, the ten competence groups set to {-10,
 * -10} and the default colour bands restored, so no test depends on what an earlier one left.
 */
#include "support/globales_test.h"

#include "core/notation/calcul_notes_classe.h"
#include "core/tp/operations_TP.h"
#include "core/tp/organisation_TP.h"
#include "core/variables.h"
#include "core/variablesbepseid.h"

void reinitialiser_globales_donnees()
{
    initialiser_suivi();
    initialiser_suivi_import();
    fiche_courante = enregistrement_fiche{};
    types_activites_fiche.clear();
    index_type_activite_precedent = 0;
    classe_courante = 1;
    semestre_courant = 1;
    groupe_courant = 1;
    rotation_courante = 1;
    semestre_rotation = 1;
    rotation_editee = 1;
    TP_edite = 1;
    suivi_modifie = false;
    nom_fichier = QStringLiteral("sans nom");
    nom_fichier_affiche.clear();
    chemin_fichier.clear();
    TP_selectionnes.clear();
    memo_competences.clear();
    nombre_competences = 0;
    prefixe_competence.clear();
    affichage_code_court = false;
    for (int g = 1; g <= 10; ++g)
        groupes_competences[g] = {-10, -10};
    mode_notation.clear();
    couleurs_tranches = {{0x00B000, 0x40E080, 0x00D7FF, 0x0080FF, 0x0000E0}};
    titre_application.clear();
    nouveau_TP = false;
    modification_TP = false;
    TP_copie = false;
    index_TP_copie = -1;
}
