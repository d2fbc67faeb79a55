#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given options (see --help).
set -euo pipefail
root=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source=scripts/setup.sh
source "$root/scripts/setup.sh"

install_packages
build default build velmora
exec "$root/build/velmora" "$@"
