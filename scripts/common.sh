# Shared steps of the play and test commands: packages, configure, build.
set -euo pipefail

SPOTWELL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
SPOTWELL_BUILD=${SPOTWELL_BUILD:-$SPOTWELL_ROOT/build}

sw_install_packages() {
  mapfile -t wanted < <(grep -v '^#' "$SPOTWELL_ROOT/scripts/packages.txt" | sed '/^$/d')
  local missing=()
  for pkg in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages. Install them first:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

sw_configure() {
  cmake -S "$SPOTWELL_ROOT" -B "$SPOTWELL_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

sw_build() {
  sw_configure "$@"
  cmake --build "$SPOTWELL_BUILD" --parallel "$(nproc)"
}
