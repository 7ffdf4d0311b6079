#!/usr/bin/env bash
# Runs fuzz targets of a TARVO_FUZZ build for a short while each (FUZZ_SECONDS, default 20)
# from their seed corpus (<corpus-root>/<name>), in a scratch corpus so the seeds stay as
# committed. A crash, leak or sanitizer report fails the run; its reproducer is kept in
# <build-dir>/fuzz-crashes/ and named in the failure message.
# Usage: scripts/fuzz_short.sh <build-dir> <corpus-root> <name>...   (target fuzz_<name>)
set -eu
usage="usage: fuzz_short.sh <build-dir> <corpus-root> <name>..."
build=$(cd "${1:?$usage}" && pwd)
corpora=$(cd "${2:?$usage}" && pwd)
shift 2
[ "$#" -gt 0 ] || { echo "$usage" >&2; exit 2; }
seconds=${FUZZ_SECONDS:-20}
crashes="$build/fuzz-crashes"
mkdir -p "$crashes"
# In memory when it can be: the engine's targets create and rename files at every input.
scratch=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
for target in "$@"; do
  fuzzer="$build/fuzz/fuzz_$target"
  [ -x "$fuzzer" ] || { echo "missing $fuzzer (configure with CC=clang CXX=clang++ -DTARVO_FUZZ=ON)" >&2; exit 1; }
  # The targets read and write their inputs' files in the current directory.
  mkdir -p "$scratch/$target/corpus" "$scratch/$target/work"
  rm -f "$crashes/$target-"*
  echo "== fuzz_$target for ${seconds}s"
  status=0
  (cd "$scratch/$target/work" && "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
      -max_len=12000 -artifact_prefix="$crashes/$target-" \
      "$scratch/$target/corpus" "$corpora/$target") >"$scratch/$target.log" 2>&1 || status=$?
  grep -E '^(#[0-9]+.*DONE|stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb))' \
      "$scratch/$target.log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$scratch/$target.log" >&2
    kept=$(ls "$crashes/$target-"* 2>/dev/null || true)
    echo "fuzz_$target failed (exit $status); reproducer: ${kept:-none written}" >&2
    failed=1
  fi
done
[ "$failed" -eq 0 ] || exit 1
echo "fuzzing: no crash"
