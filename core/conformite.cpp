/*
 * Checks each stored short string of a student or TP record against its capacity, and returns
 * false at the first one over it.
 */
#include "core/conformite.h"

bool eleve_conforme(const enregistrement_eleve& e)
{
    if (!longueur_conforme(e.nom))
        return false;
    // Covers every element of the results arrays, filled or not.
    for (const auto& semestre : e.resultats)
        for (const resultat_TP& r : semestre) {
            if (!longueur_conforme(r.titre_TP))
                return false;
            for (const note_ligne& l : r.lignes)
                if (!longueur_conforme(l.repere) || !longueur_conforme(l.note))
                    return false;
        }
    return true;
}

bool TP_conforme(const enregistrement_TP& tp)
{
    // The TP's own strings are checked first, and any failure ends the check.
    if (!longueur_conforme(tp.ratio) || !longueur_conforme(tp.reserve_chaine) || !longueur_conforme(tp.titre)
        || !longueur_conforme(tp.epreuve))
        return false;
    for (const tache_TP& t : tp.taches)
        if (!longueur_conforme(t.repere) || !longueur_conforme(t.bareme) || !longueur_conforme(t.remarques))
            return false;
    for (const auto& s : tp.savoirs)
        if (!longueur_conforme(s))
            return false;
    for (const auto& a : tp.activites)
        if (!longueur_conforme(a))
            return false;
    return true;
}
