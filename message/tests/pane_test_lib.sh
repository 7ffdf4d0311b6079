# What the pane's shell tests share; sourced, not run. Sets up a fresh work directory
# (kept when KEEP_WORK is set) and makes it the current one, and gives the failure count
# and the pane's window helpers.
# Usage: . pane_test_lib.sh <work-directory prefix> <artifact directory>
set -u
artifacts=$2
mkdir -p "$artifacts"
work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
trap '[ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The pane's window, once it shows (up to 10 s).
pane() { timeout 10 xdotool search --sync --onlyvisible --name '^Tarvo$' | head -1; }
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
close_pane() { click "$1" 232 15; }
# Ends the test: the message on success, the status by the failures.
finish() {
  [ "$failures" -eq 0 ] && echo "$1"
  exit $((failures > 0))
}
