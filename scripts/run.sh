#!/usr/bin/env bash
# Builds and runs the client in the "Local" environment, with the loopback
# game server (gondel-peer) it points at beside it. With DISPLAY set the
# client opens a window (stop by closing it or with Ctrl-C); without one it
# runs headless for a few seconds of game time and writes a snapshot of what
# a player would see into the data folder, printing its path. Extra
# arguments go to gondel.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_TYPE=Release scripts/setup.sh
build/release/gondel-peer &
peer=$!
trap 'kill "$peer" 2>/dev/null || true' EXIT
if [ -n "${DISPLAY:-}" ]; then
  build/release/gondel --window --env Local "$@"
else
  # The same folder gondel picks for its data by default.
  if [ -n "${XDG_DATA_HOME:-}" ] && [ "${XDG_DATA_HOME#/}" != "$XDG_DATA_HOME" ]; then
    data="$XDG_DATA_HOME/gondel"
  elif [ -n "${HOME:-}" ]; then
    data="$HOME/.local/share/gondel"
  else
    data="${TMPDIR:-/tmp}/gondel-data"
  fi
  mkdir -p "$data"
  snapshot="$data/snapshot.png"
  build/release/gondel --headless --env Local --data "$data" --frames 120 --snapshot "$snapshot" "$@" >/dev/null
  echo "run: no DISPLAY, so gondel ran headless; snapshot: $snapshot"
fi
