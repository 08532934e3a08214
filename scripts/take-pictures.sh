#!/usr/bin/env bash
# Takes the README's pictures from the real program on a virtual X server (Xvfb):
#   docs/pictures/main-window.png   the main window as it opens, with the default format
#   docs/pictures/send-format.png   the Send Format dialog during an upload to the virtual display
#   docs/pictures/frame-check.png   Tools, Frame Check with the built-in format's example frame
#   docs/pictures/frame-check-learn.png  Frame Check, Learn after the virtual scale's session, over
#                                   a format with three values misplaced (at scale 1 only, on a
#                                   1024 x 768 screen)
# and each again at twice the scale, as a high-DPI screen shows it (QT_SCALE_FACTOR=2), as
# docs/pictures/*@2x.png.
# Usage: scripts/take-pictures.sh [BUILD_DIR]   (default build/pictures; built in Release)
# Installs what is missing first, like the Makefile's targets. Rerun it after a change to a window.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [ "${1:-}" != --inside-xvfb ]; then
    build=${1:-$repo/build/pictures}
    "$repo/scripts/install-deps.sh" base
    "$repo/scripts/install-deps.sh" pictures
    cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELORIN_TESTS=OFF >/dev/null
    cmake --build "$build" --target pelorin mv481-virtual-display pelorin-virtual-scale
    build=$(cd "$build" && pwd)
    xvfb-run -a -s "-screen 0 2048x1536x24 -nolisten tcp" "$0" --inside-xvfb "$build" windows
    # Learn on the smallest screen it must fit: 1024 x 768.
    exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" --inside-xvfb "$build" learn
fi

# From here on: DISPLAY is the virtual server; xvfb-run stops it when this script ends.
build=$2
part=$3
out=$repo/docs/pictures
work=$(mktemp -d)
mkdir -p "$out"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
die() { echo "take-pictures.sh: $*" >&2; exit 1; }

# Waits up to 20 s for a window with exactly this title; prints its id.
find_window() {
    local id
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
# The window as the X server holds it, without anything around it (there is no window manager).
shoot() { import -window "$1" "$2" && echo "wrote ${2#"$repo"/}"; }

# The virtual display answers each character after a pause, so that the upload lasts a few
# seconds and the picture catches it half-way.
reply_delay_ms=40
"$build/bin/mv481-virtual-display" --reply-delay "$reply_delay_ms" >"$work/display.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    pty=$(sed -n 's|^Virtual MV481 display on \(/dev/[^ ]*\)$|\1|p' "$work/display.log")
    [ -n "$pty" ] && break
    sleep 0.1
done
[ -n "${pty:-}" ] || die "the virtual display did not start: $(cat "$work/display.log")"

# take SCALE SUFFIX: the three pictures from one run of the program at that scale factor.
take() {
    local scale=$1 suffix=$2 program received
    received=$(grep -c '^Format received' "$work/display.log" || true)
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$build/bin/pelorin" >"$work/pelorin.log" 2>&1 &
    program=$!
    pids+=($program)
    main=$(find_window "MV481 Smart Configuration") ||
        die "the main window did not appear: $(cat "$work/pelorin.log")"
    sleep 1 # let it paint
    shoot "$main" "$out/main-window$suffix.png"

    # Send, then type the virtual display's device into the port entry (Start, Cancel, port entry
    # in tab order) and press Start.
    xdotool windowfocus --sync "$main"
    xdotool key --clearmodifiers alt+s
    dialog=$(find_window "Send Format") || die "the Send Format dialog did not appear"
    xdotool windowfocus --sync "$dialog"
    sleep 0.5
    xdotool key Tab Tab ctrl+a
    xdotool type --delay 20 "$pty"
    xdotool key --clearmodifiers alt+s

    # Half-way: 107 characters, each answered after the reply delay.
    sleep "$(awk -v ms="$reply_delay_ms" 'BEGIN { print 107 * ms / 2000 + 0.5 }')"
    xdotool search --onlyvisible --name '^Send Format$' >/dev/null ||
        die "the upload ended before the picture was taken (see $work/display.log)"
    shoot "$dialog" "$out/send-format$suffix.png"

    # The upload must finish for real: the dialog closes itself on "Done" and the display reports
    # the format it received.
    for _ in $(seq 300); do
        [ "$(grep -c '^Format received' "$work/display.log")" -gt "$received" ] &&
            ! xdotool search --onlyvisible --name '^Send Format$' >/dev/null && break
        sleep 0.1
    done
    [ "$(grep -c '^Format received' "$work/display.log")" -gt "$received" ] ||
        die "the virtual display received no format: $(cat "$work/display.log")"
    echo "upload completed: $(grep '^Format received' "$work/display.log" | tail -n 1)"

    # Tools, Frame Check opens on the built-in format's example frame.
    xdotool windowfocus --sync "$main"
    xdotool key --clearmodifiers alt+t
    sleep 0.5
    xdotool key f
    check=$(find_window "Frame Check") || die "the Frame Check dialog did not appear"
    sleep 1 # let it paint
    shoot "$check" "$out/frame-check$suffix.png"
    xdotool key --clearmodifiers Escape
    xdotool key --clearmodifiers Escape
    # The main window closes with Escape (no values changed); wait for the program to end.
    for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
    kill "$program" 2>/dev/null || true
}

if [ "$part" = windows ]; then
    take 1 ""
    take 2 "@2x"
    exit 0
fi

# Learn: a format file with Motion Index, Units Index and Mode Gross misplaced; Frame Check learns
# from the virtual scale's session (a minute played in 6 s) and shows the checklist, the frames
# heard and what it would change.
printf '10,13,20,0,0,0,0,0,3,129,103,78,84,2,1,77,32,1,1,79,0,1,1,90,0,6,10,69,69,15,3,lb ,kg ,t  ,ton,oz ,g  ,   \r\r\n' \
    >"$work/misplaced.mv4"
"$build/bin/pelorin-virtual-scale" --session --rate 100 --baud 115200 >"$work/scale.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    scale=$(sed -n 's|^Virtual scale on \(/dev/[^ ]*\)$|\1|p' "$work/scale.log")
    [ -n "$scale" ] && break
    sleep 0.1
done
[ -n "${scale:-}" ] || die "the virtual scale did not start: $(cat "$work/scale.log")"
QT_QPA_PLATFORM=xcb "$build/bin/pelorin" "$work/misplaced.mv4" >"$work/pelorin.log" 2>&1 &
pids+=($!)
main=$(find_window "MV481 Smart Configuration") ||
    die "the main window did not appear: $(cat "$work/pelorin.log")"
sleep 1
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+t
sleep 0.5
xdotool key f
learn=$(find_window "Frame Check") || die "the Frame Check dialog did not appear"
xdotool windowfocus --sync "$learn"
xdotool key --clearmodifiers alt+p ctrl+a
xdotool type --delay 20 "$scale"
xdotool key --clearmodifiers alt+n
sleep 8 # more than the session's 6 s
xdotool key --clearmodifiers alt+n
sleep 1 # let it paint
# The whole screen: the dialog, Apply included, fits it.
shoot root "$out/frame-check-learn.png"
