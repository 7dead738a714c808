#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# them in parallel; fuzz targets, when present, run for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
SANITIZE=ON BUILD_TYPE=Debug BUILD_DIR=build/asan GONDEL_SKIP_BENCH=1 scripts/setup.sh
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir build/asan --output-on-failure --parallel "$(nproc)" --timeout 300
if [ -x scripts/fuzz.sh ]; then
  scripts/fuzz.sh
fi
