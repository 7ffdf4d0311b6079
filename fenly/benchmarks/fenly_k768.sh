#!/usr/bin/env bash
# Wall time and peak memory of `fenly -k768` (the size tarvo writes), in a scratch folder.
# Usage: fenly/benchmarks/fenly_k768.sh [bin-dir] [runs]
set -eu
bin=$(cd "${1:-build/bin}" && pwd)
runs=${2:-5}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
for i in $(seq "$runs"); do
  /usr/bin/time -f "%e s wall, %M KB peak" "$bin/fenly" -k768 2>&1 >/dev/null
done
echo "fenly.txt: $(wc -c < fenly.txt) bytes"
