#!/usr/bin/env bash
# The main job in a scratch folder: write the random-number file and show its first lines.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
demo="$top/build/demo"
rm -rf "$demo"
mkdir -p "$demo"
cd "$demo"
"$top/build/bin/fenly"
echo "build/demo/fenly.txt, first lines:"
head -n 5 fenly.txt
