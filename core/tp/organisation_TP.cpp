/*
 * Reorders, frees and copies whole TP slots of the semesters held in a fichier_suivi.
 * organiser_TP_semestre rebuilds a semester in place from a heap copy of its old slots, taking
 * each slot named in the order once, then frees every slot after the last one filled with
 * liberer_TP_organise. copier_TP_vers copies one whole record over another and then empties the
 * target's title.
 */
#include "core/tp/organisation_TP.h"

#include <memory>

int index_TP_copie = -1;

namespace {

bool semestre_valide(int s) { return s >= 1 && s <= NB_SEMESTRES; }
bool slot_valide(int slot) { return slot >= 1 && slot <= NB_TP; }

}  // namespace

QList<int> slots_utilises(const fichier_suivi& f, int s)
{
    QList<int> utilises;
    if (!semestre_valide(s))
        return utilises;
    for (int i = 1; i <= NB_TP; ++i)
        if (!f.TP_semestre[s][i].titre.vide())
            utilises << i;
    return utilises;
}

void liberer_TP_organise(enregistrement_TP& tp)
{
    effacer_TP(tp);
    tp.reserve_entete = -1;
    tp.numero = 0;
    tp.pour_epreuve = 0;
    tp.epreuve.vider();
}

int organiser_TP_semestre(fichier_suivi& f, int s, const QList<int>& ordre)
{
    if (!semestre_valide(s))
        return -1;
    auto& tps = f.TP_semestre[s];
    // The old slots, read from a copy while the semester is rewritten.
    const auto ancien = std::make_unique<tab1<enregistrement_TP, NB_TP>>(tps);
    // Indexed directly by slot number (1..NB_TP), so a repeated slot is skipped. Example: ordre
    // {3,1,3,2} with slots 1..3 titled gives slot 1 = old 3, slot 2 = old 1, slot 3 = old 2, and
    // returns 3.
    bool pris[NB_TP + 1] = {};
    int k = 0;
    for (int slot : ordre) {
        if (!slot_valide(slot) || pris[slot] || (*ancien)[slot].titre.vide())
            continue;
        pris[slot] = true;
        tps[++k] = (*ancien)[slot];
    }
    // This is where used slots missing from ordre disappear: they lie past k and are freed.
    for (int i = k + 1; i <= NB_TP; ++i)
        liberer_TP_organise(tps[i]);
    return k;
}

bool copier_TP_vers(fichier_suivi& f, int s_source, int slot_source, int s_cible, int slot_cible)
{
    if (!semestre_valide(s_source) || !semestre_valide(s_cible) || !slot_valide(slot_source)
        || !slot_valide(slot_cible))
        return false;
    const enregistrement_TP& source = f.TP_semestre[s_source][slot_source];
    if (source.titre.vide())
        return false;
    enregistrement_TP& cible = f.TP_semestre[s_cible][slot_cible];
    // Skips self-assignment when source and target are the same slot; the title is still emptied
    // below, so copying a slot onto itself only blanks its title.
    if (&cible != &source)
        cible = source;
    cible.titre.vider();
    return true;
}

bool accepte_glisser_organisation(int cible, int source)
{
    return (cible == LISTE_ANCIEN && source == LISTE_NOUVEAU) || (cible == LISTE_NOUVEAU && source == LISTE_ANCIEN);
}

QString message_TP_supprimes()
{
    return QStringLiteral(
        "Le(s) TP(s) de la liste de gauche seront supprimés ? ,\n souhaitez vous continuer quand même ?");
}

QString message_TP_organises(int s)
{
    return QStringLiteral("Les TP(s) du semestre ") + QString::number(s)
        + QStringLiteral(" seront organisés selon la liste de droite ? ,\n souhaitez vous continuer quand même ?");
}
