#!/usr/bin/env bash
# with-xvfb.sh WIDTHxHEIGHTxDEPTH COMMAND...: runs COMMAND with DISPLAY on an X server of its own
# with that screen. The server picks a free display itself (-displayfd); it takes no lock file
# then, so the test run still starts its X servers one at a time (RESOURCE_LOCK xvfb). The
# server ends with the command, whose status is this script's.
set -u
screen=$1
shift
displays=$(mktemp)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$displays" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$displays" ] && break; sleep 0.1; done
display=$(head -1 "$displays")
rm -f "$displays"
if [ -z "$display" ]; then
  echo "with-xvfb.sh: the X server did not start" >&2
  kill $xvfb 2>/dev/null
  exit 1
fi
export DISPLAY=":$display"
status=0
"$@" || status=$?
kill $xvfb 2>/dev/null
wait $xvfb 2>/dev/null
exit $status
