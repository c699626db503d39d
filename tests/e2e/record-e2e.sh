#!/usr/bin/env bash
# The real program under a private X server and a private sound server: record from the skinned
# window through the save dialog, pause, stop, switch skin, exit; the file must hold both tones,
# and the next start stands where the window was left.
# usage: record-e2e.sh SKINREC SKINS_FOLDER DECODER OUTPUT_FOLDER
set -u
skinrec=$1 skins=$2 decoder=$3 out=$4
work=$(mktemp -d)
# Choices remembered and takes journalled by this run stay in its scratch folder.
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state
trap 'kill $pa 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$out"
# A take left from an earlier run would make the save dialog ask before replacing it.
rm -f "$out/e2e-take.mp3"

. "$(dirname "$0")/../support/private-pulse.sh"
start_private_pulse "$work"
pa=$PULSE_PID

cat > "$work/session.sh" <<'SESSION'
set -u
. "$SUPPORT/x11-window.sh"
cd "$SKINS"
# The notification popup slides in at the bottom-right of the screen (there is no taskbar).
start_with_popup "$SKINREC" || exit 1
eval "$(xdotool getwindowgeometry --shell "$wid")"
X0=$X
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click "${3:-1}"; sleep "${4:-0.6}"; }
import -window root "$OUT/e2e-start.png"
# Dragging the background moves the window.
xdotool mousemove $((X + 540)) $((Y + 343)) mousedown 1 mousemove $((X + 580)) $((Y + 373)) mousemove $((X + 600)) $((Y + 393)) mouseup 1
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$wid")"
[ "$X" -ne "$X0" ] || { echo "the window did not move"; exit 1; }
XD=$X YD=$Y
# Without a window manager a dialog takes the keys only once focused.
close_dialog() {
  d=$(xdotool search --onlyvisible --name '^(Sound devices|Bitrate)$' 2>/dev/null | head -1)
  [ -n "$d" ] || { echo "no dialog"; exit 1; }
  xdotool windowfocus --sync "$d"; xdotool key Escape; sleep 0.5
}
click 264 278 1 1                        # the device settings dialog
import -window root "$OUT/e2e-settings.png"
close_dialog
click 264 324 1 1                        # the bitrate dialog
import -window root "$OUT/e2e-bitrate.png"
close_dialog
click 72 278 1 1.5                       # record: the save dialog opens
xdotool type --delay 15 "$OUT/e2e-take.mp3"; xdotool key Return; sleep 3
import -window root "$OUT/e2e-recording.png"
click 142 278                            # pause
sleep 1
click 72 278 1 1.5                       # record again resumes; the dialog is cancelled
xdotool key Escape; sleep 2
click 206 278                            # stop
click 300 200 3 0.8                      # right click: the skin menu
import -window root "$OUT/e2e-menu.png"
xdotool key Down Down Down Return; sleep 1.5   # the fourth colour, "Bl&ue"... any choice reloads
import -window root "$OUT/e2e-switched.png"
# The switch hid the popup and slides it in again.
read -r px py pw ph _ < <(wait_popup $app "$wid") || { echo "no popup after the switch"; exit 1; }
[ "$px,$py,$pw,$ph" = "640,550,260,150" ] || { echo "after the switch the popup is at $px,$py ${pw}x$ph"; exit 1; }
click 543 27                             # exit
for _ in $(seq 50); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
if kill -0 $app 2>/dev/null; then echo "the program did not end"; kill $app; exit 1; fi
wait $app
# The next start stands where the window was dragged to, in the colour chosen.
start_with_popup "$SKINREC" || exit 1
eval "$(xdotool getwindowgeometry --shell "$wid")"
import -window root "$OUT/e2e-restarted.png"
kill $app; wait $app
[ "$X,$Y" = "$XD,$YD" ] || { echo "the window came back at $X,$Y, not where it was left at $XD,$YD"; exit 1; }
SESSION
SUPPORT=$(cd "$(dirname "$0")/../support" && pwd) SKINREC=$skinrec SKINS=$skins OUT=$out bash "$(dirname "$0")/../support/with-xvfb.sh" 900x700x24 bash "$work/session.sh"
status=$?
[ $status -eq 0 ] || { echo "FAIL: the session ended with $status"; exit 1; }
[ -s "$out/e2e-take.mp3" ] || { echo "FAIL: no recording"; exit 1; }
"$decoder" "$out/e2e-take.mp3" 2.0 || { echo "FAIL: the recording is not what was played"; exit 1; }
echo "PASS: recorded, paused, stopped, switched skin, exited, and came back where it was left"
