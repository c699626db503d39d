# Sourced by the live benchmarks: whether a take kept pace with the sound, that is whether the
# seconds of sound it wrote match the seconds of wall time it ran. A recorder that falls behind
# writes less sound than the time it took; its CPU per second of wall time then looks cheaper than
# it is, so the benchmarks give CPU per second of sound written and mark a take FELL BEHIND when
# written / wall is below 0.98.

# take_pace FILE STOP: "written wall" of a finished take: its decoded length (s), and the wall time
# from its file's making (the take's start) to STOP (the stop, in seconds since the epoch). The
# stream's start-up (about 0.1 s on the test servers) counts as wall time.
take_pace() {
  local born written
  born=$(date -d "$(stat -c %w "$1" 2>/dev/null)" +%s.%N 2>/dev/null) || { echo "? ?"; return; }
  written=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$1" 2>/dev/null)
  awk -v w="${written:-0}" -v b="$born" -v s="$2" 'BEGIN { printf "%.3f %.3f\n", w, s - b }'
}

# watch_growth PID FILE FROM: while PID runs, "time size" of FILE each time its size changes, from
# FROM seconds in, looked at every 20 ms, for growth_pace.
watch_growth() {
  local since now size last=""
  since=${EPOCHREALTIME/./}
  while kill -0 "$1" 2>/dev/null; do
    now=${EPOCHREALTIME/./}
    if [ $((now - since)) -ge $(($3 * 1000000)) ]; then
      size=$(stat -c %s "$2" 2>/dev/null || echo 0)
      [ "$size" != "$last" ] && echo "$EPOCHREALTIME $size" && last=$size
    fi
    sleep 0.02
  done
}

# growth_pace BYTES_PER_SECOND < watch_growth's lines: "written wall pace" of the stretch watched:
# the sound written in it, its wall time, and the least-squares slope of the file's size against
# the moments it grew, in seconds of sound a second (a file that grows a fragment at a time is
# read right so). For WAV (16-bit stereo at 44.1 kHz: 176400 bytes a second), not for an
# encoder's output, which reaches the file in larger, buffered steps.
growth_pace() {
  awk -v rate="$1" '{ n++; t[n] = $1; b[n] = $2; st += $1; sb += $2 }
    END { if (n < 3) { print "? ? ?"; exit }
      mt = st / n; mb = sb / n
      for (i = 1; i <= n; i++) { vt += (t[i] - mt) ^ 2; c += (t[i] - mt) * (b[i] - mb) }
      printf "%.2f %.2f %.4f\n", (b[n] - b[1]) / rate, t[n] - t[1], c / vt / rate }'
}

# fell_behind PACE: the mark for a take whose pace is below 0.98, or nothing.
fell_behind() { awk -v p="$1" 'BEGIN { if (p != "?" && p < 0.98) printf "  FELL BEHIND" }'; }
