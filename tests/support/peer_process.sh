# Sourced by the process tests that run gondel-peer on loopback ports of
# their own. The caller sets peer_bin (the peer's program) and calls
# peer_test (below) for its scratch folder $work (the peer writes
# $work/peer.out); the start functions set peer (its pid), http_port and
# tcp_port.

# try_peer [ENV ARGUMENTS...]: starts the peer on $http_port and $tcp_port,
# under `env` with those arguments (e.g. -u NAME); false, with the peer
# stopped, when it does not listen within 10 s.
try_peer() {
  env "$@" "$peer_bin" --http-port "$http_port" --tcp-port "$tcp_port" > "$work/peer.out" 2>&1 &
  peer=$!
  local deadline=$((SECONDS + 10))
  until grep -qF "gondel-peer: http" "$work/peer.out"; do
    if ! kill -0 "$peer" 2> /dev/null || [ "$SECONDS" -ge "$deadline" ]; then
      kill -KILL "$peer" 2> /dev/null || true
      wait "$peer" 2> /dev/null || true
      peer=""
      return 1
    fi
    sleep 0.1
  done
}

# start_peer_on_free_ports [ENV ARGUMENTS...]: random ports until the peer
# listens on both, so that runs beside other tests do not clash; false after
# ten tries. The ports lie below the system's ephemeral range (32768 and up
# by default), where the outgoing connections of other tests would take
# them while the peer is restarted on them.
start_peer_on_free_ports() {
  local attempt
  for attempt in 1 2 3 4 5 6 7 8 9 10; do
    http_port=$((20000 + RANDOM % 12000))
    tcp_port=$((http_port + 1))
    try_peer "$@" && return 0
  done
  return 1
}

# write_peer_config [SED ARGUMENTS...]: $work/config.json, the shipped
# configuration with its Local hosts pointed at $http_port and $tcp_port
# (and the caller's further sed edits); false when it has no Local host to
# point. Run from the project folder.
write_peer_config() {
  sed -e "s/127\.0\.0\.1:18080/127.0.0.1:$http_port/g" -e "s/\"port\": 18081/\"port\": $tcp_port/" \
    "$@" assets/config/config.json > "$work/config.json"
  grep -q "127.0.0.1:$http_port" "$work/config.json"
}

# peer_test NAME: the test's scratch folder ($work), an exit trap that kills
# the peer and the client under test (their pids in $peer and $client, empty
# when not running) and removes the folder, and `fail MESSAGE...`, which
# prints "NAME: FAILED: MESSAGE", the end of the client's errors and the
# peer's output, and exits 1. A script with more to stop calls
# peer_test_cleanup from its own trap.
peer_test() {
  test_name=$1
  work=$(mktemp -d)
  peer=""
  client=""
  trap peer_test_cleanup EXIT
}

peer_test_cleanup() {
  local pid
  for pid in "$client" "$peer"; do
    [ -n "$pid" ] && kill -KILL "$pid" 2> /dev/null || true
  done
  rm -rf "$work"
}

fail() {
  echo "$test_name: FAILED: $*" >&2
  [ -f "$work/client.err" ] && tail -n 30 "$work/client.err" >&2
  [ -f "$work/peer.out" ] && cat "$work/peer.out" >&2
  exit 1
}
