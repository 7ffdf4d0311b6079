#!/usr/bin/env bash
# How long the message pane takes to appear once the host starts (load of the library,
# the toolkit and the fonts included), and the host's peak memory, on a private Xvfb; also
# one showForm call without a display.
# Usage: message/benchmarks/pane_benchmark.sh [tests-dir] [runs]
#   (tests-dir holds message_host and the link to libMessage.so; default build/tests)
set -eu
tests=$(cd "${1:-build/tests}" && pwd)
runs=${2:-5}
here=$(cd "$(dirname "$0")" && pwd)
if [ "${3:-}" = "--on-display" ]; then
  for i in $(seq "$runs"); do
    start=$(date +%s.%N)
    /usr/bin/time -f "%M" -o peak.txt "$tests/message_host" pane.txt 2>host.err &
    window=
    until [ -n "$window" ]; do
      window=$(xdotool search --onlyvisible --name '^Tarvo$' 2>/dev/null | head -1)
      [ -n "$window" ] || sleep 0.01
    done
    shown=$(date +%s.%N)
    xdotool mousemove --window "$window" 232 15 click 1
    wait
    echo "pane shown after $(awk "BEGIN { printf \"%.3f\", $shown - $start }") s, $(cat peak.txt) KB peak"
  done
  exit 0
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
"$here/../../platform/widgets/tests/with_xvfb.sh" "$here/pane_benchmark.sh" "$tests" "$runs" --on-display
env -u DISPLAY /usr/bin/time -f "without a display: %e s wall, %M KB peak" -o time.txt \
  "$tests/message_host" pane.txt > /dev/null 2>host.err
cat time.txt
