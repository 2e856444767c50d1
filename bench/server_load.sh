#!/usr/bin/env bash
# Throughput and latency of the configuration request: pairmatch-server held
# to two cores, wrk (Debian's) on two others with keep-alive connections.
# Usage: bench/server_load.sh [build folder, default build/release] [seconds, default 10]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/release}"
seconds="${2:-10}"
command -v wrk >/dev/null || { echo "wrk is missing: apt-get install wrk" >&2; exit 1; }
work="$(mktemp -d)"
taskset -c 0,1 "$build/server/pairmatch-server" --port 0 --data-dir "$work/data" >"$work/log" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 200); do grep -q '^listening' "$work/log" && break; sleep 0.05; done
port="$(sed -n 's/^listening on http:\/\/127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/log")"
taskset -c 2,3 wrk -t2 -c32 -d"${seconds}s" --latency "http://127.0.0.1:$port/configs?media=&status=Organic"
echo "requests logged: $(($(wc -l <"$work/log") - 1))"
