#!/usr/bin/env bash
# scripts/setup.sh as CI meets it, with its output going to a pipe: on a
# small project of its own (forty objects), a fresh build shows plain
# progress lines every few percent up to all steps done, never Ninja's line
# per step, and ends with the elapsed time; a build with nothing to do says
# so as briefly; a compile error still comes through with its command.
#   tests/scripts/setup_progress_test.sh SCRIPT
set -euo pipefail
script=${1:?usage: $0 path/to/setup.sh}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "setup_progress_test: FAILED: $*" >&2
  cat "$work/out" >&2 || true
  exit 1
}

mkdir -p "$work/project/scripts" "$work/project/src"
cp "$script" "$work/project/scripts/setup.sh"
for i in $(seq 1 40); do
  echo "int piece$i() { return $i; }" > "$work/project/src/piece$i.cpp"
done
# The options setup.sh passes are read, so CMake warns of none.
cat > "$work/project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(small CXX)
file(GLOB pieces src/*.cpp)
add_library(small STATIC ${pieces})
set(options_read "${GONDEL_SANITIZE}${GONDEL_BENCH}${GONDEL_DEV_TOOLS}${CMAKE_CXX_COMPILER_LAUNCHER}")
CMAKE

# No ccache: every step runs, as in a fresh clone. The caller's build
# choices (a test run started with FUZZ=ON, say) are not this project's.
small=(env -u FUZZ -u SANITIZE -u DEV_TOOLS -u BUILD_TYPE -u BUILD_TARGETS -u GONDEL_PROGRESS_EVERY
  CMAKE_CXX_COMPILER_LAUNCHER=env BUILD_DIR=build/small GONDEL_JOBS=2)

build() {
  (cd "$work/project" && "${small[@]}" "$@" scripts/setup.sh) 2>&1 | cat > "$work/out"
}

build
grep -q '^setup: configuring build/small$' "$work/out" || fail "no configuring line"
grep -q '^setup: building build/small$' "$work/out" || fail "no building line"
if grep -E '^\[[0-9]+/[0-9]+\]' "$work/out" > "$work/steps"; then
  fail "Ninja's step lines came through: $(head -n 3 "$work/steps")"
fi
grep '^setup: building build/small: ' "$work/out" > "$work/progress" || fail "no progress lines"
# 41 steps (40 objects and the archive): a line every 5 %, the last at all.
lines=$(wc -l < "$work/progress")
[ "$lines" -ge 10 ] && [ "$lines" -le 21 ] || fail "$lines progress lines"
tail -n 1 "$work/progress" | grep -q ': 100% (41 of 41 steps)$' || fail "the last is not all steps"
sed -E 's/.*: ([0-9]+)% .*/\1/' "$work/progress" | sort -n -c ||
  fail "progress does not go forward"
tail -n 1 "$work/out" | grep -Eq '^setup: build/small ready after [0-9]+m [0-9]+s$' ||
  fail "no elapsed time at the end"

# GONDEL_PROGRESS_EVERY sets how often; nothing to do shows no progress.
build GONDEL_PROGRESS_EVERY=25
if grep -q '^setup: building build/small: ' "$work/out"; then fail "progress with nothing to do"; fi
tail -n 1 "$work/out" | grep -Eq '^setup: build/small ready after 0m [0-9]s$' ||
  fail "no elapsed time after nothing to do"
touch "$work/project/src/piece"*.cpp
build GONDEL_PROGRESS_EVERY=25
[ "$(grep -c '^setup: building build/small: ' "$work/out")" -eq 4 ] ||
  fail "a line every 25 %: $(grep '^setup: building build/small: ' "$work/out")"

# A failing compile: its error and command are shown, and the status fails.
echo "int broken() { return missing_name; }" > "$work/project/src/piece7.cpp"
status=0
(cd "$work/project" && "${small[@]}" scripts/setup.sh) > "$work/out" 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "a failing build ended with status 0"
grep -q "missing_name" "$work/out" || fail "the compile error is not shown"
grep -q "^FAILED: " "$work/out" || fail "the failing command is not named"

echo "setup_progress_test: passed"
