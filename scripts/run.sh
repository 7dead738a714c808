#!/usr/bin/env bash
# Builds and runs the client: a window when a display exists, headless otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_TYPE=Release scripts/setup.sh
args=()
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then args+=(--window); fi
exec build/release/gondel "${args[@]}" "$@"
