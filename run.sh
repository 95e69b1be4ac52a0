#!/usr/bin/env bash
# Sets up what is missing, builds the game and its folder, and starts it.
# build/ is configured as test.sh (and CI) configures it: the game started
# here is the build CI checks.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/configure.sh build
cmake --build build -j"$(nproc)" --target farrowfield ff_game_folder
cd build/game
exec ./farrowfield
