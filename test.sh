#!/usr/bin/env bash
# Sets up what is missing, builds, and passes every test: once as built,
# once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs="$(nproc)"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFF_WERROR=$werror >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest -j"$jobs" --output-on-failure)

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DFF_SANITIZE=ON -DFF_BENCH=OFF -DFF_BUILD_SDL=OFF \
  -DFF_WERROR=$werror >/dev/null
cmake --build build-asan -j"$jobs" --target ff_tests
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest -j"$jobs" --output-on-failure)

scripts/fuzz.sh
