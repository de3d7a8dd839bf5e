/*
 * Fills TP slots with bytes that tell one slot, or one fill, from another, so tests can compare
 * whole records with memcmp.
 */
#include "support/fixture_TP.h"

#include <cstring>

namespace {

template <int N>
void borner(chaine<N>& c)
{
    // After a fill such as 0xFF the length byte would read 255, past a field of N characters, so
    // it is cut to N.
    if (c.longueur > N)
        c.longueur = std::uint8_t(N);
}

}  // namespace

void poser_TP_distinct(int s, int i, const QString& titre)
{
    enregistrement_TP& tp = suivi.TP_semestre[s][i];
    // Each slot gets a different fill byte, so stale bytes are told apart from slot to slot.
    std::memset(&tp, 0x40 + i, sizeof tp);  // leftovers of its own after every text
    effacer_TP(tp);
    tp.reserve_entete = 100 + i;
    tp.ratio = QString::number(10 * i);
    tp.numero = i;
    tp.titre = titre;
    tp.taches[1].competence = 10 + i;
    tp.taches[1].repere = QStringLiteral("A");
    tp.taches[2].bareme = QString::number(i);
    tp.taches[2].remarques = QStringLiteral("Remarque %1").arg(i);
    tp.poids_competences[i] = double(i);
    tp.poids_competences[40 + i] = 20.0;
    tp.activites[1] = QStringLiteral("A1-%1 Tâche").arg(i);
    tp.savoirs[2] = QStringLiteral("S%1").arg(i);
    // Only odd slots are for an exam: slot 3 gets pour_epreuve 1 and epreuve "E3", while slot 2
    // gets 0 and an empty text.
    tp.pour_epreuve = u8(i % 2);
    tp.epreuve = i % 2 ? QStringLiteral("E%1").arg(i) : QString();
}

enregistrement_TP& poser_TP_marque(fichier_suivi& f, int s, int j, const QString& titre, int marque)
{
    enregistrement_TP& tp = f.TP_semestre[s][j];
    std::memset(&tp, marque, sizeof tp);
    borner(tp.ratio);
    borner(tp.reserve_chaine);
    for (tache_TP& t : tp.taches) {
        borner(t.repere);
        borner(t.bareme);
        borner(t.remarques);
    }
    borner(tp.epreuve);
    // The title is set after the fill and the clamping, so the fill does not overwrite it.
    tp.titre = titre;
    return tp;
}

// The whole record is compared, padding included, so even bytes past each text's length must
// match.
bool memes_octets(const enregistrement_TP& a, const enregistrement_TP& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
