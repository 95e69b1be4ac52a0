#!/usr/bin/env bash
# Sets up what is missing, builds, and passes every check. Two builds:
#   build/       the game as it ships (gcc), configured as run.sh configures
#                it: the SDL and headless binaries, the benchmarks, each
#                header alone, and the checks of the real SDL binary, the
#                tour and the reference player's runs;
#   build-asan/  one clang build under AddressSanitizer and
#                UndefinedBehaviorSanitizer with the fuzzers' coverage, on
#                the first build's tools and game folder: each header
#                alone, the whole test suite, then each fuzz target for a
#                short while.
# The first build's checks run while the second compiles (the player's runs
# leave a core idle at their end, the compiler's last batches too). The
# docs/tests.md says why it is split so.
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

phase "game checks, beside the sanitizer build"
checks_log=build/game-checks.log
(
  status=0
  (cd build && ctest -j"$jobs" --output-on-failure) >"$checks_log" 2>&1 || status=$?
  echo "== game checks done ($(date +%T))" >>"$checks_log"
  exit "$status"
) &
checks=$!
# The checks' output once they end, and their status; the script stops
# here if they failed.
end_checks() {
  local status=0
  wait "$checks" || status=$?
  checks=
  cat "$checks_log"
  [ "$status" -eq 0 ] || { echo "game checks FAILED"; exit "$status"; }
}
# A later phase that fails still shows the checks' output.
trap 'if [ -n "${checks:-}" ]; then wait "$checks" || true; cat "$checks_log"; fi' EXIT

fuzz=ON
if command -v clang++ >/dev/null; then
  export CC=clang CXX=clang++
else
  echo "clang++ not found: the suite runs under gcc's sanitizers, without the fuzzers"
  fuzz=OFF
fi
phase "sanitizer build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DFF_SANITIZE=ON -DFF_FUZZ=$fuzz -DFF_BENCH=OFF \
  -DFF_BUILD_SDL=OFF -DFF_WERROR=$werror -DFF_UNITY=$unity -DFF_TOOLS_FROM="$PWD/build" >/dev/null
targets=(ff_tests ff_headers_alone)
[ "$fuzz" = ON ] && targets+=(ff_fuzzers)
cmake --build build-asan -j"$jobs" --target "${targets[@]}"
phase "test suite"
# Every test in a process of its own, by the program's runner: it starts
# the tests that begin with a prepared start from one made once (docs/tests.md,
# Tests); ctest runs the rest of the build's checks.
(
  export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
  cd build-asan/tests && ./ff_tests --jobs="$jobs"
  cd .. && ctest -j"$jobs" -LE suite --output-on-failure
)
phase "test suite done"
# The fuzzers run for a fixed time each: on cores of their own.
end_checks
if [ "$fuzz" = ON ]; then
  phase "fuzzing"
  scripts/fuzz.sh build-asan
fi
phase "done"
