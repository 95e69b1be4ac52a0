#!/usr/bin/env bash
# The reference player wins story 1-1 and 1-2 on each damaged design file
# in turn, in its private copy of the level data: a file or a value the
# game refuses reads as the design's own, so the levels keep their seed
# bags, their lessons and paying harvests, and each ends (1-2 with its
# boars killed, not won before one came).
# Usage: damaged_design_player.sh FF_REFPLAYER GAME_DIR [CASE...]
# With CASE numbers only those rows are played (1-based, as printed).
set -u
player=$1
setting=$2/setting
shift 2
only=("$@")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

targets=target_tanam_waktu_game/battle
high=$(printf '\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8a\x8b\x8c\x8d\x8e\x8f\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99')
for level in 1.1 1.2; do
  # Every bracketed seed name, its letters replaced.
  sed "s/^\[[^]]*\]/[$high]/" "$setting/$targets/$level.txt" >"$tmp/names-$level.txt"
  grep -q "$high" "$tmp/names-$level.txt" || { echo "FAIL: no seed name to damage in $level"; exit 1; }
done
# 1-1's lesson seed swapped for another real one.
sed 's/^\[Star Fruit\]/[Tomato]/' "$setting/$targets/1.1.txt" >"$tmp/tomato-1.1.txt"
grep -q '^\[Tomato\]' "$tmp/tomato-1.1.txt" || { echo "FAIL: no Star Fruit seed in 1-1's targets"; exit 1; }

star="$setting/plant/Star Fruit.txt"
for value in 2147483647 nan; do
  # The label lines stay, every value line is the bad value.
  awk -v v="$value" 'NR % 2 == 1 { print; next } { printf "%s\r\n", v }' "$star" >"$tmp/star-$value.txt"
done
awk 'NR == 4 { printf "\r\n"; next } { print }' "$star" >"$tmp/star-no-price.txt"
: >"$tmp/empty"
# Bytes that are no text, the same on every run.
for i in $(seq 0 511); do printf "\\$(printf %03o $(((i * 73 + 41) % 256)))"; done >"$tmp/random"

boar="$setting/musuh/Musuh 1.txt"
for speed in 0 -0.5 nan; do
  awk -v v="$speed" 'NR == 6 { printf "%s\r\n", v; next } { print }' "$boar" >"$tmp/speed-$speed.txt"
done
awk 'NR == 2 { printf "2147483647\r\n"; next } { print }' "$boar" >"$tmp/hp-high.txt"

printf '1\r\n3,Musuh 99\r\n' >"$tmp/lineup-unknown.txt"
for v in a b; do
  wave="$setting/musuh_wave/battle/1.2$v.txt"
  awk -F, 'NR == 1 { print; next } { OFS = ","; $3 = "Musuh 99"; print }' "$wave" >"$tmp/wave-unknown-$v.txt"
  awk -F, 'NR == 1 { print; next } { OFS = ","; $1 = "9"; print }' "$wave" >"$tmp/wave-row9-$v.txt"
  grep -q "Musuh 99" "$tmp/wave-unknown-$v.txt" || { echo "FAIL: no wave boar to damage in 1.2$v"; exit 1; }
done
mkdir "$tmp/folder"
mkfifo "$tmp/fifo"

# Each row: one or more REL=SOURCE, "|" between them.
lineup=musuh_awal/battle/1.2.txt
waves=musuh_wave/battle
cases=(
  "$targets/1.1.txt=$tmp/names-1.1.txt"
  "$targets/1.2.txt=$tmp/names-1.2.txt"
  "plant/Star Fruit.txt=$tmp/star-2147483647.txt"
  "plant/Star Fruit.txt=$tmp/star-nan.txt"
  "$targets/1.1.txt=$tmp/folder"
  "$targets/1.1.txt=$tmp/fifo"
  "$lineup=$tmp/folder"
  "$lineup=$tmp/fifo"
  "$lineup=$tmp/lineup-unknown.txt"
  "plant/Star Fruit.txt=$tmp/empty"
  "plant/Star Fruit.txt=$tmp/random"
  "plant/Star Fruit.txt=$tmp/folder"
  "plant/Star Fruit.txt=$tmp/fifo"
  "plant=$tmp/empty"
  "plant=$tmp/fifo"
  "plant=$tmp/folder"
  "plant/Star Fruit.txt=$tmp/star-no-price.txt"
  "$targets/1.1.txt=$tmp/tomato-1.1.txt"
  "musuh/Musuh 1.txt=$tmp/speed-0.txt"
  "musuh/Musuh 1.txt=$tmp/speed--0.5.txt"
  "musuh/Musuh 1.txt=$tmp/speed-nan.txt"
  "musuh/Musuh 1.txt=$tmp/hp-high.txt"
  "$waves/1.2a.txt=$tmp/wave-unknown-a.txt|$waves/1.2b.txt=$tmp/wave-unknown-b.txt"
  "$waves/1.2a.txt=$tmp/wave-row9-a.txt|$waves/1.2b.txt=$tmp/wave-row9-b.txt"
)
failed=0
n=0
for c in "${cases[@]}"; do
  n=$((n + 1))
  if [ ${#only[@]} -gt 0 ] && ! printf '%s\n' "${only[@]}" | grep -qx "$n"; then continue; fi
  args=()
  IFS='|' read -r -a pairs <<<"$c"
  for p in "${pairs[@]}"; do args+=(--setting-file "$p"); done
  echo "--- case $n: ${c//|/ and }"
  if ! "$player" --expect won "${args[@]}" "story 1-1" "story 1-2" | tee "$tmp/report"; then
    echo "FAIL: case $n, not every level won with ${c//|/ and }"
    failed=1
  # 1-2 is won by its boars: one won with none killed never had a fight.
  elif awk '$1 == "story" && $2 == "1-2" && $7 < 1 { bad = 1 } END { exit !bad }' "$tmp/report"; then
    echo "FAIL: case $n, 1-2 won without a boar killed with ${c//|/ and }"
    failed=1
  fi
done
exit $failed
