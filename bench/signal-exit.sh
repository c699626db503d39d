#!/usr/bin/env bash
# From a stop signal to the program gone, for each state of the signals test (idle, recording,
# each dialog, box and menu, the popup sliding, start-up asking, a command waiting): ROUNDS runs
# of tests/e2e/signals-e2e.sh, each sending SIGINT, SIGTERM and SIGHUP once in every state under
# Xvfb; min / median / max in ms per state. Needs a built tree.
# usage: bench/signal-exit.sh [ROUNDS] [STATE...]
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-3}
shift || true
out=$(mktemp)
for _ in $(seq "$rounds"); do
  QT_QPA_PLATFORM=xcb bash "$root/tests/e2e/signals-e2e.sh" "$root/build/skinrec" "$root/build/skins" \
    "$root/build/tests/check_recording" "$@" | tee -a "$out" | grep -E "FAIL|PASS"
done
grep -E "^[a-z-]+ [A-Z]+: ended after [0-9]+ ms$" "$out" | awk '{print $1, $5}' | sort -k1,1 -k2,2n |
  awk '{ms[$1] = ms[$1] " " $2; n[$1]++}
       END {for (s in ms) {split(substr(ms[s], 2), v, " "); printf "%-18s %4d / %4d / %4d ms (%d)\n", s, v[1], v[int((n[s] + 1) / 2)], v[n[s]], n[s]}}' |
  sort
rm -f "$out"
