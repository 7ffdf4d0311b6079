#!/usr/bin/env bash
# The main window on a private Xvfb: how long after the start of tarvo the window shows,
# and how long a key takes to reach the screen for a command that repaints the whole grid
# (Fill Start turns the set cells gray, Fill End navy again; both write a 1705-byte undo
# record). A key's time is taken by sending it with xdotool and reading one pixel back
# until it changes; the time of xdotool's own start and of one read are measured alone and
# taken off (what is left still holds up to one read of waiting: an upper bound).
# Usage: tarvo/forms/benchmarks/window_benchmark.sh [bin-dir] [runs]
set -eu
bin=$(cd "${1:-build/bin}" && pwd)
runs=${2:-10}
here=$(cd "$(dirname "$0")" && pwd)

now() { date +%s%N; }
ms() { awk "BEGIN { printf \"%.1f\", $1 / 1000000 }"; }

# The colour of the cell at column 0, row 0 (the cursor sits elsewhere).
pixel() { import -window "$1" -crop 1x1+5+24 -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}'; }

if [ "${3:-}" = "--on-display" ]; then
  # A weights file the preparation accepts; the picture: cell 0,0 set.
  for ball in $(seq -w 1 37); do printf '%s,5\r\n' "$ball"; done > tarvo.csv
  printf 'From,0\r\nLog,TV.LOG\r\nRepeat,20\r\nSetting,123456\r\n' >> tarvo.csv
  {
    printf '#define data_width 40\r\n#define data_height 40\r\nstatic char data_bits[] = {\r\n'
    printf '0x01,0x00,0x00,0x00,0x00,\r\n'
    for row in $(seq 2 39); do printf '0x00,0x00,0x00,0x00,0x00,\r\n'; done
    printf '0x00,0x00,0x00,0x00,0x00\r\n};\r\n'
  } > tarvo.xbm
  for i in $(seq "$runs"); do
    start=$(now)
    "$bin/tarvo" -r- &
    pid=$!
    window=
    until [ -n "$window" ]; do
      window=$(xdotool search --onlyvisible --name '^Tarvo$' 2>/dev/null | head -1) || true
      [ -n "$window" ] || sleep 0.005
    done
    shown=$(now)
    echo "window shown after $(ms $((shown - start))) ms"
    xdotool windowfocus --sync "$window"
    sleep 0.3
    xdotool key ctrl+d  # the cursor off cell 0,0
    sleep 0.3
    read0=$(now); pixel "$window" > /dev/null; read1=$(now)
    read_time=$((read1 - read0))
    send0=$(now); xdotool getmouselocation > /dev/null; send1=$(now)
    send_time=$((send1 - send0))
    total=0
    for key in ctrl+l ctrl+m ctrl+l ctrl+m ctrl+l ctrl+m; do
      before=$(pixel "$window")
      t0=$(now)
      xdotool key "$key"
      while [ "$(pixel "$window")" = "$before" ]; do :; done
      t1=$(now)
      total=$((total + t1 - t0 - read_time - send_time))
    done
    echo "key to repainted grid: $(ms $((total / 6))) ms (taken off: xdotool $(ms "$send_time") ms, one read $(ms "$read_time") ms)"
    xdotool key ctrl+q
    wait "$pid"
  done
  exit 0
fi

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
"$here/../../../platform/widgets/tests/with_xvfb.sh" "$here/window_benchmark.sh" "$bin" "$runs" \
  --on-display
