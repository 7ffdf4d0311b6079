#!/usr/bin/env bash
# The main job in a scratch folder: a pick run of tarvo on the sample weights file, then the
# pick text it wrote. (The default chooser draws from its own generator: no fenly.txt needed.)
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
demo="$top/build/demo"
rm -rf "$demo"
mkdir -p "$demo"
cd "$demo"
cp "$top/tarvo/samples/tarvo.csv" .
[ -n "${DISPLAY:-}" ] && echo "tarvo shows the pick text's name in its message pane: close the pane to go on."
"$top/build/bin/tarvo" tarvo.csv
pick=$(ls pic*.txt)
echo "build/demo/$pick:"
cat "$pick"
