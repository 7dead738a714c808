#!/usr/bin/env bash
# scripts/run.sh --offline as a user runs it without a display: a build
# folder that holds gondel alone (no gondel-peer to start), the start-up to
# the Lobby with no server anywhere, the snapshot and its path; like a Local
# run it logs no Warning and no Error line, and the terminal shows only the
# few lines a person acts on.
#   tests/app/offline_run.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan-system.supp:print_suppressions=0}"

fail() {
  echo "offline_run: FAILED: $*" >&2
  tail -n 40 "$work/run.err" >&2 || true
  exit 1
}

mkdir "$work/bin"
ln -s "$build/gondel" "$work/bin/gondel"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY GONDEL_BUILD_DIR="$work/bin" XDG_DATA_HOME="$work/xdg" \
  scripts/run.sh --offline > "$work/run.out" 2> "$work/run.err" || status=$?
[ "$status" -eq 0 ] || fail "run.sh --offline ended with status $status"
log="$work/xdg/gondel/gondel.log"
[ -s "$log" ] || fail "no log file in the data folder"
grep -q "starting (headless, offline)" "$log" || fail "gondel did not start offline"
snapshot=$(sed -n 's/^run: no window, so gondel ran headless; snapshot: //p' "$work/run.out")
[ "$snapshot" = "$work/xdg/gondel/snapshot.png" ] && [ -s "$snapshot" ] ||
  fail "no snapshot: $(cat "$work/run.out")"
# Offline, what needs a server is not offered, and says so at Info: nothing
# failed, so nothing warns.
if grep -E '^(Warning|Error)' "$work/run.err" "$log" > "$work/bad"; then
  fail "Warning or Error lines: $(cat "$work/bad")"
fi
expected="gondel: the whole log is in $log
gondel: the Lobby scene is on screen"
[ "$(cat "$work/run.err")" = "$expected" ] || fail "the terminal shows more than it needs"
# A data folder of the user's: the snapshot and the log go there, nothing
# into the default one.
rm -rf "$work/xdg"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY GONDEL_BUILD_DIR="$work/bin" XDG_DATA_HOME="$work/xdg" \
  scripts/run.sh --offline --data "$work/mine" > "$work/run.out" 2> "$work/run.err" || status=$?
[ "$status" -eq 0 ] || fail "run.sh --offline --data ended with status $status"
snapshot=$(sed -n 's/^run: no window, so gondel ran headless; snapshot: //p' "$work/run.out")
[ "$snapshot" = "$work/mine/snapshot.png" ] && [ -s "$snapshot" ] ||
  fail "the snapshot is not in the named data folder: $(cat "$work/run.out")"
[ -s "$work/mine/gondel.log" ] || fail "no log file in the named data folder"
[ ! -e "$work/xdg/gondel/snapshot.png" ] || fail "a snapshot in the default data folder"
echo "offline_run: passed"
