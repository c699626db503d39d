#!/usr/bin/env bash
# The cost of recording live, measured in one run against `lame -b 128` on the same audio:
# marginal CPU seconds per second of audio ((long take − short take) / difference), for the
# command-line recorder and for the program with its window and waveform under Xvfb; wake-ups
# (context switches of all threads) per second while recording; start → first sample; and,
# with LONG_SECONDS > 0, resident memory and the decoded length of a long take. Last, what a
# wake-up that does nothing costs here: the floor under every live figure.
# The three are measured in turn, ROUNDS times over (default 3), and the medians compared: on a
# shared machine one round of lame alone varies by a third.
# usage: [ROUNDS=n] bench/capture-cpu.sh [SHORT LONG] [LONG_SECONDS]   (a built tree, and the lame package)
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
  rm -f "$work/tool.mp3" # an existing file is refused
  "$build/skinrec-capture" -o "$work/tool.mp3" & app=$!
  sleep 1; local c0 s0; c0=$(cpu $app); s0=$(switches $app)
  sleep "$1"; local c1 s1; c1=$(cpu $app); s1=$(switches $app)
  kill -INT $app; wait $app || true
  awk -v a="$c0" -v b="$c1" -v x="$s0" -v y="$s1" -v s="$1" 'BEGIN { printf "%.4f %.1f\n", b - a, (y - x) / s }'
}

# 2. The program recording with its waveform drawn in its window, under Xvfb. Besides the whole
# process, its threads by name: the main (GUI) thread, X11's event reader, the sound thread.
cat > "$work/session.sh" <<'SESSION'
. "$SUPPORT/x11-window.sh"
cd "$BUILD/skins"
"$BUILD/skinrec" & app=$!
wid=$(wait_main_window $app)
wait_popup $app "$wid" >/dev/null
record_into "$WORK/app$SECS.mp3"
sleep 1
threads() { for t in /proc/$app/task/*; do
  n=$(cat $t/comm); [ "${t##*/}" = "$app" ] && n=main
  echo "$n $(cut -d' ' -f1 $t/schedstat)"; done | awk '{ c[$1] += $2 } END { for (n in c) print n, c[n] }'; }
threads > "$WORK/t0"
sleep "$SECS"
threads > "$WORK/t1"
awk 'NR == FNR { a[$1] = $2; next } { printf "%s %.4f\n", $1, ($2 - a[$1]) / 1e9 }' "$WORK/t0" "$WORK/t1" > "$WORK/app$SECS.threads"
xdotool mousemove $((X + 206)) $((Y + 278)) click 1; sleep 0.5
xdotool mousemove $((X + 543)) $((Y + 27)) click 1
wait $app
SESSION
app_take() {
  SUPPORT=$root/tests/support BUILD=$build WORK=$work SECS=$1 bash "$root/tests/support/with-xvfb.sh" 900x700x24 bash "$work/session.sh" >/dev/null 2>&1
  cat "$work/app$1.threads"
}

# 3. lame on the same audio (a take decoded: both tones mixed), the same two lengths, five times
# over, timed by the shell's account of its children (to the millisecond).
lame_take() {
  head -c $(( $1 * 176400 )) "$work/audio.raw" > "$work/part.raw"
  bash -c 'for _ in 1 2 3 4 5; do lame --quiet -r -s 44.1 --bitwidth 16 -m j -b 128 "$1" "$2" 2>/dev/null; done; times' _ \
    "$work/part.raw" "$work/lame.mp3" | tail -n 1 | sed 's/m/ /g; s/s//g' | awk '{ printf "%.4f", ($1 * 60 + $2 + $3 * 60 + $4) / 5 }'
}

# The rounds: each figure is (long − short) / (LONG − SHORT), CPU seconds per second of audio.
rounds=${ROUNDS:-3}
d=$((long - short))
: > "$work/figures"
for round in $(seq "$rounds"); do
  read -r ts _ < <(tool_take "$short"); read -r tl tw < <(tool_take "$long")
  [ -f "$work/audio.raw" ] || lame --quiet --decode -t "$work/tool.mp3" "$work/audio.raw"
  app_take "$short" > "$work/as"; app_take "$long" > "$work/al"
  ls=$(lame_take "$short"); ll=$(lame_take "$long")
  # The app's total and its threads; wake-ups from the long take's switch count are not marginal.
  awk -v d=$d -v ts="$ts" -v tl="$tl" -v tw="$tw" -v ls="$ls" -v ll="$ll" -v r=$round '
    FNR == 1 { f++ }
    NF == 2 { v[f, $1] = $2; names[$1] = 1 }
    END {
      tool = (tl - ts) / d; lame = (ll - ls) / d
      app = 0; for (n in names) app += (v[2, n] - v[1, n]) / d
      main = (v[2, "main"] - v[1, "main"]) / d; x = (v[2, "QXcbEventQueue"] - v[1, "QXcbEventQueue"]) / d
      snd = (v[2, "skinrec-sound"] - v[1, "skinrec-sound"]) / d
      printf "round %d: lame %.4f  skinrec-capture %.4f (%.2f×)  window %.4f (%.2f×: main %.4f, X11 events %.4f, sound %.4f, rest %.4f)  capture wake-ups %.1f/s\n", \
        r, lame, tool, tool / lame, app, app / lame, main, x, snd, app - main - x - snd, tw
      print lame, tool, app, tw > "/dev/stderr"
    }' "$work/as" "$work/al" 2>> "$work/figures"
done
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
lame=$(cut -d' ' -f1 "$work/figures" | median); tool=$(cut -d' ' -f2 "$work/figures" | median)
app=$(cut -d' ' -f3 "$work/figures" | median); wake=$(cut -d' ' -f4 "$work/figures" | median)
awk -v l="$lame" -v t="$tool" -v a="$app" -v w="$wake" -v r="$rounds" 'BEGIN {
  printf "medians of %d rounds, CPU s per audio s: lame -b 128 %.4f, skinrec-capture %.4f, skinrec with waveform %.4f\n", r, l, t, a
  printf "ratio to lame: skinrec-capture %.2f, with the waveform window %.2f\n", t / l, a / l
  printf "wake-ups per second while recording: skinrec-capture %.1f\n", w
}'
"$build/bench/bench_capture" latency | sed 's/^/latency: /'
"$build/bench/bench_capture" wakeup | sed 's/^/the floor: /'

# 4. A long take: memory and exact length.
if [ "$soak" -gt 0 ]; then
  rm -f "$work/long.mp3"
  "$build/skinrec-capture" -o "$work/long.mp3" -t "$soak" & app=$!
  sleep 60; at1=$(rss $app)
  sleep $((soak - 70)); at2=$(rss $app)
  wait $app || true
  echo "resident memory: $at1 KiB after 1 min, $at2 KiB near the end of $((soak / 60)) min"
  echo "decoded length of a $soak s take: $("$build/tests/check_recording" "$work/long.mp3" "$soak" 2>/dev/null || echo '?')"
fi
