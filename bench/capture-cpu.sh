#!/usr/bin/env bash
# CPU per second of audio while recording 128 kbit/s stereo with mixing, against `lame -b 128`
# encoding the same length of audio, measured in one run; resident memory over a long recording.
# usage: bench/capture-cpu.sh [SECONDS] [LONG_SECONDS]   (needs a built tree and the lame package)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
secs=${1:-30}
long=${2:-600}
tick=$(getconf CLK_TCK)
work=$(mktemp -d)
trap 'kill $pa $app 2>/dev/null || true; rm -rf "$work"' EXIT
app=0

. "$root/tests/support/private-pulse.sh"
start_private_pulse "$work"
pa=$PULSE_PID

cpu() { awk -v t="$tick" '{ printf "%.3f", ($14 + $15) / t }' "/proc/$1/stat"; }
rss() { awk '/VmRSS/ { print $2 }' "/proc/$1/status"; }

# 1. The command-line recorder (no window).
"$build/skinrec-capture" -o "$work/tool.mp3" & app=$!
sleep "$secs"
tool_cpu=$(cpu $app)
kill -INT $app; wait $app || true

# 2. The program with its waveform drawn in its window, under Xvfb.
cat > "$work/session.sh" <<'SESSION'
cd "$BUILD/skins"
"$BUILD/skinrec" & app=$!
for _ in $(seq 100); do wid=$(xdotool search --name '^skinrec$' 2>/dev/null | head -1); [ -n "$wid" ] && break; sleep 0.1; done
sleep 1
eval "$(xdotool getwindowgeometry --shell "$wid")"
before=$(awk -v t="$TICK" '{ printf "%.3f", ($14 + $15) / t }' /proc/$app/stat)
xdotool mousemove $((X + 72)) $((Y + 278)) click 1; sleep 1.5
xdotool type "$WORK/app.mp3"; xdotool key Return
sleep "$SECS"
after=$(awk -v t="$TICK" '{ printf "%.3f", ($14 + $15) / t }' /proc/$app/stat)
echo "$before $after" > "$WORK/app.cpu"
xdotool mousemove $((X + 206)) $((Y + 278)) click 1; sleep 0.5
xdotool mousemove $((X + 543)) $((Y + 27)) click 1
wait $app
SESSION
BUILD=$build WORK=$work SECS=$secs TICK=$tick xvfb-run -a -s "-screen 0 900x700x24" bash "$work/session.sh" >/dev/null 2>&1
read -r app_before app_after < "$work/app.cpu"

# 3. lame on the same length of the same audio.
timeout "$secs" parec -d mic --format=s16le --rate=44100 --channels=2 --latency-msec=20 > "$work/audio.raw" || true
lame_cpu=$( { /usr/bin/env time -f "%U %S" lame --quiet -r -s 44.1 --bitwidth 16 -m j -b 128 "$work/audio.raw" "$work/lame.mp3"; } 2>&1 | tail -n 1 | awk '{ printf "%.3f", $1 + $2 }')
raw_secs=$(awk -v b="$(stat -c %s "$work/audio.raw")" 'BEGIN { printf "%.1f", b / 176400 }')

awk -v s="$secs" -v t="$tool_cpu" -v a0="$app_before" -v a1="$app_after" -v l="$lame_cpu" -v r="$raw_secs" 'BEGIN {
  app = a1 - a0; lame = l * s / r
  printf "skinrec-capture: %.3f CPU s over %d s of recording = %.4f CPU s per audio s\n", t, s, t / s
  printf "skinrec with waveform: %.3f CPU s over %d s = %.4f CPU s per audio s\n", app, s, app / s
  printf "lame -b 128: %.3f CPU s for %.1f s of audio = %.4f CPU s per audio s\n", l, r, lame / s
  printf "ratio, recorder / lame: %.2f; with the waveform window: %.2f\n", t / lame, app / lame
}'

# 4. Memory over a long recording.
if [ "$long" -gt 0 ]; then
  "$build/skinrec-capture" -o "$work/long.mp3" & app=$!
  sleep 60; at1=$(rss $app)
  sleep $((long - 60)); at2=$(rss $app)
  kill -INT $app; wait $app || true
  echo "resident memory: $at1 KiB after 1 min, $at2 KiB after $((long / 60)) min"
fi
