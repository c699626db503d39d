#!/usr/bin/env bash
# SIGINT, SIGTERM and SIGHUP end the real program in every state it can be in: idle, recording,
# with any of its dialogs, boxes or menus open, while its popup slides, while start-up asks about
# a damaged skin, and with a command from outside waiting at the moment the signal comes. Each
# (state, signal) pair starts the program afresh; a take is running in the states that can have
# one. The program must end (the milliseconds it took are printed), every take must be finished,
# and nothing may start after the signal: no take, whatever was asked before it.
# usage: signals-e2e.sh SKINREC SKINS_FOLDER DECODER [STATE...]
set -u
skinrec=$1 skins=$2 decoder=$3
shift 3
work=$(mktemp -d)
trap 'kill $pa 2>/dev/null; [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill $DBUS_SESSION_BUS_PID; rm -rf "$work"' EXIT

. "$(dirname "$0")/../support/private-pulse.sh"
start_private_pulse "$work"
pa=$PULSE_PID
. "$(dirname "$0")/../support/private-home.sh"
use_private_home "$work"

# The shipped skins, but with a damaged Red package; and a folder whose start-up skin is damaged.
mkdir -p "$work/skins" "$work/damaged-start"
cp "$skins"/* "$work/skins/"
head -c 3000 "$skins/Red.zip" > "$work/skins/Red.zip"
cp "$skins"/* "$work/damaged-start/"
head -c 3000 "$skins/Blue.skn" > "$work/damaged-start/Blue.skn"

eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 | { read -r a; read -r p; echo "export DBUS_SESSION_BUS_ADDRESS='$a' DBUS_SESSION_BUS_PID=$p"; })"

cat > "$work/session.sh" <<'SESSION'
set -u
export SKINREC_SESSION_BUS=$DBUS_SESSION_BUS_ADDRESS
. "$SUPPORT/x11-window.sh"
app=""
trap 'kill -9 $app 2>/dev/null' EXIT
takes() { ls "$MUSIC"/*.mp3 2>/dev/null | wc -l; }
# The program's windows on screen now that stand over another of its windows, other than its
# popup: its dialogs, boxes and menus.
others() {
  local w n=0
  for w in $(xdotool search --all --onlyvisible --pid "$app" --name '' 2>/dev/null); do
    [ "$(xdotool getwindowname "$w")" = "skinrec notification" ] && continue
    xprop -id "$w" WM_TRANSIENT_FOR _NET_WM_WINDOW_TYPE | grep -q "window id" || continue
    xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP || n=$((n + 1))
  done
  echo $n
}
# more_others N: waits until the program shows more than N of them.
more_others() { for _ in $(seq 50); do [ "$(others)" -gt "$1" ] && return 0; sleep 0.1; done; return 1; }
# A take from outside, once sound has reached its file.
record() {
  "$SKINREC" --record 2>>"$LOG" || return 1
  local take
  for _ in $(seq 100); do
    take=$(ls -t "$MUSIC"/*.mp3 2>/dev/null | head -1)
    [ -n "$take" ] && [ "$(stat -c %s "$take")" -gt 6000 ] && return 0
    sleep 0.1
  done
  return 1
}
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click "${3:-1}"; }
# The skin menu of a right click on the window's background.
skin_menu() { click 300 200 3; more_others 0; }

# enter STATE: starts the program and brings it into STATE; "$app" is its process.
enter() {
  rm -rf "$XDG_CONFIG_HOME/skinrec"
  case $1 in
    start-up-question)
      # The damaged start-up skin asks before the window is built; the take asked for on the
      # command line waits for the start-up.
      (cd "$DAMAGED_START" && exec "$SKINREC" --record --for 3 2>>"$LOG") & app=$!
      wid=""
      more_others 0 || return 1
      sleep 0.5
      return 0 ;;
  esac
  (cd "$SKINS" && exec "$SKINREC" 2>>"$LOG") & app=$!
  wid=$(wait_main_window $app)
  [ -n "$wid" ] || return 1
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  sleep 0.5
  local n
  case $1 in
    idle|queued-call) return 0 ;;
  esac
  record || return 1
  n=$(others)
  case $1 in
    recording) ;;
    save-dialog) click 72 278; more_others "$n" ;;
    bitrate-dialog) click 264 324; more_others "$n" ;;
    settings-dialog) click 264 278; more_others "$n" ;;
    colour-dialog)
      click 264 278; more_others "$n" || return 1
      n=$(others)
      # "Background Color", the first of the colour buttons in the row above OK and Cancel.
      local w X Y WIDTH HEIGHT
      for w in $(xdotool search --all --onlyvisible --pid "$app" --name '' 2>/dev/null); do
        [ "$(xdotool getwindowname "$w")" = "Sound devices" ] && eval "$(xdotool getwindowgeometry --shell "$w")"
      done
      xdotool mousemove $((X + 80)) $((Y + HEIGHT - 63)) click 1; more_others "$n" ;;
    skin-menu) skin_menu ;;
    recorder-box)
      # Red is damaged: picked from the menu, it brings up the unpacker's own question.
      skin_menu || return 1
      xdotool key r; sleep 0.3; more_others 0 ;;
    popup-sliding)
      # A switch slides the new skin's popup in; the signal comes while it moves.
      skin_menu || return 1
      xdotool key b; sleep 0.3 ;;
    *) echo "no state $1"; return 1 ;;
  esac
}

# end STATE SIGNAL: sends the signal in that state and checks what follows.
end() {
  local state=$1 signal=$2 before t0 now gone="" status=0
  enter "$state" || { echo "FAIL: $state: the state was not reached"; kill -9 $app 2>/dev/null; return 1; }
  before=$(takes)
  local caller=""
  if [ "$state" = queued-call ]; then
    # A record call waits at the program while it is stopped; the signal comes before it runs.
    kill -STOP $app
    gdbus call --session --dest io.github.skinrec.skinrec --object-path /io/github/skinrec/skinrec \
      --method io.github.skinrec.skinrec.Record >/dev/null 2>&1 & caller=$!
    sleep 0.3
    kill -"$signal" $app
    t0=$(date +%s%N)
    kill -CONT $app
  else
    kill -"$signal" $app
    t0=$(date +%s%N)
  fi
  for _ in $(seq 500); do kill -0 $app 2>/dev/null || { gone=$(date +%s%N); break; }; sleep 0.02; done
  if [ -z "$gone" ]; then
    echo "FAIL: $state $signal: still running 10 s after the signal"; kill -9 $app; status=1
  else
    wait $app 2>/dev/null
    local ms=$(((gone - t0) / 1000000))
    echo "$state $signal: ended after $ms ms"
    [ "$ms" -le 5000 ] || { echo "FAIL: $state $signal: $ms ms to end"; status=1; }
  fi
  [ -z "$caller" ] || ! wait $caller || { echo "FAIL: $state $signal: the waiting record call was carried out"; status=1; }
  sleep 0.5
  [ "$(takes)" -eq "$before" ] || { echo "FAIL: $state $signal: a take started after the signal"; status=1; }
  for f in "$MUSIC"/*.mp3; do
    [ -e "$f" ] || continue
    "$DECODER" "$f" 0.2 >/dev/null || { echo "FAIL: $state $signal: $(basename "$f") is not finished"; status=1; }
  done
  rm -f "$MUSIC"/*.mp3
  return $status
}

status=0
for state in $STATES; do
  for signal in INT TERM HUP; do
    end "$state" "$signal" || status=1
  done
done
exit $status
SESSION

states=${*:-idle recording save-dialog recorder-box bitrate-dialog settings-dialog colour-dialog skin-menu popup-sliding start-up-question queued-call}
SUPPORT=$(cd "$(dirname "$0")/../support" && pwd) SKINREC=$skinrec SKINS=$work/skins DAMAGED_START=$work/damaged-start \
  MUSIC=$HOME/Takes DECODER=$decoder STATES=$states LOG=$work/program.log \
  bash "$(dirname "$0")/../support/with-xvfb.sh" 900x700x24 bash "$work/session.sh" || { echo "FAIL: the session ended with $?"; exit 1; }
echo "PASS: SIGINT, SIGTERM and SIGHUP ended the program in every state, its takes finished, nothing started after them"
