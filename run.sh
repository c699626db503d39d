#!/usr/bin/env bash
# Installs what is missing, builds, and runs the recorder from the folder of the built skin packages.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/install-deps.sh"
"$root/tools/build.sh"
cd "$root/build/skins"
exec "$root/build/skinrec"
