#!/usr/bin/env bash
# Start-up time of the recorder under Xvfb: from the start of the process to its window being
# mapped, and to the notification popup being fully in. Five runs each; needs a built tree.
# usage: bench/startup.sh [SKINREC]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
skinrec=${1:-$root/build/skinrec}
cat > /tmp/skinrec-startup.sh <<'RUN'
. "$SUPPORT/x11-window.sh"
cd "$SKINS"
for i in 1 2 3 4 5; do
  t0=$(date +%s%N)
  "$SKINREC" 2>/dev/null & app=$!
  wid=$(wait_main_window $app)
  t1=$(date +%s%N)
  read -r _ _ _ _ t2 < <(wait_popup $app "$wid") || t2=""
  popup="(no popup)"; [ -n "$t2" ] && popup="$(( t2 - t0 / 1000000 )) ms"
  echo "window $(( (t1 - t0) / 1000000 )) ms, popup fully in $popup"
  kill $app; wait $app 2>/dev/null || true
done
RUN
SUPPORT=$root/tests/support SKINS=$root/build/skins SKINREC=$skinrec bash "$root/tests/support/with-xvfb.sh" 900x700x24 bash /tmp/skinrec-startup.sh
rm -f /tmp/skinrec-startup.sh
