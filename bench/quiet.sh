#!/usr/bin/env bash
# What recording costs the sound server, beside our own CPU: on a private PulseAudio whose
# sinks play tones, per second of audio, for `skinrec-capture` mixing and not, and for
# `parecord --latency-msec=250 | lame -b 128` beside them: our CPU (ms/s), the server's CPU above
# a stretch with the feeds alone (ms/s), and our wake-ups (voluntary context switches of all
# threads, per second). ROUNDS rounds (default 3), interleaved; min / median / max of each.
# usage: [ROUNDS=n] [SECONDS=s] bench/quiet.sh   (a built tree, and the lame package)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
rounds=${ROUNDS:-3}
secs=${SECONDS_PER_TAKE:-10}
work=$(mktemp -d)
app=""
trap 'kill $pa $app 2>/dev/null || true; rm -rf "$work"' EXIT
. "$root/tests/support/private-pulse.sh"
start_private_pulse "$work"
pa=$PULSE_PID
sleep 3

# CPU ms of a process, all its threads, from the scheduler's own count (nanoseconds).
cpu_ms() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%.3f", n / 1e6 }'; }
server_ms() { cpu_ms "$pa"; }
wakeups() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n }'; }

idle_rate() {
  local s0 s1; s0=$(server_ms); sleep "$secs"; s1=$(server_ms)
  awk -v a="$s0" -v b="$s1" -v s="$secs" 'BEGIN { printf "%.3f", (b - a) / s }'
}

# take NAME COMMAND...: runs the recorder, measures secs of it after a second, prints
# "NAME ours server wakeups" (server: ms/s above the idle rate in $idle).
take() {
  local name=$1; shift
  "$@" & app=$!
  sleep 1
  # A pipeline (parecord | lame) is measured as its processes together.
  local pids=$app
  [ "$name" = parecord ] && pids=$(pgrep -P $app | tr '\n' ' ')
  local c0=0 w0=0 c1=0 w1=0 s0 s1 p
  for p in $pids; do c0=$(awk -v a="$c0" -v b="$(cpu_ms $p)" 'BEGIN { print a + b }'); w0=$((w0 + $(wakeups $p))); done
  s0=$(server_ms)
  sleep "$secs"
  s1=$(server_ms)
  for p in $pids; do c1=$(awk -v a="$c1" -v b="$(cpu_ms $p)" 'BEGIN { print a + b }'); w1=$((w1 + $(wakeups $p))); done
  for p in $pids; do kill -INT $p 2>/dev/null || true; done; wait $app 2>/dev/null || true
  awk -v n="$name" -v c0="$c0" -v c1="$c1" -v s0="$s0" -v s1="$s1" -v w0="$w0" -v w1="$w1" -v s="$secs" -v idle="$idle" \
    'BEGIN { printf "%s %.2f %.2f %.1f\n", n, (c1 - c0) / s, (s1 - s0) / s - idle, (w1 - w0) / s }'
}

: > "$work/results"
for r in $(seq "$rounds"); do
  idle=$(idle_rate)
  echo "idle $idle 0 0" >> "$work/results"
  take mixing "$build/skinrec-capture" -o "$work/mix.mp3" >> "$work/results"
  take input "$build/skinrec-capture" --no-mix -o "$work/in.mp3" >> "$work/results"
  take parecord bash -c "parecord --latency-msec=250 --raw --format=s16le --rate=44100 --channels=2 | lame -r -s 44.1 -b 128 - '$work/pa.mp3' 2>/dev/null" >> "$work/results"
done
echo "per second of audio: our CPU ms, server CPU ms above idle, our wake-ups (min / median / max of $rounds rounds)"
for n in idle mixing input parecord; do
  awk -v n="$n" '$1 == n { c[++k] = $2; s[k] = $3; w[k] = $4 }
    function med(a, k,   i, j, t) { for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
      return sprintf("%.2f / %.2f / %.2f", a[1], a[int((k + 1) / 2)], a[k]) }
    END { printf "%-9s ours %s   server %s   wake-ups %s\n", n, med(c, k), med(s, k), med(w, k) }' "$work/results"
done
