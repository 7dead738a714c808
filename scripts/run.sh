#!/usr/bin/env bash
# Builds and runs the client in the "Local" environment, with the loopback
# game server (gondel-peer) it points at beside it. With DISPLAY set the
# client opens a window (stop by closing it or with Ctrl-C); without one it
# runs headless through the start-up until the Lobby is on screen (30 s at
# most), writes a snapshot of what a player would see into the data folder
# and prints its path. Extra arguments go to gondel.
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
  # 30 s of paced frames bound the wait for the Lobby.
  if ! build/release/gondel --headless --env Local --data "$data" --until-scene Lobby \
      --frames 1800 --snapshot "$snapshot" "$@" >/dev/null; then
    echo "run: gondel did not reach the Lobby (see its Error line above)" >&2
    exit 1
  fi
  echo "run: no DISPLAY, so gondel ran headless to the Lobby; snapshot: $snapshot"
fi
