#!/usr/bin/env bash
# The reference player wins story 1-1 and 1-2 on each damaged design file
# in turn, in its private copy of the level data: seed names of bytes
# 0x80-0x99 in 1-1's and 1-2's planting targets, a Star Fruit statistics
# file whose every value is 2147483647 or nan, and a folder or a FIFO where
# 1-1's planting targets belong.
# Usage: damaged_design_player.sh FF_REFPLAYER GAME_DIR
set -u
player=$1
setting=$2/setting
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

targets=target_tanam_waktu_game/battle
high=$(printf '\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8a\x8b\x8c\x8d\x8e\x8f\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99')
for level in 1.1 1.2; do
  # Every bracketed seed name, its letters replaced.
  sed "s/^\[[^]]*\]/[$high]/" "$setting/$targets/$level.txt" >"$tmp/names-$level.txt"
  grep -q "$high" "$tmp/names-$level.txt" || { echo "FAIL: no seed name to damage in $level"; exit 1; }
done
for value in 2147483647 nan; do
  # The label lines stay, every value line is the bad value.
  awk -v v="$value" 'NR % 2 == 1 { print; next } { printf "%s\r\n", v }' "$setting/plant/Star Fruit.txt" \
    >"$tmp/star-$value.txt"
done
mkdir "$tmp/folder"
mkfifo "$tmp/fifo"

cases=(
  "$targets/1.1.txt=$tmp/names-1.1.txt"
  "$targets/1.2.txt=$tmp/names-1.2.txt"
  "plant/Star Fruit.txt=$tmp/star-2147483647.txt"
  "plant/Star Fruit.txt=$tmp/star-nan.txt"
  "$targets/1.1.txt=$tmp/folder"
  "$targets/1.1.txt=$tmp/fifo"
)
failed=0
for c in "${cases[@]}"; do
  echo "--- setting/${c%%=*} in the place of ${c#*=}"
  if ! "$player" --expect won --setting-file "$c" "story 1-1" "story 1-2"; then
    echo "FAIL: not every level won with setting/${c%%=*} damaged"
    failed=1
  fi
done
exit $failed
