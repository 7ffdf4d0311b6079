#!/usr/bin/env bash
# Wall time and peak memory of fenly, medians of the runs, in a scratch folder: the file
# written afresh and written over an older one (which replaces it by a rename). With the
# Python peer given, its time and the ratio of the two from the same run.
# Usage: fenly/benchmarks/fenly_benchmark.sh [bin-dir] [kilobytes] [runs] [py_fenly.py]
set -eu
bin=$(cd "${1:-build/bin}" && pwd)
kilobytes=${2:-20000}
runs=${3:-3}
peer=${4:-}
[ -z "$peer" ] || peer=$(realpath "$peer")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"

# Runs its arguments runs times; prints the median wall time and its peak memory.
median() {
  local fresh=$1
  shift
  for _ in $(seq "$runs"); do
    [ "$fresh" = fresh ] && rm -f fenly.txt
    local start=$EPOCHREALTIME
    /usr/bin/time -f "%M" -o timing "$@" >/dev/null
    local end=$EPOCHREALTIME
    echo "$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", e - s }') $(cat timing)"
  done | sort -n | awk '{ t[NR] = $1; m[NR] = $2 } END { i = int((NR + 1) / 2); print t[i], m[i] }'
}

read -r fresh memory < <(median fresh "$bin/fenly" "-k$kilobytes")
read -r over _ < <(median over "$bin/fenly" "-k$kilobytes")
printf 'fenly -k%s: %s s afresh, %s s over an older file, %s KB peak, %s bytes\n' \
  "$kilobytes" "$fresh" "$over" "$memory" "$(wc -c <fenly.txt)"
if [ -n "$peer" ]; then
  read -r python _ < <(median over python3 "$peer")
  awk -v p="$python" -v f="$fresh" -v o="$over" \
    'BEGIN { printf "py_fenly.py: %s s; ratio %.0fx afresh, %.0fx over an older file\n", p, p / f, p / o }'
fi
