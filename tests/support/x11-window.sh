# Sourced by the end-to-end scripts that run the program under Xvfb.
# Each program under test is the only recorder of its own session: never one found on a desktop's
# bus, which would take its place. A script that tests the bus names its own in SKINREC_SESSION_BUS.
export DBUS_SESSION_BUS_ADDRESS=${SKINREC_SESSION_BUS:-unix:path=/nonexistent/skinrec-test-no-bus}
# Takes are journalled, and choices remembered, in the script's scratch folder, never in the user's.
if [ -n "${work:-}" ]; then export XDG_STATE_HOME=$work/state XDG_CONFIG_HOME=${XDG_CONFIG_HOME:-$work/config}; fi
# The program's page view runs without a GPU there.
export QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --disable-background-networking --disable-component-update --no-first-run"

# wait_main_window PID: prints the id of the recorder window of that process once it is up (the
# largest window titled "skinrec"), or nothing after ten seconds.
wait_main_window() {
  local pid=$1 w best="" bestw=0
  for _ in $(seq 100); do
    for w in $(xdotool search --all --pid "$pid" --name '^skinrec$' 2>/dev/null); do
      local WIDTH=0
      eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)"
      if [ "$WIDTH" -gt 100 ] && [ "$WIDTH" -gt "$bestw" ]; then best=$w bestw=$WIDTH; fi
    done
    [ -n "$best" ] && { echo "$best"; return; }
    sleep 0.1
  done
}

# wait_popup PID MAIN: once the notification popup has stood still for a second (fully in: the
# slide's steps can stall while the page view starts on a busy machine), prints "X Y WIDTH HEIGHT
# T" with T the time in ms since the epoch at which it first stood there; nothing after twenty
# seconds.
wait_popup() {
  local pid=$1 main=$2 w last="" since=0 now
  for _ in $(seq 200); do
    local X=0 Y=0 WIDTH=0 HEIGHT=0
    for w in $(xdotool search --all --pid "$pid" --name '^skinrec notification$' 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)"
      [ "$WIDTH" -gt 50 ] && [ "$HEIGHT" -gt 50 ] && break
    done
    now=$(($(date +%s%N) / 1000000))
    if [ "$WIDTH" -gt 50 ] && [ "$HEIGHT" -gt 50 ]; then
      if [ "$X $Y $WIDTH $HEIGHT" != "$last" ]; then last="$X $Y $WIDTH $HEIGHT" since=$now
      elif [ $((now - since)) -ge 1000 ]; then echo "$last $since"; return; fi
    else last=""
    fi
    sleep 0.1
  done
}

# start_with_popup PROGRAM: on a 900 × 700 screen with no taskbar, starts the program (its process
# in $app, its window in $wid) and waits for the popup to stand fully in at the bottom-right
# ($shown: since when); says what went wrong and returns 1 otherwise.
start_with_popup() {
  "$1" & app=$!
  wid=$(wait_main_window $app)
  [ -n "$wid" ] || { echo "no window"; return 1; }
  local px py pw ph
  read -r px py pw ph shown < <(wait_popup $app "$wid") || { echo "no popup"; return 1; }
  [ "$px,$py,$pw,$ph" = "640,550,260,150" ] || { echo "the popup is at $px,$py ${pw}x$ph, not the bottom-right"; return 1; }
}

# shoot_program PROGRAM SHOT: starts the program, waits for its window and its popup, saves the screen to
# SHOT, the window's geometry (xdotool's shell form) to SHOT.geometry and the popup's
# "X Y WIDTH HEIGHT" to SHOT.popup, then ends the program.
shoot_program() {
  local program=$1 shot=$2 app wid
  "$program" & app=$!
  wid=$(wait_main_window $app)
  [ -n "$wid" ] || { echo "no window"; kill $app; return 1; }
  wait_popup $app "$wid" > "$shot.popup"
  xdotool getwindowgeometry --shell "$wid" > "$shot.geometry"
  import -window root "$shot"
  kill $app
}

# record_into FILE: with the recorder window $wid on screen, starts a take into FILE through its
# record button and the save dialog; sets X and Y to the window's place for further clicks.
record_into() {
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  xdotool mousemove $((X + 72)) $((Y + 278)) click 1; sleep 1.5
  xdotool type --delay 15 "$1"; xdotool key Return
}
