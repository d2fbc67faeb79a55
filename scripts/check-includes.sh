#!/usr/bin/env bash
# Checks that includes run downward only: a folder includes its own floor or a lower one, platform/ knows only
# engine/, only app/ and the tools, benchmarks and tests know platform/, and floors 1 to 6 see no header of the
# libraries that platform/ wraps. Folders on one floor may include each other, but never in a circle.
# Prints each offending line and exits 1 if there is one. Takes the top of the source tree, or works from here.
set -euo pipefail
cd "${1:-$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/..}"

declare -A floor=(
  [engine]=1 [texts]=1 [foundation]=2 [gameplay]=3 [ui]=4 [crosspromo]=5 [scenes]=6 [app]=7
  [tools]=8 [bench]=8 [tests]=8 [platform]=beside
)
wrapped='SDL|SDL2/|X11/|pango|cairo|fontconfig|glib|sqlite3|curl/'

faults=0
fault() {
  printf '%s\n' "$*" >&2
  faults=$((faults + 1))
}

allowed() { # allowed FROM TO
  local from=$1 to=$2
  [[ $from == "$to" ]] && return 0
  if [[ $from == platform ]]; then
    [[ $to == engine ]]
  elif [[ $to == platform ]]; then
    ((${floor[$from]} >= 7))
  else
    ((${floor[$to]} <= ${floor[$from]}))
  fi
}

edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
# Each line reads FILE:LINE:#include "PATH" or FILE:LINE:#include <PATH>.
while IFS=: read -r file line text; do
  from=${file%%/*}
  if [[ $text =~ \<([^\>]+)\> ]]; then
    header=${BASH_REMATCH[1]}
    if [[ ${floor[$from]} != beside ]] && ((${floor[$from]} <= 6)) && [[ $header =~ ^($wrapped) ]]; then
      fault "$file:$line: floor ${floor[$from]} includes the library header <$header>"
    fi
    continue
  fi
  [[ $text =~ \"([^\"]+)\" ]] || continue
  path=${BASH_REMATCH[1]}
  [[ $path == */* ]] || continue # a file beside this one
  to=${path%%/*}
  if [[ -z ${floor[$to]:-} ]]; then
    fault "$file:$line: includes \"$path\" from $to/, which is on no floor"
    continue
  fi
  allowed "$from" "$to" || fault "$file:$line: $from/ (floor ${floor[$from]}) includes \"$path\" from $to/ (floor ${floor[$to]})"
  [[ $from == "$to" ]] || printf '%s %s\n' "$from" "$to" >>"$edges"
done < <(find "${!floor[@]}" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' \) -print0 |
  xargs -0 -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]')

if ! loop=$(sort -u "$edges" | tsort 2>&1 >/dev/null); then
  fault "The folders include each other in a circle:"$'\n'"$loop"
fi

((faults == 0)) || {
  printf '%d include(s) break the floors\n' "$faults" >&2
  exit 1
}
