# What the pane's shell tests share; sourced, not run: the work directory and failure
# count of shell_test_lib.sh, and the pane's window helpers.
# Usage: . pane_test_lib.sh <work-directory prefix> <artifact directory>
. "$(dirname "${BASH_SOURCE[0]}")/../../platform/widgets/tests/shell_test_lib.sh" "$1" "$2"

# The pane's window, once it shows (up to 10 s).
pane() { timeout 10 xdotool search --sync --onlyvisible --name '^Tarvo$' | head -1; }
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
close_pane() { click "$1" 232 15; }
