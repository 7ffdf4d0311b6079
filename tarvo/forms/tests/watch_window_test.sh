#!/bin/bash
# The watch on tarvo.csv in the real program on a display: two outside rewrites 0.3 s
# apart, with a tick between them and both inside one 2-second step of the file age, are
# both seen (the open Weight dialog is refilled from each), and "Pick" then writes the
# second one's weights.
# Usage: watch_window_test.sh <tarvo> <artifact directory>   (under with_xvfb.sh)
tarvo=$1
. "$(dirname "$0")/../../../platform/widgets/tests/shell_test_lib.sh" watch "$2"

window_named() { timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -1; }
closing_key() { xdotool keydown "$1"; sleep 0.3; xdotool keyup "$1"; sleep 0.2; }
text_at() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.2
  xdotool key ctrl+a ctrl+c
  sleep 0.2
  xclip -o -selection clipboard 2>/dev/null
}
now_ns() { date +%s%N; }
sleep_until() {  # a time in ns
  local left=$(($1 - $(now_ns)))
  [ "$left" -gt 0 ] && sleep "$(printf '%d.%09d' $((left / 1000000000)) $((left % 1000000000)))"
}
# An outside rewrite in place (LF line ends, so that the program's repair, which writes CR
# LF, shows when a tick saw it): ball 1 weighs $1.
rewrite() { sed -e "1s/.*/01,$1/" -e 's/\r$//' canonical.csv > tarvo.csv; }
seen() { grep -q $'^01,'"$1"$'\r$' tarvo.csv; }

"$tarvo" -y && "$tarvo" || { fail "set-up"; exit 1; }
tr -d '\r' < tarvo.csv | sed 's/$/\r/' > canonical.csv
"$tarvo" 2> tarvo.err &
pid=$!
main=$(window_named Tarvo)
[ -n "$main" ] || { fail "no main window"; kill $pid; exit 1; }
xdotool key --window "$main" alt+s; sleep 0.3; xdotool key w
weight=$(window_named Weight)
[ -n "$weight" ] || { fail "no Weight dialog"; kill $pid; exit 1; }

# Two rewrites 0.3 s apart with a tick between them, inside one 2-second step of the clock.
# The phase of the ticks comes from a probe (the first tick after a rewrite repairs the
# file); on a loaded machine a tick can come late, and the attempt is then made again.
scheduled=
for attempt in 1 2 3 4 5; do
  rewrite $((10 + attempt))
  for _ in $(seq 300); do seen $((10 + attempt)) && break; sleep 0.01; done
  seen $((10 + attempt)) || continue
  tick=$(now_ns)
  next=$((tick + 2000000000))
  phase=$(((next / 1000000) % 2000))
  if [ "$phase" -lt 400 ] || [ "$phase" -gt 1600 ]; then next=$((next + 1000000000)); fi
  sleep_until $((next - 150000000))
  rewrite 21
  first=$(now_ns)
  while ! seen 21 && [ "$(now_ns)" -lt $((first + 280000000)) ]; do sleep 0.01; done
  seen 21 || continue
  sleep_until $((first + 300000000))
  rewrite 22
  second=$(now_ns)
  [ $((first / 2000000000)) -eq $((second / 2000000000)) ] || continue
  scheduled=yes
  break
done
[ -n "$scheduled" ] || fail "no two rewrites with a tick between them in one 2-second step"
for _ in $(seq 150); do seen 22 && break; sleep 0.01; done
seen 22 || fail "the second rewrite was not seen: $(head -1 tarvo.csv | od -c | head -1)"
[ "$(text_at "$weight" 116 48)" = 22 ] || fail "the dialog shows $(text_at "$weight" 116 48)"
closing_key Return
sleep 0.5
[ "$(head -1 tarvo.csv)" = $'01,22\r' ] || fail "Pick wrote $(head -1 tarvo.csv | od -c | head -1)"

xdotool key --window "$main" ctrl+q 2>/dev/null
timeout 10 tail --pid=$pid -f /dev/null || { fail "tarvo did not end"; kill $pid; }
wait $pid || fail "tarvo exit status $?"
finish "watch window test passed"
