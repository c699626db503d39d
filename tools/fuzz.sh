#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while (seconds, default 15).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-15}
# Everything the fuzzers write (corpus, crash inputs, logs) stays in a scratch folder under build/.
out="$root/build/fuzz"
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DSKINREC_FUZZ=ON \
  -DSKINREC_BUILD_TESTS=OFF -DSKINREC_BUILD_BENCH=OFF >/dev/null
cmake --build "$out" -j2 --target FuzzIni FuzzUnpack FuzzMend FuzzChapters
for target in FuzzIni FuzzUnpack FuzzMend FuzzChapters; do
  corpus="$out/corpus-$target"
  scratch="$out/run-$target"
  mkdir -p "$corpus" "$scratch"
  cp -n "$root"/tests/fuzz/seeds/* "$corpus"/ 2>/dev/null || true
  echo "fuzzing $target for ${seconds}s"
  log="$out/$target.log"
  if ! (cd "$scratch" && "$out/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
          -artifact_prefix="$scratch/" "$corpus") >"$log" 2>&1; then
    tail -n 60 "$log"
    exit 1
  fi
  grep -E '^stat::(number_of_executed_units|new_units_added)' "$log" || true
done
