#!/usr/bin/env bash
# Shows how the window warns while it records: a silent input ("No sound from …"), little room
# left on the disk, and the disk filling up. Records under Xvfb from a private sound server into
# a 128 KiB file system of its own (needs root to mount it) and saves screenshots into OUTPUT.
# usage: tools/shoot-warnings.sh OUTPUT   (after tools/build.sh)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:?usage: shoot-warnings.sh OUTPUT}")
mkdir -p "$out"
work=$(mktemp -d)
trap 'kill $pa $xvfb 2>/dev/null; umount "$work/disk" 2>/dev/null; rm -rf "$work"' EXIT
. "$root/tests/support/private-pulse.sh"
. "$root/tests/support/x11-window.sh"
start_private_pulse "$work"
pa=$PULSE_PID
mkdir "$work/disk"
mount -t tmpfs -o size=128k tmpfs "$work/disk" || { echo "cannot mount a small disk (run as root)"; exit 1; }
rm -f "$work/display"
Xvfb -displayfd 3 -screen 0 900x700x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 & xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"

# take NAME SOURCE SECONDS: records from SOURCE (the default input for the window) into NAME on
# the small disk, and shoots the screen after SECONDS.
take() {
  pactl set-default-source "$2"
  (cd "$root/build/skins" && exec "$root/build/skinrec") & app=$!
  wid=$(wait_main_window $app)
  record_into "$work/disk/$1"; sleep "$3"
  import -window root "$out/warning-${1%.mp3}.png"
}
pactl load-module module-null-sink sink_name=quiet sink_properties=device.description=Quiet >/dev/null
pactl load-module module-remap-source master=quiet.monitor source_name=silent \
  source_properties=device.description=Silent-Microphone >/dev/null
take silent.mp3 silent 7
kill $app; wait $app; rm -f "$work/disk/silent.mp3"
take lowspace.mp3 mic 3
sleep 12 # till the disk is full: the message box
import -window root "$out/warning-diskfull.png"
kill $app; wait $app
echo "screenshots in $out"
