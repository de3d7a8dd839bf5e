// "Valider la notation" for a full group (16 students x 8 TPs x 50 lines, 80
// competences, tallies of 340 texts), against a plain loop that reads and adds
// the same marks and Barèmes per competence. Goal: at most 5 ms.
#include <QCoreApplication>
#include <cstdio>
#include <vector>

#include "bench/outils_bench.h"
#include "core/nombres.h"
#include "core/notation/calcul_notes.h"

namespace {

volatile double puits = 0;

// The same marks read once each, summed per competence and per TP.
void boucle_simple(const fichier_suivi& f, int s, int eleves, int nb_TP)
{
    std::vector<double> baremes(NB_COMPETENCES_MAX + 1), notes(NB_COMPETENCES_MAX + 1);
    double total = 0;
    for (int i = 1; i <= eleves; ++i)
        for (int t = 1; t <= nb_TP; ++t) {
            std::fill(baremes.begin(), baremes.end(), 0.0);
            std::fill(notes.begin(), notes.end(), 0.0);
            const enregistrement_TP& tp = f.TP_semestre[s][t];
            const resultat_TP& r = f.eleves[1][i].resultats[s][t];
            for (int l = 1; l <= NB_TACHES; ++l) {
                double b = 0, n = 0;
                lire_reel(tp.taches[l].bareme.texte(), &b);
                lire_reel(r.lignes[l].note.texte(), &n);
                const int c = tp.taches[l].competence;
                baremes[size_t(c)] += b;
                notes[size_t(c)] += n;
            }
            for (int c = 1; c <= NB_COMPETENCES_MAX; ++c)
                if (baremes[size_t(c)] != 0)
                    total += notes[size_t(c)] / baremes[size_t(c)];
        }
    puits = total;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    bench::remplir(suivi);
    memo_competences = bench::liste_competences();
    nombre_competences = bench::NB_COMPETENCES;

    QStringList eleves, TP;
    for (int i = 1; i <= 16; ++i)
        eleves << suivi.eleves[1][i].nom.texte();
    for (int t = 1; t <= 8; ++t)
        TP << suivi.TP_semestre[1][t].titre.texte();

    const double validation = bench::meilleur_temps([&] { valider_notation(suivi, 1, 1, 1, eleves, TP); }, 15);
    const double simple = bench::meilleur_temps([&] { boucle_simple(suivi, 1, 16, 8); }, 15);
    return bench::afficher("valider la notation (groupe)", validation, "boucle simple", simple, 0, 5.0) ? 0 : 1;
}
