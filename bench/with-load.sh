#!/bin/sh
# Runs one benchmark and says the load average at its start and at its end, so that each figure of
# a `make bench` run comes with the load it was measured at.
name=$1
shift
echo "README: $name: load $(cut -d' ' -f1 /proc/loadavg) at the start, $(date -u '+%Y-%m-%d %H:%M') UTC"
"$@"
status=$?
echo "README: $name: load $(cut -d' ' -f1 /proc/loadavg) at the end"
exit $status
