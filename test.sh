#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs every test.
# Needs no display and no sound device.
set -euo pipefail
root=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source=scripts/setup.sh
source "$root/scripts/setup.sh"

usage="usage: test.sh [--sanitize]"
case "$*" in
  "") preset=default folder=build ;;
  --sanitize) preset=sanitize folder=build-sanitize ;;
  -h | --help) echo "$usage" && exit 0 ;;
  *) echo "$usage" >&2 && exit 2 ;;
esac

install_packages
cd "$root"

say "Checking the formatting"
find . \( -path './build*' -o -path './.*' \) -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -r -n 32 -P "$(nproc)" clang-format --dry-run --Werror

build "$preset" "$folder"

say "Testing"
ctest --preset "$preset" --parallel "$(nproc)"
