#!/usr/bin/env bash
# Runs the tests of a build folder with ctest (the options given after the
# folder are passed on), then judges the failures.
#
# Under load, LeakSanitizer's stop-the-world tracer sometimes crashes at a test
# program's exit, after every check of the test passed ("Tracer caught signal
# 11", "LeakSanitizer has encountered a fatal error"): a fault of the
# sanitizer, not of the program. When every failed test failed that way and in
# no other (no "FAIL!" line, no other sanitizer report, Qt Test totals present
# and with 0 failed), those tests are run once more and that run decides. Any
# other failure fails at once.
#
# Usage: ctest_relance.sh <build folder> [ctest options]
set -euo pipefail
construction="$1"
shift
journaux="$construction/Testing/Temporary"

# The judgement reads the logs of this run only.
rm -f "$journaux/LastTest.log" "$journaux/LastTestsFailed.log"
if ctest --test-dir "$construction" --output-on-failure "$@"; then
  exit 0
fi

# One line per test whose output the log holds: "traceur <name>" when its
# output shows the tracer's crash and nothing else going wrong, else "autre <name>".
verdicts_journal() {
  awk '
    function juger(ligne) {
      if (ligne ~ /Tracer caught signal|LeakSanitizer has encountered a fatal error/)
        traceur = 1
      if (ligne ~ /FAIL!|ERROR: AddressSanitizer|ERROR: LeakSanitizer|ERROR: UndefinedBehaviorSanitizer|runtime error:|==[0-9]+==ERROR:/)
        autre = 1
      if (ligne ~ /Totals: [0-9]+ passed, [0-9]+ failed/) {
        if (ligne ~ /Totals: [0-9]+ passed, 0 failed/)
          totaux = 1
        else
          autre = 1
      }
    }
    /^ *[0-9]+\/[0-9]+ Testing: / {
      nom = $0
      sub(/^ *[0-9]+\/[0-9]+ Testing: /, "", nom)
      traceur = 0; autre = 0; totaux = 0; entete = 0; sortie = 0
      next
    }
    nom != "" && !sortie && $0 == "Output:" { entete = 1; next }
    entete { entete = 0; sortie = 1; next }
    sortie {
      ligne = $0
      fin = sub(/<end of output>$/, "", ligne)
      juger(ligne)
      if (fin) {
        print ((traceur && totaux && !autre) ? "traceur" : "autre") " " nom
        nom = ""; sortie = 0
      }
    }
  ' "$journaux/LastTest.log"
}

declare -A verdict=()
if [ -f "$journaux/LastTest.log" ]; then
  while read -r genre nom; do
    verdict["$nom"]="$genre"
  done < <(verdicts_journal)
fi
relances=()
autres=()
if [ -f "$journaux/LastTestsFailed.log" ]; then
  while IFS=: read -r _ nom; do
    if [ "${verdict[$nom]:-}" = traceur ]; then
      relances+=("$nom")
    else
      autres+=("$nom")
    fi
  done < "$journaux/LastTestsFailed.log"
fi

if [ ${#autres[@]} -gt 0 ] || [ ${#relances[@]} -eq 0 ]; then
  if [ ${#autres[@]} -gt 0 ]; then
    echo "Failed for a reason other than LeakSanitizer's tracer crashing at exit, not run again: ${autres[*]}" >&2
  fi
  exit 1
fi
echo "LeakSanitizer's tracer crashed at exit (\"Tracer caught signal 11\", \"LeakSanitizer has encountered a fatal error\")"
echo "after every check had passed, in: ${relances[*]}"
echo "Running these tests once more; that run decides."
ctest --test-dir "$construction" --output-on-failure --rerun-failed "$@"
