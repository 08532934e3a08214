#!/bin/sh
# Runs a test program with an ordinary user's rights. Root's opens ignore a port's exclusive hold
# and never fail for want of permission, and root may signal every process and remove every lock,
# so tests run as root (as CI runs them) would hide what an ordinary user meets: as root, the
# program runs as nobody; as anyone else, as that user.
if [ "$(id -u)" -eq 0 ]; then
  exec setpriv --reuid=65534 --regid=65534 --clear-groups --inh-caps=-all -- "$@"
fi
exec "$@"
