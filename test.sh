#!/usr/bin/env bash
# Sets up what is missing, builds, and passes every check. Two builds:
#   build/       the game as it ships (gcc): the SDL and headless binaries,
#                the benchmarks, and the checks of the real SDL binary;
#   build-asan/  one clang build under AddressSanitizer and
#                UndefinedBehaviorSanitizer with the fuzzers' coverage: the
#                whole test suite, then each fuzz target for a short while.
# The README's Tests section says why it is split so.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs="$(nproc)"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
# Unity builds pay off from scratch; an edit-and-rebuild loop may turn them off
# (FF_UNITY=OFF, in both builds).
unity="${FF_UNITY:-ON}"

phase() { echo "== $1 ($(date +%T))"; }

phase "game build"
# The same configure step as run.sh's.
scripts/configure.sh build
cmake --build build -j"$jobs"
phase "game checks"
(cd build && ctest -j"$jobs" --output-on-failure)

fuzz=ON
if command -v clang++ >/dev/null; then
  export CC=clang CXX=clang++
else
  echo "clang++ not found: the suite runs under gcc's sanitizers, without the fuzzers"
  fuzz=OFF
fi
phase "sanitizer build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DFF_SANITIZE=ON -DFF_FUZZ=$fuzz -DFF_BENCH=OFF \
  -DFF_BUILD_SDL=OFF -DFF_WERROR=$werror -DFF_UNITY=$unity -DFF_GAME_DIR="$PWD/build/game" >/dev/null
targets=(ff_tests ff_headers_alone)
[ "$fuzz" = ON ] && targets+=(ff_fuzzers)
cmake --build build-asan -j"$jobs" --target "${targets[@]}"
phase "test suite"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest -j"$jobs" --output-on-failure)
if [ "$fuzz" = ON ]; then
  phase "fuzzing"
  scripts/fuzz.sh build-asan
fi
phase "done"
