#!/usr/bin/env bash
# Renders every shipped skin as the window shows it into docs/skins/, at 1x and 2x, with the
# built skinrec-skin (run tools/build.sh first).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$root/docs/skins"
for skin in Orange Black Purple Blue Red Gray Pink Deluxe; do
  "$root/build/skinrec-skin" preview "$root/build/skins/$skin.zip" "$root/docs/skins/$skin.png"
  "$root/build/skinrec-skin" preview "$root/build/skins/$skin.zip" "$root/docs/skins/$skin@2x.png" --scale 2
done
echo "rendered into docs/skins/"
