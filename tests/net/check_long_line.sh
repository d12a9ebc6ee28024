#!/usr/bin/env bash
# Two machines joined by a long, lossy line, as players far apart are: two network
# namespaces, each with a VDE switch and its tap interface, the switches joined by VDE's
# wirefilter, which delays each way and drops. A 600-tick co-op game plays to the same hash
# on both ends, with few ticks stalled and the game near its pace, at 150 ms each way and
# 2 % lost, and at 250 ms each way; then the line is cut for 6 s mid-game (wirefilter stops)
# and the game goes on after it, handed over, to the same hash. Skips (77) where the
# namespaces or VDE cannot be had.
set -uo pipefail
build=$(cd "$1" && pwd)
skip() { echo "SKIP: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "network namespaces need root"
command -v wirefilter >/dev/null && command -v vde_switch >/dev/null || skip "VDE is not installed (scripts/install-deps)"
[ -c /dev/net/tun ] || skip "no /dev/net/tun for the tap interfaces"

tag=orl$$
work=$(mktemp -d)
H=$tag-h W=$tag-w
filter_pid=""
cleanup() {
  [ -n "$filter_pid" ] && kill "$filter_pid" 2>/dev/null
  for pid in $(jobs -p); do kill "$pid" 2>/dev/null; done
  for f in "$work"/*.pid; do [ -e "$f" ] && kill "$(cat "$f")" 2>/dev/null; done
  wait 2>/dev/null
  for ns in $H $W; do ip netns del "$ns" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
ip netns add $H 2>/dev/null || skip "cannot make a network namespace here"
ip netns add $W || exit 1
for end in h w; do
  ns=$tag-$end
  ip netns exec "$ns" vde_switch -s "$work/sw-$end" -t "$tag$end" -d -p "$work/sw-$end.pid" >/dev/null 2>&1 ||
    skip "vde_switch could not make its tap interface"
  for _ in $(seq 50); do [ -S "$work/sw-$end/ctl" ] && ip -n "$ns" link show "$tag$end" >/dev/null 2>&1 && break; sleep 0.1; done
  ip -n "$ns" link set lo up
  ip -n "$ns" link set "$tag$end" up
done
ip -n $H addr add 10.78.0.1/24 dev ${tag}h
ip -n $W addr add 10.78.0.2/24 dev ${tag}w
export QT_QPA_PLATFORM=offscreen ALSOFT_DRIVERS=null LC_ALL=C
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The line between the two switches, as wirefilter makes it (it delays and drops both ways).
# It runs as a daemon: in the foreground it ends at the end of its console's input.
cut_line() {
  [ -n "$filter_pid" ] || return 0
  kill "$filter_pid" 2>/dev/null
  for _ in $(seq 50); do kill -0 "$filter_pid" 2>/dev/null || break; sleep 0.1; done
  filter_pid=""
}
line() {
  cut_line
  rm -f "$work/wirefilter.pid"
  wirefilter -v "$work/sw-h:$work/sw-w" "$@" --daemon --pidfile "$work/wirefilter.pid" ||
    skip "wirefilter could not join the switches"
  for _ in $(seq 50); do [ -s "$work/wirefilter.pid" ] && break; sleep 0.1; done
  filter_pid=$(cat "$work/wirefilter.pid")
}

# The input files both ends play, and the check that they ended as one game.
source "$(dirname "$0")/netplay_ends.sh"
script 5 14 600 >"$work/host.txt"
script 12 22 600 >"$work/joiner.txt"

# Plays one game over the line as it stands; `during` runs once the game has begun.
play() {  # name ticks during
  local name=$1 ticks=$2 during=$3
  timeout 300 ip netns exec $H "$build/orbivar" --host 0 --timedemo "$ticks" --input "$work/host.txt" \
    >"$work/host.out" 2>"$work/host.err" &
  local host_pid=$! found=""
  for _ in $(seq 1200); do
    found=$(sed -n 's/^netplay: others join at [^ ]*:\([0-9]*\) code \([A-Z]*\) .*/\1 \2/p' "$work/host.out") &&
      [ -n "$found" ] && break
    sleep 0.1
  done
  read -r port code <<<"$found"
  [ -n "${port:-}" ] || { fail "$name: the host named no port: $(cat "$work/host.out" "$work/host.err")"; return; }
  timeout 300 ip netns exec $W "$build/orbivar" --join "10.78.0.1:$port" --code "$code" --timedemo "$ticks" \
    --input "$work/joiner.txt" >"$work/joiner.out" 2>"$work/joiner.err" &
  local joiner_pid=$!
  if [ -n "$during" ]; then
    for _ in $(seq 600); do grep -q "game begins" "$work/host.err" && break; sleep 0.1; done
    $during
  fi
  wait $joiner_pid
  local joined=$?
  wait $host_pid
  same_game "$name" $? $joined
}

# Stalled and slow ticks of each end's netplay line, against the most allowed (in tenths of
# a percent: the figures the test holds to on a busy machine; the game aims lower).
check_pace() {  # name most_stalled most_slow
  for end in host joiner; do
    local netplay
    netplay=$(grep '^netplay: ticks' "$work/$end.out")
    echo "$1, $end: $netplay"
    [[ $netplay =~ ^netplay:\ ticks\ 600,.*\ stalls\ ([0-9]+),\ waits\ ([0-9]+),.*mismatches\ 0, ]] ||
      { fail "$1, $end: $netplay"; continue; }
    local stalled=$((BASH_REMATCH[1] * 1000 / 600)) slow=$(((BASH_REMATCH[1] + BASH_REMATCH[2]) * 1000 / 600))
    echo "$1, $end: stalled $((stalled / 10)).$((stalled % 10)) %, slow $((slow / 10)).$((slow % 10)) %"
    [ $stalled -le "$2" ] || fail "$1, $end: $stalled/1000 of the ticks stalled"
    [ $slow -le "$3" ] || fail "$1, $end: $slow/1000 of the ticks slow"
  done
}

line -d 150 -l 2
play "150 ms each way, 2 % lost" 600 ""
check_pace "150 ms each way, 2 % lost" 30 60

line -d 250
play "250 ms each way" 600 ""
check_pace "250 ms each way" 40 60

# The line goes for 6 s and comes back: both ends stand, the joiner calls again, and the
# host hands its game over.
outage() {
  sleep 3
  cut_line
  sleep 6
  line -d 20
}
line -d 20
play "a 6 s outage" 400 outage
for end in host joiner; do
  grep -q '^netplay: ticks 400, .*mismatches 0, reconnections 1, ' "$work/$end.out" ||
    fail "a 6 s outage, $end: $(grep '^netplay: ' "$work/$end.out")"
done
echo "a 6 s outage: $(grep '^netplay: ticks' "$work/host.out")"

[ $failures = 0 ] || exit 1
echo "long line: all checks passed"
