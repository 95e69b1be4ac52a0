#!/usr/bin/env bash
# Runs each libFuzzer target for a short, bounded time (clang only).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang++ >/dev/null || { echo "fuzz: clang++ not found, skipped"; exit 0; }
[ -d tests/fuzz ] || exit 0
ls tests/fuzz/*_fuzz.cpp >/dev/null 2>&1 || exit 0
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFF_FUZZ=ON \
  -DFF_BUILD_SDL=OFF -DFF_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target ff_fuzzers
for f in build-fuzz/tests/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  corpus="tests/fuzz/corpus/${name#fuzz_}"
  work=$(mktemp -d)
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
  echo "fuzz: $name"
  "$f" -max_total_time=20 -rss_limit_mb=2048 "$work" >/dev/null 2>"$work.log" || { cat "$work.log"; exit 1; }
  rm -rf "$work" "$work.log"
done
