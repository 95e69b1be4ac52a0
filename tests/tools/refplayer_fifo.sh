#!/usr/bin/env bash
# The reference player with a FIFO where the wave-variant file belongs: the
# game names it and picks the waves itself, and the player neither reads
# nor writes it, so story 1-1 is played and won instead of the player
# waiting for good at the FIFO's open.
# Usage: refplayer_fifo.sh FF_REFPLAYER
set -u
player=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkfifo "$tmp/fifo"
timeout -k 5 300 "$player" --expect won --variant a --setting-file "musuh_wave/pilihan_wave.txt=$tmp/fifo" "story 1-1" \
  >"$tmp/out" 2>"$tmp/err" </dev/null
rc=$?
cat "$tmp/out"
# A player held at the FIFO's open does not end on a terminate signal either.
if [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
  echo "FAIL: the player still ran after 300 s with a FIFO for the wave-variant file"
  exit 1
fi
if [ "$rc" -ne 0 ]; then
  echo "FAIL: status $rc"
  tail -n 20 "$tmp/err"
  exit 1
fi
grep -q "pilihan_wave.txt is no plain file" "$tmp/err" || { echo "FAIL: the player did not say it left the file"; exit 1; }
echo "refplayer_fifo: story 1-1 won with a FIFO for the wave-variant file"
