#!/usr/bin/env bash
# Shows the window in another language: recording (the status view and the popup), the device
# settings and the bitrate dialog (their letters underlined), and the question when the window is
# closed mid-take. Runs the built program under Xvfb with a
# private sound server and session bus, and saves screenshots into OUTPUT.
# usage: tools/shoot-language.sh LANGUAGE OUTPUT   (after tools/build.sh), e.g. de docs/translations
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
language=${1:?usage: shoot-language.sh LANGUAGE OUTPUT}
out=$(realpath -m "${2:?usage: shoot-language.sh LANGUAGE OUTPUT}")
mkdir -p "$out"
work=$(mktemp -d)
trap 'kill $pa $xvfb 2>/dev/null; rm -rf "$work"' EXIT
. "$root/tests/support/private-pulse.sh"
start_private_pulse "$work"
pa=$PULSE_PID
Xvfb -displayfd 3 -screen 0 900x700x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 & xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")" LANGUAGE=$language
. "$root/tests/support/private-home.sh"
use_private_home "$work"
# Where the start-up skin draws a button: its centre.
centre() {
  "$root/build/skinrec-skin" check "$root/build/skins/Blue.skn" 2>/dev/null | grep "\"name\":\"$1\"" | head -1 \
    | sed -E 's/.*"rect":\[([0-9]+),([0-9]+),([0-9]+),([0-9]+)\].*/echo $(( (\1 + \3) \/ 2 )) $(( (\2 + \4) \/ 2 ))/' | bash
}
export -f centre
export root out work
dbus-run-session -- bash -c '
  export SKINREC_SESSION_BUS=$DBUS_SESSION_BUS_ADDRESS
  . "$root/tests/support/x11-window.sh"
  # A tray, so that closing the window mid-take asks what to do.
  /usr/bin/python3 "$root/tests/e2e/tray.py" watcher >/dev/null & tray=$!
  sleep 1
  cd "$root/build/skins"
  "$root/build/skinrec" & app=$!
  wid=$(wait_main_window $app)
  sleep 2
  "$root/build/skinrec" --record
  sleep 4
  import -window root "$out/window-recording-$LANGUAGE.png"
  xdotool mousemove --window "$wid" $(centre BUTTON_EXIT) click 1
  sleep 1.5
  import -window root "$out/close-question-$LANGUAGE.png"
  xdotool key Escape
  sleep 0.5
  xdotool mousemove --window "$wid" $(centre BUTTON_EDIT2) click 1
  sleep 1.5
  import -window root "$out/bitrate-$LANGUAGE.png"
  xdotool key Escape
  sleep 0.5
  xdotool mousemove --window "$wid" $(centre BUTTON_EDIT1) click 1
  sleep 1.5
  import -window root "$out/device-settings-$LANGUAGE.png"
  "$root/build/skinrec" --stop
  kill $app $tray; wait $app
'
echo "screenshots in $out"
