#!/usr/bin/env bash
# The three speed jobs side by side with their peers, in one run on this machine: the pick
# run of 1,000,000 lines against py_pick.py, fenly -k20000 against py_fenly.py, and morvik
# on a 100 MB text against cat, once with fenly's 32 KB fenly.txt and once with the 768 KB
# one that tarvo writes. Each side runs 3 times, alternating; the medians give the ratios,
# and the peak memory (/usr/bin/time) is shown. The Python peers are the project's own
# (scripts/peers/), the same jobs written plainly; another folder holding py_pick.py and
# py_fenly.py can be given instead. It builds nothing: the programs come from the bin
# folder given (default build/bin).
# Usage: scripts/bench_peers.sh [bin-dir] [peer-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$here/build/bin}" && pwd)
peers=$(cd "${2:-$here/scripts/peers}" && pwd)
for program in tarvo fenly morvik; do
  [ -x "$bin/$program" ] || { echo "missing $bin/$program (build it first)" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "missing /usr/bin/time (apt-get install time)" >&2; exit 1; }
command -v python3 >/dev/null || { echo "missing python3, which runs the peers" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY
runs=3

# One timed run of the command in the current folder: "<seconds> <peak KB>" on stdout.
timed() {
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f "%M" -o "$work/peak" "$@" >/dev/null 2>"$work/stderr" ||
    { cat "$work/stderr" >&2; echo "failed: $*" >&2; exit 1; }
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000 )) $(tail -n 1 "$work/peak")"
}

# The median of the numbers given.
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }

# job <name> <folder> <clean command> -- <program command> -- <peer command>
# Prints the medians of both sides; sets ours_us, peer_us.
job() {
  local name=$1 folder=$2 clean=$3
  shift 3
  [ "$1" = -- ] && shift
  local program=() peer=()
  while [ "$1" != -- ]; do program+=("$1"); shift; done
  shift
  peer=("$@")
  local ours=() theirs=() ours_kb=0 peer_kb=0 t kb
  cd "$folder"
  for _ in $(seq "$runs"); do
    eval "$clean"
    read -r t kb < <(timed "${program[@]}"); ours+=("$t"); ours_kb=$(( kb > ours_kb ? kb : ours_kb ))
    eval "$clean"
    read -r t kb < <(timed "${peer[@]}"); theirs+=("$t"); peer_kb=$(( kb > peer_kb ? kb : peer_kb ))
  done
  ours_us=$(median "${ours[@]}")
  peer_us=$(median "${theirs[@]}")
  printf '%-48s %8.3f s  %7d KB peak\n' "$name" "$(seconds "$ours_us")" "$ours_kb"
  printf '%-48s %8.3f s  %7d KB peak\n' "  peer: ${peer[*]##*/}" "$(seconds "$peer_us")" "$peer_kb"
}

# floor <file...>: the median time of writing the same bytes as the job's outputs, copied
# from the page cache by cat into new files: no program that writes them can be faster, so
# the peer's time over it is the machine's limit for the ratio. Sets floor_us.
floor() {
  local times=() t kb file
  mkdir -p "$work/floor"
  for file in "$@"; do cp "$file" "$work/floor/"; done
  for _ in $(seq "$runs"); do
    rm -f "$work"/floor/*.out
    read -r t kb < <(timed sh -c 'for f in "$0"/*; do cat "$f" >"$f.out"; done' "$work/floor")
    times+=("$t")
  done
  rm -rf "$work/floor"
  floor_us=$(median "${times[@]}")
  printf '%-48s %8.3f s\n' "  floor: the same bytes written by cat" "$(seconds "$floor_us")"
}

seconds() { awk -v us="$1" 'BEGIN { printf "%.3f", us / 1000000 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'; }

# The pick run: weights 1..37, From 0, Repeat 1000000, Setting 123456.
mkdir "$work/pick"
{
  for ball in $(seq 1 37); do printf '%02d,%d\r\n' "$ball" "$ball"; done
  printf 'From,0\r\nLog,TV.LOG\r\nRepeat,1000000\r\nSetting,123456\r\n'
} >"$work/pick/w.csv"
job "tarvo -r- w.csv (1,000,000 lines)" "$work/pick" 'rm -f pic*.txt TV.LOG py.txt' -- \
  "$bin/tarvo" -r- w.csv -- python3 "$peers/py_pick.py"
pick_ratio=$(ratio "$peer_us" "$ours_us")
"$bin/tarvo" -r- w.csv >/dev/null 2>&1
floor pic*.txt TV.LOG
pick_limit=$(ratio "$peer_us" "$floor_us")

mkdir "$work/fenly"
job "fenly -k20000" "$work/fenly" 'rm -f fenly.txt py_fenly.txt' -- \
  "$bin/fenly" -k20000 -- python3 "$peers/py_fenly.py"
fenly_ratio=$(ratio "$peer_us" "$ours_us")
"$bin/fenly" -k20000
floor fenly.txt
fenly_limit=$(ratio "$peer_us" "$floor_us")

# morvik: 100 MB of 56-byte lines and CR LF, a header every 30 lines, fenly.txt present:
# fenly's default 32 KB one, then the 768 KB one that tarvo writes when it needs the file
# (seed 123456, From 0, MT19937: fenly writes the same bytes with -s123456 -f400 -k768).
mkdir "$work/morvik"
cd "$work/morvik"
line=$(printf '%-55s.' "01 a line of the source text for the speed job")
(yes "$line" || true) | head -n $(( 100 * 1024 * 1024 / 58 )) | sed 's/$/\r/' >big.txt
printf '1 Name 2010/05/08(Sat) 12:34:56.78 ID:abcdefgh\r\n' >morvik.txt
megabytes=$(( $(stat -c %s big.txt) / 1000000 ))
morvik_job() {
  local size=$1
  shift
  "$bin/fenly" "$@" >/dev/null 2>&1
  [ -s fenly.txt ] || { echo "fenly wrote no fenly.txt" >&2; exit 1; }
  job "morvik -r- big.txt ($megabytes MB, $size)" "$work/morvik" 'rm -f who[0-9]*.txt out' -- \
    "$bin/morvik" -r- big.txt -- sh -c 'cat big.txt >out'
}
morvik_job "32 KB fenly.txt"
morvik_ratio=$(ratio "$ours_us" "$peer_us")
morvik_job "768 KB fenly.txt" -s123456 -f400 -k768
morvik768_ratio=$(ratio "$ours_us" "$peer_us")

echo
echo "pick run: ${pick_ratio}x the speed of py_pick.py (goal >= 120x; the same bytes by cat: ${pick_limit}x)"
echo "fenly:    ${fenly_ratio}x the speed of py_fenly.py (goal >= 100x; the same bytes by cat: ${fenly_limit}x)"
echo "morvik:   ${morvik_ratio}x the time of cat with the 32 KB fenly.txt (goal <= 2.5x),"
echo "          ${morvik768_ratio}x with the 768 KB one (goal <= 3x)"
