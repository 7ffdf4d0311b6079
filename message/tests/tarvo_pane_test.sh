#!/bin/bash
# tarvo w.csv with the real libMessage.so beside it, on a display: the command-line pick
# run shows the pick text's name in the pane (title "Tarvo", 266 x 255), and "Close" ends
# the program with exit code 0. The text is checked against the pane that the host shows
# for the name of the pick text tarvo wrote: their text boxes must match pixel for pixel.
# Without a display the name is written to standard output instead. Screenshots go to the
# artifact directory.
# Usage: tarvo_pane_test.sh <tarvo> <message_host> <artifact directory>   (under with_xvfb.sh)
tarvo=$1
host=$2
. "$(dirname "$0")/pane_test_lib.sh" tarvopane "$3"

for ball in $(seq -w 1 37); do printf '%s,14\r\n' "$ball"; done > w.csv
printf 'From,400\r\nLog,TV.LOG\r\nRepeat,420\r\nSetting,123456\r\n' >> w.csv

"$tarvo" w.csv &
tarvoPid=$!
window=$(pane)
[ -n "$window" ] || { fail "no pane"; kill $tarvoPid; exit 1; }
geometry=$(xwininfo -id "$window")
echo "$geometry" | grep -q 'Width: 266$' || fail "width: $geometry"
echo "$geometry" | grep -q 'Height: 255$' || fail "height: $geometry"
import -window "$window" "$artifacts/tarvo_pane.png"
pick=$(ls pic*.txt 2>/dev/null)
[ -n "$pick" ] || fail "no pick text"
close_pane "$window"
timeout 10 tail --pid=$tarvoPid -f /dev/null || fail "tarvo did not end"
wait $tarvoPid || fail "tarvo exit status $?"

"$host" "$pick" 2> host.err &
hostPid=$!
window=$(pane)
[ -n "$window" ] || { fail "no host pane"; kill $hostPid; exit 1; }
import -window "$window" "$artifacts/tarvo_pane_expected.png"
close_pane "$window"
wait $hostPid
difference=$(compare -metric AE -crop 221x55+25+104 "$artifacts/tarvo_pane.png" \
  "$artifacts/tarvo_pane_expected.png" null: 2>&1)
[ "$difference" = "0" ] || fail "the pane does not show \"$pick\" ($difference pixels differ)"

# Without a display the name goes to standard output, and tarvo still ends with 0.
ls pic*.txt > before.txt
env -u DISPLAY timeout 20 "$tarvo" w.csv > out.txt || fail "tarvo without a display: status $?"
second=$(ls pic*.txt | grep -vxF -f before.txt)
printf '%s\r\n' "$second" | cmp -s - out.txt || fail "standard output: $(od -c out.txt | head -3)"

finish "tarvo pane checks passed ($pick)"
