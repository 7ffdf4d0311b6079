#!/bin/bash
# morvik on a 100 MB source text, side by side with cat of the same file: wall time and
# peak memory of each (medians of RUNS runs, default 5, the two run by turns), and morvik's
# time as a multiple of cat's, with a 32 KB fenly.txt (fenly's default) and a 768 KB one
# (the size tarvo writes). Usage: morvik_benchmark.sh <path of morvik> [megabytes]
set -euo pipefail
morvik=$(realpath "$1")
megabytes=${2:-100}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The source: Shift_JIS-style lines of 62 bytes with CR LF, cut to the size asked for.
printf '01 \x96\xBC\x96\xB3\x82\xB5\x82\xB3\x82\xF1 line of a source text for the benchmark.\r\n' >line
# (yes ends on the broken pipe when head has enough.)
(yes "$(cat line)" || true) | head -c "$((megabytes * 1024 * 1024))" >who.txt
printf '1 Name 2010/05/08(Sat) 12:34:56.78 ID:abcdefgh\r\n' >morvik.txt

# A random-number file of about the kilobytes given: lines of 20 two-digit numbers.
randomNumbers() {
  awk -v lines="$(($1 * 1024 / 62))" 'BEGIN { srand(1); for (l = 0; l < lines; l++) { s = "";
         for (k = 0; k < 20; k++) s = s sprintf("%02d ", 1 + int(rand() * 37));
         printf "%s\r\n", s } }' >fenly.txt
}

runs=${RUNS:-5}

# One timed run of the command: "<seconds> <peak KB>".
timed() {
  rm -f who[0-9]*.txt copy.txt
  local start=$EPOCHREALTIME
  /usr/bin/time -f "%M" -o timing "$@" >/dev/null
  local end=$EPOCHREALTIME
  echo "$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", e - s }') $(cat timing)"
}

# The median line of "<seconds> <peak KB>" lines.
median() {
  sort -n | awk '{ t[NR] = $1; m[NR] = $2 } END { i = int((NR + 1) / 2); print t[i], m[i] }'
}

echo "source text: $(stat -c %s who.txt) bytes, medians of $runs runs"
for kilobytes in 32 768; do
  randomNumbers "$kilobytes"
  sleep 0.1  # fenly.txt settles: a file changed a moment ago is read again at every ID
  echo "fenly.txt: $(stat -c %s fenly.txt) bytes"
  for options in "-r-" "-r- -w1" "-r- -m -w2"; do
    : >cat.times
    : >morvik.times
    for _ in $(seq "$runs"); do
      timed sh -c 'cat who.txt >copy.txt' >>cat.times
      # shellcheck disable=SC2086  # the options are words
      timed "$morvik" $options >>morvik.times
    done
    read -r catSeconds catMemory < <(median <cat.times)
    read -r seconds memory < <(median <morvik.times)
    printf '  %-18s wall %6.3f s   peak memory %8d KB   %5.2fx cat (%.3f s, %d KB)\n' \
      "morvik $options" "$seconds" "$memory" \
      "$(awk -v a="$seconds" -v b="$catSeconds" 'BEGIN { print a / b }')" "$catSeconds" \
      "$catMemory"
  done
done
rm -f who[0-9]*.txt copy.txt
