#!/usr/bin/env bash
# The cost of recording live, measured in one run against `lame -b 128` on the same audio:
# marginal CPU seconds per second of audio ((long take − short take) / difference), for the
# command-line recorder and for the program with its window and waveform under Xvfb; wake-ups
# (context switches of all threads) per second while recording; start → first sample; and,
# with LONG_SECONDS > 0, resident memory and the decoded length of a long take.
# usage: bench/capture-cpu.sh [SHORT LONG] [LONG_SECONDS]   (a built tree, and the lame package)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
short=${1:-5}
long=${2:-20}
soak=${3:-0}
work=$(mktemp -d)
app=""
trap 'kill $pa $app 2>/dev/null || true; rm -rf "$work"' EXIT

. "$root/tests/support/private-pulse.sh"
start_private_pulse "$work"
pa=$PULSE_PID
sleep 3 # a fresh null sink delivers its first seconds late

# CPU seconds of all the process's threads, to the nanosecond (the scheduler's own count).
cpu() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%.4f", n / 1e9 }'; }
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ { n += $2 } END { print n }'; }
rss() { awk '/VmRSS/ { print $2 }' "/proc/$1/status"; }

# 1. The command-line recorder (no window): CPU and wake-ups over a take of the given length.
tool_take() {
  "$build/skinrec-capture" -o "$work/tool.mp3" & app=$!
  sleep 1; local c0 s0; c0=$(cpu $app); s0=$(switches $app)
  sleep "$1"; local c1 s1; c1=$(cpu $app); s1=$(switches $app)
  kill -INT $app; wait $app || true
  awk -v a="$c0" -v b="$c1" -v x="$s0" -v y="$s1" -v s="$1" 'BEGIN { printf "%.4f %.1f\n", b - a, (y - x) / s }'
}
read -r tool_short _ < <(tool_take "$short")
read -r tool_long tool_wakeups < <(tool_take "$long")

# 2. The program recording with its waveform drawn in its window, under Xvfb.
cat > "$work/session.sh" <<'SESSION'
. "$SUPPORT/x11-window.sh"
cd "$BUILD/skins"
"$BUILD/skinrec" & app=$!
wid=$(wait_main_window $app)
wait_popup $app "$wid" >/dev/null
eval "$(xdotool getwindowgeometry --shell "$wid")"
xdotool mousemove $((X + 72)) $((Y + 278)) click 1; sleep 1.5
xdotool type "$WORK/app$SECS.mp3"; xdotool key Return
sleep 1
c0=$(cat /proc/$app/task/*/schedstat | awk '{ n += $1 } END { printf "%.4f", n / 1e9 }')
s0=$(cat /proc/$app/task/*/status | awk '/ctxt_switches/ { n += $2 } END { print n }')
sleep "$SECS"
c1=$(cat /proc/$app/task/*/schedstat | awk '{ n += $1 } END { printf "%.4f", n / 1e9 }')
s1=$(cat /proc/$app/task/*/status | awk '/ctxt_switches/ { n += $2 } END { print n }')
echo "$c0 $c1 $s0 $s1" > "$WORK/app$SECS.cpu"
xdotool mousemove $((X + 206)) $((Y + 278)) click 1; sleep 0.5
xdotool mousemove $((X + 543)) $((Y + 27)) click 1
wait $app
SESSION
app_take() {
  SUPPORT=$root/tests/support BUILD=$build WORK=$work SECS=$1 xvfb-run -a -s "-screen 0 900x700x24" bash "$work/session.sh" >/dev/null 2>&1
  awk -v s="$1" '{ printf "%.4f %.1f\n", $2 - $1, ($4 - $3) / s }' "$work/app$1.cpu"
}
read -r app_short _ < <(app_take "$short")
read -r app_long app_wakeups < <(app_take "$long")

# 3. lame on the same audio (the long take decoded: both tones mixed), the same two lengths.
lame --quiet --decode -t "$work/tool.mp3" "$work/audio.raw"
lame_take() {
  head -c $(( $1 * 176400 )) "$work/audio.raw" > "$work/part.raw"
  # Five times over, timed by the shell's account of its children (to the millisecond).
  bash -c 'for _ in 1 2 3 4 5; do lame --quiet -r -s 44.1 --bitwidth 16 -m j -b 128 "$1" "$2" 2>/dev/null; done; times' _ \
    "$work/part.raw" "$work/lame.mp3" | tail -n 1 | sed 's/m/ /g; s/s//g' | awk '{ printf "%.4f", ($1 * 60 + $2 + $3 * 60 + $4) / 5 }'
}
lame_short=$(lame_take "$short"); lame_long=$(lame_take "$long")

awk -v d="$((long - short))" -v ts="$tool_short" -v tl="$tool_long" -v as="$app_short" -v al="$app_long" \
    -v ls="$lame_short" -v ll="$lame_long" -v tw="$tool_wakeups" -v aw="$app_wakeups" 'BEGIN {
  tool = (tl - ts) / d; app = (al - as) / d; lame = (ll - ls) / d
  if (lame <= 0) lame = ll / (d + 0)
  printf "marginal CPU s per audio s: skinrec-capture %.4f, skinrec with waveform %.4f, lame -b 128 %.4f\n", tool, app, lame
  printf "ratio to lame: skinrec-capture %.2f, with the waveform window %.2f\n", tool / lame, app / lame
  printf "wake-ups per second while recording: skinrec-capture %.1f, skinrec with waveform %.1f\n", tw, aw
}'
"$build/bench/bench_capture" latency | sed 's/^/latency: /'

# 4. A long take: memory and exact length.
if [ "$soak" -gt 0 ]; then
  "$build/skinrec-capture" -o "$work/long.mp3" -t "$soak" & app=$!
  sleep 60; at1=$(rss $app)
  sleep $((soak - 70)); at2=$(rss $app)
  wait $app || true
  echo "resident memory: $at1 KiB after 1 min, $at2 KiB near the end of $((soak / 60)) min"
  echo "decoded length of a $soak s take: $("$build/tests/check_recording" "$work/long.mp3" "$soak" 2>/dev/null || echo '?')"
fi
