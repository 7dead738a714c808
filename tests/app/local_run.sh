#!/usr/bin/env bash
# scripts/run.sh as a user runs it without a display, with the built
# binaries: gondel-peer on the "Local" environment's ports, a signing key of
# the run's own, the start-up to the Lobby, the snapshot; the whole run logs
# no Warning and no Error line, and the terminal shows only the few lines a
# person acts on while the log file in the data folder holds the whole log.
#   tests/app/local_run.sh BUILD_DIR
# The "Local" environment's ports are fixed: when another program holds
# them, the run cannot be checked here and the test is skipped (status 77).
set -euo pipefail
build=$1
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan-system.supp:print_suppressions=0}"

fail() {
  echo "local_run: FAILED: $*" >&2
  tail -n 40 "$work/run.err" >&2 || true
  exit 1
}

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u GONDEL_REST_SIGNING_KEY GONDEL_BUILD_DIR="$build" \
  XDG_DATA_HOME="$work/xdg" scripts/run.sh > "$work/run.out" 2> "$work/run.err" || status=$?
if grep -q "gondel-peer did not start.*cannot listen" "$work/run.err"; then
  echo "local_run: SKIPPED: the Local ports are taken: $(grep -m1 'cannot listen' "$work/run.err")"
  exit 77
fi
[ "$status" -eq 0 ] || fail "run.sh ended with status $status"
snapshot=$(sed -n 's/^run: no window, so gondel ran headless; snapshot: //p' "$work/run.out")
[ -n "$snapshot" ] && [ -s "$snapshot" ] || fail "no snapshot: $(cat "$work/run.out")"
[ "$snapshot" = "$work/xdg/gondel/snapshot.png" ] || fail "snapshot at $snapshot"
log="$work/xdg/gondel/gondel.log"
[ -s "$log" ] || fail "no log file in the data folder"
if grep -E '^(Warning|Error)' "$work/run.err" "$log" > "$work/bad"; then
  fail "Warning or Error lines: $(cat "$work/bad")"
fi
# The Lobby was reached after the signed translations came.
grep -q "Bootstrapper - Finished state StateLocalizationSetup" "$log" ||
  fail "the localisation state did not finish"
grep -q "Bootstrapper - Finished state StateLocalizationSetup" "$work/run.err" &&
  fail "the terminal shows the log's plain lines"
# What gondel tells the person who started it, and nothing else.
expected="gondel: the whole log is in $log
gondel: the Lobby scene is on screen"
[ "$(cat "$work/run.err")" = "$expected" ] || fail "the terminal shows more than it needs"
echo "local_run: passed"
