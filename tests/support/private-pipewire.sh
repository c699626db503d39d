#!/usr/bin/env bash
# A private PipeWire with its pulse server, as a desktop runs it but without systemd: run inside
# dbus-run-session with DIR as its runtime folder. It offers what the private PulseAudio server
# offers — "Speaker" and "Headphones" sinks, a "Microphone" source (a null sink's monitor
# remapped) — and plays TONE440 into the microphone's feed and TONE1000 into the speaker,
# with a client latency of 100 ms: shorter feeds underrun on a loaded machine.
# usage: private-pipewire.sh DIR TONE440.wav TONE1000.wav
set -u
dir=$1 tone440=$2 tone1000=$3
export XDG_RUNTIME_DIR=$dir HOME=$dir XDG_CONFIG_HOME=$dir/config XDG_STATE_HOME=$dir/state
unset PULSE_SERVER
pipewire >"$dir/pipewire.log" 2>&1 &
for _ in $(seq 50); do [ -S "$dir/pipewire-0" ] && break; sleep 0.1; done
wireplumber >"$dir/wireplumber.log" 2>&1 &
pipewire-pulse >"$dir/pipewire-pulse.log" 2>&1 &
for _ in $(seq 100); do [ -S "$dir/pulse/native" ] && pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl load-module module-null-sink sink_name=speaker sink_properties=device.description=Speaker >/dev/null
pactl load-module module-null-sink sink_name=headphones sink_properties=device.description=Headphones >/dev/null
pactl load-module module-null-sink sink_name=micfeed sink_properties=device.description=MicFeed >/dev/null
pactl load-module module-remap-source master=micfeed.monitor source_name=mic \
  source_properties=device.description=Microphone >/dev/null
feed() { while :; do paplay --latency-msec=100 -d "$1" "$2" || sleep 0.2; done; }
feed micfeed "$tone440" &
feed speaker "$tone1000" &
pactl set-default-sink speaker
pactl set-default-source mic
wait
