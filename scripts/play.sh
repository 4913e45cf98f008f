#!/usr/bin/env bash
# Installs what the build needs, builds the game, the local asset host, the art and the levels,
# starts the host on the loopback port it used last (a free one the first time, or when that one is
# taken by another program), or reuses our host when it already runs there, and plays the game
# against it. Extra arguments go to the game; --help only prints the game's options.
source "$(dirname "$0")/common.sh"

game="$SPOTWELL_BUILD/bin/spotwell"
for argument in "$@"; do
  if [ "$argument" = "--help" ] || [ "$argument" = "-h" ]; then
    if [ ! -x "$game" ]; then
      echo "The game is not built yet: building it first to print its options." >&2
      sw_install_packages
      sw_configure > /dev/null
      cmake --build "$SPOTWELL_BUILD" --parallel "$(nproc)" --target spotwell > /dev/null
    fi
    exec "$game" --help
  fi
done

sw_install_packages
sw_configure
cmake --build "$SPOTWELL_BUILD" --parallel "$(nproc)" --target spotwell spotwell-host sw_art levelgen-content

state_dir=${XDG_STATE_HOME:-$HOME/.local/state}/spotwell-host
last_port_file="$state_dir/last-port"
ca_file="$state_dir/ca-cert.pem"
run_dir=$(mktemp -d)
host_pid=
trap '[ -n "$host_pid" ] && kill $host_pid 2>/dev/null; rm -rf "$run_dir"' EXIT

# True when our host answers on port $1: its certificate is signed by our own authority.
our_host_on() {
  [ "$1" -gt 0 ] && [ -s "$ca_file" ] || return 1
  openssl s_client -connect "127.0.0.1:$1" -CAfile "$ca_file" -verify_return_error -verify_ip 127.0.0.1 \
    -brief < /dev/null > /dev/null 2>&1
}

# Starts the host on port $1 (0: any free one); true once it listens.
start_host() {
  rm -f "$run_dir/port"
  "$SPOTWELL_BUILD/bin/spotwell-host" --root "$SPOTWELL_BUILD/content/host" --state "$state_dir" \
    --port "$1" --port-file "$run_dir/port" > "$run_dir/host.log" 2>&1 &
  host_pid=$!
  for _ in $(seq 100); do
    [ -s "$run_dir/port" ] && return 0
    kill -0 $host_pid 2>/dev/null || { host_pid=; return 1; }
    sleep 0.1
  done
  return 1
}

last_port=$(cat "$last_port_file" 2>/dev/null || echo 0)
[[ "$last_port" =~ ^[0-9]+$ ]] || last_port=0
if our_host_on "$last_port"; then
  # Another play command's host: it serves this game as well, and stays with the command that started it.
  port=$last_port
  echo "Reusing the local asset host that already runs on port $port."
else
  if ! start_host "$last_port"; then
    [ "$last_port" -eq 0 ] && { cat "$run_dir/host.log" >&2; echo "The local asset host did not start." >&2; exit 1; }
    [ -n "$host_pid" ] && kill $host_pid 2>/dev/null || true
    start_host 0 || { cat "$run_dir/host.log" >&2; echo "The local asset host did not start." >&2; exit 1; }
  fi
  port=$(cat "$run_dir/port")
  echo "$port" > "$last_port_file"
fi
host="https://127.0.0.1:$port"
echo "Local asset host: $host"
"$game" --set "asset-host=$host" --set "api-host=$host" --set "ca-file=$ca_file" "$@"
