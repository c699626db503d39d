#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/install-deps.sh"
"$root/tools/build.sh"

# Tests must leave the work tree as git has it: compare its state before and after.
tree_state() { git -C "$root" status --porcelain --untracked-files=all 2>/dev/null || true; }
before=$(tree_state)

cd "$root/build"
status=0
# The tests read the program's English texts; the translation test asks for its languages itself.
# Most of them wait on sound in real time rather than on the processor: four at once on two cores.
LANGUAGE=en QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j4 "$@" || status=$?

after=$(tree_state)
if [ "$before" != "$after" ]; then
  echo "The tests changed the work tree:" >&2
  diff <(echo "$before") <(echo "$after") >&2 || true
  exit 1
fi
exit $status
