#!/usr/bin/env bash
# By hand, after editing the documents: every path README.md, bench/README.md
# and docs/*.md name (in backticks or as a link) must exist. A path under
# build/ or ./setting/ is looked for in the built game (skipped before a
# build); a bare file name or one relative to src/ is looked for in the tree.
# Usage: docs/check-paths.sh [document...]
set -uo pipefail
cd "$(dirname "$0")/.."
docs=("$@")
[ ${#docs[@]} -eq 0 ] && docs=(README.md bench/README.md docs/*.md)
from_elsewhere=()
# Files the game or the tour make as they run, not the build.
made_running=(option.inf build/game/option.inf 'build/tour/*.png' 'build/tour/*.txt')
tracked=$(git ls-files)

exists() {   # a path, a glob, or a name found anywhere in the tracked tree
  local p=$1 base=${2:-.}
  compgen -G "$base/$p" >/dev/null && return 0
  compgen -G "$base/src/$p" >/dev/null && return 0
  compgen -G "$base/src/battle/$p" >/dev/null && return 0
  if [[ $p != */* ]]; then
    local pat=${p//./\\.}
    pat=${pat//\*/.*}
    grep -E "(^|/)${pat}\$" <<<"$tracked" >/dev/null && return 0
    [ "$base" != . ] && [ -n "$(find "$base" -name "$p" -print -quit)" ] && return 0
  fi
  return 1
}

for doc in "${docs[@]}"; do
  dir=$(dirname "$doc")
  {
    grep -o '`[^`]*`' "$doc" | tr -d '`' | grep -v '^@'
    grep -o '](\([^)#]*\)' "$doc" | sed 's/^](//' | sed "s|^|@$dir/|"
  } | sort -u | while IFS= read -r p; do
    link=0
    [[ $p == @* ]] && { link=1; p=${p#@}; p=$(realpath -m --relative-to=. "$p"); }
    [[ -z $p || $p == *' '* || $p == *'='* || $p == *'<'* || $p == *'$'* || $p == -* || $p == *'('* ]] && continue
    p=${p%%[,;:]}
    if [[ $link -eq 0 ]]; then
      # Only what looks like a path: a slash, or a file's ending.
      [[ $p == */* || $p =~ \.(cpp|h|sh|cmake|md|txt|png|inf|lev|lock|cxx)$ || $p =~ \.\*$ ]] || continue
      [[ $p == http* || $p == //* ]] && continue
      # A bare file ending, a length in beats, a name the spectrogram tool makes.
      [[ $p == .* && $p != */* ]] && continue
      [[ $p =~ ^[0-9]+/[0-9]+$ || $p == *.ogg.png ]] && continue
    fi
    for e in "${from_elsewhere[@]}"; do [[ $p == "$e" ]] && continue 2; done
    for e in "${made_running[@]}"; do [[ $p == $e ]] && continue 2; done
    if [[ $p == /* ]]; then
      compgen -G "$p" >/dev/null || { echo "$doc: missing $p"; echo x >>/tmp/.ff-doc-missing.$$; }
      continue
    fi
    case $p in
      ./setting/*|setting/*)
        [ -d build/game/setting ] || continue
        exists "${p#./}" build/game || { echo "$doc: missing $p"; echo x >>/tmp/.ff-doc-missing.$$; }
        continue ;;
      build/*|build-asan/*)
        [ -d build/game ] || continue
        [[ $p == build-asan/* && ! -d build-asan ]] && continue ;;
      images/*|sounds/*|cutscene/*|./*|*.png)
        [ -d build/game ] || continue
        exists "${p#./}" build/game || exists "$p" || { echo "$doc: missing $p"; echo x >>/tmp/.ff-doc-missing.$$; }
        continue ;;
    esac
    exists "$p" || { echo "$doc: missing $p"; echo x >>/tmp/.ff-doc-missing.$$; }
  done
done
if [ -s /tmp/.ff-doc-missing.$$ ]; then
  rm -f /tmp/.ff-doc-missing.$$
  exit 1
fi
rm -f /tmp/.ff-doc-missing.$$
echo "every named path exists"
