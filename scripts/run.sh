#!/usr/bin/env bash
# Builds and runs the client, with the loopback game server (gondel-peer)
# beside it for the "Local" environment. Stop with Ctrl-C.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_TYPE=Release scripts/setup.sh
build/release/gondel-peer &
peer=$!
trap 'kill "$peer" 2>/dev/null || true' EXIT
build/release/gondel "$@"
