#!/usr/bin/env bash
# How well the speakers line up with the input in a take, on a private PulseAudio and a private
# PipeWire. The rig's microphone is made from the speakers' own monitor, so a click played into
# the speakers reaches both streams at the same instant; `skinrec-capture --split-channels` puts
# the microphone's copy left and the speakers' right, and each click's offset is the speakers'
# copy less the microphone's, in ms. ROUNDS takes (default 5) of SECONDS_PER_TAKE (default 20)
# per server; with LOAD=1 two busy loops run beside them. Prints per server: takes, clicks,
# unpaired clicks, and min / median / max of the offsets over all takes, then each take's median;
# and whether each take kept pace: the seconds of sound it wrote against the wall time (the slope
# of the file's growth from 2 s in, and its whole run), FELL BEHIND below 0.98, with the clicks
# each channel holds per second of sound written (one every 0.37 s: 2.70).
# usage: [BUILD=tree] [ROUNDS=n] [SECONDS_PER_TAKE=s] [LOAD=1] bench/align.sh
#        (a built tree; the ffmpeg, pulseaudio and pipewire packages, python3)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/bench/take-pace.sh"
build=${BUILD:-$root/build}
rounds=${ROUNDS:-5}
secs=${SECONDS_PER_TAKE:-20}
work=$(mktemp -d)
server=""
load=""
trap 'kill $load 2>/dev/null || true; [ -n "$server" ] && kill -- -$server 2>/dev/null; rm -rf "$work"' EXIT

ffmpeg -loglevel error -f lavfi -i "sine=f=440:d=5" -ac 1 -ar 44100 "$work/t440.wav"
ffmpeg -loglevel error -f lavfi -i "sine=f=1000:d=5" -ac 1 -ar 44100 "$work/t1000.wav"
# Clicks: 2 ms bursts every 0.37 s (no multiple of a fragment), both channels.
python3 - "$work/clicks.wav" $((secs * rounds + 30)) <<'EOF'
import struct, sys, wave
path, seconds = sys.argv[1], int(sys.argv[2])
rate = 44100
frames = bytearray(rate * seconds * 4)
t = 0.2
while t < seconds - 0.1:
    at = int(t * rate)
    for i in range(88):
        v = 24000 if i % 2 else -24000
        struct.pack_into('<hh', frames, (at + i) * 4, v, v)
    t += 0.37
with wave.open(path, 'wb') as w:
    w.setnchannels(2); w.setsampwidth(2); w.setframerate(rate); w.writeframes(bytes(frames))
EOF

# Offsets of one take, one per line; "unpaired N" and "clicks MIC SPEAKERS" last.
offsets() {
  ffmpeg -loglevel error -i "$1" -f s16le -ac 2 -ar 44100 - | python3 -c '
import array, sys
a = array.array("h", sys.stdin.buffer.read())
rate = 44100
def onsets(x):
    out, quiet = [], 0
    for i, v in enumerate(x):
        if i >= quiet and abs(v) > 9830:
            out.append(i / rate); quiet = i + rate // 10
    return out
mic, spk = onsets(a[0::2]), onsets(a[1::2])
paired = 0
for s in spk:
    near = min(mic, key=lambda m: abs(m - s)) if mic else None
    if near is not None and abs(near - s) < 0.185:
        print("%.3f" % ((s - near) * 1000)); paired += 1
print("unpaired", len(spk) - paired + max(0, len(mic) - paired))
print("clicks", len(mic), len(spk))'
}

for kind in pulseaudio pipewire; do
  mkdir -p -m 700 "$work/$kind"
  if [ "$kind" = pipewire ]; then
    setsid dbus-run-session -- bash "$root/tests/support/private-sound-server.sh" pipewire \
      "$work/$kind" "$work/t440.wav" "$work/t1000.wav" >/dev/null 2>&1 &
    socket=$work/$kind/pulse/native
  else
    setsid bash "$root/tests/support/private-sound-server.sh" pulseaudio \
      "$work/$kind" "$work/t440.wav" "$work/t1000.wav" >/dev/null 2>&1 &
    socket=$work/$kind/native
  fi
  server=$!
  for _ in $(seq 200); do [ -f "$work/$kind/ready" ] && break; sleep 0.1; done
  export PULSE_SERVER=unix:$socket XDG_RUNTIME_DIR=$work/$kind XDG_STATE_HOME=$work/state
  pactl load-module module-null-sink sink_name=clicks sink_properties=device.description=Clicks >/dev/null
  pactl load-module module-remap-source master=clicks.monitor source_name=loop \
    source_properties=device.description=Loop >/dev/null
  # PulseAudio hands a source made from a monitor its frames one sink block later than it
  # says: a short player latency keeps that block, and so the rig's own error, small.
  paplay --latency-msec=10 -d clicks "$work/clicks.wav" &
  player=$!
  sleep 1
  if [ "${LOAD:-}" = 1 ]; then
    (while :; do :; done) & load="$!"
    (while :; do :; done) & load="$load $!"
  fi
  : >"$work/all"
  : >"$work/paces"
  medians=""
  for r in $(seq "$rounds"); do
    rm -f "$work/$kind-take$r.wav" # an existing file is refused
    "$build/skinrec-capture" -d loop -s clicks --split-channels -o "$work/$kind-take$r.wav" -t "$secs" 2>/dev/null & app=$!
    watch_growth $app "$work/$kind-take$r.wav" 2 >"$work/growth"
    wait $app || true
    stop=$(date +%s.%N)
    offsets "$work/$kind-take$r.wav" >"$work/$kind-take$r"
    read -r _ _ pace < <(growth_pace 176400 <"$work/growth")
    read -r written wall < <(take_pace "$work/$kind-take$r.wav" "$stop")
    read -r _ mic spk < <(grep '^clicks' "$work/$kind-take$r")
    awk -v r="$r" -v w="$written" -v t="$wall" -v p="$pace" -v m="$mic" -v s="$spk" -v mark="$(fell_behind "$pace")" 'BEGIN {
      printf "           take %d: %.2f s written in %.2f s, pace %s%s; clicks a second of sound: microphone %.2f, speakers %.2f\n", r, w, t, p, mark, m / w, s / w }' >>"$work/paces"
    grep -v -e unpaired -e '^clicks' "$work/$kind-take$r" >>"$work/all"
    grep unpaired "$work/$kind-take$r" | awk '{ print $2 }' >>"$work/unpaired"
    medians="$medians $(grep -v -e unpaired -e '^clicks' "$work/$kind-take$r" | sort -g | awk '{ v[NR] = $1 } END { printf "%.1f", v[int((NR + 1) / 2)] }')"
  done
  kill $load 2>/dev/null || true; load=""
  kill "$player" 2>/dev/null || true
  sort -g "$work/all" | awk -v kind="$kind" -v takes="$rounds" -v unpaired="$(awk '{ n += $1 } END { print n + 0 }' "$work/unpaired")" \
    '{ v[NR] = $1 } END { printf "%-10s takes %d, clicks %d, unpaired %d, offset ms min %.1f median %.1f max %.1f\n", kind, takes, NR, unpaired, v[1], v[int((NR + 1) / 2)], v[NR] }'
  echo "           each take's median:$medians"
  cat "$work/paces"
  rm -f "$work/unpaired"
  kill -- -"$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  server=""
done
