#!/usr/bin/env bash
# Runs each fuzz target of a TARVO_FUZZ build for a short while (FUZZ_SECONDS, default 20)
# from the seed corpus, in a scratch corpus so the seeds stay as committed. Fails on the
# first crash, leak or sanitizer report.
# Usage: tarvo/fuzz/run_short.sh <build-dir>
set -eu
build=$(cd "${1:?usage: run_short.sh <build-dir>}" && pwd)
seconds=${FUZZ_SECONDS:-20}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in xbm_reader kun_expander text_drawing undo_decoder; do
  fuzzer="$build/fuzz/fuzz_$target"
  [ -x "$fuzzer" ] || { echo "missing $fuzzer (configure with CC=clang CXX=clang++ -DTARVO_FUZZ=ON)" >&2; exit 1; }
  mkdir -p "$scratch/$target"
  echo "== fuzz_$target for ${seconds}s"
  status=0
  (cd "$scratch" && "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -max_len=12000 \
      -artifact_prefix="$scratch/$target-" "$scratch/$target" "$here/corpus/$target") \
      >"$scratch/$target.log" 2>&1 || status=$?
  grep -E '^(#[0-9]+.*DONE|stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb))' \
      "$scratch/$target.log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$scratch/$target.log" >&2
    echo "fuzz_$target failed (exit $status)" >&2
    exit 1
  fi
done
echo "fuzzing: no crash"
