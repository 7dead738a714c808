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
peer_test peer_faults
# System libraries' leaks only (see scripts/lsan-system.supp).
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan-system.supp:print_suppressions=0}"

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
write_peer_config \
  -e 's/"connectionKeepAliveInterval": [0-9.]*/"connectionKeepAliveInterval": 0.2/' \
  -e 's/"disconnectThreshold": [0-9.]*/"disconnectThreshold": 1/' \
  -e 's/"reconnectInterval": [0-9]*/"reconnectInterval": 1000/' \
  -e 's/"reconnectionAttemptsThreshold": [0-9]*/"reconnectionAttemptsThreshold": 10/' ||
  fail "the configuration has no Local hosts to point"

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
# The game's start-up screen stays under the popup, its "Contact Us" button
# shown in the top right corner (after its 10 s wait): the button's orange,
# dimmed by the popup, not the screen's dark blue.
contact_us() {
  python3 - "$1" << 'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n"
pos, idat = 8, b""
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b"IHDR":
        width, height, depth, colour = struct.unpack(">IIBB", body[:10])
    elif kind == b"IDAT":
        idat += body
    pos += 12 + length
assert depth == 8 and colour in (2, 6), "an 8-bit RGB or RGBA snapshot"
bpp = 3 if colour == 2 else 4
raw, stride = zlib.decompress(idat), width * bpp
rows, prev = [], bytearray(stride)
for y in range(height):
    kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b, c = prev[i], prev[i - bpp] if i >= bpp else 0
        if kind == 1: line[i] = (line[i] + a) & 255
        elif kind == 2: line[i] = (line[i] + b) & 255
        elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line)
    prev = line
# The button's centre: 40 px in from the corner of a 1920 x 1080 canvas,
# 260 x 90 px large, scaled with the snapshot.
scale = width / 1920
x, y = int(width - (40 + 130) * scale), int((40 + 45) * scale)
r, g, b = rows[y][x * bpp:x * bpp + 3]
sys.exit(0 if r > 100 and r > 2 * b else 1)
PY
}
contact_us "$work/no-server.png" || fail "no server: no Contact Us button on the start-up screen"
echo "peer_faults: no server: login failed, status 1, the start-up screen offers Contact Us"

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

# 4. The server killed while a match runs and started again on its ports:
#    the client shows the reconnect overlay, rejoins the running match with
#    "G8" once the server listens again, takes the rebuilt turn up and plays
#    on. Needs a display for a press on the Lobby's play button: an Xvfb of
#    its own, pressed through the XTEST extension (skipped without them).
if ! command -v Xvfb > /dev/null || ! python3 -c 'import ctypes.util, sys
sys.exit(ctypes.util.find_library("Xtst") is None)' 2> /dev/null; then
  echo "peer_faults: kill during a turn: SKIPPED (no Xvfb or XTEST)"
  exit 0
fi
# press X Y: a left click at the window's pixel (the window is the screen's
# top left: it is as large as the screen).
press() {
  DISPLAY=$display python3 - "$1" "$2" << 'PY'
import ctypes, ctypes.util, sys, time
x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
x11.XOpenDisplay.restype = ctypes.c_void_p
display = ctypes.c_void_p(x11.XOpenDisplay(None))
if not display:
    sys.exit("no display")
x, y = int(sys.argv[1]), int(sys.argv[2])
xtst.XTestFakeMotionEvent(display, -1, x, y, 0)
x11.XFlush(display)
time.sleep(0.3)
for down in (1, 0):
    xtst.XTestFakeButtonEvent(display, 1, down, 0)
    x11.XFlush(display)
    time.sleep(0.2)
x11.XCloseDisplay(display)
PY
}
# count TEXT FILE: the lines of FILE holding TEXT.
count() { grep -cF -- "$1" "$2" 2> /dev/null || true; }
exec 9> "$work/display"
Xvfb -displayfd 9 -screen 0 1280x720x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup_xvfb() { kill -TERM "$xvfb" 2> /dev/null || true; peer_test_cleanup; }
trap cleanup_xvfb EXIT
deadline=$((SECONDS + 10))
until [ -s "$work/display" ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  sleep 0.1
done
display=":$(head -n 1 "$work/display")"
# A match's requests are signed: a key for this run only, as scripts/run.sh
# makes one, for both processes; never printed.
GONDEL_REST_SIGNING_KEY=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
export GONDEL_REST_SIGNING_KEY
start_peer
DISPLAY=$display "$gondel" --window --env Local --config "$work/config.json" --data "$work/data" \
  --verbose > "$work/client.out" 2> "$work/client.err" &
client=$!
wait_for "Lobby features initialized." "$work/client.err" 60 || fail "match: the Lobby was not reached"
# The start-up screen fades out over the Lobby first.
sleep 3
turn="EvaluateTurn its player turn: Client"
# The Lobby's "Play" of the level-1 table, in the 1280 x 720 window.
for attempt in 1 2 3; do
  press 812 533
  wait_for "$turn" "$work/client.err" 30 && break
done
grep -qF -- "$turn" "$work/client.err" || fail "match: the client's first turn did not come"
kill -KILL "$peer"
wait "$peer" 2> /dev/null || true
peer=""
wait_for "Reconnecting... showing overlay" "$work/client.err" 20 ||
  fail "match: no reconnect overlay while the server was away"
start_peer
wait_for "Reconnecting... hiding overlay" "$work/client.err" 40 ||
  fail "match: the client did not rejoin the match"
deadline=$((SECONDS + 20))
until [ "$(count "$turn" "$work/client.err")" -ge 2 ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "match: the rebuilt turn was not taken up"
  sleep 0.2
done
sleep 2
kill -0 "$client" 2> /dev/null || fail "match: the client ended after the rejoin"
grep -q "ERROR: AddressSanitizer\|runtime error:" "$work/client.err" && fail "match: a sanitizer report"
kill -TERM "$client"
status=0
wait "$client" || status=$?
client=""
[ "$status" -eq 0 ] || fail "match: stopped client: status $status, expected 0"
stop_peer
echo "peer_faults: server killed during a turn: the client rejoined and plays on"
