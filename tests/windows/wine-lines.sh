#!/usr/bin/env bash
# The serial lines the Windows tests use under Wine, kept on the Linux side for the whole test run:
# COM7 and COM8 joined by a pseudo-terminal pair (socat), and a virtual display on COM5, each a
# link in the Wine prefix's dosdevices folder to its pty.
# Usage: wine-lines.sh start|stop STATE-FOLDER [VIRTUAL-DISPLAY]
set -euo pipefail

action=$1
state=$2
source "$(dirname "$0")/wine-common.sh"
dosdevices=$WINEPREFIX/dosdevices

stop() {
  for pidfile in "$state"/*.pid; do
    [ -e "$pidfile" ] || continue
    kill "$(cat "$pidfile")" 2>/dev/null || true
    rm -f "$pidfile"
  done
  rm -f "$dosdevices"/com5 "$dosdevices"/com7 "$dosdevices"/com8
}

case "$action" in
  start)
    stop
    mkdir -p "$state" "$dosdevices"
    # Standard input and output go to files: nothing of the test run may keep a pipe open.
    setsid socat PTY,link="$dosdevices"/com7,raw,echo=0 PTY,link="$dosdevices"/com8,raw,echo=0 \
      </dev/null >"$state"/socat.log 2>&1 &
    echo $! >"$state"/socat.pid
    wait_for '[ -e "$dosdevices"/com7 ] && [ -e "$dosdevices"/com8 ]' "socat made no COM7 and COM8"
    if [ -n "${3:-}" ]; then
      start_display "$3" "$state"/display.log
      echo "$display_pid" >"$state"/display.pid
      ln -sf "$display_path" "$dosdevices"/com5
    fi
    ;;
  stop) stop ;;
  *) echo "wine-lines.sh: start or stop" >&2; exit 2 ;;
esac
