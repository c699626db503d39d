#!/usr/bin/env bash
# Every field read whole and no question left unanswered, as screen readers ask: the real program
# under Xvfb with a window manager and the session's AT-SPI bus. First every text of the window,
# of the save dialog, of the settings dialog and of its colour chooser is asked for each boundary
# at each offset through pyatspi; then Orca itself, with speech-dispatcher, is driven by keys
# through the window's fields and the save dialog's, and what it spoke is read from its log.
# usage: screen-reader-e2e.sh SKINREC SKINS_FOLDER OUTPUT_FOLDER
set -u
skinrec=$1 skins=$2 out=$3
work=$(mktemp -d)
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
# Orca, speech-dispatcher and the window manager keep their settings in the run's own home.
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$out" "$HOME" "$work/speechd"
mkdir -m 700 "$XDG_RUNTIME_DIR"
trap 'kill $pa 2>/dev/null; rm -rf "$work"' EXIT

. "$(dirname "$0")/../support/private-pulse.sh"
start_private_pulse "$work"
pa=$PULSE_PID

. "$(dirname "$0")/../support/screen-reader-session.sh"
speech_to_file "$work/speechd" "$work" "$out/reader-speech-dispatcher.txt"

cat > "$work/session.sh" <<'SESSION'
set -u
export SKINREC_SESSION_BUS=$DBUS_SESSION_BUS_ADDRESS
. "$SUPPORT/x11-window.sh"
orca="" speechd=""
# A window whose thread hangs ignores SIGTERM too.
stop_app() {
  kill $app 2>/dev/null
  for _ in $(seq 20); do kill -0 $app 2>/dev/null || return 0; sleep 0.1; done
  echo "the window did not end on SIGTERM"; kill -9 $app 2>/dev/null
}
fail() { echo "FAIL: $*"; kill $orca $speechd 2>/dev/null; stop_app; kill $wm $bus 2>/dev/null; exit 1; }
. "$SUPPORT/screen-reader-session.sh"
start_accessible_desktop
reader() { timeout 300 /usr/bin/python3 "$READER" "$@"; }
# The window's thread answers at once: a hung one never does.
answers() {
  timeout 3 gdbus call --session --dest io.github.skinrec.skinrec --object-path /io/github/skinrec/skinrec \
    --method org.freedesktop.DBus.Properties.Get io.github.skinrec.skinrec State >/dev/null 2>&1
}
# tab_to "ROLE: NAME": Tab until the screen reader says that element has the focus.
tab_to() {
  for _ in $(seq 25); do
    [ "$(reader focus)" = "$1" ] && return 0
    xdotool key Tab; sleep 0.3
  done
  [ "$(reader focus)" = "$1" ]
}
# wait_focus "ROLE: NAME": waits up to ten seconds for that element to have the focus.
wait_focus() {
  for _ in $(seq 50); do [ "$(reader focus)" = "$1" ] && return 0; sleep 0.2; done
  return 1
}
texts() { # NAME: asks every text now shown, into $OUT/reader-texts-NAME.txt
  reader texts > "$OUT/reader-texts-$1.txt" || { cat "$OUT/reader-texts-$1.txt"; fail "the texts of the $1 do not answer right"; }
  answers || fail "the window no longer answers after its texts were asked ($1)"
}

cd "$SKINS"
"$SKINREC" & app=$!
wid=$(wait_main_window $app)
[ -n "$wid" ] || fail "no window"
sleep 2
xdotool windowactivate --sync "$wid" 2>/dev/null
texts window
grep -q "^text 'Output format': 'MP3'" "$OUT/reader-texts-window.txt" || fail "the format box's text was not asked"
tab_to "push button: Record" || fail "Tab never reached Record"
xdotool key space
wait_focus "text: File name:" || fail "the save dialog's name field has no focus ($(reader focus))"
texts save-dialog
xdotool key Escape
# A take needs a file: the recorder says so.
wait_focus "push button: OK" || fail "no word on the take cancelled (focus: $(reader focus))"
xdotool key Return; sleep 1
# The window manager may hand the keys to the popup rather than back to the window.
xdotool windowactivate --sync "$wid" 2>/dev/null
tab_to "push button: Device settings" || fail "Tab never reached Device settings (focus: $(reader focus))"
xdotool key space
tab_to "push button: Background Color" || fail "Tab never reached the background colour in the settings"
texts settings
xdotool key space; sleep 2
texts colour-chooser
grep -q "^spin button" "$OUT/reader-texts-colour-chooser.txt" || fail "the colour chooser's spin boxes were not asked"
xdotool key Escape; sleep 1; xdotool key Escape; sleep 1
xdotool windowactivate --sync "$wid" 2>/dev/null

# Orca, as a user starts it, on the window that has the keys.
speech-dispatcher -s -t 0 -C "$WORK/speechd" >/dev/null 2>&1 & speechd=$!
log=$OUT/reader-orca.log
/usr/bin/python3 "$LAUNCHER" --debug-file="$log" >/dev/null 2>&1 & orca=$!
spoken() { sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' \{0,1\}{.*$/\1/p" "$log" 2>/dev/null; }
# said_after N REGEX [SECONDS]: waits for an utterance after the first N that matches.
said_after() {
  for _ in $(seq $((${3:-10} * 10))); do
    spoken | tail -n +$(($1 + 1)) | grep -q -- "$2" && return 0
    sleep 0.1
  done
  return 1
}
said_after 0 "^Screen reader on\.$" 30 || fail "Orca did not start"
xdotool windowactivate --sync "$wid" 2>/dev/null
sleep 2
# press KEY REGEX WHAT: the key, and Orca says what matches. Control is held down around the key
# for a while, as a hand holds it: Orca takes a move for a move by words only while it is down.
press() {
  local n
  n=$(spoken | wc -l)
  case $1 in
    ctrl+*) xdotool keydown Control_L; sleep 0.3; xdotool key "${1#ctrl+}"; sleep 0.5; xdotool keyup Control_L ;;
    *) xdotool key "$1" ;;
  esac
  said_after "$n" "$2" || fail "after $1 Orca did not say $3 (it said: $(spoken | tail -n +$((n + 1)) | tr '\n' '|'))"
}
# tab_says NAME VALUE: Tab until the field NAME has the focus; Orca names it and reads its value
# whole, selected as Tab leaves it.
tab_says() {
  local n value
  for _ in $(seq 15); do
    n=$(spoken | wc -l)
    xdotool key Tab
    said_after "$n" "\(push button\|text\|tree\)\.$" 5
    sleep 0.5
    [ "$(reader focus)" = "text: $1" ] || continue
    said_after "$n" "^$1 text\.$" 5 || fail "Orca never named the field '$1'"
    for _ in $(seq 50); do
      value=$(spoken | tail -n +$((n + 1)) | grep -x -A1 "$1 text\." | sed -n 2p)
      [ -n "$value" ] && break
      sleep 0.1
    done
    [ "$value" = "$2 selected." ] || fail "Orca read the field '$1' as '$value', not '$2 selected.'"
    return 0
  done
  fail "Tab never brought the focus to the field '$1'"
}
tab_says "Output format" MP3
# The word at the end of the text, as Orca asks for it when the caret moves by words.
xdotool key End; sleep 1
press ctrl+Left "^MP3$" "the word MP3"
press ctrl+Right "^MP3$" "the word MP3"
answers || fail "the window no longer answers after the words of the format box"
tab_says "Floating waveform, left edge" 0
tab_says "Floating waveform, width" 300
press ctrl+Left "^300$" "the word 300"
press ctrl+Right "^300$" "the word 300"
answers || fail "the window no longer answers after the words of a field"
# Qt's own save dialog: its name field read whole.
n=$(spoken | wc -l)
xdotool key ctrl+r
said_after "$n" "^File name: text\.$" || fail "Orca did not name the save dialog's field (it said: $(spoken | tail -n +$((n + 1)) | tr '\n' '|'))"
sleep 1
name=$(spoken | tail -n +$((n + 1)) | grep -x -A1 "File name: text\." | sed -n 2p)
echo "$name" | grep -qx "Recording .*\.mp3 selected\." || fail "Orca read the save dialog's field as '$name'"
xdotool key Escape; sleep 1; xdotool key Return
kill $orca $speechd 2>/dev/null
wait $orca 2>/dev/null
stop_app
kill $wm $bus 2>/dev/null
SESSION
rm -f "$out"/reader-*
SUPPORT=$(cd "$(dirname "$0")/../support" && pwd) READER=$(cd "$(dirname "$0")" && pwd)/screen-reader.py \
  LAUNCHER=$(cd "$(dirname "$0")" && pwd)/orca-under-test.py SKINREC=$skinrec SKINS=$skins OUT=$out WORK=$work \
  bash "$(dirname "$0")/../support/with-xvfb.sh" 900x700x24 dbus-run-session -- bash "$work/session.sh" \
  || { echo "FAIL: the session ended with $?"; exit 1; }
echo "PASS: every text answered each boundary at each offset, and Orca read the fields whole"
