#!/usr/bin/env bash
# Installs the Debian packages skinrec needs to build, run and test; does nothing when all are present.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libpulse-dev libmp3lame-dev libsndfile1-dev libopusenc-dev libvorbis-dev libogg-dev libzip-dev zip
  libgtest-dev libgmock-dev libbenchmark-dev libmpg123-dev ffmpeg sox
  libspeexdsp-dev libwebrtc-audio-processing-dev espeak-ng
  pulseaudio pulseaudio-utils xvfb xauth xdotool x11-utils imagemagick fonts-dejavu-core strace
  weston qt6-wayland libwayland-dev qt6-base-private-dev pipewire pipewire-pulse wireplumber dbus at-spi2-core python3-pyatspi python3-gi
  orca speech-dispatcher openbox
  qt6-svg-dev qt6-webengine-dev desktop-file-utils appstream man-db groff-base dpkg-dev lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
