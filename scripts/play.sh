#!/usr/bin/env bash
# Installs what the build needs, builds the game and its content, starts the local asset host
# on a free loopback port and plays the game against it. Extra arguments go to the game.
source "$(dirname "$0")/common.sh"
sw_install_packages
sw_build
exec "$SPOTWELL_BUILD/bin/spotwell" "$@"
