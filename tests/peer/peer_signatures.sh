#!/usr/bin/env bash
# gondel-peer checks signatures as the game server does once a signing key is
# set: a signed command with the right digest is answered, one with a wrong
# digest is refused, and so is one that comes without "Digest" and "utp";
# a command the client never signs (login) passes unsigned.
#   tests/peer/peer_signatures.sh GONDEL_PEER
# Needs curl and openssl; without them the test is skipped (status 77).
set -euo pipefail
peer_bin=$1
. "$(dirname "$0")/../support/peer_process.sh"
for tool in curl openssl; do
  command -v "$tool" > /dev/null || { echo "peer_signatures: SKIPPED: no $tool"; exit 77; }
done
peer_test peer_signatures

key=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
start_peer_on_free_ports GONDEL_REST_SIGNING_KEY="$key" || fail "gondel-peer did not start"

# post COMMAND BODY [HEADERS...]: the HTTP status, then the answer.
post() {
  local command=$1 body=$2
  shift 2
  curl -sS -X POST -H 'Content-Type: application/json' "$@" --data "$body" \
    -w '\n%{http_code}' "http://127.0.0.1:$http_port/$command"
}
digest() { printf '%s' "$1$key$2" | openssl dgst -sha1 -binary | openssl base64 -A; }

utp=$(($(date +%s) * 1000))
signed=$(post getTranslations '' -H "utp: $utp" -H "Digest: $(digest '' "$utp")")
[ "$(tail -n 1 <<< "$signed")" = 200 ] || fail "a signed request: $signed"
grep -qF '"sts":"S"' <<< "$signed" || fail "a signed request: $signed"

wrong=$(post getTranslations '' -H "utp: $utp" -H "Digest: $(digest 'x' "$utp")")
[ "$(tail -n 1 <<< "$wrong")" = 403 ] || fail "a wrong digest: $wrong"
grep -qF '"eNr":403' <<< "$wrong" || fail "a wrong digest: $wrong"

unsigned=$(post getTranslations '')
[ "$(tail -n 1 <<< "$unsigned")" = 403 ] || fail "a signed command without signature: $unsigned"
grep -qF '"eNr":403' <<< "$unsigned" || fail "a signed command without signature: $unsigned"

login=$(post login '{}')
[ "$(tail -n 1 <<< "$login")" = 200 ] || fail "the unsigned login: $login"
echo "peer_signatures: passed"
