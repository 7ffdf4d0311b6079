#!/usr/bin/env bash
# What syncing tarvo.csv to the disk before its rename costs a command-line pick run:
# medians of "tarvo -r- w.csv" (a 20-line pick) with the sync and with fdatasync stubbed
# out through LD_PRELOAD, the two kinds of run taken in turns, in a scratch folder on the
# file system of TMPDIR (a tmpfs syncs for nothing: point TMPDIR at a disk).
# Usage: picking/benchmarks/sync_cost.sh [bin-dir] [runs]
set -eu
bin=$(cd "${1:-build/bin}" && pwd)
runs=${2:-200}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
echo 'int fdatasync(int fd) { (void)fd; return 0; }' >nosync.c
cc -shared -fPIC -o nosync.so nosync.c
for ball in $(seq 37); do printf '%02d,%d\r\n' "$ball" $((ball % 7 + 1)); done >w.csv
printf 'From,0\r\nLog,TV.LOG\r\nRepeat,20\r\nSetting,5\r\n' >>w.csv
unset DISPLAY
"$bin/tarvo" -r- w.csv >/dev/null

# One timed run in milliseconds; "stub" runs it without the sync.
once() {
  local start=$EPOCHREALTIME
  if [ "$1" = stub ]; then
    LD_PRELOAD="$dir/nosync.so" "$bin/tarvo" -r- w.csv >/dev/null
  else
    "$bin/tarvo" -r- w.csv >/dev/null
  fi
  local end=$EPOCHREALTIME
  rm -f pic*.txt
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", (e - s) * 1000 }'
}

for _ in $(seq "$runs"); do
  once synced >>synced.ms
  once stub >>stub.ms
done
median() { sort -n "$1" | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'; }
synced=$(median synced.ms)
stub=$(median stub.ms)
awk -v s="$synced" -v n="$stub" -v r="$runs" 'BEGIN {
  printf "pick run, %d runs each: %.2f ms with the sync, %.2f ms without;", r, s, n
  printf " the sync %.2f ms\n", s - n }'
