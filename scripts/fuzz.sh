#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz/ with clang and runs each for a
# bounded time (FUZZ_SECONDS, 30 by default) from its seed corpus. A crash
# fails the run and leaves the reproducer in build/fuzz/artifacts/.
# GONDEL_JOBS limits the build's parallel jobs, as for scripts/setup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
shopt -s nullglob
targets=(tests/fuzz/*.cpp)
[ ${#targets[@]} -eq 0 ] && exit 0
SECONDS_EACH="${FUZZ_SECONDS:-30}"
if [ ! -f build/fuzz/build.ninja ]; then
  # Through ccache when it is there, as scripts/setup.sh builds.
  cache_launcher=()
  if [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] && command -v ccache > /dev/null; then
    cache_launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DGONDEL_FUZZ=ON -DGONDEL_BENCH=OFF -DGONDEL_SANITIZE=ON "${cache_launcher[@]}" > /dev/null
fi
jobs="${GONDEL_JOBS:-$(nproc)}"
names=()
for t in "${targets[@]}"; do names+=("$(basename "$t" .cpp)"); done
if [ -t 1 ]; then
  cmake --build build/fuzz --parallel "$jobs" --target "${names[@]}"
else
  # Off a terminal Ninja prints a line per step; warnings, errors and the
  # failing commands still come through.
  echo "fuzz: building ${names[*]}"
  cmake --build build/fuzz --parallel "$jobs" --target "${names[@]}" \
    | { grep -v '^\[[0-9]*/[0-9]*\] ' || true; }
fi
mkdir -p build/fuzz/artifacts
for n in "${names[@]}"; do
  seed="tests/fuzz/corpus/${n%_fuzz}"
  work="build/fuzz/corpus/$n"
  mkdir -p "$work"
  dirs=("$work")
  [ -d "$seed" ] && dirs+=("$seed")
  log="build/fuzz/$n.log"
  # -close_fd_mask=2 hands the target a stderr that goes nowhere, so anything
  # it prints stays out of the log; libFuzzer and the sanitizers keep the
  # real one for their own lines and crash reports.
  if ! "build/fuzz/$n" -max_total_time="$SECONDS_EACH" -print_final_stats=1 -close_fd_mask=2 \
      -artifact_prefix=build/fuzz/artifacts/ "${dirs[@]}" > "$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: $n failed; reproducer in build/fuzz/artifacts/, log in $log"
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE ' "$log" | tail -n 1 || true)
  cov=$(echo "$done_line" | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+' || true)
  echo "fuzz: $n ${SECONDS_EACH}s: ${runs:-?} runs, ${cov:-no coverage reported}"
done
