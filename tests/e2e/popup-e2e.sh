#!/usr/bin/env bash
# The real program's notification popup, left alone after start-up: it stays fully in at the
# bottom-right while its page is fresh, then slides back out of the screen edge step by step and
# is gone about thirty seconds after its page loaded.
# usage: popup-e2e.sh SKINREC SKINS_FOLDER
set -u
skinrec=$1 skins=$2
work=$(mktemp -d)
# Choices remembered and takes journalled by this run stay in its scratch folder.
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state
trap 'kill $pa 2>/dev/null; rm -rf "$work"' EXIT

. "$(dirname "$0")/../support/private-pulse.sh"
start_private_pulse "$work"
pa=$PULSE_PID

cat > "$work/session.sh" <<'SESSION'
set -u
. "$SUPPORT/x11-window.sh"
cd "$SKINS"
app=""
trap 'kill $app 2>/dev/null' EXIT
start_with_popup "$SKINREC" 2>/dev/null || exit 1
px=640 py=550 pw=260 ph=150
now() { echo $(($(date +%s%N) / 1000000)); }
left="" gone="" steps=0 lasty=$py
while [ $(($(now) - shown)) -lt 45000 ]; do
  w=$(xdotool search --all --onlyvisible --pid $app --name '^skinrec notification$' 2>/dev/null | head -1)
  if [ -z "$w" ]; then gone=$(now); break; fi
  X=0 Y=0 WIDTH=0 HEIGHT=0
  eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)"
  [ "$WIDTH" -gt 0 ] || { gone=$(now); break; }
  [ "$X,$WIDTH,$HEIGHT" = "$px,$pw,$ph" ] || { echo "the popup left its column: $X,$Y ${WIDTH}x$HEIGHT"; exit 1; }
  [ "$Y" -ge "$lasty" ] || { echo "the popup moved up again to $Y"; exit 1; }
  if [ "$Y" -gt "$lasty" ]; then [ -n "$left" ] || left=$(now); steps=$((steps + 1)); fi
  lasty=$Y
  sleep 0.05
done
[ -n "$gone" ] || { echo "the popup is still shown 45 s after it came in"; exit 1; }
[ -n "$left" ] || { echo "the popup vanished without sliding"; exit 1; }
stay=$((left - shown))
[ "$stay" -ge 20000 ] || { echo "the popup left after only $stay ms"; exit 1; }
[ "$steps" -ge 2 ] || { echo "the popup slid out in $steps step(s)"; exit 1; }
kill -0 $app 2>/dev/null || { echo "the program ended"; exit 1; }
echo "stayed ${stay} ms, slid out in $steps observed steps over $((gone - left)) ms"
SESSION
# A display of its own; the test still takes its turn among the X tests (see tests/CMakeLists.txt).
SUPPORT=$(cd "$(dirname "$0")/../support" && pwd) SKINREC=$skinrec SKINS=$skins \
  bash "$(dirname "$0")/../support/with-xvfb.sh" 900x700x24 bash "$work/session.sh"
status=$?
[ $status -eq 0 ] || { echo "FAIL: the session ended with $status"; exit 1; }
echo "PASS: the popup slid back by itself"
