#!/usr/bin/env bash
# What recording costs the sound server, beside our own CPU. On a private PulseAudio with a steady
# microphone (a remapped null sink's monitor fed with 100 ms buffers) and speakers played with 1 s
# buffers (as music players do), per second of sound written: our CPU (ms, all threads), the
# server's CPU above a stretch with the feeds alone just before (ms); beside them our wake-ups
# (voluntary context switches of all threads) per second of wall time, and whether the take kept
# pace: its decoded length against the wall time from its file's making to its stop, a row
# marked FELL BEHIND below 0.98. Rows: `skinrec-capture` mixing, mixing with a microphone that
# comes in 1 s blocks (a null sink's monitor fed with 1 s buffers, remapped), and the input
# alone; the window recording with its views shown, minimised, and shown with its take paused
# (under Xvfb, its popup sent back first; paused writes nothing, so that row is per second of
# wall time); the window shown under a headless weston (Wayland, drawn in software), once its
# popup has slid back by itself; `parecord --latency-msec=250 | lame -b 128`; and
# `lame -b 128` encoding the mixing take's audio from a file, the yardstick. With BEFORE=another
# build tree, its recorder and window get rows too, interleaved. ROUNDS rounds (default 3) of
# SECONDS_PER_TAKE (default 10); min / median / max of each.
# Last, on a private PipeWire with both feeds at 1 s: the graph's quantum (pw-top) with the feeds
# alone and while `skinrec-capture` records mixing.
# usage: [BUILD=tree] [BEFORE=tree] [ROUNDS=n] [SECONDS_PER_TAKE=s] bench/quiet.sh
#        (a built tree; the lame, xvfb, xdotool and pipewire packages)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/bench/take-pace.sh"
build=${BUILD:-$root/build}
before=${BEFORE:-}
rounds=${ROUNDS:-3}
secs=${SECONDS_PER_TAKE:-10}
work=$(mktemp -d)
app=""
server=""
trap 'kill $app 2>/dev/null || true; stop_server; rm -rf "$work"' EXIT

# Feeds long enough for the whole run: a feed that ends is played anew, and a new stream's
# set-up, counted as the server's share of whatever row it fell in, made that share swing.
rows=8 waylands=1; [ -n "$before" ] && rows=15 waylands=2
feed=$((rounds * rows * (2 * secs + 15) + rounds * waylands * 45 + 120))
ffmpeg -loglevel error -f lavfi -i "sine=f=440:d=$feed" -ac 2 -ar 44100 "$work/t440.wav"
ffmpeg -loglevel error -f lavfi -i "sine=f=1000:d=$feed" -ac 2 -ar 44100 "$work/t1000.wav"
# start_server pulseaudio|pipewire: the test suite's private server, its feeds at 1 s; on
# PulseAudio a steady microphone beside them, the default source ("mic" stays, in 1 s blocks).
start_server() {
  mkdir -p -m 700 "$work/$1"
  if [ "$1" = pipewire ]; then
    FEED_LATENCY_MS=1000 setsid dbus-run-session -- bash "$root/tests/support/private-sound-server.sh" pipewire \
      "$work/$1" "$work/t440.wav" "$work/t1000.wav" >/dev/null 2>&1 &
  else
    FEED_LATENCY_MS=1000 setsid bash "$root/tests/support/private-sound-server.sh" pulseaudio \
      "$work/$1" "$work/t440.wav" "$work/t1000.wav" >/dev/null 2>&1 &
  fi
  server=$!
  for _ in $(seq 200); do [ -f "$work/$1/ready" ] && break; sleep 0.1; done
  export XDG_RUNTIME_DIR=$work/$1 XDG_STATE_HOME=$work/state
  if [ "$1" = pipewire ]; then export PULSE_SERVER=unix:$work/$1/pulse/native; else export PULSE_SERVER=unix:$work/$1/native; fi
  if [ "$1" = pulseaudio ]; then
    pactl load-module module-null-sink sink_name=steadyfeed sink_properties=device.description=SteadyFeed >/dev/null
    pactl load-module module-remap-source master=steadyfeed.monitor source_name=steady \
      source_properties=device.description=SteadyMicrophone >/dev/null
    (while :; do paplay --latency-msec=100 -d steadyfeed "$work/t440.wav" || sleep 0.2; done) >/dev/null 2>&1 & steady=$!
    pactl set-default-source steady
    # A fresh null sink's first late burst, taken before anything is measured.
    timeout 10 parec -d steady --latency-msec=20 --format=s16le --rate=44100 --channels=2 2>/dev/null | head -c 35280 >/dev/null
  fi
  sleep 2
}
steady=""
stop_server() {
  if [ -n "$steady" ]; then
    pkill -P "$steady" 2>/dev/null || true; kill "$steady" 2>/dev/null || true; wait "$steady" 2>/dev/null || true; steady=""
  fi
  kill -- -"$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; server=""
}

# CPU ms of a process, all its threads, from the scheduler's own count (nanoseconds).
cpu_ms() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%.3f", n / 1e6 }'; }
wakeups() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'; }
# Sorts a[1..k] in place; for the awk programs below, which may not have asort.
sort_awk='function sorted(a, k,   i, j, x) { for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (a[j] < a[i]) { x = a[i]; a[i] = a[j]; a[j] = x } }'
# family PIDS: the processes and all their children's.
family() { local p; for p in $1; do echo "$p"; family "$(pgrep -P "$p" | tr '\n' ' ')"; done; }
# look PIDS: now (s), their CPU (ms, children's included), the server's (ms), their wake-ups.
look() {
  local p c=0 w=0
  for p in $(family "$1"); do c=$(awk -v a="$c" -v b="$(cpu_ms "$p")" 'BEGIN { print a + b }'); w=$((w + $(wakeups "$p"))); done
  echo "$(date +%s.%N) $c $(cpu_ms "$pa") $w"
}
# looks PIDS: a look each second for secs seconds, then per second: the median and the mean of
# their CPU and of the server's, and their wake-ups. This machine's hypervisor now and then
# charges a stolen stretch to whatever task ran (every thread of the idle server at once, in
# one second of ten); the median of seconds is what steady work costs, unswayed by that.
looks() {
  local i
  { look "$1"; for i in $(seq "$secs"); do sleep 1; look "$1"; done; } | awk "$sort_awk"'
    function med(a, k) { sorted(a, k); return k % 2 ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2 }
    NR > 1 { dt = $1 - t; k++; c[k] = ($2 - pc) / dt; s[k] = ($3 - ps) / dt; tc += $2 - pc; ts += $3 - ps; all += dt }
    NR == 1 { w0 = $4 }
    { t = $1; pc = $2; ps = $3; w1 = $4 }
    END { printf "%.3f %.3f %.1f %.3f %.3f", med(c, k), med(s, k), (w1 - w0) / all, tc / all, ts / all }'
}

start_server pulseaudio
pa=$(pgrep -f -- "-F $work/pulseaudio/server.pa" | head -n 1)
export PA_PID=$pa

# The server with the feeds alone: "median mean" of its CPU per second.
idle_rate() { looks "" | awk '{ print $2, $5 }'; }

# measure NAME PIDS: our CPU and wake-ups over secs, the server's beside them; prints
# "NAME ours server wakeups ours-mean server-mean", all per second of wall time (server: above
# $idle's median or mean); the row's take then adds "written wall" (take_pace).
measure() {
  looks "$2" | awk -v n="$1" -v idle="$idle" '{ split(idle, i, " ")
    printf "%s %.2f %.2f %.1f %.2f %.2f", n, $1, $2 - i[1], $3, $4, $5 - i[2] }'
}

# tool NAME TREE ARGS...: the command-line recorder.
tool() {
  local name=$1 tree=$2; shift 2
  rm -f "$work/$name.mp3" # an existing file is refused
  "$tree/skinrec-capture" "$@" -o "$work/$name.mp3" 2>/dev/null & app=$!
  sleep 2
  local m stop
  m=$(measure "$name" $app)
  stop=$(date +%s.%N)
  kill -INT $app 2>/dev/null || true; wait $app 2>/dev/null || true
  echo "$m $(take_pace "$work/$name.mp3" "$stop")"
}

# The window, recording through its own buttons, shown or minimised: its skin's minimise button,
# then the focus given to the root window, as a window manager would (with none under Xvfb, Qt
# still marks the window minimised, but it stays active and its file name's cursor blinks on).
cat > "$work/window.sh" <<'SESSION'
. "$SUPPORT/x11-window.sh"
cd "$SKINS"
"$TREE/skinrec" & app=$!
wid=$(wait_main_window $app)
wait_popup $app "$wid" >/dev/null
record_into "$WORK/$NAME-$ROUND.mp3"
# Measured once the popup has gone, as it goes by itself 30 s in: Escape sends it back at once.
sleep 1; xdotool key Escape; sleep 1.5
[ "$MINIMISE" = 1 ] && { xdotool mousemove $((X + 513)) $((Y + 27)) click 1
  xdotool windowfocus "$(xwininfo -root | awk '/Window id:/ { print $4 }')"; sleep 1; }
[ "$MINIMISE" = paused ] && { xdotool mousemove $((X + 142)) $((Y + 278)) click 1; sleep 1; }
m=$(measure "$NAME" $app); stop=$(date +%s.%N)
kill -TERM $app; wait $app
echo "$m $(take_pace "$WORK/$NAME-$ROUND.mp3" "$stop")" > "$WORK/$NAME.row"
SESSION
window() {
  local name=$1 tree=$2 minimise=$3
  SUPPORT=$root/tests/support SKINS=$root/build/skins TREE=$tree WORK=$work NAME=$name ROUND=$r MINIMISE=$minimise \
    secs=$secs idle=$idle pa=$pa work=$work sort_awk=$sort_awk \
    bash "$root/tests/support/with-xvfb.sh" 900x700x24 bash -c "$(declare -f measure looks look family cpu_ms wakeups take_pace); . '$work/window.sh'" >"$work/$name.log" 2>&1 || true
  cat "$work/$name.row" 2>/dev/null || echo "$name ? ? ?"
  rm -f "$work/$name.row"
}

# The window under Wayland, its take started from the command line (on a session bus of its
# own); measured once the popup, whose page keeps it out 30 s, has slid back.
wayland() {
  local name=$1 tree=$2 wl=$work/wl-$1 weston
  mkdir -p -m 700 "$wl" "$work/home-$name"
  XDG_RUNTIME_DIR=$wl weston --backend=headless-backend.so --use-pixman --socket=wl --width=1000 --height=700 \
    >"$work/$name-weston.log" 2>&1 & weston=$!
  for _ in $(seq 50); do [ -S "$wl/wl" ] && break; sleep 0.1; done
  (cd "$root/build/skins" && HOME=$work/home-$name XDG_CONFIG_HOME=$work/home-$name/config WAYLAND_DISPLAY=$wl/wl \
    QT_QPA_PLATFORM=wayland QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --disable-background-networking --disable-component-update --no-first-run" \
    exec dbus-run-session -- "$tree/skinrec" --record) >"$work/$name.log" 2>&1 & app=$!
  sleep 40
  local m stop take
  m=$(measure "$name" "$(pgrep -P $app -x skinrec)")
  stop=$(date +%s.%N)
  pkill -TERM -P $app -x skinrec 2>/dev/null || true; wait $app 2>/dev/null || true
  take=$(find "$work/home-$name" -name '*.mp3' | head -n 1)
  echo "$m $(take_pace "$take" "$stop")"
  [ -n "$take" ] && rm -f "$take"
  kill $weston 2>/dev/null || true; wait $weston 2>/dev/null || true
}

: > "$work/results"
# row COMMAND...: the server's idle rate just before, then the row; both into the results.
row() {
  idle=$(idle_rate)
  echo "$idle" | awk '{ print "idle", $1, 0, 0, $2, 0, "-", "-" }' >> "$work/results"
  "$@" >> "$work/results"
}
parecord_lame() {
  rm -f "$work/pa.mp3"
  bash -c "parecord --latency-msec=250 --raw --format=s16le --rate=44100 --channels=2 | lame -r -s 44.1 -b 128 - '$work/pa.mp3' 2>/dev/null" & app=$!
  sleep 2
  local m stop
  m=$(measure parecord "$(pgrep -P $app | tr '\n' ' ')")
  stop=$(date +%s.%N)
  pkill -INT -P $app 2>/dev/null || true; wait $app 2>/dev/null || true
  echo "$m $(take_pace "$work/pa.mp3" "$stop")"
}
# lame_ms COMMAND...: the CPU ms the command took. The shell's `times` counts in 10 ms ticks, a
# tenth of what lame takes for a take here; the kernel's count for a child is exact.
lame_ms() {
  /usr/bin/python3 - "$@" <<'PY'
import resource, subprocess, sys
subprocess.run(sys.argv[1:], check=True, stderr=subprocess.DEVNULL)
r = resource.getrusage(resource.RUSAGE_CHILDREN)
print("%.4f" % ((r.ru_utime + r.ru_stime) * 1000))
PY
}
for r in $(seq "$rounds"); do
  row tool mixing "$build"
  [ -n "$before" ] && row tool mixing-before "$before"
  row tool mic-in-1s-blocks "$build" -d mic
  [ -n "$before" ] && row tool mic-in-1s-blocks-before "$before" -d mic
  row tool input "$build" --no-mix
  [ -n "$before" ] && row tool input-before "$before" --no-mix
  row window window "$build" 0
  [ -n "$before" ] && row window window-before "$before" 0
  row window minimised "$build" 1
  [ -n "$before" ] && row window minimised-before "$before" 1
  row window paused "$build" paused
  [ -n "$before" ] && row window paused-before "$before" paused
  row wayland wayland "$build"
  [ -n "$before" ] && row wayland wayland-before "$before"
  row parecord_lame
  # The yardstick: lame on the mixing take's audio (both tones), per second of it; the middle of
  # three runs.
  lame --quiet --decode -t "$work/mixing.mp3" "$work/audio.raw"
  audio=$(stat -c %s "$work/audio.raw")
  ms=$(for _ in 1 2 3; do lame_ms lame --quiet -r -s 44.1 --bitwidth 16 -m j -b 128 "$work/audio.raw" "$work/lame.mp3"; done |
    sort -n | sed -n 2p)
  awk -v ms="$ms" -v b="$audio" 'BEGIN { x = ms / (b / 176400); printf "lame %.2f 0 0 %.2f 0 - -\n", x, x }' >> "$work/results"
done
stop_server; [ -n "${KEEP_LOGS:-}" ] && cat "$work"/*.log

names="idle mixing mic-in-1s-blocks input window minimised paused wayland parecord lame"
[ -n "$before" ] && names="idle mixing mixing-before mic-in-1s-blocks mic-in-1s-blocks-before input input-before window window-before minimised minimised-before paused paused-before wayland wayland-before parecord lame"
# table OURS SERVER: each row's min / median / max over the rounds of the columns given, per second
# of sound its take wrote (per second of wall time for a paused take and the server alone), of
# ours plus the server's against that round's lame, of wake-ups per second of wall time, and of
# the take's pace (written / wall), with the rounds that fell behind.
table() {
  for n in $names; do
    awk -v n="$n" -v oc="$1" -v sc="$2" "$sort_awk"'$1 == n && $2 != "?" { k++
        p[k] = ($7 != "-" && $7 != "?" && $8 > 0) ? $7 / $8 : 0
        per = (p[k] > 0 && n !~ /^paused/) ? p[k] : 1
        c[k] = $oc / per; s[k] = $sc / per; w[k] = $4; t[k] = c[k] + s[k]; round[k] = r + 0 }
      $1 == "lame" { lame[r++] = $2 }
      function med(a, k) { sorted(a, k); return sprintf("%.2f / %.2f / %.2f", a[1], a[int((k + 1) / 2)], a[k]) }
      function med3(a, k) { sorted(a, k); return sprintf("%.3f / %.3f / %.3f", a[1], a[int((k + 1) / 2)], a[k]) }
      END { if (!k) exit
        if (n == "idle") { printf "%-23s the server with the feeds alone: its CPU %s\n", n, med(c, k); exit }
        for (i = 1; i <= k; i++) { x[i] = lame[round[i]] ? t[i] / lame[round[i]] : 0; paced += p[i] > 0; behind += p[i] > 0 && p[i] < 0.98 }
        pace = ""
        if (paced && n ~ /^paused/) pace = "   paused: per wall second"
        else if (paced) pace = sprintf("   pace %s%s", med3(p, k), behind ? sprintf("  FELL BEHIND in %d of %d", behind, k) : "")
        printf "%-23s ours %s   server %s   ours+server %s   × lame %s   wake-ups %s%s\n", n, med(c, k), med(s, k), med(t, k), med(x, k), med(w, k), pace }' "$work/results"
  done
}
echo "per second of sound written, on PulseAudio with a steady microphone (100 ms feed) and speakers fed at 1 s: our CPU ms (children's included),"
echo "server CPU ms above the feeds alone; our wake-ups per second of wall time; pace = written / wall; min / median / max of $rounds rounds"
echo "the median of each row's seconds:"
table 2 3
echo "the mean over each row's seconds:"
table 5 6

# PipeWire: the driver's quantum, as pw-top shows it (its QUANT column for the speaker sink).
quantum() {
  timeout 3 script -qfc pw-top /dev/null 2>/dev/null | sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g; s/\x1b(B//g' |
    grep -aoE 'R +[0-9]+ +[0-9]+ +[0-9]+ +[0-9.]+us +[0-9.]+us +[0-9.]+ +[0-9.]+ +[0-9]+ +F32P 2 [0-9]+ speaker' |
    awk '{ q = $3 } END { print q ? q : "?" }'
}
start_server pipewire
echo "PipeWire graph quantum (frames at 48 kHz), feeds at 1 s: alone $(quantum)"
for t in "$build" $before; do
  rm -f "$work/pw.mp3"
  "$t/skinrec-capture" -o "$work/pw.mp3" 2>/dev/null & app=$!
  sleep 2
  echo "  while $t/skinrec-capture records mixing: $(quantum)"
  kill -INT $app 2>/dev/null || true; wait $app 2>/dev/null || true
done
stop_server
