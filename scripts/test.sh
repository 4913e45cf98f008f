#!/usr/bin/env bash
# Installs what the build needs, builds everything (content included), runs every test, then
# runs each benchmark once briefly so that it is known to work.
source "$(dirname "$0")/common.sh"
sw_install_packages
sw_build
cd "$SPOTWELL_BUILD"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
if [ -d "$SPOTWELL_BUILD/bench-bin" ]; then
  for bench in "$SPOTWELL_BUILD"/bench-bin/*; do
    [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bench" --benchmark_min_time=0.01
  done
fi
