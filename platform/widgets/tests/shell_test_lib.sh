# What the shell window tests share; sourced (by bash), not run. Makes a fresh work
# directory the current one (kept when KEEP_WORK is set) and the artifact directory, and
# gives the failure count, fail and finish.
# Usage: . shell_test_lib.sh <work-directory prefix> <artifact directory>
set -u
artifacts=$2
mkdir -p "$artifacts"
work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
trap '[ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# Ends the test: the message on success, the status by the failures.
finish() {
  [ "$failures" -eq 0 ] && echo "$1"
  exit $((failures > 0))
}
