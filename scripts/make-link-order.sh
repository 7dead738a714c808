#!/usr/bin/env bash
# Makes the order in which the Release gondel's functions are linked
# (cmake/gondel-link-order.tar.xz, see cmake/GondelLinkOrder.cmake): runs
# gondel under callgrind headless to the Lobby with its snapshot, against
# gondel-peer on loopback ports of its own with a signing key made for the
# run (as scripts/run.sh runs it), and lists the program's own functions that
# the run called, in the order it first called them.
#
# Needs valgrind (Debian: apt-get install -y valgrind) and xz (xz-utils).
# The run takes about twenty seconds under callgrind, besides the build.
#
# Run it again when the code changed much (new rooms, a reworked start-up or
# Lobby, renamed types): functions the list does not name are laid out after
# the listed ones, and listed names the code no longer has are skipped, so a
# stale list only gives back part of the memory saved, it never breaks a
# build. Then commit the archive; the next build links gondel again.
#
#   scripts/make-link-order.sh [ARCHIVE]
# ARCHIVE defaults to cmake/gondel-link-order.tar.xz.
# GONDEL_BUILD_DIR=DIR profiles the gondel and gondel-peer already built in
# DIR instead of building build/release. The list keeps the names as the
# object holds them (mangled), one a line.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
archive=${1:-cmake/gondel-link-order.tar.xz}
case "$archive" in /*) ;; *) archive=$root/$archive ;; esac

if ! command -v valgrind > /dev/null; then
  echo "make-link-order: valgrind is missing (Debian: apt-get install -y valgrind)" >&2
  exit 1
fi
if ! command -v xz > /dev/null; then
  echo "make-link-order: xz is missing (Debian: apt-get install -y xz-utils)" >&2
  exit 1
fi

if [ -n "${GONDEL_BUILD_DIR:-}" ]; then
  build=$GONDEL_BUILD_DIR
else
  BUILD_TYPE=Release BUILD_TARGETS="gondel gondel-peer" scripts/setup.sh
  build=build/release
fi
gondel=$(realpath "$build/gondel")
# start_peer_on_free_ports and its helpers start $peer_bin, write
# $work/peer.out and set peer, http_port and tcp_port; write_peer_config
# points a configuration at them.
# shellcheck disable=SC2034
peer_bin=$(realpath "$build/gondel-peer")
# shellcheck source=tests/support/peer_process.sh
. tests/support/peer_process.sh
work=$(mktemp -d)
peer=""
cleanup() {
  if [ -n "$peer" ]; then
    kill "$peer" 2> /dev/null || true
    wait "$peer" 2> /dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

export GONDEL_LOOPBACK_ONLY=1
# Never printed; it lives as long as this run.
GONDEL_REST_SIGNING_KEY=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
export GONDEL_REST_SIGNING_KEY
start_peer_on_free_ports || {
  echo "make-link-order: gondel-peer did not start" >&2
  cat "$work/peer.out" >&2
  exit 1
}
write_peer_config || {
  echo "make-link-order: the configuration has no Local hosts to point at the peer" >&2
  exit 1
}
mkdir -m 700 "$work/data"

echo "make-link-order: running $build/gondel to the Lobby under callgrind"
status=0
valgrind --tool=callgrind --demangle=no --dump-instr=no --callgrind-out-file="$work/callgrind.out" \
  --log-file="$work/valgrind.log" \
  "$gondel" --env Local --config "$work/config.json" --data "$work/data" --headless \
  --until-scene Lobby --frames 1800 --snapshot "$work/snapshot.png" \
  > "$work/client.out" 2> "$work/client.err" || status=$?
if [ "$status" -ne 0 ] || [ ! -s "$work/snapshot.png" ]; then
  echo "make-link-order: gondel did not reach the Lobby under callgrind (status $status)" >&2
  tail -n 20 "$work/client.err" >&2
  tail -n 5 "$work/valgrind.log" >&2
  exit 1
fi

# callgrind numbers a function when the run first enters it, and names each
# object and function by that number the first time its output mentions it
# ("fn=(12) name", later "fn=(12)"). The functions listed with costs of their
# own are the ones the run called; by their numbers, in the order it called
# them. callgrind places only the main text section in gondel's object ("ob="):
# the start-up's code and the cold paths, in sections of their own, come
# under an unknown one ("???"), so the names of both that gondel defines as
# code are kept. "'2" marks a recursion level of a function already listed.
nm --defined-only "$gondel" | awk '$2 ~ /^[tTwW]$/ { print $3 }' > "$work/defined.txt"
awk -v exe="$gondel" '
  function ref(line, names,    id, rest) {
    id = line; sub(/^[^(]*\(/, "", id); sub(/\).*$/, "", id)
    rest = line; sub(/^[^)]*\)/, "", rest); sub(/^ /, "", rest)
    if (rest != "") names[id] = rest
    return id
  }
  FNR == NR { defined[$0] = 1; next }
  /^ob=/ { ob = obs[ref($0, obs)]; in_exe = (ob == exe || ob == "???"); next }
  /^cob=/ { ref($0, obs); next }
  /^cfn=/ { ref($0, fns); next }
  /^fn=/ { id = ref($0, fns); if (in_exe) called[id] = 1; next }
  END {
    for (id in called) {
      name = fns[id]
      sub(/\047[0-9]+$/, "", name)
      if (name in defined) print id, name
    }
  }
' "$work/defined.txt" "$work/callgrind.out" | sort -n -k1,1 | cut -d' ' -f2- | awk '!seen[$0]++' \
  > "$work/gondel-link-order.txt"

count=$(wc -l < "$work/gondel-link-order.txt")
if [ "$count" -eq 0 ]; then
  echo "make-link-order: the profile names no function of $gondel" >&2
  exit 1
fi
# The same list makes the same archive: no names, owners or times in it.
(cd "$work" && tar --sort=name --owner=0 --group=0 --numeric-owner --mtime=@0 --format=gnu \
  -cf - gondel-link-order.txt) | xz -9e -T1 > "$work/order.tar.xz"
mv "$work/order.tar.xz" "$archive"
echo "make-link-order: $count functions in ${archive#"$root"/}"
