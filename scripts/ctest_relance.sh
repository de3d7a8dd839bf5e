#!/usr/bin/env bash
# Runs the tests of a build folder with ctest (the options given after the
# folder are passed on), then judges the failures.
#
# Under load, LeakSanitizer's stop-the-world tracer sometimes crashes at a test
# program's exit, after every check of the test passed ("Tracer caught signal
# 11", "LeakSanitizer has encountered a fatal error"): a fault of the
# sanitizer, not of the program. A failed test is taken for such a crash only
# when ctest records it as a plain failure with exit code 1 (not a signal, not
# a timeout, no other exit code) and its output shows the tracer's lines, no
# other fault (no "FAIL!" or "QFATAL" line, no other sanitizer report) and Qt
# Test totals with 0 failed. When every failed test is such a crash, those
# tests are run once more and that run decides. Any other failure fails at
# once.
#
# How a test ended is read from the dashboard record of `ctest -T Test`
# (Testing/<tag>/Test.xml, its "Exit Code" and "Exit Value"): the only record
# of ctest that tells exit code 1 from other exit codes; its plain log and its
# JUnit file say "Test Failed." / "fail" for every ending alike.
#
# Usage: ctest_relance.sh <build folder> [ctest options]
set -euo pipefail
shopt -s nullglob
construction="$1"
shift
essais="$construction/Testing"
journaux="$essais/Temporary"

# The judgement reads the records of this run only.
rm -f "$journaux"/LastTest*.log "$essais"/*/Test.xml
if ctest --test-dir "$construction" --output-on-failure -T Test "$@"; then
  exit 0
fi

# One line per test whose output the log holds: "traceur <name>" when its
# output shows the tracer's crash and nothing else going wrong, else "autre <name>".
verdicts_journal() {
  awk '
    function juger(ligne) {
      if (ligne ~ /Tracer caught signal|LeakSanitizer has encountered a fatal error/)
        traceur = 1
      if (ligne ~ /FAIL!|QFATAL|ERROR: AddressSanitizer|ERROR: LeakSanitizer|ERROR: UndefinedBehaviorSanitizer|runtime error:|==[0-9]+==ERROR:/)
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
  ' "$@"
}

# One line per test of the dashboard record: "code1 <name>" when it failed
# with exit code 1, else "autre <name>". A test's output is escaped there, so
# none of its lines can pass for a tag.
fins_record() {
  awk '
    function valeur(ligne) {
      sub(/^[ \t]*<Value>/, "", ligne)
      sub(/<\/Value>$/, "", ligne)
      return ligne
    }
    /^[ \t]*<Test Status="/ {
      statut = $0
      sub(/^[ \t]*<Test Status="/, "", statut)
      sub(/".*/, "", statut)
      nom = ""; code = ""; nombre = ""; mesure = ""
      next
    }
    /^[ \t]*<Name>/ { nom = $0; sub(/^[ \t]*<Name>/, "", nom); sub(/<\/Name>$/, "", nom); next }
    /^[ \t]*<NamedMeasurement .*name="Exit Code">$/ { mesure = "code"; next }
    /^[ \t]*<NamedMeasurement .*name="Exit Value">$/ { mesure = "nombre"; next }
    mesure == "code" { code = valeur($0); mesure = ""; next }
    mesure == "nombre" { nombre = valeur($0); mesure = ""; next }
    /^[ \t]*<\/Test>$/ && nom != "" {
      print ((statut == "failed" && code == "Failed" && nombre == "1") ? "code1" : "autre") " " nom
      nom = ""
    }
  ' "$@"
}

declare -A verdict=()
declare -A fin=()
journal=("$journaux"/LastTest_*.log)
if [ ${#journal[@]} -gt 0 ]; then
  while read -r genre nom; do
    verdict["$nom"]="$genre"
  done < <(verdicts_journal "${journal[@]}")
fi
record=("$essais"/*/Test.xml)
if [ ${#record[@]} -gt 0 ]; then
  while read -r genre nom; do
    fin["$nom"]="$genre"
  done < <(fins_record "${record[@]}")
fi
relances=()
autres=()
for echecs in "$journaux"/LastTestsFailed_*.log; do
  while IFS=: read -r _ nom; do
    if [ "${verdict[$nom]:-}" = traceur ] && [ "${fin[$nom]:-}" = code1 ]; then
      relances+=("$nom")
    else
      autres+=("$nom")
    fi
  done < "$echecs"
done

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
