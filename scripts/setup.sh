# shellcheck shell=bash
# The set-up that run.sh and test.sh share. They set $root to the top of the source tree and source this file.
: "${root:?}"

say() { printf '==> %s\n' "$*" >&2; }

listed_packages() { sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$root/packages.txt"; }

missing_packages() {
  # shellcheck disable=SC2016 # the format is dpkg's, not the shell's
  comm -23 <(listed_packages | sort) \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort)
}

# Without apt the packages go by other names, so look for what they hold.
require_tools_and_libraries() {
  local missing=() name
  for name in c++ cmake ninja pkg-config rsvg-convert; do
    command -v "$name" >/dev/null || missing+=("$name")
  done
  for name in sdl2 SDL2_image SDL2_mixer pangocairo fontconfig sqlite3 libcurl pugixml CLI11 gmock benchmark; do
    pkg-config --exists "$name" 2>/dev/null || missing+=("$name")
  done
  ((${#missing[@]})) || return 0
  say "This system has no apt. Please install: ${missing[*]} (packages.txt has the whole list, by Debian's names)"
  exit 1
}

install_packages() {
  if ! command -v apt-get >/dev/null; then
    require_tools_and_libraries
    return
  fi
  local missing as_root=()
  mapfile -t missing < <(missing_packages)
  ((${#missing[@]})) || return 0
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      say "There is no sudo here. As root, run: apt-get install ${missing[*]}"
      exit 1
    fi
    as_root=(sudo)
  fi
  say "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update >&2 || say "Could not refresh every package list; trying with what there is"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER [TARGET]. Progress goes to standard error, which leaves standard output to the program.
build() (
  cd "$root" || exit
  if [[ ! -f $2/build.ninja ]]; then
    say "Configuring"
    cmake --preset "$1" >&2
  fi
  say "Building"
  cmake --build --preset "$1" --target "${3:-all}" >&2
)
