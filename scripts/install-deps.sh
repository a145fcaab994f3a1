#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need,
# skipping apt entirely when everything is already there.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-webengine-dev qt6-multimedia-dev libgl-dev libxkbcommon-dev
  libjpeg62-turbo-dev libgif-dev libgtest-dev libbenchmark-dev
  gstreamer1.0-plugins-good gstreamer1.0-libav qt6-image-formats-plugins fonts-dejavu-core
  # the button pictures: the icon theme, and Qt's engine for SVG icons
  breeze-icon-theme libqt6svg6
  # the HTML editor's "Courier New" (Liberation Mono stands in); the tests read printed PDFs back
  fonts-liberation2 qt6-pdf-dev
  # the tests that need a real X server and a window manager (scripts/with-desktop.sh)
  xvfb openbox
)
# The clang fuzz build (scripts/check-tools-build.sh, run by CI) asks for clang
# and its sanitizer and libFuzzer run-time with QUILL_FUZZ=1.
if [ "${QUILL_FUZZ:-0}" = 1 ] || [ "${QUILL_TOOLS:-0}" = 1 ]; then
  packages+=(clang libclang-rt-14-dev)
fi
# The compare scripts under bench/ and fuzz/make-corpus.sh ask for these with
# QUILL_TOOLS=1 (the peers the benches are set against, and libjpeg-turbo's own
# encoding API for the codec bench); the program and its tests do without them.
if [ "${QUILL_TOOLS:-0}" = 1 ]; then
  packages+=(libjpeg-turbo-progs libturbojpeg0-dev libvips-tools imagemagick gifsicle pandoc unrtf python3-pygments)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
