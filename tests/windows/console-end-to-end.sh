#!/usr/bin/env bash
# The programs in a Wine console on code page 850 (the default of most Western European Windows
# installations), read back from the console's screen (console_screen.exe): German output of
# pelorin-cli.exe check reads right, as it reaches the console as UTF-16; pelorin.exe --version,
# a program with a window, writes into the console it was started from. In a Wine prefix and on
# a display of its own: this Wine makes a console only where it can show its window.
# Usage: console-end-to-end.sh WINDOWS-BIN WORK-FOLDER
set -euo pipefail
windows_bin=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
export WINEPREFIX=$work/prefix
source "$(dirname "$0")/wine-common.sh"

trap stop_started EXIT
start_desktop "$work"
pids+=("$desktop_pid")
unset QT_QPA_PLATFORM
fresh_prefix "$work/prefix"

# Runs a program in a fresh console on code page 850, in German; its screen goes to NAME.txt.
on_console() {
  local name=$1
  shift
  status=0
  env LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 setarch -R "$wine_loader" "$windows_bin/console_screen.exe" 850 \
    "Z:$(echo "$work/$name.txt" | tr / '\\')" "$@" </dev/null >"$work/$name.log" 2>&1 || status=$?
  [ -f "$work/$name.txt" ] || { cat "$work/$name.log"; echo "FAILED: no screen of $name"; exit 1; }
}

on_console check "$windows_bin/pelorin-cli.exe" check --default --frame '<LF> 1GM      5.025lb <CR>'
[ "$status" = 0 ] || { cat "$work/check.txt"; echo "FAILED: check exited $status"; exit 1; }
for line in 'Telegramm: 20 Zeichen, Positionen gezählt ab 0 beim Startzeichen' \
  '· ist ein Leerzeichen' 'Polarität   ungenutzt: Länge 0' 'Keine Probleme.'; do
  grep -qF "$line" "$work/check.txt" ||
    { cat "$work/check.txt"; echo "FAILED: the console does not show: $line"; exit 1; }
done
echo "German check output on a code-page-850 console reads right:"
sed 's/^/  /' "$work/check.txt"

on_console version "$windows_bin/pelorin.exe" --version
[ "$status" = 0 ] && grep -qx 'pelorin 1\.0\.0\.1' "$work/version.txt" ||
  { cat "$work/version.txt"; echo "FAILED: pelorin.exe --version did not reach the console"; exit 1; }
echo "pelorin.exe --version wrote into the console it was started from"
