#!/usr/bin/env bash
# Runs each libFuzzer target of tests/fuzz/ for a bounded time (FUZZ_SECONDS,
# 30 by default) from its seed corpus, built in the test tree (build/asan,
# clang with the sanitizers, as scripts/test.sh builds it). A crash fails the
# run and leaves the reproducer in build/asan/fuzz/artifacts/.
# GONDEL_JOBS limits the build's parallel jobs, as for scripts/setup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
shopt -s nullglob
targets=(tests/fuzz/*.cpp)
[ ${#targets[@]} -eq 0 ] && exit 0
SECONDS_EACH="${FUZZ_SECONDS:-30}"
tree=build/asan
out=$tree/fuzz
names=()
for t in "${targets[@]}"; do names+=("$(basename "$t" .cpp)"); done
if ! grep -qs '^GONDEL_FUZZ:BOOL=ON$' "$tree/CMakeCache.txt"; then
  # Not the test tree yet (never built, or by the default compiler): made as
  # scripts/test.sh makes it, building only the fuzz targets.
  FUZZ=ON SANITIZE=ON DEV_TOOLS=ON BUILD_TYPE=Debug BUILD_DIR="$tree" GONDEL_SKIP_BENCH=1 \
    BUILD_TARGETS="${names[*]}" scripts/setup.sh
fi
jobs="${GONDEL_JOBS:-$(nproc)}"
if [ -t 1 ]; then
  cmake --build "$tree" --parallel "$jobs" --target "${names[@]}"
else
  # Off a terminal Ninja prints a line per step (and that it had nothing to
  # do, as after scripts/test.sh's build); warnings, errors and the failing
  # commands still come through.
  echo "fuzz: building ${names[*]}"
  cmake --build "$tree" --parallel "$jobs" --target "${names[@]}" \
    | { grep -v -e '^\[[0-9]*/[0-9]*\] ' -e '^ninja: no work to do\.$' || true; }
fi
mkdir -p "$out/artifacts"
for n in "${names[@]}"; do
  seed="tests/fuzz/corpus/${n%_fuzz}"
  work="$out/corpus/$n"
  mkdir -p "$work"
  dirs=("$work")
  [ -d "$seed" ] && dirs+=("$seed")
  log="$out/$n.log"
  # -close_fd_mask=2 hands the target a stderr that goes nowhere, so anything
  # it prints stays out of the log; libFuzzer and the sanitizers keep the
  # real one for their own lines and crash reports.
  if ! "$tree/$n" -max_total_time="$SECONDS_EACH" -print_final_stats=1 -close_fd_mask=2 \
      -artifact_prefix="$out/artifacts/" "${dirs[@]}" > "$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: $n failed; reproducer in $out/artifacts/, log in $log"
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE ' "$log" | tail -n 1 || true)
  cov=$(echo "$done_line" | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+' || true)
  echo "fuzz: $n ${SECONDS_EACH}s: ${runs:-?} runs, ${cov:-no coverage reported}"
done
