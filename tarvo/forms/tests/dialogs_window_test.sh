#!/bin/bash
# The three dialogs in the real program on a display: each opened from its menu item (F1
# for Version), its client size, a screenshot; Focus's typed bounds in the status line and
# in the cursor moves; Weight's "Pick" (tarvo.csv byte for byte, a new pick text named in
# the status line, no watch refill for that write) and the refill after an outside
# rewrite while it is open; the version text on the clipboard; "Help" and "Windows" with a
# stand-in opener.
# Without a window manager a key that closes a dialog is released after the dialog is
# gone, so such keys go down in the dialog and up in the main window, as on a desktop.
# Every wait is on a condition (a window shown or gone, a text copied, a file made) with
# a bound.
# Usage: dialogs_window_test.sh <tarvo> <artifact directory>   (under with_xvfb.sh)
tarvo=$1
. "$(dirname "$0")/../../../platform/widgets/tests/shell_test_lib.sh" dialogs "$2"

mkdir bin
printf '#!/bin/sh\necho "$@" >> "%s/opened.txt"\n' "$work" > bin/xdg-open
chmod +x bin/xdg-open
export PATH="$work/bin:$PATH"
export TARVO_HELP_FILE="$work/TARVO.HLP"

window_named() { timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -1; }
client_size() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
wait_until() {  # seconds, command...: true once the command succeeds
  local tries=$(($1 * 10)); shift
  for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.1; done
  return 1
}
visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | wc -l; }
more_windows_than() { [ "$(visible_windows)" -gt "$1" ]; }
gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
# Setting > item: Alt+S, then the item's key once the menu shows.
setting_item() {
  local before
  before=$(visible_windows)
  xdotool key --window "$main" alt+s
  wait_until 3 more_windows_than "$before" || fail "no Setting menu for $1"
  xdotool key "$1"
}
# A key that closes a window: down in it, up once the window is gone.
closing_key() {  # key, window
  xdotool keydown "$1"
  wait_until 10 gone "$2"
  local closed=$?
  xdotool keyup "$1"
  return $closed
}
# The text of the control at x, y of a window, through the clipboard: a mark text first,
# so a copy that has not come yet is never taken for the text.
# xclip stays to serve what it put on the clipboard: away from the test's output.
mark="(nothing copied)"
clipboard() { timeout 2 xclip -o -selection clipboard 2>/dev/null; }
put_on_clipboard() { printf '%s' "$1" | xclip -selection clipboard >/dev/null 2>&1; }
holds_mark() { [ "$(clipboard)" = "$mark" ]; }
copied() { ! holds_mark; }
text_at() {
  put_on_clipboard "$mark"
  wait_until 2 holds_mark
  xdotool mousemove --window "$1" "$2" "$3" click 1 key ctrl+a ctrl+c
  wait_until 2 copied && clipboard
}
status_text() { text_at "$main" 100 395; }
# True once the control at x, y of a window shows text (within seconds; a loaded machine
# may take a while to repaint or to take the keys).
now_ms() { echo $(($(date +%s%N) / 1000000)); }
shows() {  # seconds, window, x, y, text
  local end=$(($(now_ms) + $1 * 1000)) read_at
  while :; do
    read_at=$(now_ms)
    [ "$(text_at "$2" "$3" "$4")" = "$5" ] && return 0
    [ "$read_at" -ge "$end" ] && return 1
  done
}
# Pixels of a screenshot that are dark (text) inside a rectangle WxH+X+Y.
dark_pixels() {
  convert "$1" -crop "$2" +repage -colorspace gray -threshold 50% -negate \
    -format '%[fx:round(w*h*mean)]' info:
}
pick_texts() { ls pic*.txt 2>/dev/null; }
new_pick_text() { comm -13 picks.before <(pick_texts) | head -1; }
has_new_pick_text() { [ -n "$(new_pick_text)" ]; }

"$tarvo" -y && "$tarvo" || { fail "set-up"; exit 1; }
[ -f tarvo.csv ] || { fail "no tarvo.csv"; exit 1; }
"$tarvo" 2> tarvo.err &
pid=$!
main=$(window_named Tarvo)
[ -n "$main" ] || { fail "no main window"; kill $pid; exit 1; }

# The Version dialog's constructor put the version text on the clipboard.
printf '(C) 2026 Tarvo project\r\nVersion 1.12' > version.expected
clipboard > version.clip
cmp -s version.clip version.expected || fail "clipboard at start: $(od -c version.clip | head -3)"

# Focus: Setting > Focus.
setting_item o
focus=$(window_named Focus)
if [ -z "$focus" ]; then
  fail "no Focus dialog"
else
  [ "$(client_size "$focus")" = 128x189 ] || fail "Focus size $(client_size "$focus")"
  import -window "$focus" "$artifacts/dialog_focus.png"
  [ "$(dark_pixels "$artifacts/dialog_focus.png" 60x110+0+38)" -gt 100 ] || fail "Focus labels"
  # Left gets the focus with its text selected; Tab selects the next edit's text.
  xdotool type "5"; xdotool key Tab; xdotool type "5"; xdotool key Tab
  xdotool type "10"; xdotool key Tab; xdotool type "12"
  closing_key Return "$focus" || fail "Focus still open"
  shows 3 "$main" 100 395 "5,5 / 10,12" || fail "Focus status: $(status_text)"
  for _ in $(seq 15); do xdotool key ctrl+x ctrl+d; done   # Go Down, Go ->
  shows 3 "$main" 100 395 "9,11" || fail "cursor not bounded: $(status_text)"
  # Close changes nothing, and the edits keep what was typed.
  setting_item o
  focus=$(window_named Focus)
  shows 3 "$focus" 99 132 12 || fail "Bottom edit lost its text"
  xdotool key ctrl+a; xdotool type "1"
  closing_key Escape "$focus" || fail "Close left Focus open"
  shows 1 "$main" 100 395 "9,11" || fail "Close changed the status: $(status_text)"
fi

# Weight: Setting > Weight, three weights typed, then Pick.
setting_item w
weight=$(window_named Weight)
if [ -z "$weight" ]; then
  fail "no Weight dialog"
else
  [ "$(client_size "$weight")" = 280x669 ] || fail "Weight size $(client_size "$weight")"
  import -window "$weight" "$artifacts/dialog_weight.png"
  [ "$(dark_pixels "$artifacts/dialog_weight.png" 56x580+24+38)" -gt 400 ] || fail "Weight labels"
  sed -e '1s/.*/01,7\r/' -e '2s/.*/02,0\r/' -e '3s/.*/03,0\r/' tarvo.csv > csv.expected
  xdotool type "7"; xdotool key Tab; xdotool type "abc"; xdotool key Tab; xdotool type -- "-5"
  pick_texts > picks.before
  closing_key Return "$weight" || fail "Pick left Weight open"
  wait_until 5 has_new_pick_text || fail "no new pick text"
  cmp -s tarvo.csv csv.expected || fail "tarvo.csv: $(diff <(od -c tarvo.csv) <(od -c csv.expected) | head -5)"
  newest=$(new_pick_text)
  shows 3 "$main" 100 395 "$newest" || fail "status after Pick: $(status_text) (not $newest)"
  # After a watch tick the dialog still holds the typed text: no refill for Pick's write.
  # The tick is seen on the status line: a key that reaches the grid (Tab from the status
  # line gives it the focus) has the next tick show the cursor there again.
  xdotool key Tab a
  shows 3 "$main" 100 395 "9,11" || fail "no tick after Pick: $(status_text)"
  setting_item w
  weight=$(window_named Weight)
  shows 3 "$weight" 116 76 abc || fail "the watch refilled after Pick"
  # An outside rewrite while the dialog is open refills it within two seconds.
  sed -e '1s/.*/01,33\r/' tarvo.csv > outside.csv && mv outside.csv tarvo.csv
  touch -d '+1 minute' tarvo.csv
  shows 2 "$weight" 116 48 33 || fail "no refill after the outside rewrite: $(text_at "$weight" 116 48)"
  shows 1 "$weight" 116 76 0 || fail "Edit2 not refilled"
  closing_key Escape "$weight" || fail "Escape left Weight open"
fi

# Version: F1, Help, Windows, Escape.
xdotool key --window "$main" F1
version=$(window_named Version)
if [ -z "$version" ]; then
  fail "no Version dialog"
else
  [ "$(client_size "$version")" = 266x255 ] || fail "Version size $(client_size "$version")"
  import -window "$version" "$artifacts/dialog_version.png"
  navy=$(convert "$artifacts/dialog_version.png" -crop 221x55+24+104 +repage -fuzz 25% \
    -fill black -opaque '#000080' -fill white +opaque black -format '%[fx:round(w*h*(1-mean))]' info:)
  [ "$navy" -gt 100 ] || fail "version text not navy ($navy)"
  put_on_clipboard other
  xdotool mousemove --window "$version" 36 40 click 1   # Help
  wait_until 5 grep -qx tarvo.pdf opened.txt || fail "Help: $(cat opened.txt 2>/dev/null)"
  xwininfo -id "$version" | grep -q IsViewable || fail "Help closed the dialog"
  xdotool mousemove --window "$version" 106 15 click 1  # Windows
  wait_until 5 grep -qx "$TARVO_HELP_FILE" opened.txt || fail "Windows: $(cat opened.txt 2>/dev/null)"
  closing_key Escape "$version" || fail "Version still open"
  clipboard > version.clip
  cmp -s version.clip version.expected || fail "clipboard after Escape: $(cat version.clip)"
fi

xdotool key --window "$main" ctrl+q 2>/dev/null
timeout 10 tail --pid=$pid -f /dev/null || { fail "tarvo did not end"; kill $pid; }
wait $pid || fail "tarvo exit status $?"
finish "dialogs window test passed"
