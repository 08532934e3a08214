#!/usr/bin/env bash
# Runs a command (CTest) in a build folder of Windows programs that run under Wine. The Wine
# prefix ($WINEPREFIX) is made first, alone, since tests started side by side would each try to
# make it; one Wine server stays up for the whole run, so that no test pays for its start, and is
# stopped afterwards. Usage: run-under-wine.sh BUILD-FOLDER COMMAND...
set -euo pipefail

build=$1
shift
: "${WINEPREFIX:?WINEPREFIX must name the prefix to use}"
export WINEPREFIX WINEDEBUG="${WINEDEBUG:--all}"

wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

mkdir -p "$WINEPREFIX"
"$wineserver" --kill 2>/dev/null || true # one left by a run that was interrupted
# Its own output (at the end, a list of the objects it still held) goes to a file of the build.
"$wineserver" --persistent >"$build/wineserver.log" 2>&1
trap '"$wineserver" --kill' EXIT
# Without address randomization, as the tests run (see cmake/MinGW-w64.cmake).
setarch -R "$wine" wineboot --init >/dev/null 2>&1 || { echo "run-under-wine.sh: Wine cannot make $WINEPREFIX" >&2; exit 1; }

cd "$build"
"$@"
