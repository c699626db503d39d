#!/usr/bin/env bash
# Builds the tests that load skins with AddressSanitizer and UndefinedBehaviorSanitizer (clang)
# in build/asan and runs them: every hostile package goes through sanitized code once.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build/asan"
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DSKINREC_SANITIZE=ON \
  -DSKINREC_BUILD_BENCH=OFF >/dev/null
targets=(test_skin test_tools test_hostile test_skinwnd)
cmake --build "$out" -j2 --target "${targets[@]}" skinrec-skin
# Qt keeps some allocations for the life of the process; leaks are not what this run looks for.
# Qt WebEngine (the popup's page view, Chromium inside) frees some of its own objects by a base
# type of another size: a finding inside that library, not in code of ours.
export ASAN_OPTIONS=detect_leaks=0:new_delete_type_mismatch=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1
cd "$out"
for t in "${targets[@]}"; do
  echo "sanitized: $t"
  "$out/tests/$t" --gtest_brief=1
done
