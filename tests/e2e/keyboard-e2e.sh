#!/usr/bin/env bash
# A whole take with keys alone, read as a screen reader reads it: the real program under Xvfb
# with the session's AT-SPI bus; the tree read through pyatspi, the keys sent by xdotool, and
# the take's state asked over the session bus at each step.
# usage: keyboard-e2e.sh SKINREC SKINS_FOLDER DECODER OUTPUT_FOLDER
set -u
skinrec=$1 skins=$2 decoder=$3 out=$4
work=$(mktemp -d)
# Choices remembered and takes journalled by this run stay in its scratch folder.
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state
trap 'kill $pa 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$out"

. "$(dirname "$0")/../support/private-pulse.sh"
start_private_pulse "$work"
pa=$PULSE_PID

cat > "$work/session.sh" <<'SESSION'
set -u
export SKINREC_SESSION_BUS=$DBUS_SESSION_BUS_ADDRESS
. "$SUPPORT/x11-window.sh"
fail() { echo "FAIL: $*"; kill $app $bus 2>/dev/null; exit 1; }
# The accessibility bus, as a desktop session starts it; Qt joins it when asked to.
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & bus=$!
for _ in $(seq 50); do
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
reader() { /usr/bin/python3 "$READER" "$@"; }
state() {
  gdbus call --session --dest io.github.skinrec.skinrec --object-path /io/github/skinrec/skinrec \
    --method org.freedesktop.DBus.Properties.Get io.github.skinrec.skinrec State 2>/dev/null | tr -d "()<>'," | tr -d ' '
}
expect_state() { # STATE WHAT: waits up to three seconds for the take to be in STATE
  for _ in $(seq 30); do [ "$(state)" = "$1" ] && return; sleep 0.1; done
  fail "$2: the state is '$(state)', not $1"
}
cd "$SKINS"
"$SKINREC" & app=$!
wid=$(wait_main_window $app)
[ -n "$wid" ] || fail "no window"
sleep 2
reader tree > "$OUT/keyboard-tree.txt" || { cat "$OUT/keyboard-tree.txt"; fail "the tree is not what a screen reader needs"; }
xdotool windowfocus --sync "$wid"
# Tab until the screen reader says the record button has the focus.
for _ in $(seq 20); do
  [ "$(reader focus)" = "push button: Record" ] && break
  xdotool key Tab; sleep 0.2
done
[ "$(reader focus)" = "push button: Record" ] || fail "Tab never reached Record (focus: $(reader focus))"
import -window root "$OUT/keyboard-focus.png"
xdotool key space; sleep 1.5
# The save dialog: its name field has the focus.
xdotool type --delay 15 "$TAKE"; xdotool key Return
expect_state recording "Space on Record and Return in the save dialog"
# The status bar reads the state and the time.
echo "$(reader status)" | grep -q "^Recording, [0-9]:[0-9][0-9]" || fail "the status bar says '$(reader status)' while recording"
# With no window manager, nothing gives the window the keys back when the dialog has gone.
xdotool windowfocus --sync "$wid"
# The private server's null sinks may take two seconds to hand a new stream its first frames.
sleep 3
xdotool key ctrl+p
expect_state paused "Ctrl+P"
echo "$(reader status)" | grep -q "^Paused, [0-9]:[0-9][0-9]" || fail "the status bar says '$(reader status)' while paused"
xdotool key ctrl+r
expect_state recording "Ctrl+R"
sleep 2
xdotool key ctrl+period
expect_state stopped "Ctrl+."
kill $app; wait $app 2>/dev/null
kill $bus 2>/dev/null
SESSION
rm -f "$out/keyboard-take.mp3"
SUPPORT=$(cd "$(dirname "$0")/../support" && pwd) READER=$(cd "$(dirname "$0")" && pwd)/screen-reader.py \
  SKINREC=$skinrec SKINS=$skins OUT=$out TAKE=$out/keyboard-take.mp3 \
  bash "$(dirname "$0")/../support/with-xvfb.sh" 900x700x24 dbus-run-session -- bash "$work/session.sh" \
  || { echo "FAIL: the session ended with $?"; exit 1; }
"$decoder" "$out/keyboard-take.mp3" 2.0 || { echo "FAIL: the take made with keys is not what was played"; exit 1; }
echo "PASS: a take made with keys alone, each step read over the AT-SPI bus and the session bus"
