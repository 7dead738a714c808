#!/usr/bin/env bash
# Builds and runs the client in the "Local" environment, with the loopback
# game server (gondel-peer) it points at beside it. With DISPLAY set the
# client opens a window (stop by closing it or with Ctrl-C); without one it
# runs headless through the start-up until the Lobby is on screen (30 s at
# most), writes a snapshot of what a player would see into the data folder
# and prints its path. The terminal shows warnings, errors and the few lines
# gondel tells a person; the whole log is in gondel.log in the data folder
# (--verbose shows it all on the terminal).
# Extra arguments go to gondel; one of --frames, --until-scene, --env,
# --snapshot, --data or --window/--headless given there replaces this
# script's own choice.
# In the "Local" environment, without GONDEL_REST_SIGNING_KEY set, both
# gondel-peer and gondel get a signing key made for this run only, so that
# signed requests are checked as the game server checks them.
# With --offline no gondel-peer starts and no --env is passed: gondel plays
# the offline mock's scripted match and reaches no host.
# GONDEL_BUILD_DIR=DIR runs the gondel and gondel-peer already built in DIR
# instead of building build/release (the test of this script does).
# --village-3d (development builds) goes to gondel, which shows the 3D
# crafting village in the Lobby, and to gondel-peer, which serves its villages.
# GONDEL_PEER_ARGS gives gondel-peer options for the run, e.g.
# GONDEL_PEER_ARGS=--battle-pass-ended (the pass's plan answers first with
# an ended plan's payout), GONDEL_PEER_ARGS=--new-player (a player who never
# played: the Lobby sends it to the tutorial) or
# GONDEL_PEER_ARGS="--active-game 57,3" (an unfinished match to reconnect to).
set -euo pipefail
cd "$(dirname "$0")/.."

# Which of the options the user set (as "--name value" or "--name=value").
given() {
  local name
  for arg in "${user_args[@]}"; do
    for name in "$@"; do
      case "$arg" in "$name" | "$name"=*) return 0 ;; esac
    done
  done
  return 1
}
user_args=("$@")

has_display=0
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then has_display=1; fi
window=$has_display
if given --headless; then window=0; fi
if given --window; then window=1; fi

# The value the user gave one of the options (the last one given, as
# "--name value" or "--name=value"); nothing when none was given.
value_of() {
  local name value="" next=0
  for arg in "${user_args[@]}"; do
    if [ "$next" -eq 1 ]; then value=$arg; next=0; continue; fi
    for name in "$@"; do
      case "$arg" in
        "$name") next=1 ;;
        "$name"=*) value=${arg#"$name"=} ;;
      esac
    done
  done
  printf '%s' "$value"
}

# The environment gondel will select ("--env NAME" or "--env=NAME").
env_name=$(value_of --env)
env_name=${env_name:-Local}
offline=0
if given --offline; then offline=1; fi
# The loopback game server and the offline mock need no other host: the
# client refuses any (another environment's servers are the user's choice).
if [ "$offline" -eq 1 ] || [ "$env_name" = Local ]; then export GONDEL_LOOPBACK_ONLY=1; fi
if [ "$offline" -eq 0 ] && [ "$env_name" = Local ] && [ -z "${GONDEL_REST_SIGNING_KEY:-}" ]; then
  # Never printed; it lives as long as this run.
  GONDEL_REST_SIGNING_KEY=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
  export GONDEL_REST_SIGNING_KEY
fi

if [ -n "${GONDEL_BUILD_DIR:-}" ]; then
  build=$GONDEL_BUILD_DIR
else
  # Only what a run needs: the tests are the test command's build.
  BUILD_TYPE=Release BUILD_TARGETS="gondel gondel-peer" scripts/setup.sh
  build=build/release
fi
if [ "$offline" -eq 0 ]; then
  peer_log=$(mktemp "${TMPDIR:-/tmp}/gondel-peer.XXXXXX")
  # GONDEL_PEER_ARGS: options of the peer for this run (gondel-peer --help).
  peer_args=()
  if given --village-3d; then peer_args+=(--village-3d); fi
  # shellcheck disable=SC2086
  "$build/gondel-peer" ${GONDEL_PEER_ARGS:-} ${peer_args[@]+"${peer_args[@]}"} > "$peer_log" 2>&1 &
  peer=$!
  trap 'kill "$peer" 2>/dev/null || true; rm -f "$peer_log"' EXIT
  # gondel starts only once its servers listen.
  listening=0
  for _ in $(seq 100); do
    if grep -q '^gondel-peer: http ' "$peer_log"; then listening=1; break; fi
    kill -0 "$peer" 2>/dev/null || break
    sleep 0.1
  done
  if [ "$listening" -eq 0 ]; then
    why=$(grep -m1 'cannot listen' "$peer_log" || tail -n 1 "$peer_log")
    echo "run: gondel-peer did not start, so gondel was not started: ${why:-no answer within 10 s}" >&2
    exit 1
  fi
fi

defaults=()
if [ "$offline" -eq 0 ]; then given --env || defaults+=(--env Local); fi

if [ "$window" -eq 1 ]; then
  given --window || defaults+=(--window)
  status=0
  "$build/gondel" "${defaults[@]}" "$@" || status=$?
  if [ "$status" -ne 0 ] && [ "$has_display" -eq 0 ]; then
    echo "run: there is no display: run without --window (headless, with a snapshot)," \
      "or set DISPLAY" >&2
  fi
  exit "$status"
fi

# The data folder the user named, else the same folder gondel picks by
# default (gondel creates it): the snapshot goes there.
data=$(value_of --data --data-dir)
if [ -n "$data" ]; then
  :
elif [ -n "${XDG_DATA_HOME:-}" ] && [ "${XDG_DATA_HOME#/}" != "$XDG_DATA_HOME" ]; then
  data="$XDG_DATA_HOME/gondel"
elif [ -n "${HOME:-}" ]; then
  data="$HOME/.local/share/gondel"
else
  data="${TMPDIR:-/tmp}/gondel-data-$(id -u)"
fi
given --data --data-dir || defaults+=(--data "$data")
given --headless || defaults+=(--headless)
given --until-scene || defaults+=(--until-scene Lobby)
# 30 s of paced frames bound the wait for the Lobby.
given --frames || defaults+=(--frames 1800)
snapshot=""
if ! given --snapshot; then
  snapshot="$data/snapshot.png"
  defaults+=(--snapshot "$snapshot")
fi
status=0
written=$("$build/gondel" "${defaults[@]}" "$@") || status=$?
if [ "$status" -ne 0 ]; then
  echo "run: gondel ended with status $status (see its Error line above and the log it named)" >&2
  exit "$status"
fi
echo "run: no window, so gondel ran headless; snapshot: ${written:-${snapshot:-none}}"
