#!/usr/bin/env bash
# Installs what the build needs, builds the game and its content, starts the local asset host on
# the loopback port it used last (a free one the first time, or when that one is taken) and plays
# the game against it. Extra arguments go to the game.
source "$(dirname "$0")/common.sh"
sw_install_packages
sw_build

state_dir=${XDG_STATE_HOME:-$HOME/.local/state}/spotwell-host
last_port_file="$state_dir/last-port"
run_dir=$(mktemp -d)
host_pid=
trap '[ -n "$host_pid" ] && kill $host_pid 2>/dev/null; rm -rf "$run_dir"' EXIT

# Starts the host on port $1 (0: any free one); true once it listens.
start_host() {
  rm -f "$run_dir/port"
  "$SPOTWELL_BUILD/bin/spotwell-host" --root "$SPOTWELL_BUILD/content/host" --state "$state_dir" \
    --port "$1" --port-file "$run_dir/port" > "$run_dir/host.log" 2>&1 &
  host_pid=$!
  for _ in $(seq 100); do
    [ -s "$run_dir/port" ] && return 0
    kill -0 $host_pid 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

last_port=$(cat "$last_port_file" 2>/dev/null || echo 0)
[[ "$last_port" =~ ^[0-9]+$ ]] || last_port=0
if ! start_host "$last_port"; then
  [ "$last_port" -eq 0 ] && { cat "$run_dir/host.log" >&2; echo "The local asset host did not start." >&2; exit 1; }
  kill $host_pid 2>/dev/null || true
  start_host 0 || { cat "$run_dir/host.log" >&2; echo "The local asset host did not start." >&2; exit 1; }
fi
cp "$run_dir/port" "$last_port_file"
host="https://127.0.0.1:$(cat "$run_dir/port")"
echo "Local asset host: $host"
"$SPOTWELL_BUILD/bin/spotwell" --set "asset-host=$host" --set "api-host=$host" \
  --set "ca-file=$state_dir/ca-cert.pem" "$@"
