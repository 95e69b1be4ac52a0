#!/usr/bin/env bash
# The game build's one configure step: run.sh and test.sh (so CI) both make
# build/ through it, so the game a newcomer starts is the build CI checks.
# Usage: scripts/configure.sh [BUILD_DIR]   (default build)
#   CI=true      warnings are errors
#   FF_UNITY=OFF every file compiled on its own (an edit-and-rebuild loop)
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
# Line tables are debug information enough for a backtrace with files and
# lines, at far less compile and link time than full information.
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DFF_UNITY="${FF_UNITY:-ON}" -DFF_TESTS=OFF \
  -DFF_WERROR=$werror >/dev/null
