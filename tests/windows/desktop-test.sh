#!/usr/bin/env bash
# Runs a Windows test program under Wine with the windows platform on a virtual X server, in a
# Wine prefix of its own (see fresh_prefix): for the tests that look at what the desktop draws,
# which the offscreen platform cannot show under Wine (it has no fonts there).
# Usage: desktop-test.sh WORK-FOLDER TEST-PROGRAM [ARGUMENT...]
set -euo pipefail
work=$1
shift
rm -rf "$work" && mkdir -p "$work"
export WINEPREFIX=$work/prefix
source "$(dirname "$0")/wine-common.sh"

cleanup() {
  [ -z "${wineserver:-}" ] || stop_prefix
  [ -z "${desktop_pid:-}" ] || kill "$desktop_pid" 2>/dev/null || true
}
trap cleanup EXIT

start_desktop "$work"
fresh_prefix "$work/prefix"
# The test programs' own platform is offscreen, and Wine keeps QT_ variables from a Windows
# program (a WINEQT_ one reaches it as QT_): the platform goes on the command line.
program=$1
shift
status=0
wine_run "$program" -platform windows "$@" </dev/null >"$work/test.log" 2>&1 || status=$?
cat "$work/test.log"
exit "$status"
