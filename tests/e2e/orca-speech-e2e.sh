#!/usr/bin/env bash
# The window as Orca speaks it, on two skins (the start skin, then Deluxe chosen from the skin
# menu by keys): the real program under Xvfb with a window manager, the session's AT-SPI bus,
# speech-dispatcher and Orca itself, driven by keys alone; what Orca spoke is read from its log.
# Each skin: the window is a frame named skinrec and says no skin label before what it is told;
# the first focus is Record; Pause and Stop read as grayed with no take; the skin menu's opening
# and closing are said; a take started from outside is said once, the state key says the state
# and the time in one announcement, and Orca's "speak status bar" finds the status with its time;
# Tab reads the takes list with its count and a row, and never stops on a box that does nothing;
# the format box reads the format after the switch; the bitrate dialog reads its value and its
# changes.
# usage: orca-speech-e2e.sh SKINREC SKINS_FOLDER OUTPUT_FOLDER
set -u
skinrec=$1 skins=$2 out=$3
work=$(mktemp -d)
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_MUSIC_DIR=$work/music
mkdir -p "$out" "$HOME" "$work/speechd" "$XDG_MUSIC_DIR"
mkdir -m 700 "$XDG_RUNTIME_DIR"
trap 'kill $pa 2>/dev/null; rm -rf "$work"' EXIT

. "$(dirname "$0")/../support/private-pulse.sh"
start_private_pulse "$work"
pa=$PULSE_PID

. "$(dirname "$0")/../support/screen-reader-session.sh"
speech_to_file "$work/speechd" "$work" "$out/orca-speech-dispatcher.txt"

cat > "$work/session.sh" <<'SESSION'
set -u
export SKINREC_SESSION_BUS=$DBUS_SESSION_BUS_ADDRESS
. "$SUPPORT/x11-window.sh"
orca="" speechd="" app=""
stop_app() {
  [ -n "$app" ] || return 0
  kill $app 2>/dev/null
  for _ in $(seq 20); do kill -0 $app 2>/dev/null || return 0; sleep 0.1; done
  kill -9 $app 2>/dev/null
}
fail() { echo "FAIL: $*"; kill $orca $speechd 2>/dev/null; stop_app; kill $wm $bus 2>/dev/null; exit 1; }
. "$SUPPORT/screen-reader-session.sh"
start_accessible_desktop
reader() { timeout 60 /usr/bin/python3 "$READER" "$@"; }
remote() {
  timeout 10 gdbus call --session --dest io.github.skinrec.skinrec --object-path /io/github/skinrec/skinrec \
    --method io.github.skinrec.skinrec.$1 >/dev/null
}

# Orca first, as a user has it running, then the recorder.
speech-dispatcher -s -t 0 -C "$WORK/speechd" >/dev/null 2>&1 & speechd=$!
log=$OUT/orca.log
/usr/bin/python3 "$LAUNCHER" --debug-file="$log" >/dev/null 2>&1 & orca=$!
spoken() { sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' \{0,1\}{.*$/\1/p" "$log" 2>/dev/null; }
count() { spoken | wc -l; }
since() { spoken | tail -n +$(($1 + 1)); }
# said_after N REGEX [SECONDS]: waits for an utterance after the first N that matches.
said_after() {
  for _ in $(seq $((${3:-10} * 10))); do
    since "$1" | grep -q -- "$2" && return 0
    sleep 0.1
  done
  return 1
}
heard() { since "$1" | tr '\n' '|'; }
for _ in $(seq 300); do spoken | grep -q "^Screen reader on\.$" && break; sleep 0.1; done
spoken | grep -q "^Screen reader on\.$" || fail "Orca did not start"

cd "$SKINS"
n=$(count)
"$SKINREC" & app=$!
wid=$(wait_main_window $app)
[ -n "$wid" ] || fail "no window"
xdotool windowactivate --sync "$wid" 2>/dev/null
said_after "$n" "^Record push button" 20 || fail "the first focus was not read as Record (Orca said: $(heard $n))"
sleep 2
since "$n" | grep -q "^skinrec frame\.\{0,1\}$" || fail "the window was not read as the frame skinrec (Orca said: $(heard $n))"
since "$n" | grep -qi "dialog\|right-click" && fail "the window was read as a dialog, or with a skin label (Orca said: $(heard $n))"

# check_skin SKIN TAKES: the checks every skin passes, the focus on Record to begin with.
check_skin() {
  local n
  [ "$(reader focus)" = "push button: Record" ] || fail "$1: the focus is not on Record but on '$(reader focus)'"
  n=$(count); xdotool key Tab
  said_after "$n" "^Pause push button grayed" || fail "$1: Pause with no take was not read as grayed (Orca said: $(heard $n))"
  n=$(count); xdotool key shift+Tab
  said_after "$n" "^Record push button" || fail "$1: Shift+Tab did not read Record (Orca said: $(heard $n))"
  since "$n" | grep -q "grayed" && fail "$1: Record was read as grayed"

  n=$(count); xdotool key Menu
  said_after "$n" "^\(notification \)\{0,1\}Skin menu\.\{0,1\}$" || fail "$1: the skin menu's opening was not said (Orca said: $(heard $n))"
  n=$(count); xdotool key Escape
  said_after "$n" "^\(notification \)\{0,1\}Skin menu closed\.\{0,1\}$" || fail "$1: the skin menu's closing was not said (Orca said: $(heard $n))"
  sleep 1

  # A take from outside: said once, as soon as it starts, not behind the window's labels.
  n=$(count); remote Record || fail "$1: the recorder did not take Record"
  said_after "$n" "^\(notification \)\{0,1\}Recording" || fail "$1: the take's start was not said (Orca said: $(heard $n))"
  sleep 2.5
  n=$(count); xdotool key ctrl+i
  said_after "$n" "^\(notification \)\{0,1\}Recording, 0:0[0-9]" || fail "$1: the state key did not say the state and time (Orca said: $(heard $n))"
  # Orca's "speak status bar": Insert and KP_Enter twice in its desktop layout (once is the title).
  n=$(count); xdotool keydown Insert; sleep 0.2; xdotool key --delay 100 KP_Enter KP_Enter; sleep 0.2; xdotool keyup Insert
  said_after "$n" "Recording, 0:[0-9][0-9]" || fail "$1: speak status bar did not find the status (Orca said: $(heard $n))"
  n=$(count); xdotool key Tab
  said_after "$n" "^Pause push button" || fail "$1: Tab did not read Pause in a take (Orca said: $(heard $n))"
  sleep 1; since "$n" | grep -q "grayed" && fail "$1: Pause was read as grayed while a take runs"
  n=$(count); xdotool key ctrl+period
  said_after "$n" "^\(notification \)\{0,1\}Stopped" || fail "$1: the take's end was not said (Orca said: $(heard $n))"
  [ "$(since "$n" | grep -c "^\(notification \)\{0,1\}Stopped")" = 1 ] || fail "$1: the take's end was said more than once (Orca said: $(heard $n))"

  # Tab through the window to the takes list: its count and its row are read; no stop is silent.
  local seen="" i name
  for i in $(seq 20); do
    n=$(count); xdotool key Tab; sleep 0.8
    name=$(reader focus)
    seen="$seen|$name"
    case $name in
      *Quality*) fail "$1: Tab stopped on a box that does nothing ($name)" ;;
      "tree: Takes"*|"tree item: "*|"table cell: "*)
        said_after "$n" "^Takes, $2 tree" 5 || fail "$1: the takes list did not say its count (Orca said: $(heard $n))"
        said_after "$n" "Recording .*\.mp3" 5 || fail "$1: the takes list did not read its row (Orca said: $(heard $n))"
        return 0 ;;
    esac
  done
  fail "$1: Tab never reached the takes list ($seen)"
}

check_skin "the start skin" "1 take"

# The bitrate dialog: its value is read on opening, and each change the arrows make.
for _ in $(seq 20); do
  [ "$(reader focus)" = "push button: Bitrate" ] && break
  xdotool key Tab; sleep 0.5
done
n=$(count); xdotool key space
said_after "$n" "^[0-9]* kbit/s" || fail "the bitrate dialog did not read its value (Orca said: $(heard $n))"
first=$(since "$n" | grep -o "^[0-9]* kbit/s" | head -1)
n=$(count); xdotool key Down
said_after "$n" "^\(notification \)\{0,1\}[0-9]* kbit/s" || fail "the arrow changed the bitrate silently (Orca said: $(heard $n))"
[ "$(since "$n" | grep -o "[0-9]* kbit/s" | head -1)" != "$first" ] || fail "the new bitrate was read as the old one ($first)"
xdotool key Escape; sleep 1
xdotool windowactivate --sync "$wid" 2>/dev/null

# Deluxe from the skin menu, by keys: its mnemonic.
xdotool key Menu; sleep 1
n=$(count); xdotool key d; sleep 2
said_after "$n" "^\(notification \)\{0,1\}Skin menu closed\.\{0,1\}$" || fail "the skin menu's closing on a choice was not said (Orca said: $(heard $n))"
xdotool windowactivate --sync "$wid" 2>/dev/null
# The format box after the switch shows the format, not an empty text.
n=$(count)
for _ in $(seq 20); do
  [ "$(reader focus)" = "text: Output format" ] && break
  xdotool key Tab; sleep 0.5
done
said_after "$n" "^MP3" 5 || fail "the format box after the switch was not read as MP3 (Orca said: $(heard $n))"
for _ in $(seq 20); do
  [ "$(reader focus)" = "push button: Record" ] && break
  xdotool key Tab; sleep 0.5
done
check_skin "Deluxe" "2 takes"

kill $orca $speechd 2>/dev/null
wait $orca 2>/dev/null
stop_app
kill $wm $bus 2>/dev/null
SESSION
rm -f "$out"/orca.log "$out"/orca-speech-dispatcher.txt
SUPPORT=$(cd "$(dirname "$0")/../support" && pwd) READER=$(cd "$(dirname "$0")" && pwd)/screen-reader.py \
  LAUNCHER=$(cd "$(dirname "$0")" && pwd)/orca-under-test.py SKINREC=$skinrec SKINS=$skins OUT=$out WORK=$work \
  bash "$(dirname "$0")/../support/with-xvfb.sh" 900x700x24 dbus-run-session -- bash "$work/session.sh" \
  || { echo "FAIL: the session ended with $?"; exit 1; }
echo "PASS: Orca read the window as a frame on two skins, said each change once, and found the state on asking"
