#!/usr/bin/env bash
# gondel-peer plays a plain-card match on its socket port: the find-game
# request "L1" of its login document's user and token is answered with the
# game, the start of a three-phase game (the client's gems those of the
# login), the client's hand and the client's first turn in the game server's
# forms, the reconnect request "G8" with the running match, the quit request
# "G7" with its status and the end of the match the client left (the battle
# pass's progress with the match's crowns first), and a request with another
# token gets no answer.
#   tests/peer/peer_match.sh GONDEL_PEER
# Needs python3 for the framed socket client; without it the test is
# skipped (status 77).
set -euo pipefail
peer_bin=$1
. "$(dirname "$0")/../support/peer_process.sh"
command -v python3 > /dev/null || { echo "peer_match: SKIPPED: no python3"; exit 77; }
peer_test peer_match

start_peer_on_free_ports -u GONDEL_REST_SIGNING_KEY || fail "gondel-peer did not start"

# Sends each argument as one frame (2-byte big-endian length), then checks
# the frames that come back within a second of quiet against the game
# server's forms, and prints a line per frame (its code and, for "L1" and
# "G8", its status).
codes=$(python3 - "$tcp_port" \
  "L1{1000001,wrong-token,7,{}}" "L1{1000001,peer-login-token,7,{}}" \
  "G8{777,1000001,peer-login-token}" "G7" << 'PY'
import re, socket, struct, sys
port = int(sys.argv[1])
s = socket.create_connection(("127.0.0.1", port), timeout=5)
for text in sys.argv[2:]:
    data = text.encode()
    s.sendall(struct.pack(">H", len(data)) + data)
s.settimeout(1.0)
buffer = b""
try:
    while True:
        chunk = s.recv(65536)
        if not chunk:
            break
        buffer += chunk
except socket.timeout:
    pass
card = r"[YBRG][1-9]"
forms = {
    "L1": r"L1\{0,\{0,777,7\}\}",
    # The client's record ends with the login's gems: a match start spends none.
    "G1": r"G1\{777,\{\{1000001,1,[^{}]*\([^()]*\)[^{}]*,50\},\{2002,0,[^{}]*\([^()]*\)[^{}]*\}\},0,1,20,120,3\}",
    "G2": r"G2\{777,1,0,\{" + card + r"(\|" + card + r"){6}\}," + card + r"\}",
    "G7": r"G7\{0\}",
    # The pass's 100 points and the match's 20 crowns: stage 1 reached, 20
    # points into stage 2, one prize waiting.
    "H5": r"H5\{1000001,I,120,1,100,20,1,L,0,0\}",
    "G3": r"G3\{777,1,1,\d{13},(" + card + r"(\|" + card + r")*)?,120,0,\{7,7\},0,,\}",
}
while len(buffer) >= 2:
    (size,) = struct.unpack(">H", buffer[:2])
    frame = buffer[2:2 + size].decode()
    buffer = buffer[2 + size:]
    code = frame[:2]
    if code in forms and not re.fullmatch(forms[code], frame):
        print("bad " + frame)
        continue
    print(code + (" " + frame.split(",")[0][3:] if code in ("L1", "G8") else ""))
PY
) || fail "socket client failed"
expected="L1 0
G1
G2
G3
G8 0
G7
H5
G5
F2"
[ "$codes" = "$expected" ] || fail "answers: $codes"
echo "peer_match: OK"
