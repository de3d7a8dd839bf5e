// The class follow-up computation over all semesters (30 students x 6 semesters
// x 56 graded slots x 80 competences), against a plain loop that counts the same
// marks. Goal: at most 1.5 times the loop.
#include <QCoreApplication>

#include "bench/outils_bench.h"
#include "core/echelles.h"
#include "core/notation/calcul_suivi.h"

namespace {

// The results are stored in this volatile sink so that the timed work cannot be discarded as
// unused.
volatile double puits = 0;

// Floor for tableau_suivi_classe. For each student and competence it keeps a count of marks, a
// count at or above SEUIL_N3_DEFAUT and a sum, and folds them all into one total.
void boucle_simple(const fichier_suivi& f, int classe)
{
    double total = 0;
    for (int i = 1; i <= NB_ELEVES; ++i) {
        const enregistrement_eleve& e = f.eleves[classe][i];
        if (e.nom.vide())
            continue;
        // Competences run 1..NB_COMPETENCES in notes_competences but are 0-based in these arrays,
        // hence j - 1.
        int n[bench::NB_COMPETENCES] = {}, v[bench::NB_COMPETENCES] = {};
        double somme[bench::NB_COMPETENCES] = {};
        for (const auto& semestre : e.resultats)
            for (const resultat_TP& r : semestre) {
                if (r.titre_TP.vide())
                    continue;
                for (int j = 1; j <= bench::NB_COMPETENCES; ++j) {
                    const double m = r.notes_competences[j];
                    // Absent and unmarked entries count for nothing, neither in n nor in the sum.
                    if (m == NOTE_ABSENT || m == NOTE_AUCUNE)
                        continue;
                    ++n[j - 1];
                    // The comparison adds 1 or 0.
                    v[j - 1] += m >= SEUIL_N3_DEFAUT;
                    somme[j - 1] += m;
                }
            }
        for (int j = 0; j < bench::NB_COMPETENCES; ++j)
            total += n[j] + v[j] + somme[j];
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

    // The table's size is stored to the sink so that the call's result is used.
    const double suivi_classe =
        bench::meilleur_temps([&] { puits = double(tableau_suivi_classe(suivi, 1, nombre_competences).size()); }, 15);
    const double simple = bench::meilleur_temps([&] { boucle_simple(suivi, 1); }, 15);
    // Passes when the computation takes at most 1.5 times as long as the loop.
    return bench::afficher("suivi de classe (6 semestres)", suivi_classe, "boucle simple", simple, 1.5) ? 0 : 1;
}
