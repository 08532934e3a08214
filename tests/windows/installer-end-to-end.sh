#!/usr/bin/env bash
# The installer and the portable ZIP in a fresh Wine prefix:
# - for the current user (/S /CurrentUser): the programs in the user's Programs folder, the
#   Start-menu shortcut, the .mv4 association and the Add/Remove Programs entry all the user's;
#   no key under HKLM and no file outside the user's folder changes; the installed
#   pelorin-cli.exe uploads to a virtual display; the silent uninstall leaves nothing;
# - /S alone: for every user, as Wine runs the installer with administrator rights (Windows does
#   so only for an elevated start): Program Files, HKLM; its uninstall leaves nothing;
# - an update (an older version made from the same files with one file more): over a running
#   program it refuses with exit code 3 and the old install stays whole and works; over a closed
#   one it leaves exactly the new file list;
# - the ZIP unpacked into a folder with a Polish name runs from there, writing nothing outside it.
# Lists what each step leaves in the prefix's drive C (only NSIS's own temporary copy may remain).
# Usage: installer-end-to-end.sh INSTALLER ZIP STAGE-FOLDER NSI MAKE-INSTALLER HOST-BIN WORK-FOLDER
set -euo pipefail
installer=$1 zip=$2 stage=$3 nsi=$4 make_installer=$5 host_bin=$6 work=$7
for made in "$installer" "$zip"; do
  [ -f "$made" ] || { echo "FAILED: no $made (build the installer target)"; exit 1; }
done
rm -rf "$work" && mkdir -p "$work"
export WINEPREFIX=$work/prefix
# Without Wine's menu builder, which would copy each Start-menu shortcut into this machine's own
# desktop menus (~/.local/share/applications), outside the prefix.
export WINEDLLOVERRIDES=winemenubuilder.exe=d
source "$(dirname "$0")/wine-common.sh"

trap stop_started EXIT
fresh_prefix "$work/prefix"
drive_c=$WINEPREFIX/drive_c
user=$(ls "$drive_c/users" | grep -vx Public | head -n 1)
home="$drive_c/users/$user"
per_user="$home/AppData/Local/Programs/Pelorin"
all_users="$drive_c/Program Files/Pelorin"
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Pelorin'

# What drive C holds, and the registry as reg.exe exports it (UTF-16): the whole of HKCU, and of
# HKLM all that an installer writes to (Software, the system's environment). The rest of HKLM's
# System is the machine's state (devices, services), which Wine changes as it runs.
snapshot() {
  (cd "$drive_c" && find . | sort) >"$work/$1.files"
  export_keys "$1.HKCU" HKCU
  export_keys "$1.HKLM" 'HKLM\Software' 'HKLM\System\CurrentControlSet\Control\Session Manager\Environment'
}
export_keys() {
  local name=$1
  shift
  : >"$work/$name"
  for key in "$@"; do
    wine_run reg export "$key" "$work/$name.reg" /y </dev/null >/dev/null 2>&1 ||
      { echo "FAILED: reg export $key"; exit 1; }
    iconv -f UTF-16 -t UTF-8 "$work/$name.reg" | tr -d '\r' >>"$work/$name"
  done
}
# A key's values, as reg.exe prints them (into a file, as all Wine output here).
reg_query() { wine_run reg query "$1" /s </dev/null >"$work/reg.txt" 2>&1 && cat "$work/reg.txt"; }
has_key() { wine_run reg query "$1" </dev/null >"$work/reg.txt" 2>&1; }
# Files added since the snapshot, outside NSIS's Temp.
added_since() {
  (cd "$drive_c" && find . | sort) | comm -13 "$work/$1.files" - | grep -v '/Temp\(/\|$\)' || true
}
# An export without what Wine writes as the machine runs: the network adapters it records
# (NetworkCards, made the first time a program asks for the network, here Qt's network module),
# and the two empty keys every Windows profile has and a fresh Wine prefix lacks until the first
# program writes below them.
comparable() {
  awk 'BEGIN { RS = ""; ORS = "\n\n" }
       !/^\[[^]]*\\NetworkCards(\\[^]]*)?\]/ &&
       $0 != "[HKEY_CURRENT_USER\\Software\\Classes]" &&
       $0 != "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall]"' "$1"
}
same_registry() { # snapshot, snapshot, root
  diff <(comparable "$work/$1.$3") <(comparable "$work/$2.$3") >"$work/$1-$2.$3.diff"
}
installed_files() { (cd "$1" && find . -type f | sort); }
install() { # installer, arguments...; the exit code in $status
  local setup=$1
  shift
  status=0
  wine_run "$setup" "$@" </dev/null >"$work/install.log" 2>&1 || status=$?
}
uninstall_from() { # folder: the silent uninstall, done when the folder has gone
  wine_run "$1/uninstall.exe" /S </dev/null >"$work/uninstall.log" 2>&1
  wait_for "[ ! -e '$1' ]" "the uninstaller left $1"
}

start_display "$host_bin/mv481-virtual-display" "$work/display.log"
pids+=("$display_pid")
ln -sf "$display_path" "$WINEPREFIX/dosdevices/com5"

# For the current user.
snapshot before
install "$installer" /S /CurrentUser
[ "$status" = 0 ] || { echo "FAILED: per-user install exited $status"; exit 1; }
for file in pelorin.exe pelorin-cli.exe uninstall.exe Qt6Core.dll platforms/qwindows.dll; do
  [ -f "$per_user/$file" ] || { echo "FAILED: not installed for the user: $file"; exit 1; }
done
shortcut="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/MV481 Smart Configuration.lnk"
[ -f "$shortcut" ] || { echo "FAILED: no Start-menu shortcut of the user's"; exit 1; }
reg_query 'HKCU\Software\Classes\Pelorin.mv4' | grep -q 'Local\\Programs\\Pelorin\\pelorin.exe" "%1"' ||
  { echo "FAILED: .mv4 files do not open in the user's program"; exit 1; }
# Windows shows the user's classes first in HKCR; this Wine's HKCR holds only HKLM's, so the
# user's association is looked at where it is written.
reg_query "HKCU\\$uninstall_key" | grep -q 'DisplayVersion.*1\.0\.0\.1' ||
  { echo "FAILED: no Add/Remove Programs entry of the user's"; exit 1; }
snapshot per-user
same_registry before per-user HKLM && echo "per-user install: HKLM unchanged" ||
  { head -n 40 "$work/before-per-user.HKLM.diff"; echo "FAILED: the per-user install changed HKLM"; exit 1; }
outside=$(added_since before | grep -v "^\./users/$user\(/\|$\)" || true)
[ -z "$outside" ] || { echo "$outside"; echo "FAILED: the per-user install wrote outside the user's folder"; exit 1; }
[ ! -e "$all_users" ] || { echo "FAILED: the per-user install made Program Files\\Pelorin"; exit 1; }
echo "per-user install: $(installed_files "$per_user" | wc -l) files in the user's Programs folder, nothing outside the user's folder"

wine_run "$per_user/pelorin-cli.exe" send --default --port COM5 </dev/null >"$work/send.log" 2>&1 ||
  { cat "$work/send.log"; echo "FAILED: the installed pelorin-cli.exe did not send"; exit 1; }
wait_for "grep -q '^Format received' '$work/display.log'" "the display received nothing"
echo "the installed pelorin-cli.exe sent the default format"

uninstall_from "$per_user"
wait_for "[ ! -e '$shortcut' ]" "the uninstaller left the shortcut"
snapshot per-user-removed
left=$(added_since before)
[ -z "$left" ] || { echo "$left"; echo "FAILED: the per-user uninstall left files"; exit 1; }
for root in HKLM HKCU; do
  same_registry before per-user-removed "$root" ||
    { head -n 40 "$work/before-per-user-removed.$root.diff"; echo "FAILED: the per-user uninstall left $root changed"; exit 1; }
done
echo "per-user uninstall: drive C, HKLM and HKCU as before the install"

# /S alone: Wine's user has administrator rights, so the default is every user.
install "$installer" /S
[ "$status" = 0 ] || { echo "FAILED: install exited $status"; exit 1; }
[ -f "$all_users/pelorin.exe" ] || { echo "FAILED: /S under Wine did not install for every user"; exit 1; }
[ -f "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/MV481 Smart Configuration.lnk" ] ||
  { echo "FAILED: no Start-menu shortcut for every user"; exit 1; }
reg_query 'HKLM\Software\Classes\Pelorin.mv4' | grep -q 'Program Files\\Pelorin\\pelorin.exe" "%1"' ||
  { echo "FAILED: .mv4 files do not open in the program for every user"; exit 1; }
has_key "HKLM\\$uninstall_key" || { echo "FAILED: no Add/Remove Programs entry for every user"; exit 1; }
echo "/S with administrator rights: installed for every user"
uninstall_from "$all_users"
snapshot all-users-removed
left=$(added_since before)
[ -z "$left" ] || { echo "$left"; echo "FAILED: the all-users uninstall left files"; exit 1; }
for key in 'HKLM\Software\Classes\Pelorin.mv4' 'HKLM\Software\Classes\.mv4' "HKLM\\$uninstall_key"; do
  ! has_key "$key" || { echo "FAILED: the uninstaller left $key"; exit 1; }
done
echo "all-users uninstall: nothing left"

# An update: version 1.0.0.0, the same files and one that the new version no longer ships.
mkdir -p "$work/old-stage"
cp -r "$stage/." "$work/old-stage/"
echo "only in the old version" >"$work/old-stage/old-only.txt"
cmake -DSTAGE_FROM="$work/old-stage" -DSTAGE="$work/old-staged" -DSTRIP=true -DNSI="$nsi" \
  -DOUTFILE="$work/old-setup.exe" -DVERSION=1.0.0.0 -DPUBLISHER="Pelorin developers" \
  -DICON="$(dirname "$nsi")/../../res/pelorin.ico" -P "$make_installer" >"$work/old-setup.log" 2>&1 ||
  { cat "$work/old-setup.log"; echo "FAILED: the older installer could not be made"; exit 1; }
install "$work/old-setup.exe" /S /CurrentUser
[ "$status" = 0 ] && [ -f "$per_user/old-only.txt" ] || { echo "FAILED: the older version did not install"; exit 1; }
installed_files "$per_user" >"$work/old.list"

# Over the running program: pelorin-cli.exe listening to COM5 holds the running mark.
# Started as wine_run starts a program, but with the Wine process itself in the background, so
# that it can be ended.
setarch -R "$wine_loader" "$per_user/pelorin-cli.exe" listen --port COM5 </dev/null \
  >"$work/listen.log" 2>&1 &
listener=$!
pids+=("$listener")
wait_for "grep -q . '$work/listen.log'" "the installed pelorin-cli.exe did not start listening"
install "$installer" /S /CurrentUser
[ "$status" = 3 ] || { echo "FAILED: the update over a running program exited $status, not 3"; exit 1; }
installed_files "$per_user" | diff "$work/old.list" - ||
  { echo "FAILED: the refused update changed the installed files"; exit 1; }
reg_query "HKCU\\$uninstall_key" | grep -q 'DisplayVersion.*1\.0\.0\.0' ||
  { echo "FAILED: the refused update changed the entry's version"; exit 1; }
printf '1,2,30,1,5,1,-,+,7,6,G,N,T,11,1,M,S,12,1,O,o,13,1,Z,z,14,7,.,s,20,2,LB,KG,TN,T,OZ,GM,--\r\r\n' \
  >"$work/values.mv4"
wine_run "$per_user/pelorin-cli.exe" show "Z:$(echo "$work/values.mv4" | tr / '\\')" </dev/null \
  >"$work/old-show.log" 2>&1 && grep -q 'Motion' "$work/old-show.log" ||
  { cat "$work/old-show.log"; echo "FAILED: the old install no longer works"; exit 1; }
echo "update over a running program: refused with exit code 3, the old install whole and working"
kill "$listener"
wait "$listener" 2>/dev/null || true

install "$installer" /S /CurrentUser
[ "$status" = 0 ] || { echo "FAILED: the update over a closed program exited $status"; exit 1; }
{ installed_files "$stage"; echo ./uninstall.exe; } | sort >"$work/new.list"
installed_files "$per_user" | diff "$work/new.list" - ||
  { echo "FAILED: the update did not leave exactly the new file list"; exit 1; }
reg_query "HKCU\\$uninstall_key" | grep -q 'DisplayVersion.*1\.0\.0\.1' ||
  { echo "FAILED: the update did not give the entry the new version"; exit 1; }
echo "update over a closed program: exactly the new $(wc -l <"$work/new.list") files"
uninstall_from "$per_user"

# The portable ZIP, run from a folder of any name.
snapshot before-zip
portable="$drive_c/Prüfstand Łódź"
mkdir -p "$portable"
unzip -q "$zip" -d "$portable"
folder=$(ls "$portable")
[ -f "$portable/$folder/pelorin.ini" ] || { echo "FAILED: the ZIP lacks its settings file"; exit 1; }
before_uploads=$(grep -c '^Format received' "$work/display.log" || true)
wine_run "$portable/$folder/pelorin-cli.exe" send --default --port COM5 </dev/null \
  >"$work/zip-send.log" 2>&1 || { cat "$work/zip-send.log"; echo "FAILED: the ZIP's pelorin-cli.exe did not send"; exit 1; }
wait_for "[ \$(grep -c '^Format received' '$work/display.log') -gt $before_uploads ]" \
  "the display received nothing from the ZIP's program"
snapshot after-zip
outside=$(added_since before-zip | grep -v '^\./Prüfstand Łódź\(/\|$\)' || true)
[ -z "$outside" ] || { echo "$outside"; echo "FAILED: the ZIP's program wrote outside its folder"; exit 1; }
for root in HKLM HKCU; do
  same_registry before-zip after-zip "$root" ||
    { head -n 40 "$work/before-zip-after-zip.$root.diff"; echo "FAILED: the ZIP's program changed $root"; exit 1; }
done
echo "portable ZIP: ran from \"C:\\Prüfstand Łódź\\$folder\", nothing written outside it, no registry change"
rm -f "$WINEPREFIX/dosdevices/com5"
