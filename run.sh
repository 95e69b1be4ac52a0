#!/usr/bin/env bash
# Sets up what is missing, builds the game and its folder, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target farrowfield ff_game_folder
cd build/game
exec ./farrowfield
