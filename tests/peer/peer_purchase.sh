#!/usr/bin/env bash
# gondel-peer answers the purchase commands on its in-app-message host: an
# invoice, its update, and the completion of a receipt in the simulated
# store's form, granted once (one line on its output) and answered as a
# repeat the second time.
#   tests/peer/peer_purchase.sh GONDEL_PEER
# Needs curl; without it the test is skipped (status 77).
set -euo pipefail
peer_bin=$1
. "$(dirname "$0")/../support/peer_process.sh"
command -v curl > /dev/null || { echo "peer_purchase: SKIPPED: no curl"; exit 77; }
peer_test peer_purchase

# Ports of its own (the peer checks no signatures here); another try when
# they are taken.
start_peer_on_free_ports -u GONDEL_REST_SIGNING_KEY || fail "gondel-peer did not start"

post() {
  curl -sS -X POST -H 'Content-Type: application/json' --data "$2" \
    "http://127.0.0.1:$http_port/$1"
}
# A JSON text as a JSON string's contents.
quote() { sed 's/\\/\\\\/g; s/"/\\"/g' <<< "$1"; }

invoice=$(post createPurchaseInvoice '{"pId":"cashier_coins_small","mDa":""}')
grep -qF '"iId":"5001"' <<< "$invoice" || fail "invoice: $invoice"
update=$(post updatePurchaseInvoice '{"iId":"5001","eId":"C","tId":"","sts":4,"msg":""}')
grep -qF '"sts":"S"' <<< "$update" || fail "invoice update: $update"

purchase='{"orderId":"PEER.1","productId":"gondel.coins.small","purchaseToken":"peer-token"}'
payload="{\"json\":\"$(quote "$purchase")\",\"signature\":\"\"}"
receipt="{\"Store\":\"Simulated\",\"TransactionID\":\"PEER.1\",\"Payload\":\"$(quote "$payload")\"}"
completion="{\"iId\":\"5001\",\"pId\":\"cashier_coins_small\",\"aSd\":\"gondel.coins.small\",\
\"tId\":\"PEER.1\",\"rct\":\"$(quote "$receipt")\",\"pTn\":\"peer-token\"}"
granted=$(post completePurchaseInvoice "$completion")
grep -qF '"rGs":[{"gTe":"C","id":0,"quy":1000}]' <<< "$granted" || fail "completion: $granted"
grep -qF '"sts":"S"' <<< "$granted" || fail "completion: $granted"
repeat=$(post completePurchaseInvoice "$completion")
grep -qF '"rGs":[]' <<< "$repeat" || fail "repeat: $repeat"
forged=$(post completePurchaseInvoice "${completion/peer-token\"\}/other-token\"\}}")
grep -qF '"eNr":901' <<< "$forged" || fail "a token that is not the receipt's: $forged"
grants=$(grep -cF "gondel-peer: granted purchase PEER.1 of cashier_coins_small" "$work/peer.out" || true)
[ "$grants" -eq 1 ] || fail "the grant line was printed $grants times, not once"
echo "peer_purchase: passed"
