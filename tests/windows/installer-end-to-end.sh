#!/usr/bin/env bash
# The installer in a fresh Wine prefix: a silent install (/S) puts the programs into Program Files,
# the Start-menu shortcut, the .mv4 association and the Add/Remove Programs entry in place; the
# installed pelorin-cli.exe uploads to a virtual display; the silent uninstall takes it all away
# again. Lists what is left in the prefix's drive C (only NSIS's own temporary copy may remain).
# Usage: installer-end-to-end.sh INSTALLER HOST-BIN WORK-FOLDER
set -euo pipefail
installer=$1 host_bin=$2 work=$3
[ -f "$installer" ] || { echo "FAILED: no installer $installer (build the installer target)"; exit 1; }
rm -rf "$work" && mkdir -p "$work"
export WINEPREFIX=$work/prefix
source "$(dirname "$0")/wine-common.sh"

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  stop_prefix
}
trap cleanup EXIT
fresh_prefix "$work/prefix"
drive_c=$WINEPREFIX/drive_c
(cd "$drive_c" && find . | sort) >"$work/before.txt"

# A key's values, as reg.exe prints them (into a file, as all Wine output here).
reg_query() { wine_run reg query "$1" /s </dev/null >"$work/reg.txt" 2>&1 && cat "$work/reg.txt"; }

wine_run "$installer" /S </dev/null >"$work/install.log" 2>&1 || { echo "FAILED: install"; exit 1; }
folder="$drive_c/Program Files/Pelorin"
for file in pelorin.exe pelorin-cli.exe uninstall.exe Qt6Core.dll Qt6Widgets.dll \
  libstdc++-6.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll; do
  [ -f "$folder/$file" ] || { echo "FAILED: not installed: $file"; exit 1; }
done
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/MV481 Smart Configuration.lnk"
[ -f "$shortcut" ] || { echo "FAILED: no Start-menu shortcut"; exit 1; }
reg_query 'HKLM\Software\Classes\Pelorin.mv4' | grep -q 'pelorin.exe" "%1"' ||
  { echo "FAILED: .mv4 files do not open in the program"; exit 1; }
reg_query 'HKLM\Software\Classes\.mv4' | grep -q 'Pelorin.mv4' || { echo "FAILED: no .mv4"; exit 1; }
entry=$(reg_query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pelorin')
for value in 'DisplayVersion.*1\.0\.0\.1' 'Publisher.*Pelorin developers' 'UninstallString'; do
  grep -q "$value" <<<"$entry" || { echo "FAILED: Add/Remove Programs lacks $value"; exit 1; }
done
echo "installed: $(cd "$folder" && find . -type f | wc -l) files, shortcut, association, entry"

# One upload with the installed pelorin-cli.exe.
start_display "$host_bin/mv481-virtual-display" "$work/display.log"
pids+=("$display_pid")
ln -sf "$display_path" "$WINEPREFIX/dosdevices/com5"
wine_run "$folder/pelorin-cli.exe" send --default --port COM5 </dev/null >"$work/send.log" 2>&1 ||
  { cat "$work/send.log"; echo "FAILED: the installed pelorin-cli.exe did not send"; exit 1; }
wait_for "grep -q '^Format received' '$work/display.log'" "the display received nothing"
echo "the installed pelorin-cli.exe sent the default format"
rm -f "$WINEPREFIX/dosdevices/com5"

# The uninstaller runs from a copy of itself in Temp and returns at once; its work is done when
# the install folder has gone.
wine_run "$folder/uninstall.exe" /S </dev/null >"$work/uninstall.log" 2>&1
wait_for "[ ! -e '$folder' ]" "the uninstaller left the install folder"
wait_for "[ ! -e '$shortcut' ]" "the uninstaller left the shortcut"
for key in 'HKLM\Software\Classes\Pelorin.mv4' 'HKLM\Software\Classes\.mv4' \
  'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pelorin'; do
  if wine_run reg query "$key" </dev/null >"$work/reg.txt" 2>&1; then
    echo "FAILED: the uninstaller left $key"; exit 1
  fi
done
(cd "$drive_c" && find . | sort) >"$work/after.txt"
left=$(comm -13 "$work/before.txt" "$work/after.txt")
echo "left in drive C after the uninstall:"
echo "${left:-  nothing}"
unexpected=$(grep -v '/Temp\(/\|$\)' <<<"$left" || true)
[ -z "$unexpected" ] || { echo "FAILED: left outside Temp: $unexpected"; exit 1; }
