#!/bin/sh
# Without a display, showForm writes each text and CR LF to standard output, returns its
# length and does not hang; the host ends with 0.
# Usage: no_display_test.sh <message_host>
set -u
work=$(mktemp -d "${TMPDIR:-/tmp}/nodisplay.XXXXXX")
trap 'rm -rf "$work"' EXIT
env -u DISPLAY timeout 20 "$1" pic1-23-45.txt "" > "$work/out" 2> "$work/err"
status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status" >&2; cat "$work/err" >&2; exit 1; }
printf 'pic1-23-45.txt\r\n\r\n' > "$work/expected"
cmp "$work/out" "$work/expected" || { echo "FAIL: standard output" >&2; od -c "$work/out" >&2; exit 1; }
printf 'showForm 14\nunloaded\nshowForm 0\nunloaded\n' > "$work/expected"
cmp "$work/err" "$work/expected" || { echo "FAIL: results" >&2; cat "$work/err" >&2; exit 1; }
echo "no-display checks passed"
