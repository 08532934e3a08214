#!/usr/bin/env bash
# pelorin.exe under Wine on Xvfb, with the windows platform, driven by keys alone (xdotool): the
# main window comes up (its picture goes into the work folder and the test log names it), File,
# Open (Ctrl+O) loads a file through the file dialog, and Send (Alt+S) uploads it through the
# Send Format dialog, typed port and Start, to a virtual display behind COM5, which receives
# that file's values; the dialog closes on the display's "Done" and the window's status line
# tells the outcome (second picture). Then `pelorin.exe "C:\Waagen\Waage-Łódź.mv4"` and a
# Cyrillic name each open their file (sent the same way, the display receives that file's values),
# which fails if the arguments were read in the ANSI code page. In a Wine prefix of its own (see
# fresh_prefix).
# Usage: gui-end-to-end.sh WINDOWS-BIN HOST-BIN WORK-FOLDER
set -euo pipefail
windows_bin=$1 host_bin=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
export WINEPREFIX=$work/prefix
source "$(dirname "$0")/wine-common.sh"

trap stop_started EXIT

start_desktop "$work"
pids+=("$desktop_pid")
unset QT_QPA_PLATFORM # the test run's offscreen platform would show nothing
fresh_prefix "$work/prefix"
start_display "$host_bin/mv481-virtual-display" "$work/display.log"
pids+=("$display_pid")
ln -sf "$display_path" "$WINEPREFIX/dosdevices/com5"

# The window by its title; xdotool's --sync wait has been seen to miss a window that is up, so
# each look is short and repeated.
find_window() {
  for _ in $(seq 60); do
    if id=$(timeout 2 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1) &&
      [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
  done
  echo "FAILED: no window \"$1\"" >&2
  exit 1
}
visible_windows() { xdotool search --onlyvisible --name "" 2>/dev/null | sort; }
window_gone() { ! grep -qx "$1" <<<"$(visible_windows)"; }
keys() { xdotool key --clearmodifiers --delay 50 "$@"; }
# The screen once it has settled: two pictures in a row the same, pixel for pixel.
picture() {
  import -display "$DISPLAY" -window root "$work/$1.png"
  for _ in $(seq 100); do
    import -display "$DISPLAY" -window root "$work/$1-next.png"
    if [ "$(compare -metric AE "$work/$1.png" "$work/$1-next.png" null: 2>&1)" = 0 ]; then break; fi
    mv "$work/$1-next.png" "$work/$1.png"
  done
  rm -f "$work/$1-next.png"
  echo "picture of the screen: $work/$1.png"
}

# A file whose values differ from the default: motion index 7.
printf '10,13,20,0,0,0,0,0,3,129,71,78,84,7,1,77,32,1,1,79,0,1,1,90,0,6,10,69,69,16,3,lb ,kg ,t  ,ton,oz ,g  ,   \r\r\n' \
  >"$work/motion-7.mv4"

wine_run "$windows_bin/pelorin.exe" </dev/null >"$work/pelorin.log" 2>&1 &
pids+=($!)
main=$(find_window "MV481 Smart Configuration")
picture main-window

xdotool windowfocus --sync "$main" 2>/dev/null || true
visible_windows >"$work/windows-before"
keys ctrl+o
# The system's file dialog (Wine's has no title) comes up with its file name box focused.
wait_for "[ -n \"\$(visible_windows | comm -13 '$work/windows-before' -)\" ]" \
  "no file dialog came up"
xdotool type --delay 20 "Z:$(echo "$work/motion-7.mv4" | tr / '\\')"
keys Return
wait_for "[ -z \"\$(visible_windows | comm -13 '$work/windows-before' -)\" ]" \
  "the file dialog did not close"

# Sends the window's format through Send Format to COM5; the display must receive motion index 7.
send_motion_7() {
  local before send
  before=$(grep -c '^Format received' "$work/display.log" || true)
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  keys alt+s
  send=$(find_window "^Send Format")
  # Start has the focus; Tab, Tab reaches the port entry.
  keys Tab Tab ctrl+a
  xdotool type --delay 20 COM5
  keys alt+s
  wait_for "[ \$(grep -c '^Format received' '$work/display.log') -gt $before ]" \
    "the display received nothing from the window"
  received_format "$work/display.log" $((before + 1)) >"$work/received.txt"
  grep -q 'Motion Index *"7"' "$work/received.txt" ||
    { cat "$work/received.txt"; echo "FAILED: the display did not receive $2"; exit 1; }
  wait_for "window_gone $send" "the Send Format dialog did not close after Done"
}

send_motion_7 "$main" "the opened file"
picture after-send
echo "the display received the opened file's format through the window"
keys alt+F4
wait_for "! kill -0 ${pids[-1]} 2>/dev/null" "the window did not end on Alt+F4"

# A file named on the command line, as a double click gives it: a name the ANSI code page cannot
# spell would be changed on the way ("Waage-Lodz.mv4", "????.mv4") and not found.
mkdir -p "$WINEPREFIX/drive_c/Waagen"
for name in 'Waage-Łódź.mv4' 'Весы.mv4'; do
  cp "$work/motion-7.mv4" "$WINEPREFIX/drive_c/Waagen/$name"
  wine_run "$windows_bin/pelorin.exe" "C:\\Waagen\\$name" </dev/null >"$work/pelorin-$name.log" 2>&1 &
  pids+=($!)
  send_motion_7 "$(find_window "MV481 Smart Configuration")" "C:\\Waagen\\$name"
  echo "pelorin.exe \"C:\\Waagen\\$name\" opened the file"
  keys alt+F4
  wait_for "! kill -0 ${pids[-1]} 2>/dev/null" "the window did not end on Alt+F4"
done
