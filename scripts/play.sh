#!/usr/bin/env bash
# Installs what the build needs, builds the game and its content, starts the local asset host on a
# free loopback port and plays the game against it. Extra arguments go to the game.
source "$(dirname "$0")/common.sh"
sw_install_packages
sw_build

state_dir=${XDG_STATE_HOME:-$HOME/.local/state}/spotwell-host
run_dir=$(mktemp -d)
"$SPOTWELL_BUILD/bin/spotwell-host" --root "$SPOTWELL_BUILD/content/host" --state "$state_dir" \
  --port 0 --port-file "$run_dir/port" > "$run_dir/host.log" 2>&1 &
host_pid=$!
trap 'kill $host_pid 2>/dev/null; rm -rf "$run_dir"' EXIT
for _ in $(seq 100); do
  [ -s "$run_dir/port" ] && break
  kill -0 $host_pid 2>/dev/null || { cat "$run_dir/host.log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$run_dir/port" ] || { echo "The local asset host did not start." >&2; exit 1; }
host="https://127.0.0.1:$(cat "$run_dir/port")"
echo "Local asset host: $host"
"$SPOTWELL_BUILD/bin/spotwell" --set "asset-host=$host" --set "api-host=$host" \
  --set "ca-file=$state_dir/ca-cert.pem" "$@"
