#!/usr/bin/env bash
# The recorder in a tray: the real program under Xvfb, on a private session bus whose tray is a
# minimal StatusNotifierWatcher. The item comes with a take and goes with it while the window
# is shown; its tip and icon follow record, pause and stop; a click hides and shows the window;
# its menu records, stops and shows; closing the window with a take running asks first.
# usage: tray-e2e.sh SKINREC SKINS_FOLDER DECODER SKINREC_SKIN
set -u
skinrec=$1 skins=$2 decoder=$3 skintool=$4
work=$(mktemp -d)
trap 'kill $pa 2>/dev/null; rm -rf "$work"' EXIT

. "$(dirname "$0")/../support/private-pulse.sh"
start_private_pulse "$work"
pa=$PULSE_PID

. "$(dirname "$0")/../support/private-home.sh"
use_private_home "$work"
# The exit button, where the start-up skin draws it.
exit_button=$("$skintool" check "$skins/Blue.skn" 2>/dev/null | grep '"name":"BUTTON_EXIT"' | head -1 \
  | sed -E 's/.*"rect":\[([0-9]+),([0-9]+),([0-9]+),([0-9]+)\].*/\1 \2 \3 \4/')
[ -n "$exit_button" ] || { echo "FAIL: the start-up skin has no exit button"; exit 1; }

cat > "$work/session.sh" <<'SESSION'
set -u
export SKINREC_SESSION_BUS=$DBUS_SESSION_BUS_ADDRESS
. "$SUPPORT/x11-window.sh"
tray() { /usr/bin/python3 "$TRAY" "$@"; }
fail() { echo "FAIL: $*"; kill $app $watcher 2>/dev/null; exit 1; }
state() {
  gdbus call --session --dest io.github.skinrec.skinrec --object-path /io/github/skinrec/skinrec \
    --method org.freedesktop.DBus.Properties.Get io.github.skinrec.skinrec State 2>/dev/null | tr -d "()<>'," | tr -d ' '
}
expect_state() { for _ in $(seq 50); do [ "$(state)" = "$1" ] && return; sleep 0.1; done; fail "$2: the state is '$(state)', not $1"; }
item() { tail -1 "$WORK/items"; }
# The item's tip once it begins with WORD (five seconds at most).
expect_tip() {
  local tip=""
  for _ in $(seq 50); do tip=$(tray tooltip "$(item)" 2>/dev/null); [[ "$tip" == "$1"* ]] && return; sleep 0.1; done
  fail "$2: the tray's tip is '$tip', not $1…"
}
shown() { xdotool search --onlyvisible --pid $app --name '^skinrec$' 2>/dev/null | grep -qx "$wid"; }
item_gone() { for _ in $(seq 50); do tray get "$(item)" Status >/dev/null 2>&1 || return 0; sleep 0.1; done; return 1; }

tray watcher > "$WORK/items" & watcher=$!
for _ in $(seq 50); do gdbus introspect --session --dest org.kde.StatusNotifierWatcher --object-path / >/dev/null 2>&1 && break; sleep 0.1; done
cd "$SKINS"
"$SKINREC" & app=$!
wid=$(wait_main_window $app)
[ -n "$wid" ] || fail "no window"
sleep 2
[ -s "$WORK/items" ] && fail "an item is in the tray with no take and the window shown"

"$SKINREC" --record || fail "--record"
expect_state recording "--record"
for _ in $(seq 50); do [ -s "$WORK/items" ] && break; sleep 0.1; done
[ -s "$WORK/items" ] || fail "no item registered while recording"
[ "$(tray get "$(item)" Status)" = Active ] || fail "Status is $(tray get "$(item)" Status)"
expect_tip Recording "recording"
tray tooltip "$(item)" | grep -q '\.mp3$' || fail "the tip names no file: $(tray tooltip "$(item)")"
recording_icon=$(tray icon "$(item)")
"$SKINREC" --pause || fail "--pause"
expect_tip Paused "paused"
[ "$(tray icon "$(item)")" != "$recording_icon" ] || fail "the icon is the same paused as recording"
tray menu "$(item)" Record || fail "the menu's Record"
expect_state recording "the menu's Record resumes"
expect_tip Recording "resumed"

# A click hides the window; the take goes on in the tray.
tray activate "$(item)"
for _ in $(seq 30); do shown || break; sleep 0.1; done
shown && fail "a click on the item left the window shown"
# The private server's null sinks may take two seconds to hand a new stream its first frames.
sleep 3
tray menu "$(item)" Stop || fail "the menu's Stop"
expect_state stopped "the menu's Stop"
expect_tip Stopped "stopped with the window hidden"
take=$(ls "$HOME"/Takes/Recording*.mp3 | head -1)
"$DECODER" "$take" 1.0 || fail "the take stopped from the tray is not finished"
tray menu "$(item)" Show || fail "the menu's Show"
for _ in $(seq 30); do shown && break; sleep 0.1; done
shown || fail "Show left the window hidden"
item_gone || fail "the item stayed with no take and the window shown"

# Closing with a take running asks: Escape keeps all as it is, Return stops the take and ends.
"$SKINREC" --record || fail "the second --record"
expect_state recording "the second --record"
read -r l t r b <<<"$EXIT_BUTTON"
xdotool mousemove --window "$wid" $(( (l + r) / 2 )) $(( (t + b) / 2 )) click 1
sleep 1.5
xdotool key Escape
sleep 1
kill -0 $app 2>/dev/null || fail "Escape on the question ended the program"
[ "$(state)" = recording ] || fail "Escape on the question left the take $(state)"
shown || fail "Escape on the question hid the window"
xdotool mousemove --window "$wid" $(( (l + r) / 2 )) $(( (t + b) / 2 )) click 1
sleep 1.5
xdotool key Return
for _ in $(seq 50); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
kill -0 $app 2>/dev/null && fail "'Stop the take' did not end the program"
second=$(ls -t "$HOME"/Takes/Recording*.mp3 | head -1)
[ "$second" != "$take" ] || fail "no second take"
"$DECODER" "$second" 1.0 || fail "the take stopped by closing the window is not finished"
kill $watcher
SESSION
SUPPORT=$(cd "$(dirname "$0")/../support" && pwd) TRAY=$(cd "$(dirname "$0")" && pwd)/tray.py \
  SKINREC=$skinrec SKINS=$skins DECODER=$decoder WORK=$work EXIT_BUTTON=$exit_button \
  bash "$(dirname "$0")/../support/with-xvfb.sh" 900x700x24 dbus-run-session -- bash "$work/session.sh" \
  || { echo "FAIL: the session ended with $?"; exit 1; }
echo "PASS: the tray item follows the take and the window, and its menu and click act on them"
