#!/bin/bash
# The message pane on a display: shown by the host program twice while the library stays
# loaded, and then by a host that loads the library anew for each call (as tarvo does) and
# must find it gone from the process after each unload.
# Checks the window's title, size, place, size hints and icon, that the text shows (and an empty
# one does not), that "Help" starts the opener for tarvo.pdf and leaves the pane open, and
# that "Close" ends each showing with the text's length. Screenshots go to $2.
# Usage: pane_window_test.sh <message_host> <artifact directory>   (under with_xvfb.sh)
host=$1
. "$(dirname "$0")/pane_test_lib.sh" pane "$2"

# A fake desktop opener records what it was asked to open.
mkdir bin
printf '#!/bin/sh\necho "$@" >> "%s/opened.txt"\n' "$work" > bin/xdg-open
chmod +x bin/xdg-open
export PATH="$work/bin:$PATH"

wait_for_line() {  # file, line: waits up to 10 s for the line
  for _ in $(seq 100); do grep -qx "$2" "$1" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}
navy_pixels() {  # screenshot: pixels near navy inside the rich edit's frame
  convert "$1" -crop 221x55+25+104 +repage -fuzz 25% -fill black -opaque '#000080' \
    -fill white +opaque black -format '%[fx:round(w*h*(1-mean))]' info:
}

"$host" --keep pic1-23-45.txt "" 2> host.err &
hostPid=$!

window=$(pane)
[ -n "$window" ] || { fail "no pane"; kill $hostPid; exit 1; }
geometry=$(xwininfo -id "$window")
echo "$geometry" | grep -q 'Width: 266$' || fail "width: $geometry"
echo "$geometry" | grep -q 'Height: 255$' || fail "height: $geometry"
# Centred on the 1024 x 768 screen: outer frame 274 x 282, client 4 right and 23 below it.
echo "$geometry" | grep -q 'Absolute upper-left X:  379$' || fail "left: $geometry"
echo "$geometry" | grep -q 'Absolute upper-left Y:  266$' || fail "top: $geometry"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
echo "$hints" | grep -q 'minimum size: 266 by 255' || fail "min size: $hints"
echo "$hints" | grep -q 'maximum size: 266 by 255' || fail "max size (resizable): $hints"
# Motif hints: all functions (0x1) but resize (0x2) and maximise (0x10).
xprop -id "$window" _MOTIF_WM_HINTS | grep -q '= 0x1, 0x13,' || fail "decorations: $(xprop -id "$window" _MOTIF_WM_HINTS)"
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (16 x 16)' || fail "no window icon"
import -window "$window" "$artifacts/message_pane.png"
[ "$(navy_pixels "$artifacts/message_pane.png")" -gt 40 ] || fail "text not shown"

click "$window" 36 40   # Help
for _ in $(seq 50); do [ -s opened.txt ] && break; sleep 0.1; done
[ "$(cat opened.txt 2>/dev/null)" = "tarvo.pdf" ] || fail "opener: $(cat opened.txt 2>/dev/null)"
xwininfo -id "$window" | grep -q 'IsViewable' || fail "pane closed by Help"

close_pane "$window"
wait_for_line host.err "showForm 14 new pane" || fail "first result: $(cat host.err)"

window=$(pane)
[ -n "$window" ] || { fail "no second pane"; kill $hostPid; exit 1; }
import -window "$window" "$artifacts/message_pane_empty.png"
[ "$(navy_pixels "$artifacts/message_pane_empty.png")" -eq 0 ] || fail "empty text shows"
close_pane "$window"
wait_for_line host.err "showForm 0 new pane" || fail "second result: $(cat host.err)"
timeout 10 tail --pid=$hostPid -f /dev/null || fail "host did not end"
wait $hostPid || fail "host exit status $?"

# Loaded and unloaded for each call.
"$host" a.txt bcd.txt 2> host2.err &
hostPid=$!
for expected in "showForm 5 new pane" "showForm 7 new pane"; do
  window=$(pane)
  [ -n "$window" ] || { fail "no pane for $expected"; break; }
  close_pane "$window"
  wait_for_line host2.err "$expected" || fail "reload: $(cat host2.err)"
done
timeout 10 tail --pid=$hostPid -f /dev/null || fail "reloading host did not end"
wait $hostPid || fail "reloading host exit status $?"
[ "$(grep -cx unloaded host2.err)" -eq 2 ] || fail "library not unloaded: $(cat host2.err)"

finish "all pane checks passed"
