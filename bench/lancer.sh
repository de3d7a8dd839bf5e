#!/bin/bash
# Builds the benchmarks in Release (folder build-bench, or the one given) and
# runs them all, each figure printed beside its floor measured in the same run.
# Usage: bench/lancer.sh [build folder]
set -u
source=$(cd "$(dirname "$0")/.." && pwd)
construction=${1:-$source/build-bench}
cmake -S "$source" -B "$construction" -DCMAKE_BUILD_TYPE=Release -DTESSAVEL_TESTS=OFF >/dev/null || exit 2
cmake --build "$construction" -j"${JOBS:-3}" --target tessavel bench_fenetre_nue bench_memoire \
  bench_fichier_suivi bench_notation bench_suivi_classe >/dev/null || exit 2

statut=0
for b in bench_fichier_suivi bench_notation bench_suivi_classe; do
  "$construction/$b" || statut=1
done
"$source/bench/demarrage.sh" "$construction" || statut=1
xvfb-run -a -s "-screen 0 1280x1024x24" "$construction/bench_memoire" || statut=1
exit $statut
