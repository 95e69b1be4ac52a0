#!/usr/bin/env bash
# Installs what the build and the tests need, skipping what is present.
set -euo pipefail
pkgs=(g++ clang lld cmake make pkg-config libsdl2-dev libpng-dev libjpeg-dev zlib1g-dev
      libogg-dev libvorbis-dev libtheora-dev unifont libgtest-dev libbenchmark-dev
      libfluidsynth-dev fluid-soundfont-gm libebur128-dev   # the music: FluidSynth, its soundfont, loudness
      xvfb)   # xvfb: the display that goes away under the SDL game (sdl_lost)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
