#!/usr/bin/env bash
# The recorder started and stopped from outside its window, as a shortcut, the dock or a script
# does: one recorder a session on a private session bus, takes under default names in the music
# folder, and the save dialog offering that name.
# usage: control-e2e.sh SKINREC SKINS_FOLDER DECODER
set -u
skinrec=$1 skins=$2 decoder=$3
work=$(mktemp -d)
app=""
trap 'kill $app $pa 2>/dev/null; [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill $DBUS_SESSION_BUS_PID; rm -rf "$work"' EXIT

. "$(dirname "$0")/../support/private-pulse.sh"
start_private_pulse "$work"
pa=$PULSE_PID

. "$(dirname "$0")/../support/private-home.sh"
use_private_home "$work"
music=$HOME/Takes
fail() { echo "FAIL: $*"; exit 1; }
# The shipped skins, with the Red package damaged.
mkdir -p "$work/skins"
cp "$skins"/* "$work/skins/"
head -c 3000 "$skins/Red.zip" > "$work/skins/Red.zip"

# Without a session bus the commands say so.
out=$(DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus "$skinrec" --stop 2>&1); status=$?
[ $status -eq 1 ] && grep -q "no session bus is reachable" <<<"$out" || fail "without a bus: $status $out"

eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 | { read -r a; read -r p; echo "export DBUS_SESSION_BUS_ADDRESS='$a' DBUS_SESSION_BUS_PID=$p"; })"

cat > "$work/session.sh" <<'SESSION'
set -u
. "$SUPPORT/x11-window.sh"
fail() { echo "FAIL: $*"; exit 1; }
takes() { ls "$MUSIC"/Recording*.mp3 2>/dev/null | wc -l; }
wait_takes() { for _ in $(seq 100); do [ "$(takes)" -ge "$1" ] && return 0; sleep 0.1; done; return 1; }
# The process that holds the recorder's name on this session's bus.
owner() {
  dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:io.github.skinrec.skinrec | awk '{print $NF}'
}
state() {
  dbus-send --session --print-reply=literal --dest=io.github.skinrec.skinrec /io/github/skinrec/skinrec \
    org.freedesktop.DBus.Properties.Get string:io.github.skinrec.skinrec string:State | awk '{print $NF}'
}
# The recorder's boxes and dialogs on screen.
boxes() {
  local w n=0
  for w in $(xdotool search --all --onlyvisible --pid "$app" --name '' 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG && n=$((n + 1))
  done
  echo $n
}

out=$("$SKINREC" --stop 2>&1) && fail "--stop with no recorder: exit 0"
grep -q "no recorder is running" <<<"$out" || fail "--stop with no recorder says: $out"
out=$("$SKINREC" --mark 2>&1) && fail "--mark with no recorder: exit 0"
grep -q "no take to mark" <<<"$out" || fail "--mark with no recorder says: $out"
# The chapters ffprobe reads of a take: "start title" a line.
chapters() {
  ffprobe -v error -show_chapters -of json "$1" | python3 -c '
import json, sys
for c in json.load(sys.stdin)["chapters"]:
    print("%.3f %s" % (float(c["start_time"]), c["tags"]["title"]))'
}

cd "$SKINS"
"$SKINREC" --record & app=$!
wait_takes 1 || fail "--record made no take in $MUSIC"
wid=$(wait_main_window $app)
[ -n "$wid" ] || fail "no window"
# Long enough for the second the take is checked for: the private server's null sinks may take
# two seconds to hand a new stream its first frames.
sleep 4
[ "$(state)" = recording ] || fail "State is '$(state)' while recording"
# Marks from the command line, the bus and the window's key.
"$SKINREC" --mark "Question 3" || fail "--mark NAME failed"
sleep 0.5
gdbus call --session --dest io.github.skinrec.skinrec --object-path /io/github/skinrec/skinrec \
  --method io.github.skinrec.skinrec.Mark "" >/dev/null || fail "D-Bus Mark failed"
sleep 0.5
xdotool windowfocus --sync "$wid"; xdotool key ctrl+m
sleep 1
cd /
"$SKINREC" --stop || fail "--stop from another folder failed"
sleep 1
[ "$(state)" = stopped ] || fail "State is '$(state)' after --stop"
first=$(ls "$MUSIC"/Recording*.mp3 | head -1)
"$DECODER" "$first" 1.0 || fail "the first take is not finished"
marks=$(chapters "$first")
[ "$(cut -d' ' -f2- <<<"$marks" | tr '\n' '|')" = "Question 3|Mark 2|Mark 3|" ] || fail "the first take's chapters: $marks"
# Outside a take a mark is refused, and says why.
out=$("$SKINREC" --mark late 2>&1) && fail "--mark with the recorder stopped: exit 0"
grep -q "a mark needs a take" <<<"$out" || fail "--mark with the recorder stopped says: $out"
out=$(gdbus call --session --dest io.github.skinrec.skinrec --object-path /io/github/skinrec/skinrec \
  --method io.github.skinrec.skinrec.Mark late 2>&1) && fail "D-Bus Mark with the recorder stopped was taken"
grep -q "Error.Failed" <<<"$out" || fail "D-Bus Mark with the recorder stopped was answered: $out"
"$SKINREC" --toggle || fail "--toggle (record) failed"
wait_takes 2 || fail "--toggle made no second take"
sleep 1
"$SKINREC" --pause || fail "--pause failed"
sleep 0.5
[ "$(state)" = paused ] || fail "State is '$(state)' while paused"
"$SKINREC" --record || fail "--record (resume) failed"
sleep 0.5
[ "$(state)" = recording ] || fail "State is '$(state)' after resuming"
sleep 2.5
"$SKINREC" --toggle || fail "--toggle (stop) failed"
sleep 1
# The commands came and went; the first recorder did all the work.
[ "$(owner)" = "$app" ] || fail "the recorder's name is held by $(owner), not by the first recorder $app"
kill -0 $app || fail "the first recorder ended"
for f in "$MUSIC"/Recording*.mp3; do "$DECODER" "$f" 1.0 || fail "$f is not finished"; done

# The record button's dialog, accepted as offered, saves a third default name there.
eval "$(xdotool getwindowgeometry --shell "$wid")"
xdotool mousemove $((X + 72)) $((Y + 278)) click 1; sleep 1.5
# While the dialog is open, commands from outside are refused, and no take starts behind it.
out=$("$SKINREC" --toggle 2>&1) && fail "--toggle with the save dialog open: exit 0"
grep -q "dialog open" <<<"$out" || fail "--toggle with the save dialog open says: $out"
[ "$(takes)" -eq 2 ] || fail "a take started behind the save dialog"
xdotool key Return
wait_takes 3 || fail "the dialog as offered saved no take in $MUSIC"
sleep 2
"$SKINREC" --stop || fail "--stop after the dialog's take failed"
sleep 1
# A take of a set length stops by itself, and is finished like any other; skipping silence
# (D-Bus RecordWith) keeps a take of sound whole.
"$SKINREC" --record --for 0:00:02 --skip-silence=1 || fail "--record --for --skip-silence failed"
wait_takes 4 || fail "--record --for made no take"
sleep 3.5
[ "$(state)" = stopped ] || fail "State is '$(state)' after a take of 2 s"
"$DECODER" "$(ls -t "$MUSIC"/Recording*.mp3 | head -1)" 1.5 || fail "the take of a set length is not finished"
out=$("$SKINREC" --record --for soon 2>&1); [ $? -eq 2 ] || fail "--for soon: not exit 2"
out=$("$SKINREC" --stop --for 1h 2>&1); [ $? -eq 2 ] || fail "--stop --for: not exit 2"
out=$("$SKINREC" --record --skip-silence=often 2>&1); [ $? -eq 2 ] || fail "--skip-silence=often: not exit 2"
out=$("$SKINREC" --pause --skip-silence 2>&1); [ $? -eq 2 ] || fail "--pause --skip-silence: not exit 2"

# A call refused while a take runs is answered to its caller alone: no box comes up in the
# window, and the take is still stopped from outside.
"$SKINREC" --record || fail "--record before the refused calls failed"
wait_takes 5 || fail "--record made no fifth take"
sleep 3
out=$(gdbus call --session --dest io.github.skinrec.skinrec --object-path /io/github/skinrec/skinrec \
  --method io.github.skinrec.skinrec.RecordFor 0 2>&1) && fail "RecordFor 0 was taken"
grep -q "Error.Failed" <<<"$out" && grep -q "A take's length is above 0 and up to a week." <<<"$out" \
  || fail "RecordFor 0 was answered: $out"
sleep 0.5
[ "$(boxes)" -eq 0 ] || fail "a box came up for the refused RecordFor 0"
"$SKINREC" --stop || fail "--stop after a refused call failed"
[ "$(state)" = stopped ] || fail "State is '$(state)' after --stop"
# The remembered take folder cannot be written (not even by root): --record fails and says why,
# without a box.
conf=$XDG_CONFIG_HOME/skinrec/skinrec.conf
cp "$conf" "$conf.kept"
sed -i 's|^folder=.*|folder=/sys|' "$conf"
out=$("$SKINREC" --record 2>&1) && fail "--record into /sys: exit 0"
grep -q "Cannot write '/sys/Recording" <<<"$out" || fail "--record into /sys says: $out"
sleep 0.5
[ "$(boxes)" -eq 0 ] || fail "a box came up for the failed --record"
"$SKINREC" --stop || fail "--stop after the failed --record failed"
cp "$conf.kept" "$conf"
# A box the recorder opened itself (the unpacker's question for the damaged skin picked from the
# menu) holds back a new take, never Pause or Stop.
"$SKINREC" --record || fail "--record before the recorder's box failed"
wait_takes 6 || fail "--record made no sixth take"
sleep 3
xdotool mousemove $((X + 300)) $((Y + 200)) click 3; sleep 0.7
xdotool key r; sleep 1
[ "$(boxes)" -eq 1 ] || fail "$(boxes) boxes for the damaged skin, not its question"
out=$("$SKINREC" --record --for 5 2>&1) && fail "--record with the recorder's box open: exit 0"
grep -q "dialog open" <<<"$out" || fail "--record with the recorder's box open says: $out"
"$SKINREC" --pause || fail "--pause with the recorder's box open failed"
[ "$(state)" = paused ] || fail "State is '$(state)' after --pause with the recorder's box open"
"$SKINREC" --stop || fail "--stop with the recorder's box open failed"
[ "$(state)" = stopped ] || fail "State is '$(state)' after --stop with the recorder's box open"
kill $app; wait $app 2>/dev/null
[ "$(takes)" -eq 6 ] || fail "$(takes) takes"
for f in "$MUSIC"/Recording*.mp3; do "$DECODER" "$f" 0.3 || fail "$f is not finished"; done
ls "$MUSIC"
SESSION
SKINREC_SESSION_BUS=$DBUS_SESSION_BUS_ADDRESS SUPPORT=$(cd "$(dirname "$0")/../support" && pwd) SKINREC=$skinrec SKINS=$work/skins MUSIC=$music DECODER=$decoder \
  bash "$(dirname "$0")/../support/with-xvfb.sh" 900x700x24 bash "$work/session.sh" || fail "the session ended with $?"
echo "PASS: recorded and stopped from the command line through the session bus, one recorder throughout"
