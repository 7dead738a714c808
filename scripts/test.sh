#!/usr/bin/env bash
# Builds the tests, with the development tools, with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them in parallel; fuzz targets, when
# present, run for a bounded time. One clang tree serves both: its libraries
# carry libFuzzer's coverage counters, which cost the tests little.
# A test program's suites are ctest entries named PROGRAM:SUITE, each run in
# one process. Prints one line per test program (its tests counted), then the
# failing tests' output of every failing entry; ctest's own output is kept in
# build/asan/ctest.log.
#   scripts/test.sh [CTEST ARGS]   e.g. -R Socket: runs only those suites, no fuzzers;
#                                  -R '^app_tests:' runs one program
set -euo pipefail
cd "$(dirname "$0")/.."
# The set-up and build's wall time is printed so that a growing build shows in every
# run's output (a cold CI run has no compiler cache).
build_started=$SECONDS
FUZZ=ON SANITIZE=ON DEV_TOOLS=ON BUILD_TYPE=Debug BUILD_DIR=build/asan GONDEL_SKIP_BENCH=1 \
  scripts/setup.sh
echo "test: build/asan set up and built in $((SECONDS - build_started)) s, ${GONDEL_JOBS:-$(nproc)} jobs on $(nproc) cores"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# System libraries (D-Bus, the X11 and GL drivers, ALSA) keep memory for the
# whole process; only they are suppressed, never the project's own code.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan-system.supp:print_suppressions=0}"
# Every test, script and fuzz run below reaches nothing but loopback: the
# engine's HTTP and TCP clients refuse any other host before a name lookup,
# with this Error line (a test that forgets --env Local, a fixture that names
# a production host). Only the guard's own tests, named LoopbackOnly, may
# show the line.
export GONDEL_LOOPBACK_ONLY=1
guard_line='refused: not a loopback host (GONDEL_LOOPBACK_ONLY)'

# The link graph has no loop and the README's room list says what CMake links.
scripts/check-graph.sh build/asan
# No await that the Release build's compiler (g++ 12) mishandles.
scripts/check-coroutines.sh
# A build without the development tools carries no cheat: the match
# framework and the village views are built alone in Release and their
# symbols are checked, and so is the Release gondel that scripts/run.sh runs.
# That build runs beside the tests at the lowest priority: the tests wait on
# sockets and frames much of the time, and the build takes only what they
# leave; it is checked once the tests are done.
release_log=build/asan/release-check-build.log
release_started=$SECONDS
BUILD_TYPE=Release DEV_TOOLS=OFF BUILD_DIR=build/release-check GONDEL_SKIP_BENCH=1 \
  BUILD_TARGETS="cardgame crafting_views gondel" nice -n 19 scripts/setup.sh > "$release_log" 2>&1 &
release_build=$!

# A fresh tree has no timings for ctest to start the longest entries first
# by: it starts from those of an earlier whole run (tests/ctest-costs.txt,
# ctest's own CTestCostData.txt); ctest keeps its own once it has run.
costs=build/asan/Testing/Temporary/CTestCostData.txt
if [ ! -s "$costs" ]; then
  mkdir -p "$(dirname "$costs")"
  cp tests/ctest-costs.txt "$costs"
fi
log=build/asan/ctest.log
echo "test: running build/asan's tests"
started=$SECONDS
status=0
ctest --test-dir build/asan --output-on-failure --no-tests=error --parallel "$(nproc)" \
  --timeout 300 "$@" > "$log" 2>&1 || status=$?
elapsed=$((SECONDS - started))
awk -v elapsed="$elapsed" -v logfile="$log" -f scripts/test-summary.awk \
  build/asan/Testing/Temporary/LastTest.log "$log"

release_status=0
wait "$release_build" || release_status=$?
echo "test: build/release-check built beside the tests, done $((SECONDS - release_started)) s after it started"

if [ "$status" -ne 0 ]; then
  # ctest can fail without a failing test (no tests found, a broken test
  # list); then its own words say why.
  grep -q '^The following tests FAILED:' "$log" || tail -n 40 "$log"
  echo "test: failed"
  exit "$status"
fi
if [ "$release_status" -ne 0 ]; then
  tail -n 40 "$release_log"
  echo "test: the Release check's build failed (log in $release_log)"
  exit 1
fi
scripts/check-no-cheats.sh build/release-check
# ctest's full log: one block per entry, opened by "N/M Test: NAME", in
# which GoogleTest opens each test with "[ RUN      ] NAME".
reached=$(awk -v line="$guard_line" '
  /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name) }
  /^\[ RUN      \] / { name = $0; sub(/^\[ RUN      \] /, "", name) }
  index($0, line) && name !~ /LoopbackOnly/ { print "  " name ": " $0 }
' build/asan/Testing/Temporary/LastTest.log)
if [ -n "$reached" ]; then
  echo "test: tests reached for a host that is not loopback:"
  echo "$reached" | sort -u
  echo "test: failed"
  exit 1
fi
# Release builds carry no development cheat. Only where a Release build is
# configured (scripts/run.sh makes build/release): its battle pass library,
# built alone, and its gondel when built, must hold neither the command
# "resetEndPlans" nor the cheat's symbol (the optimiser may write a short
# text as immediate values, never a symbol's name).
if [ $# -eq 0 ] && grep -qs '^CMAKE_BUILD_TYPE:STRING=Release$' build/release/CMakeCache.txt; then
  cmake --build build/release --parallel "${GONDEL_JOBS:-$(nproc)}" --target battlepass > /dev/null
  for artefact in build/release/libbattlepass.a build/release/gondel; do
    if [ -f "$artefact" ] && grep -aq -e resetEndPlans -e TryResetPlanCheat "$artefact"; then
      echo "test: $artefact holds the development cheat \"resetEndPlans\""
      exit 1
    fi
  done
  echo "test: no development cheat in build/release's battle pass"
fi
# A few frames in a window on a virtual display: the sanitizers must see
# nothing there either (where Xvfb is installed).
if [ $# -eq 0 ] && command -v xvfb-run > /dev/null; then
  window_data=$(mktemp -d)
  window_log=build/asan/window-run.log
  # Offline: no server to reach. Mesa's software rasteriser draws without
  # worker threads here: on a machine whose processors the run may use only
  # in part, LeakSanitizer's scan at exit crashed in those threads
  # ("Tracer caught signal 11"), though no code of ours ran in them.
  if LP_NUM_THREADS=0 xvfb-run -a -s "-screen 0 1280x720x24" build/asan/gondel --window --frames 30 --offline \
      --data "$window_data" > "$window_log" 2>&1; then
    echo "test: gondel --window under Xvfb and the sanitizers: exit 0"
  else
    window_status=$?
    tail -n 40 "$window_log"
    rm -rf "$window_data"
    echo "test: gondel --window under Xvfb failed (exit $window_status; log in $window_log)"
    exit 1
  fi
  rm -rf "$window_data"
fi
if [ $# -eq 0 ] && [ -x scripts/fuzz.sh ]; then
  scripts/fuzz.sh
fi
