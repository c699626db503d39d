#!/usr/bin/env bash
# A take in the real window ends with its file finished however the program is ended: by
# SIGTERM (logout), by SIGHUP, and by its X server going away; and after a kill -9, by the
# window's next start, which lists it (a screenshot of that goes to OUTPUT_FOLDER).
# usage: finish-e2e.sh SKINREC SKINS_FOLDER DECODER OUTPUT_FOLDER
set -u
skinrec=$1 skins=$2 decoder=$3 out=$4
mkdir -p "$out"
work=$(mktemp -d)
trap 'kill $pa $xvfb 2>/dev/null; rm -rf "$work"' EXIT
xvfb=""

. "$(dirname "$0")/../support/private-pulse.sh"
. "$(dirname "$0")/../support/x11-window.sh"
start_private_pulse "$work"
pa=$PULSE_PID

# record_then END: records into a new file from the window for four seconds, ends it by END,
# and checks the file: finished (it has its length header) and holding what was played.
record_then() {
  local end=$1 take="$work/take-$1.mp3"
  # The server picks a free display itself (the X tests take turns: tests/CMakeLists.txt).
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 900x700x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 & xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -1 "$work/display")"
  (cd "$skins" && exec "$skinrec") & app=$!
  wid=$(wait_main_window $app)
  [ -n "$wid" ] || { echo "FAIL: $end: no window"; return 1; }
  record_into "$take"; sleep 4
  case $end in
    TERM|HUP|KILL) kill -"$end" $app ;;
    display) kill $xvfb ;;
  esac
  for _ in $(seq 100); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
  if kill -0 $app 2>/dev/null; then echo "FAIL: $end: the program did not end"; kill -9 $app; return 1; fi
  if [ "$end" = KILL ]; then
    # Nothing finished it: the next start does, and lists it.
    ls "$XDG_STATE_HOME"/skinrec/take-*.json >/dev/null 2>&1 || { echo "FAIL: KILL: the take was not journalled"; return 1; }
    (cd "$skins" && exec "$skinrec") & app=$!
    wid=$(wait_main_window $app)
    [ -n "$wid" ] || { echo "FAIL: KILL: no window at the next start"; return 1; }
    sleep 1.5
    import -window root "$out/e2e-recovered.png"
    kill $app; wait $app
    ! ls "$XDG_STATE_HOME"/skinrec/take-*.json >/dev/null 2>&1 || { echo "FAIL: KILL: the take is still journalled"; return 1; }
  fi
  kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null
  [ -s "$take" ] || { echo "FAIL: $end: no recording"; return 1; }
  "$decoder" "$take" 1.0 || { echo "FAIL: $end: the take is not finished (no length header, or not what was played)"; return 1; }
}

status=0
for end in TERM HUP display KILL; do
  record_then $end || status=1
done
[ $status -eq 0 ] && echo "PASS: the take was finished on SIGTERM, on SIGHUP and when the display went away, and after kill -9 at the next start"
exit $status
