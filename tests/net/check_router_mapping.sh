#!/usr/bin/env bash
# A host behind a masquerading home router with Debian's miniupnpd is joined from outside
# by the address and code it prints, and both play to the same hash: once by UPnP IGD, once
# by PCP (UPnP off), once by NAT-PMP (PCP's requests dropped on their way in: miniupnpd
# answers both on one port); with no router answering, the host says what to do, and then
# goes through a TURN relay outside (coturn), joined by its relayed address. Three network
# namespaces (host, router, outside), made and removed here; skips (77) where they cannot be.
set -uo pipefail
build=$(cd "$1" && pwd)
skip() { echo "SKIP: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "network namespaces need root"
command -v miniupnpd >/dev/null || skip "miniupnpd is not installed (scripts/install-deps)"
command -v nft >/dev/null || skip "nft is not installed (scripts/install-deps)"

tag=orb$$
work=$(mktemp -d)
H=$tag-h R=$tag-r W=$tag-w
cleanup() {
  declare -F stop_router >/dev/null && stop_router
  for pid in $(jobs -p); do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  for ns in $H $R $W; do ip netns del "$ns" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
ip netns add $H 2>/dev/null || skip "cannot make a network namespace here"
ip netns add $R && ip netns add $W || exit 1
set -e
ip link add $tag-hl type veth peer name $tag-rl
ip link add $tag-rw type veth peer name $tag-ww
ip link set $tag-hl netns $H
ip link set $tag-rl netns $R
ip link set $tag-rw netns $R
ip link set $tag-ww netns $W
# The home network 10.77.1.0/24 behind the router, whose outside address is 11.77.0.1.
ip -n $H addr add 10.77.1.2/24 dev $tag-hl
ip -n $R addr add 10.77.1.1/24 dev $tag-rl
ip -n $R addr add 11.77.0.1/24 dev $tag-rw
ip -n $W addr add 11.77.0.2/24 dev $tag-ww
for pair in $H:$tag-hl $R:$tag-rl $R:$tag-rw $W:$tag-ww $H:lo $R:lo $W:lo; do
  ip -n "${pair%%:*}" link set "${pair#*:}" up
done
ip -n $H route add default via 10.77.1.1
ip netns exec $R sysctl -qw net.ipv4.ip_forward=1
ip netns exec $R nft -f - <<NFT
table inet orbivar_router {
  chain forward { type filter hook forward priority 0; policy accept; jump miniupnpd; }
  chain miniupnpd { }
  chain prerouting { type nat hook prerouting priority -100; policy accept; jump prerouting_miniupnpd; }
  chain postrouting { type nat hook postrouting priority 100; policy accept; jump postrouting_miniupnpd; oifname "$tag-rw" masquerade; }
  chain prerouting_miniupnpd { }
  chain postrouting_miniupnpd { }
}
NFT
set +e

# The input files both ends play, and the check that they ended as one game.
source "$(dirname "$0")/netplay_ends.sh"
script 5 14 >"$work/host.txt"
script 12 22 >"$work/joiner.txt"
export QT_QPA_PLATFORM=offscreen ALSOFT_DRIVERS=null
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

start_router() {  # enable_upnp yes|no
  cat >"$work/miniupnpd.conf" <<CONF
ext_ifname=$tag-rw
listening_ip=$tag-rl
http_port=0
enable_natpmp=yes
enable_upnp=$1
secure_mode=yes
# PCP grants at least this long; short, so a lapse shows within seconds.
min_lifetime=2
system_uptime=yes
uuid=3b5e8a0c-1d2f-4e6a-9b7c-0d1e2f3a4b5c
upnp_table_name=orbivar_router
upnp_nat_table_name=orbivar_router
upnp_forward_chain=miniupnpd
upnp_nat_chain=prerouting_miniupnpd
upnp_nat_postrouting_chain=postrouting_miniupnpd
allow 1024-65535 10.77.1.0/24 1024-65535
deny 0-65535 0.0.0.0/0 0-65535
CONF
  ip netns exec $R miniupnpd -d -f "$work/miniupnpd.conf" -P "$work/miniupnpd.pid" >"$work/miniupnpd.log" 2>&1 &
  for _ in $(seq 50); do grep -q "Listening for NAT-PMP" "$work/miniupnpd.log" && return; sleep 0.1; done
  fail "miniupnpd did not start: $(cat "$work/miniupnpd.log")"
}
stop_router() {
  local pid
  pid=$(cat "$work/miniupnpd.pid" 2>/dev/null) || return
  kill "$pid" 2>/dev/null
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  rm -f "$work/miniupnpd.pid"
}
forwarded() { ip netns exec $R nft list chain inet orbivar_router prerouting_miniupnpd | grep -c "dport $1 dnat"; }
# Starts the host, waits (2 minutes at most: a sanitizer build on a busy machine starts slowly)
# for its join line, and sets line, address, port, code; says where a host that stays silent is.
start_host() {
  : >"$work/host.out"
  timeout 240 ip netns exec $H "$build/orbivar" --host 0 --timedemo 300 --input "$work/host.txt" \
    >"$work/host.out" 2>"$work/host.err" &
  host_pid=$!
  line=""
  for _ in $(seq 1200); do
    line=$(grep -m1 '^netplay: others join at ' "$work/host.out") && break
    sleep 0.1
  done
  if [ -z "$line" ]; then
    for pid in $(pgrep -f -- "--input $work/host.txt"); do
      echo "silent host $pid: $(grep State /proc/$pid/status), in $(cat /proc/$pid/wchan 2>/dev/null)" >&2
    done
  fi
  read -r address code <<<"$(sed -n 's/^netplay: others join at \([^ ]*\) code \([A-Z]*\) .*/\1 \2/p' <<<"$line")"
  port=${address##*:}
}

for method in upnp pcp nat-pmp; do
  start_router $([ $method = upnp ] && echo yes || echo no)
  # PCP speaks version 2 in its first byte, NAT-PMP version 0.
  [ $method = nat-pmp ] && ip netns exec $R nft -f - <<NFT
table inet orbivar_no_pcp {
  chain input { type filter hook input priority -10; udp dport 5351 @th,64,8 2 drop; }
}
NFT
  start_host
  echo "$method: $line"
  [[ "$line" == "netplay: others join at 11.77.0.1:$port code $code (by $method)" ]] || fail "$method: the host said '$line'"
  [ "$(forwarded "$port")" = 1 ] || fail "$method: the router forwards nothing to port $port"
  timeout 120 ip netns exec $W "$build/orbivar" --join "$address" --code "$code" --timedemo 300 \
    --input "$work/joiner.txt" >"$work/joiner.out" 2>"$work/joiner.err"
  joined=$?
  wait $host_pid
  same_game "$method" $? $joined
  grep -q '^netplay: ticks 300, .*mismatches 0, ' "$work/joiner.out" || fail "$method: $(cat "$work/joiner.out")"
  [ "$(forwarded "$port")" = 0 ] || fail "$method: the router still forwards port $port after the game"
  declare -F stop_router >/dev/null && stop_router
done

# A host ended by a signal while it waits takes its mapping back too.
start_router yes
start_host
[ "$(forwarded "$port")" = 1 ] || fail "signal: the router forwards nothing to port $port"
kill -TERM $host_pid
wait $host_pid
[ "$(forwarded "$port")" = 0 ] || fail "signal: the router still forwards port $port after TERM"
stop_router

# A lease asked short is asked again before it lapses (miniupnpd removes lapsed ones),
# by PCP and by NAT-PMP, and is still taken back when the host ends.
ip netns exec $R nft delete table inet orbivar_no_pcp 2>/dev/null
for method in pcp nat-pmp; do
  start_router no
  [ $method = nat-pmp ] && ip netns exec $R nft -f - <<NFT
table inet orbivar_no_pcp {
  chain input { type filter hook input priority -10; udp dport 5351 @th,64,8 2 drop; }
}
NFT
  ORBIVAR_MAPPING_LEASE_SECONDS=3 start_host
  [[ "$line" == *"(by $method)" ]] || fail "renewal by $method: the host said '$line'"
  sleep 8
  [ "$(forwarded "$port")" = 1 ] || fail "renewal by $method: the router let the mapping of port $port lapse"
  kill -TERM $host_pid
  wait $host_pid
  [ "$(forwarded "$port")" = 0 ] || fail "renewal by $method: the router still forwards port $port after TERM"
  ip netns exec $R nft delete table inet orbivar_no_pcp 2>/dev/null
  stop_router
done

# No router answers: the host gives its own address and says what to do.
start_host
echo "no router: $line"
[[ "$line" == "netplay: others join at 10.77.1.2:$port code $code (by no mapping)" ]] || fail "no router: the host said '$line'"
grep -q "orbivar: The router opened no port .*forward UDP port $port on the router" "$work/host.err" ||
  fail "no router: $(cat "$work/host.err")"
kill $host_pid 2>/dev/null
wait $host_pid 2>/dev/null

# Behind a router that opens nothing, both go through a TURN relay outside (Debian's coturn):
# the host gives its relayed address, the joiner joins it from outside, one game on both.
if command -v turnserver >/dev/null; then
  cat >"$work/turn.conf" <<CONF
listening-ip=11.77.0.2
relay-ip=11.77.0.2
listening-port=3478
lt-cred-mech
realm=orbivar.test
user=player:letmein
no-tls
no-dtls
no-tcp
no-tcp-relay
no-cli
relay-threads=1
userdb=$work/turndb
pidfile=$work/turn.pid
log-file=stdout
CONF
  ip netns exec $W turnserver -c "$work/turn.conf" >"$work/turn.log" 2>&1 &
  sleep 1
  relayed() { script "$@"; printf 'setting Net_Relay=player@11.77.0.2:3478\n'; }
  relayed 5 14 >"$work/host.txt"
  relayed 12 22 >"$work/joiner.txt"
  ORBIVAR_RELAY_PASSWORD=letmein DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent start_host
  echo "relay: $line"
  [[ "$line" == "netplay: others join at 11.77.0.2:$port code $code (by relay)" ]] || fail "relay: the host said '$line': $(cat "$work/host.err")"
  ORBIVAR_RELAY_PASSWORD=letmein DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent timeout 120 ip netns exec $W \
    "$build/orbivar" --join "$address" --code "$code" --timedemo 300 --input "$work/joiner.txt" \
    >"$work/joiner.out" 2>"$work/joiner.err"
  joined=$?
  wait $host_pid
  same_game relay $? $joined
  kill "$(cat "$work/turn.pid" 2>/dev/null)" 2>/dev/null
else
  echo "relay: skipped, turnserver is not installed (Debian's coturn)"
fi

[ $failures = 0 ] || exit 1
echo "router mapping: joined from outside by upnp, pcp and nat-pmp, and through a relay; with no router, told what to do"
