#!/usr/bin/env bash
# The client against a game server that is absent, goes away and comes back:
# real `gondel` and `gondel-peer` processes on loopback ports of their own.
#   tests/app/peer_faults.sh GONDEL GONDEL_PEER
# Checks what gondel prints, that it keeps running without its server, that
# each run ends within its bound, and the snapshots.
set -euo pipefail
gondel=$1
peer_bin=$2
. "$(dirname "$0")/../support/peer_process.sh"
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
peer=""
client=""
cleanup() {
  [ -n "$client" ] && kill -KILL "$client" 2> /dev/null || true
  [ -n "$peer" ] && kill -KILL "$peer" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# System libraries' leaks only (see scripts/lsan-system.supp).
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan-system.supp:print_suppressions=0}"

fail() {
  echo "peer_faults: FAILED: $*" >&2
  [ -f "$work/client.err" ] && tail -n 30 "$work/client.err" >&2
  exit 1
}

start_peer() { try_peer || fail "gondel-peer did not start: $(cat "$work/peer.out")"; }
stop_peer() {
  kill -TERM "$peer"
  wait "$peer" || true
  peer=""
}
# wait_for TEXT FILE SECONDS: until FILE holds TEXT (a fixed string).
wait_for() {
  local deadline=$((SECONDS + $3))
  until grep -qF -- "$1" "$2" 2> /dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}
run_gondel() {
  # --verbose: what is checked here are the log's own lines.
  "$gondel" --headless --env Local --config "$work/config.json" --data "$work/data" --verbose "$@"
}

# Two loopback ports of this run's own.
start_peer_on_free_ports || fail "no free ports for gondel-peer: $(cat "$work/peer.out")"
stop_peer

# The shipped configuration pointed at these ports, with a short keep-alive
# so that a lost server is noticed in about a second, and a reconnect series
# of 11 attempts 1 s apart: long enough for a peer restart on a loaded
# machine (a sanitizer build of the peer can take seconds to listen).
sed -e "s/127\.0\.0\.1:18080/127.0.0.1:$http_port/g" \
  -e "s/\"port\": 18081/\"port\": $tcp_port/" \
  -e 's/"connectionKeepAliveInterval": [0-9.]*/"connectionKeepAliveInterval": 0.2/' \
  -e 's/"disconnectThreshold": [0-9.]*/"disconnectThreshold": 1/' \
  -e 's/"reconnectInterval": [0-9]*/"reconnectInterval": 1000/' \
  -e 's/"reconnectionAttemptsThreshold": [0-9]*/"reconnectionAttemptsThreshold": 10/' \
  assets/config/config.json > "$work/config.json"
grep -q "127.0.0.1:$http_port" "$work/config.json" || fail "the configuration has no Local hosts to point"

# 1. No server: login cannot reach it, the login-failed popup is on screen
#    when the bound ends the run (status 1, naming the scene it is in).
status=0
started=$SECONDS
run_gondel --until-scene Lobby --frames 900 --snapshot "$work/no-server.png" \
  > "$work/client.out" 2> "$work/client.err" || status=$?
[ "$status" -eq 1 ] || fail "no server: status $status, expected 1"
[ $((SECONDS - started)) -lt 40 ] || fail "no server: the run outlived its bound"
grep -q "command: login, exception: Cannot connect to destination host" "$work/client.err" ||
  fail "no server: no line says the login could not reach it"
grep -q "gondel --until-scene Lobby: not reached; the active scene is" "$work/client.err" ||
  fail "no server: no line names the scene the run ended in"
[ -s "$work/no-server.png" ] || fail "no server: no snapshot of what the player saw"
echo "peer_faults: no server: login failed, status 1, snapshot written"

# 2. The server goes away while the Lobby is shown (the Lobby links no
#    socket; a match does): the client keeps running, and SIGTERM still ends
#    it cleanly.
start_peer
# Started directly (not through a function), so that $! is gondel itself.
"$gondel" --headless --env Local --config "$work/config.json" --data "$work/data" --verbose \
  > "$work/client.out" 2> "$work/client.err" &
client=$!
wait_for "Lobby features initialized." "$work/client.err" 30 || fail "the Lobby was not reached"
stop_peer
# Long enough for the lobby's timers and keep-alives to meet the missing server.
sleep 3
kill -0 "$client" 2> /dev/null || fail "the client ended when the server went away"
kill -TERM "$client"
status=0
wait "$client" || status=$?
client=""
[ "$status" -eq 0 ] || fail "stopped client: status $status, expected 0"
grep -q "gondel stopped" "$work/client.err" || fail "the stopped client did not end cleanly"
echo "peer_faults: server gone in the Lobby: the client ran on and stopped cleanly"

# 3. Back again: a new run reaches the Lobby and leaves its snapshot.
start_peer
status=0
run_gondel --until-scene Lobby --frames 1800 --snapshot "$work/lobby.png" \
  > "$work/client.out" 2> "$work/client.err" || status=$?
[ "$status" -eq 0 ] || fail "server back: status $status, expected 0"
[ "$(cat "$work/client.out")" = "$work/lobby.png" ] || fail "server back: the snapshot path is not printed"
[ -s "$work/lobby.png" ] || fail "server back: no snapshot"
stop_peer
echo "peer_faults: server back: the Lobby was reached"
