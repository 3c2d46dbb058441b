#!/usr/bin/env bash
# The command line answers before any window, so without a display too:
# an unknown option gets our usage on the standard error and status 2
# (not Qt's "no platform plugin"), --help the usage and status 0, and a
# Qt option beside them is left to Qt.
#   tests/qt/command_line_test.sh ZORBANEX
set -uo pipefail
program="$(realpath "$1")"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
failed=0
expect() {  # expect STATUS WHAT-STDERR-HAS WHAT-STDOUT-HAS ARGUMENTS...
  local status="$1" err="$2" out="$3"
  shift 3
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb LANG=C "$program" "$@" >out 2>err </dev/null
  local got=$?
  if [ "$got" -ne "$status" ] || { [ -n "$err" ] && ! grep -qF -- "$err" err; } ||
     { [ -n "$out" ] && ! grep -qF -- "$out" out; }; then
    echo "zorbanex $*: status $got (wanted $status); stderr:"; cat err; echo "stdout:"; cat out
    failed=1
  fi
}
expect 2 "zorbanex: unknown option: --bogus" "" --bogus
expect 2 "Usage: zorbanex [FILE...]" "" game.k7 -x
expect 2 "unknown option: --bogus" "" -platform xcb -style=fusion --bogus
expect 0 "" "Usage: zorbanex [FILE...]" --help
[ ! -e zorbanex.ini ] || { echo "a refused command line left a settings file"; failed=1; }
exit $failed
