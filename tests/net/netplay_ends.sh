# Sourced by the network-namespace tests: the input files both ends of a game play, and the
# check that the two ends of one game ended alike. The sourcing script defines fail() and
# $work, where each end writes host.out / host.err and joiner.out / joiner.err.

# first press, interval, last tick: player 1 starts co-op, each end plays its own switch.
script() {
  printf 'orbivar-input 1\nseed 31\nsetting Next_Game_Type_RadioGroup=1\n'
  for ((t = $1; t < ${3:-380}; t += $2)); do printf '%d down 32\n%d up 32\n' $t $((t + $2 / 2)); done
}

# same_game NAME HOSTED JOINED: both ends exited 0 and printed the same state and hash.
same_game() {
  local name=$1 hosted=$2 joined=$3 kind mine theirs
  [ "$joined" = 0 ] && [ "$hosted" = 0 ] ||
    fail "$name: exit codes $hosted / $joined: $(cat "$work/host.err" "$work/joiner.out" "$work/joiner.err")"
  for kind in state hash; do
    mine=$(grep "^$kind: " "$work/host.out")
    theirs=$(grep "^$kind: " "$work/joiner.out")
    [ -n "$mine" ] && [ "$mine" = "$theirs" ] || fail "$name: $kind '$mine' on the host, '$theirs' on the joiner"
  done
  echo "$name: $(grep '^hash: ' "$work/host.out") on both ends"
}
