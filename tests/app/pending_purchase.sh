#!/usr/bin/env bash
# A purchase paid in an earlier run and left pending in the data folder's
# store is completed at the next start of gondel against gondel-peer: the
# peer grants it once and the store keeps no pending purchase afterwards.
#   tests/app/pending_purchase.sh GONDEL GONDEL_PEER APP_TESTS
# APP_TESTS writes and reads the store (PendingPurchaseStore.*).
set -euo pipefail
gondel=$1
peer_bin=$2
app_tests=$3
. "$(dirname "$0")/../support/peer_process.sh"
cd "$(dirname "$0")/../.."
peer_test pending_purchase
# System libraries' leaks only (see scripts/lsan-system.supp).
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan-system.supp:print_suppressions=0}"
store() {
  GONDEL_PENDING_PURCHASE_DATA="$work/data" "$app_tests" --gtest_filter="PendingPurchaseStore.$1" \
    > "$work/store.out" 2>&1 || { cat "$work/store.out" >&2; fail "the store helper $1 failed"; }
}

# A signing key made for this run only, as a Local run has.
export GONDEL_REST_SIGNING_KEY
GONDEL_REST_SIGNING_KEY=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')

# Ports of its own; another try when they are taken.
start_peer_on_free_ports || fail "gondel-peer did not start"
write_peer_config || fail "the configuration has no Local hosts to point"

mkdir -m 700 "$work/data"
store Leave
"$gondel" --headless --env Local --config "$work/config.json" \
  --data "$work/data" --until-scene Lobby --frames 1800 --snapshot "$work/lobby.png" \
  > "$work/client.out" 2> "$work/client.err" || fail "gondel ended with status $?"
grants=$(grep -cF "gondel-peer: granted purchase" "$work/peer.out" || true)
[ "$grants" -eq 1 ] || fail "the peer granted $grants purchases, not one"
grep -qF "of cashier_coins_small" "$work/peer.out" || fail "the grant is not the small coins package"
store NoneLeft
echo "pending_purchase: passed"
