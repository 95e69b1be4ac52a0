#!/usr/bin/env bash
# Every source file compiles on its own and every header compiles alone as
# the first include of an empty file, with gcc and with clang: each file
# includes what it uses, whatever a unity batch would put before it.
# Usage: scripts/check-includes.sh [COMPILER...]   (default: g++ clang++)
#   FF_CHECK_JOBS   files compiled at once (default: the cores)
#   FF_CHECK_DIRS   folders to check (default: src tools tour bench tests)
set -uo pipefail
cd "$(dirname "$0")/.."
compilers=("$@")
[ ${#compilers[@]} -eq 0 ] && compilers=(g++ clang++)
jobs="${FF_CHECK_JOBS:-$(nproc)}"
read -r -a dirs <<<"${FF_CHECK_DIRS:-src tools tour bench tests}"

# The build's include folders and the definitions CMake passes; SDL's
# folder for its backend and the programs on it.
flags=(-std=c++20 -fsyntax-only -Isrc -Itools -Itools/refplayer -Itests -Ibench -I.
  '-DFF_GAME_DIR="game"' '-DFF_SOURCE_DIR="."' '-DFF_TOUR_OUT="tour"')
read -r -a sdl <<<"$(pkg-config --cflags sdl2 2>/dev/null)"
flags+=("${sdl[@]}")

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mapfile -t files < <(find "${dirs[@]}" -type f \( -name '*.cpp' -o -name '*.cc' -o -name '*.h' \) | sort)

# One line per file: compiler, file; a header goes in a one-line .cpp of its own.
one() {
  local cxx=$1 f=$2 unit log
  log="$tmp/$(echo "$cxx:$f" | tr '/:+' '___').log"
  if [[ $f == *.h ]]; then
    unit="${log%.log}.cpp"
    printf '#include "%s"\n' "$PWD/$f" >"$unit"
  else
    unit=$f
  fi
  if ! "$cxx" "${flags[@]}" -w "$unit" >"$log" 2>&1; then
    echo "FAIL $cxx $f"
    head -n 20 "$log" | sed 's/^/    /'
    return 1
  fi
}
status=0
for cxx in "${compilers[@]}"; do
  command -v "$cxx" >/dev/null || { echo "check-includes: $cxx not found"; status=1; continue; }
  printf '%s\n' "${files[@]}" | \
    xargs -P "$jobs" -I{} bash -c "$(declare -p flags); $(declare -f one); tmp='$tmp'; one '$cxx' '{}'" \
    || status=1
done
[ "$status" -eq 0 ] && echo "check-includes: ${#files[@]} files, each alone, with ${compilers[*]}"
exit "$status"
