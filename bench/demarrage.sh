#!/bin/bash
# Start-up of the program to its main window shown, against a bare Qt window
# with a menu bar (bench_fenetre_nue), both launched as processes under the
# virtual screen in the same run, alternately, N times each (7 by default).
# A launch ends when its window is mapped and viewable; the process is then ended.
# Usage: bench/demarrage.sh <build folder> [N]. Goal: median ratio at most 2.
set -u
construction=$(cd "${1:?dossier de construction}" && pwd)
essais=${2:-7}

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$construction" "$essais"
fi

# Launches $1 and prints the milliseconds until a viewable window whose name
# contains $2 appears.
chronometrer() {
  local debut fin id pid
  debut=$(date +%s%N)
  "$1" >/dev/null 2>&1 &
  pid=$!
  while :; do
    id=$(xwininfo -root -tree 2>/dev/null | grep -F -- "$2" | awk '{print $1}')
    if [ -n "$id" ]; then
      for w in $id; do
        if xwininfo -id "$w" 2>/dev/null | grep -q IsViewable; then
          fin=$(date +%s%N)
          kill "$pid" 2>/dev/null
          wait "$pid" 2>/dev/null
          echo $(( (fin - debut) / 1000 ))
          return
        fi
      done
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "échec"
      return
    fi
  done
}

# A launch that ends before its window shows is tried again, at most twice.
essayer() {
  local t
  for _ in 1 2 3; do
    t=$(chronometrer "$1" "$2")
    [ "$t" != "échec" ] && break
  done
  echo "$t"
}

mediane() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

nues=""
programmes=""
# One launch of each, not counted: the files the libraries come from get into the cache.
chronometrer "$construction/bench_fenetre_nue" "Fenetre nue" >/dev/null
chronometrer "$construction/tessavel" "Outil de suivi" >/dev/null
for _ in $(seq "$essais"); do
  nues="$nues $(essayer "$construction/bench_fenetre_nue" "Fenetre nue")"
  programmes="$programmes $(essayer "$construction/tessavel" "Outil de suivi")"
done
case "$nues $programmes" in *échec*) echo "démarrage : un lancement a échoué ($nues | $programmes)"; exit 2 ;; esac

nue=$(echo "$nues" | mediane)
programme=$(echo "$programmes" | mediane)
awk -v p="$programme" -v n="$nue" -v ps="$programmes" -v ns="$nues" 'BEGIN {
  r = p / n
  printf "%-34s %9.2f ms | %-28s %9.2f ms | rapport %5.2f | objectif <= 2.0 x : %s\n",
         "démarrage (médiane)", p / 1000, "fenêtre nue + menus", n / 1000, r, (r <= 2 ? "tenu" : "NON TENU")
  printf "  essais (µs) programme :%s | fenêtre nue :%s\n", ps, ns
  exit (r <= 2 ? 0 : 1)
}'
