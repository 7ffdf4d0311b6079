#!/bin/bash
# morvik on a 100 MB source text, side by side with cat of the same file: wall time and
# peak memory of each. Usage: morvik_benchmark.sh <path of morvik> [megabytes]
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
# A random-number file of fenly's default size, 32 KB of two-digit numbers.
awk 'BEGIN { srand(1); for (l = 0; l < 530; l++) { s = "";
       for (k = 0; k < 20; k++) s = s sprintf("%02d ", 1 + int(rand() * 37));
       printf "%s\r\n", s } }' >fenly.txt

measure() {
  local label=$1
  shift
  /usr/bin/time -f "%e %M" -o timing "$@" >/dev/null
  rm -f who[0-9]*.txt
  read -r seconds kilobytes <timing
  printf '%-28s wall %6.2f s   peak memory %8d KB\n' "$label" "$seconds" "$kilobytes"
}

echo "source text: $(stat -c %s who.txt) bytes"
measure "cat who.txt >copy.txt" sh -c 'cat who.txt >copy.txt'
rm -f copy.txt
measure "morvik -r- (N = 30)" "$morvik" -r-
measure "morvik -r- -w1" "$morvik" -r- -w1
measure "morvik -r- -m -w2" "$morvik" -r- -m -w2
