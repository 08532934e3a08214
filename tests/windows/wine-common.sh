# Shared by the Windows end-to-end tests (sourced): Wine as the test run starts it, a prefix of a
# test's own, the virtual display, and waiting.
# Output of Wine programs always goes to files: the first program of a prefix starts Wine's
# services, which would inherit a pipe and keep it open for ever.
: "${WINEPREFIX:?WINEPREFIX must name the prefix the tests run in}"
export WINEDEBUG="${WINEDEBUG:--all}"
wine_loader=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)

# Runs a Windows program without address randomization (see cmake/MinGW-w64.cmake).
wine_run() {
  setarch -R "$wine_loader" "$@"
}

# Waits until the shell condition holds; fails the test with the message after about 20 s.
wait_for() {
  for _ in $(seq 400); do
    if eval "$1"; then return 0; fi
    sleep 0.05
  done
  echo "FAILED: $2" >&2
  exit 1
}

now() { date +%s.%N; }
seconds_since() { awk -v now="$(now)" -v then="$1" 'BEGIN { printf "%.2f", now - then }'; }

# Starts a Linux virtual display with its output in LOG; sets display_pid and display_path.
start_display() {
  setsid "$1" </dev/null >"$2" 2>&1 &
  display_pid=$!
  wait_for "grep -q '^Virtual MV481 display on ' '$2'" "the virtual display did not start"
  display_path=$(sed -n 's/^Virtual MV481 display on //p' "$2")
}

# The report of the nth format the display with this log received.
received_format() {
  awk -v n="$2" '/^(Format received|Wake code|Port closed)/ { if (on) exit }
                 /^Format received/ { if (++k == n) on = 1 }
                 on { print }' "$1"
}

# Makes the folder a fresh Wine prefix with a server of its own, which stop_prefix ends. A test
# that shows windows needs one: Wine keeps one desktop per prefix, made by the first program that
# starts there, and a desktop made without an X display (by the tests that start the program
# headless) never shows a window.
fresh_prefix() {
  export WINEPREFIX=$1
  wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
  mkdir -p "$WINEPREFIX"
  "$wineserver" --persistent >"$WINEPREFIX.server.log" 2>&1
  wine_run wineboot --init </dev/null >"$WINEPREFIX.boot.log" 2>&1
  # Wine's own fonts (fonts-wine: Tahoma, MS Sans Serif and the rest), which stand for the fonts
  # of a Windows PC. This Wine reads fonts only from the prefix and from fontconfig's folders,
  # not from where the package keeps them; without them it draws every face with one it finds
  # there (here DejaVu Math TeX Gyre), whose Windows line height is four times its letters', and
  # Qt's entry boxes then centre that height and draw their text above the box.
  [ -d /usr/share/wine/fonts ] ||
    { echo "FAILED: Wine's own fonts are missing (package fonts-wine)" >&2; exit 1; }
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
}

# Starts a virtual X server for a test's windows, with its files in the work folder; sets DISPLAY
# and desktop_pid.
start_desktop() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$1/display-number" \
    </dev/null >"$1/xvfb.log" 2>&1 &
  desktop_pid=$!
  wait_for "[ -s '$1/display-number' ]" "Xvfb did not start"
  export DISPLAY=:$(cat "$1/display-number")
}
stop_prefix() { "$wineserver" --kill 2>/dev/null || true; }

# What a test started in the background (each added to pids) and the prefix's Wine server, ended
# when the test ends: `trap stop_started EXIT`.
pids=()
stop_started() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  stop_prefix
}
