#!/usr/bin/env bash
# Builds the Debian package from build/, checks it with lintian, installs it with apt-get as a
# user would, runs the installed recorder's --help, checks the menu entry, and removes it again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root/build"
rm -f skinrec_*.deb
cpack -G DEB >/dev/null
deb=$(ls skinrec_*.deb)
errors=$(lintian "$deb" 2>&1 | grep -E '^E:' || true)
[ -z "$errors" ] || { echo "lintian: $errors"; exit 1; }
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "./$deb" >/dev/null
trap 'DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq skinrec >/dev/null' EXIT
# Read whole first: grep -q leaving early would end the writer with SIGPIPE.
help=$(/usr/bin/skinrec-capture --help)
grep -q -- '--list' <<<"$help"
[ -f /usr/share/applications/io.github.skinrec.skinrec.desktop ] && [ -f /usr/share/skinrec/skins/Blue.skn ]
echo "$deb: lintian clean, installs, runs, removed again"
