#!/usr/bin/env bash
# Runs fuzz targets of a TARVO_FUZZ build for a short while each (FUZZ_SECONDS, default 20)
# from their seed corpus, in a scratch corpus so the seeds stay as committed. The targets
# run side by side, at most FUZZ_PARALLEL at a time (default: the number of cores), so the
# whole run takes about FUZZ_SECONDS when there are cores enough. A crash, leak or sanitizer
# report fails the run; its reproducer is kept in <build-dir>/fuzz-crashes/ and named in the
# failure message.
# Usage: scripts/fuzz_short.sh <build-dir> <corpus-dir>...   (target fuzz_<corpus-dir's name>)
set -eu
usage="usage: fuzz_short.sh <build-dir> <corpus-dir>..."
build=$(cd "${1:?$usage}" && pwd)
shift
[ "$#" -gt 0 ] || { echo "$usage" >&2; exit 2; }
seconds=${FUZZ_SECONDS:-20}
parallel=${FUZZ_PARALLEL:-$(nproc)}
crashes="$build/fuzz-crashes"
mkdir -p "$crashes"
# Every target is checked before any starts.
corpora=()
for corpus in "$@"; do
  [ -d "$corpus" ] || { echo "missing seed corpus $corpus" >&2; exit 1; }
  fuzzer="$build/fuzz/fuzz_$(basename "$corpus")"
  [ -x "$fuzzer" ] || { echo "missing $fuzzer (configure with CC=clang CXX=clang++ -DTARVO_FUZZ=ON)" >&2; exit 1; }
  corpora+=("$(cd "$corpus" && pwd)")
done
# In memory when it can be: the engine's targets create and rename files at every input.
scratch=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'kill $(jobs -pr) 2>/dev/null || true; rm -rf "$scratch"' EXIT

targets=()
for corpus in "${corpora[@]}"; do
  target=$(basename "$corpus")
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
  # The targets read and write their inputs' files in the current directory.
  mkdir -p "$scratch/$target/corpus" "$scratch/$target/work"
  rm -f "$crashes/$target-"*
  echo "== fuzz_$target for ${seconds}s"
  (
    status=0
    cd "$scratch/$target/work" && "$build/fuzz/fuzz_$target" -max_total_time="$seconds" \
        -print_final_stats=1 -max_len=12000 -artifact_prefix="$crashes/$target-" \
        "$scratch/$target/corpus" "$corpus" >"$scratch/$target.log" 2>&1 || status=$?
    echo "$status" >"$scratch/$target.status"
  ) &
  targets+=("$target")
done
wait

failed=0
for target in "${targets[@]}"; do
  status=$(cat "$scratch/$target.status" 2>/dev/null || echo "unknown")
  echo "== fuzz_$target"
  grep -E '^(#[0-9]+.*DONE|stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb))' \
      "$scratch/$target.log" || true
  if [ "$status" != 0 ]; then
    tail -n 40 "$scratch/$target.log" >&2
    kept=$(ls "$crashes/$target-"* 2>/dev/null || true)
    echo "fuzz_$target failed (exit $status); reproducer: ${kept:-none written}" >&2
    failed=1
  fi
done
[ "$failed" -eq 0 ] || exit 1
echo "fuzzing: no crash"
