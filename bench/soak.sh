#!/usr/bin/env bash
# A long mixed take with a microphone whose clock is its own, on a private PulseAudio. The
# microphone is a module-pipe-source fed by bench_soak_writer, paced by the monotonic clock at
# 44100 × (1 + PPM·10⁻⁶) frames a second in 10 ms pieces; the speakers a null sink played by
# `pacat --latency-msec=20`; the writer puts the same numbered marker into both at the same instant
# every 0.37 s. `skinrec-capture --split-channels -f wav` records the input left and the speakers
# right, and bench_soak_analysis reads the markers back: the speakers' copy less the input's (first
# minute, whole take, drift per hour by a least-squares line), markers missing in each channel,
# frames dropped or inserted, and the take's wall time against the sound it wrote. `parec` records
# both devices beside the take: what the rig itself delivered. Frames are counted against those
# copies, and the offset is given as is and less the devices' own steps: PulseAudio takes the
# speakers' sound about 160 ppm faster than the writer's clock gives it (the pipe to the player
# stays empty), so the player underruns by a block of 224 frames about every 31 s and the
# speakers' copy comes that much later from then on; the copies show each such step.
# usage: [BUILD=tree] bench/soak.sh [SECONDS [PPM...]]   (default one hour at +1000 and -1000 ppm)
#        (a built tree with its benches; the pulseaudio and ffmpeg packages)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/bench/take-pace.sh"
build=${BUILD:-$root/build}
secs=${1:-3600}
[ $# -gt 0 ] && shift
ppms=${*:-+1000 -1000}
work=$(mktemp -d)
server="" writer="" refs=""
cleanup() {
  kill $refs $writer 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A server of its own: nothing plays into it but the writer.
start_server() {
  rm -rf "$work/pa"; mkdir -p -m 700 "$work/pa"
  echo "load-module module-native-protocol-unix socket=$work/pa/native auth-anonymous=1" >"$work/pa/server.pa"
  HOME=$work/pa XDG_RUNTIME_DIR=$work/pa pulseaudio -n -F "$work/pa/server.pa" --daemonize=no --exit-idle-time=-1 \
    --disallow-exit --use-pid-file=no >"$work/pa/pulseaudio.log" 2>&1 &
  server=$!
  export PULSE_SERVER=unix:$work/pa/native XDG_RUNTIME_DIR=$work/pa XDG_STATE_HOME=$work/state
  for _ in $(seq 100); do [ -S "$work/pa/native" ] && pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl load-module module-pipe-source source_name=pipemic file="$work/pa/mic.fifo" format=s16le rate=44100 channels=2 \
    source_properties=device.description=PipeMicrophone >/dev/null
  pactl load-module module-null-sink sink_name=clicks rate=44100 sink_properties=device.description=Clicks >/dev/null
}
stop_server() { kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; server=""; }

rss() { awk '/^VmRSS/ { print $2 }' /proc/"$1"/status 2>/dev/null || echo "?"; }

for ppm in $ppms; do
  start_server
  # The copies parec makes, started first: the microphone's source runs (and reads its FIFO)
  # from before the writer's first piece, so the writer never waits on it.
  parecord -d pipemic --channels=1 --rate=44100 --format=s16le --file-format=wav "$work/ref-input.wav" & refs=$!
  parecord -d clicks.monitor --channels=1 --rate=44100 --format=s16le --file-format=wav "$work/ref-speakers.wav" & refs="$refs $!"
  sleep 1
  "$build/bench/bench_soak_writer" "$ppm" $((secs + 60)) "$work/pa/mic.fifo" 2>"$work/writer.log" |
    pacat --latency-msec=20 -d clicks --raw --format=s16le --rate=44100 --channels=2 & writer=$!
  # A fresh null sink delivers its first second or two in one late burst: past that first.
  sleep 5
  start=$(date +%s.%N)
  "$build/skinrec-capture" -d pipemic -s clicks --split-channels -f wav -o "$work/take.wav" -t "$secs" 2>"$work/take.log" & app=$!
  # While it runs: its memory after a minute and at the end, and the take's growth from 5 s in,
  # so that start-up counts for nothing.
  watch_growth $app "$work/take.wav" 5 >"$work/growth" & watcher=$!
  early="?" late="?"
  for i in $(seq $((secs + 120))); do
    kill -0 $app 2>/dev/null || break
    r=$(rss $app); [ "$r" != "?" ] && late=$r
    [ "$i" = 60 ] && early=$late
    sleep 1
  done
  status=0; wait $app || status=$?
  end=$(date +%s.%N)
  wait $watcher || true
  sleep 1
  kill $refs 2>/dev/null || true; wait $refs 2>/dev/null || true; refs=""
  kill $writer 2>/dev/null || true; wait $writer 2>/dev/null || true; writer=""
  written=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$work/take.wav")
  echo "== microphone $ppm ppm, skinrec-capture -t $secs (exit $status)"
  read -r gw gt pace < <(growth_pace 176400 <"$work/growth")
  awk -v s="$start" -v e="$end" -v w="$written" -v gw="$gw" -v gt="$gt" -v p="$pace" -v mark="$(fell_behind "$pace")" 'BEGIN {
    printf "pace      %s s written in %s s of wall time from 5 s in: %s of real time%s; the whole run %.2f s for %.2f s written\n", gw, gt, p, mark, e - s, w }'
  echo "memory    resident $early KiB after a minute, $late KiB at the end"
  "$build/bench/bench_soak_analysis" "$ppm" "$work/take.wav" 0 "$work/take.wav" 1 "$work/ref-input.wav" 0 "$work/ref-speakers.wav" 0
  echo "-- parec's copy of each device, against the writer's pace (the copies' offset is when each began, not an error)"
  "$build/bench/bench_soak_analysis" "$ppm" "$work/ref-input.wav" 0 "$work/ref-speakers.wav" 0 | grep -v -e '^offset' -e '^  as is' | sed 's/^/   /'
  sed 's/^/   /' "$work/writer.log"
  grep -v '^skinrec-capture: recording to' "$work/take.log" | sed 's/^/   /' || true
  stop_server
done
