#!/usr/bin/env bash
# A private sound server for the capture tests, with DIR as its home and runtime folder:
# PulseAudio, or PipeWire with its pulse server as a desktop runs it but without systemd (run
# this inside dbus-run-session then). Either way it offers a "Speaker" and a "Headphones" sink and
# a "Microphone" source (a null sink's monitor remapped), and plays TONE440 into the microphone's
# feed and TONE1000 into the speaker with 100 ms of client latency: shorter feeds underrun on a
# loaded machine and leave holes that are not the recorder's.
# FEED_LATENCY_MS sets the feeds' latency instead (a benchmark plays them as music players do).
# usage: [FEED_LATENCY_MS=ms] private-sound-server.sh pulseaudio|pipewire DIR TONE440.wav TONE1000.wav
set -u
kind=$1 dir=$2 tone440=$3 tone1000=$4
export XDG_RUNTIME_DIR=$dir HOME=$dir XDG_CONFIG_HOME=$dir/config XDG_STATE_HOME=$dir/state
unset PULSE_SERVER DISPLAY
if [ "$kind" = pipewire ]; then
  socket=$dir/pulse/native
  pipewire >"$dir/pipewire.log" 2>&1 &
  for _ in $(seq 50); do [ -S "$dir/pipewire-0" ] && break; sleep 0.1; done
  wireplumber >"$dir/wireplumber.log" 2>&1 &
  pipewire-pulse >"$dir/pipewire-pulse.log" 2>&1 &
else
  socket=$dir/native
  echo "load-module module-native-protocol-unix socket=$socket auth-anonymous=1" >"$dir/server.pa"
  pulseaudio -n -F "$dir/server.pa" --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
    >"$dir/pulseaudio.log" 2>&1 &
fi
export PULSE_SERVER=unix:$socket
for _ in $(seq 100); do [ -S "$socket" ] && pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl load-module module-null-sink sink_name=speaker sink_properties=device.description=Speaker >/dev/null
pactl load-module module-null-sink sink_name=headphones sink_properties=device.description=Headphones >/dev/null
pactl load-module module-null-sink sink_name=micfeed sink_properties=device.description=MicFeed >/dev/null
pactl load-module module-remap-source master=micfeed.monitor source_name=mic \
  source_properties=device.description=Microphone >/dev/null
feed() { while :; do paplay --latency-msec="${FEED_LATENCY_MS:-100}" -d "$1" "$2" || sleep 0.2; done; }
feed micfeed "$tone440" &
feed speaker "$tone1000" &
pactl set-default-sink speaker
pactl set-default-source mic
# A fresh null sink delivers its first second or two in one late burst: take that before any
# test records, then say the server is ready.
timeout 10 parec -d mic --latency-msec=20 --format=s16le --rate=44100 --channels=2 | head -c 35280 >/dev/null
touch "$dir/ready"
wait
