#!/usr/bin/env bash
# pelorin-cli.exe under Wine against Linux programs: `send --default --port COM5` reaches the
# virtual display behind COM5 byte for byte as the Linux pelorin-cli's upload reaches a display of
# its own; `show --json` of a file prints what the Linux pelorin-cli prints (Windows ends its lines
# with CR LF). Prints both uploads' times, also into report.txt in the work folder.
# Usage: cli-end-to-end.sh WINDOWS-BIN HOST-BIN LINES-FOLDER WORK-FOLDER
set -euo pipefail
windows_bin=$1 host_bin=$2 lines=$3 work=$4
source "$(dirname "$0")/wine-common.sh"
rm -rf "$work" && mkdir -p "$work"

# The upload as Linux makes it, to a display of its own.
start_display "$host_bin/mv481-virtual-display" "$work/linux-display.log"
trap 'kill $display_pid 2>/dev/null || true' EXIT
started=$(now)
"$host_bin/pelorin-cli" send --default --port "$display_path" >"$work/linux-send.out" 2>&1
linux_time=$(seconds_since "$started")
wait_for "grep -q '^Format received' '$work/linux-display.log'" "the Linux upload did not arrive"
received_format "$work/linux-display.log" 1 >"$work/linux-format.txt"

# The same under Wine to the display behind COM5, which the test run keeps (wine-lines.sh).
before=$(grep -c '^Format received' "$lines/display.log" || true)
started=$(now)
wine_run "$windows_bin/pelorin-cli.exe" send --default --port COM5 \
  </dev/null >"$work/wine-send.out" 2>&1 || { cat "$work/wine-send.out"; echo "FAILED: send"; exit 1; }
wine_time=$(seconds_since "$started")
wait_for "[ \$(grep -c '^Format received' '$lines/display.log') -gt $before ]" \
  "the upload from Windows did not arrive"
received_format "$lines/display.log" $((before + 1)) >"$work/wine-format.txt"
diff -u "$work/linux-format.txt" "$work/wine-format.txt" ||
  { echo "FAILED: the display received another format from Windows"; exit 1; }
grep -q . "$work/wine-format.txt" || { echo "FAILED: no format report"; exit 1; }
echo "upload of the default format: Linux ${linux_time} s, Windows under Wine ${wine_time} s" |
  tee "$work/report.txt"

# A port that is not a COM port ("LPT1", which three letters then digits would read as COM1) is
# refused at once as bad usage, not opened.
status=0
wine_run "$windows_bin/pelorin-cli.exe" send --default --port LPT1 \
  </dev/null >"$work/lpt1.txt" 2>&1 || status=$?
[ "$status" = 2 ] && grep -q 'LPT1 is no serial port: only COM ports (COM1 to COM256)' "$work/lpt1.txt" ||
  { cat "$work/lpt1.txt"; echo "FAILED: --port LPT1 gave $status"; exit 1; }
echo "--port LPT1: $(tr -d '\r' <"$work/lpt1.txt" | head -n 1)" | tee -a "$work/report.txt"

# The help names Windows' ports and keys, not Linux's devices and signals.
wine_run "$windows_bin/pelorin-cli.exe" --help </dev/null >"$work/help.txt" 2>&1
wine_run "$windows_bin/pelorin-cli.exe" send --help </dev/null >>"$work/help.txt" 2>&1
wine_run "$windows_bin/pelorin-cli.exe" listen --help </dev/null >>"$work/help.txt" 2>&1
help=$(tr -d '\r' <"$work/help.txt" | tr -s '\n ' '  ')
for wanted in '130 interrupted by Ctrl+C or Ctrl+Break' 'for Ctrl+C or Ctrl+Break:' \
  'A port to upload to: COM1 to COM256, also written \\.\COM12, or' \
  'The instrument'"'"'s port: COM1 to COM256, also written \\.\COM12, or'; do
  grep -qF "$wanted" <<<"$help" || { cat "$work/help.txt"; echo "FAILED: the help lacks \"$wanted\""; exit 1; }
done
! grep -qE 'ttyUSB0|SIGTERM|SIGHUP' <<<"$help" ||
  { cat "$work/help.txt"; echo "FAILED: the Windows help names Linux's devices or signals"; exit 1; }
echo "help: Windows ports and Ctrl+C or Ctrl+Break" | tee -a "$work/report.txt"

# show --json of one file, on both.
printf '1,2,30,1,5,1,-,+,7,6,G,N,T,11,1,M,S,12,1,O,o,13,1,Z,z,14,7,.,s,20,2,LB,KG,TN,T,OZ,GM,--\r\r\n' \
  >"$work/values.mv4"
"$host_bin/pelorin-cli" show --json "$work/values.mv4" >"$work/linux-show.json" 2>&1
wine_run "$windows_bin/pelorin-cli.exe" show --json "$work/values.mv4" \
  </dev/null >"$work/wine-show.json" 2>&1
tr -d '\r' <"$work/wine-show.json" >"$work/wine-show-lf.json"
diff -u "$work/linux-show.json" "$work/wine-show-lf.json" ||
  { echo "FAILED: show --json differs"; exit 1; }
grep -q '"' "$work/linux-show.json" || { echo "FAILED: show printed no JSON"; exit 1; }
echo "show --json: the same $(wc -c <"$work/linux-show.json") bytes on both" | tee -a "$work/report.txt"

# Names in Polish, Cyrillic and Greek, as the wide command line gives them: show, check, learn -o
# and listen reach the files, and a message names a file as it was typed.
windows_path() { echo "Z:$(echo "$1" | tr / '\\')"; }
polish="$work/Waage-Łódź.mv4" cyrillic="$work/Весы.mv4" greek="$work/Ζυγός кадр.txt"
cp "$work/values.mv4" "$polish"
cp "$work/values.mv4" "$cyrillic"
printf '\n 1GM      5.025lb \r' >"$greek"
for name in "$polish" "$cyrillic"; do
  wine_run "$windows_bin/pelorin-cli.exe" show --json "$(windows_path "$name")" </dev/null \
    >"$work/name-show.json" 2>&1 || { cat "$work/name-show.json"; echo "FAILED: show $name"; exit 1; }
  tr -d '\r' <"$work/name-show.json" | diff -u "$work/linux-show.json" - ||
    { echo "FAILED: show of $name differs"; exit 1; }
done
"$host_bin/pelorin-cli" check "$polish" --frame-file "$greek" >"$work/linux-check.txt" 2>&1 || true
wine_run "$windows_bin/pelorin-cli.exe" check "$(windows_path "$cyrillic")" \
  --frame-file "$(windows_path "$greek")" </dev/null >"$work/name-check.txt" 2>&1 || true
tr -d '\r' <"$work/name-check.txt" | diff -u "$work/linux-check.txt" - ||
  { echo "FAILED: check with a Cyrillic format and a Greek frame file differs"; exit 1; }
for _ in $(seq 30); do printf '\n 1GM      5.025lb \r'; done >"$work/Запись.cap"
"$host_bin/pelorin-cli" learn --capture-file "$work/Запись.cap" -o "$work/linux-learned.mv4" \
  >/dev/null 2>&1 || { echo "FAILED: the Linux learn"; exit 1; }
learned="$work/gelernt-ä Łódź Ζυγός.mv4"
wine_run "$windows_bin/pelorin-cli.exe" learn --capture-file "$(windows_path "$work/Запись.cap")" \
  -o "$(windows_path "$learned")" </dev/null >"$work/name-learn.txt" 2>&1 ||
  { cat "$work/name-learn.txt"; echo "FAILED: learn -o with a Polish and Greek name"; exit 1; }
cmp "$work/linux-learned.mv4" "$learned" || { echo "FAILED: the learned file differs"; exit 1; }
grep -q "gelernt-ä Łódź Ζυγός.mv4" "$work/name-learn.txt" ||
  { cat "$work/name-learn.txt"; echo "FAILED: learn did not name the file as typed"; exit 1; }
status=0
wine_run "$windows_bin/pelorin-cli.exe" listen --port COM5 --seconds 1 "$(windows_path "$polish")" \
  </dev/null >"$work/name-listen.txt" 2>&1 || status=$?
[ "$status" != 2 ] || { cat "$work/name-listen.txt"; echo "FAILED: listen could not use $polish"; exit 1; }
missing="$work/Fehlt-Łódź.mv4"
wine_run "$windows_bin/pelorin-cli.exe" show "$(windows_path "$missing")" </dev/null \
  >"$work/name-missing.txt" 2>&1 && { echo "FAILED: show of a missing file succeeded"; exit 1; }
grep -qF "$(windows_path "$missing")" "$work/name-missing.txt" ||
  { cat "$work/name-missing.txt"; echo "FAILED: the message does not name the file as typed"; exit 1; }
echo "names in Polish, Cyrillic and Greek: show, check, learn -o and listen reach them; a message: $(tr -d '\r' <"$work/name-missing.txt")" |
  tee -a "$work/report.txt"

# ports lists the ports the registry names (HARDWARE\DEVICEMAP\SERIALCOMM), and no others.
wine_run reg query 'HKLM\HARDWARE\DEVICEMAP\SERIALCOMM' </dev/null >"$work/serialcomm.txt" 2>&1 || true
registered=$(tr -d '\r' <"$work/serialcomm.txt" | awk '$2 == "REG_SZ" { print $3 }' | sort)
wine_run "$windows_bin/pelorin-cli.exe" ports </dev/null >"$work/ports.txt" 2>&1 ||
  { cat "$work/ports.txt"; echo "FAILED: ports"; exit 1; }
listed=$(tr -d '\r' <"$work/ports.txt" | cut -f1 | sort)
[ "$listed" = "$registered" ] ||
  { echo "listed: $listed"; echo "registered: $registered"; echo "FAILED: ports lists other ports than the registry's"; exit 1; }
echo "ports: the registry's ports, $(echo $listed)" | tee -a "$work/report.txt"
