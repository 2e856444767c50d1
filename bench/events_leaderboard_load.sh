#!/usr/bin/env bash
# Throughput of the analytics and leaderboard routes: pairmatch-server held
# to two cores, wrk (Debian's) on two others with keep-alive connections.
# POST /events in batches of 100 new events; leaderboard score submits and
# top-50 reads, on SQLite and on a Redis server started here (when
# redis-server is installed).
# Usage: bench/events_leaderboard_load.sh [build folder, default build/release] [seconds, default 10]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/release}"
seconds="${2:-10}"
command -v wrk >/dev/null || { echo "wrk is missing: apt-get install wrk" >&2; exit 1; }
work="$(mktemp -d)"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
board=pairmatchlevels001

# Starts the server on the store given; sets $port.
start_server() {
  local log="$work/server-$1.log"
  taskset -c 0,1 "$build/server/pairmatch-server" --port 0 --data-dir "$work/data-$1" --leaderboard-store "$2" >"$log" &
  pids+=($!)
  for _ in $(seq 200); do grep -q '^listening' "$log" && break; sleep 0.05; done
  port="$(sed -n 's/^listening on http:\/\/127\.0\.0\.1:\([0-9]*\).*/\1/p' "$log")"
}

cat >"$work/events.lua" <<'LUA'
-- Each request a batch of 100 events never seen before.
local n = 0
math.randomseed(os.time())
local salt = string.format("%08x", math.random(0, 0x7fffffff))
request = function()
  local events = {}
  for i = 1, 100 do
    n = n + 1
    events[i] = string.format('{"id":"%s%024x","service":"analytics","name":"level_success","time":1767268800000,"params":{"level":"%d"}}', salt, n, i % 50 + 1)
  end
  local body = '{"install":"bench","properties":{"af_status":"Organic"},"events":[' .. table.concat(events, ",") .. ']}'
  return wrk.format("POST", "/events", {["Content-Type"] = "application/json"}, body)
end
LUA

start_server sqlite sqlite
echo "== POST /events, batches of 100 (events per second = requests per second x 100)"
taskset -c 2,3 wrk -t2 -c16 -d"${seconds}s" -s "$work/events.lua" "http://127.0.0.1:$port" | grep -E 'Requests/sec|Latency|Non-2xx'

# Tokens enough that none passes its allowance (120 a minute) in a run, so
# every answer is served by the store: sign-ins of distinct installs, eight
# at a time.
tokens=4000
secret="$(printf 'a%.0s' $(seq 64))"
# Prints the token of install number $1.
signin() {
  curl -s -w '\n' -X POST -H 'Content-Type: application/json' \
    -d "{\"digest\":\"$(printf '%032X' "$1")\",\"secret\":\"$secret\"}" "http://127.0.0.1:$port/leaderboard/signin" |
    sed -n 's/.*"token":"\([^"]*\)".*/"\1",/p'
}
export -f signin
export secret
leaderboard() {
  export port
  seq "$tokens" | xargs -P8 -I{} bash -c 'signin {}' >"$work/tokens.txt"
  echo "== $1: $(wc -l <"$work/tokens.txt") installs signed in"
  for kind in read submit; do
    {
      echo "local tokens = {"; cat "$work/tokens.txt"; echo "}"
      echo 'local n = 0'
      echo 'request = function()'
      echo '  n = n % #tokens + 1'
      if [[ $kind == read ]]; then
        echo "  return wrk.format(\"GET\", \"/leaderboards/$board\", {[\"Authorization\"] = \"Bearer \" .. tokens[n]})"
      else
        echo "  return wrk.format(\"POST\", \"/leaderboards/$board/scores\", {[\"Authorization\"] = \"Bearer \" .. tokens[n], [\"Content-Type\"] = \"application/json\"}, '{\"score\":2}')"
      fi
      echo 'end'
    } >"$work/$kind.lua"
  done
  echo "== $1: leaderboard top-50 read"
  taskset -c 2,3 wrk -t2 -c16 -d"${seconds}s" -s "$work/read.lua" "http://127.0.0.1:$port" | grep -E 'Requests/sec|Latency|Non-2xx'
  echo "== $1: leaderboard score submit"
  taskset -c 2,3 wrk -t2 -c16 -d"${seconds}s" -s "$work/submit.lua" "http://127.0.0.1:$port" | grep -E 'Requests/sec|Latency|Non-2xx'
}
leaderboard sqlite

if command -v redis-server >/dev/null; then
  redis_port=$((20000 + RANDOM % 20000))
  redis-server --port "$redis_port" --save '' --appendonly no --daemonize no >"$work/redis.log" &
  pids+=($!)
  sleep 0.3
  start_server redis "redis://127.0.0.1:$redis_port"
  leaderboard redis
fi
