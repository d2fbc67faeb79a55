#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs every test.
# Needs no display and no sound device.
set -euo pipefail
root=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source=scripts/setup.sh
source "$root/scripts/setup.sh"

usage="usage: test.sh [--sanitize | --tidy]"
case "$*" in
  "") preset=default folder=build ;;
  --sanitize) preset=sanitize folder=build-sanitize ;;
  --tidy) preset=default folder=build tidy=1 ;;
  -h | --help) echo "$usage" && exit 0 ;;
  *) echo "$usage" >&2 && exit 2 ;;
esac

install_packages
cd "$root"

say "Checking the formatting"
find . \( -path './build*' -o -path './.*' \) -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -r -n 32 -P "$(nproc)" clang-format --dry-run --Werror

build "$preset" "$folder"

if [[ -v tidy ]]; then
  # clang-tidy cannot read GCC's precompiled header, so it gets the commands without it, and without GCC's own
  # warnings.
  say "Running clang-tidy"
  mkdir -p "$folder/tidy"
  sed -E 's# -Winvalid-pch##g; s# -include [^ "]*cmake_pch\.hxx##g; s# -Wno-restrict##g' \
    "$folder/compile_commands.json" >"$folder/tidy/compile_commands.json"
  run-clang-tidy -quiet -j "$(nproc)" -p "$folder/tidy" "^$root/(?!build)"
  exit
fi

say "Testing"
ctest --preset "$preset" --parallel "$(nproc)"
