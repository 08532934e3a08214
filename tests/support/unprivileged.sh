#!/bin/sh
# Runs a test program with an ordinary user's rights. Root's opens ignore a port's exclusive hold
# and never fail for want of permission, and root may signal every process and remove every lock,
# so tests run as root (as CI runs them) would hide what an ordinary user meets: as root, the
# program runs as nobody; as anyone else, as that user.
if [ "$(id -u)" -eq 0 ]; then
  nobody() { setpriv --reuid=65534 --regid=65534 --clear-groups --inh-caps=-all -- "$@"; }
  # A tree below a folder closed to other users (a clone in /root) cannot be run as nobody: say
  # so and let CTest count the run as skipped (77) rather than failed.
  for needed in "$1" "$0" "$PWD"; do
    if ! nobody test -r "$needed"; then
      echo "unprivileged.sh: nobody cannot reach $needed (a folder above it is closed to other users); the run as an ordinary user is skipped" >&2
      exit 77
    fi
  done
  exec setpriv --reuid=65534 --regid=65534 --clear-groups --inh-caps=-all -- "$@"
fi
exec "$@"
