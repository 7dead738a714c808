#!/usr/bin/env bash
# Runs the libFuzzer targets of tests/fuzz/ side by side, each for a bounded
# time (FUZZ_SECONDS, 30 by default) from its seed corpus, built in the test
# tree (build/asan, clang with the sanitizers, as scripts/test.sh builds it).
# A crash fails the run and leaves the reproducer in build/asan/fuzz/artifacts/.
# GONDEL_JOBS limits the build's parallel jobs and how many targets run at
# once, as for scripts/setup.sh.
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
# Each target runs on one core for a bounded time, so they run side by side
# (at most $jobs at once): the whole run takes about one target's time, not
# the sum, and each target gets the same time as before.
run_one() {
  local n=$1
  local seed="tests/fuzz/corpus/${n%_fuzz}"
  local work="$out/corpus/$n"
  mkdir -p "$work"
  local dirs=("$work")
  [ -d "$seed" ] && dirs+=("$seed")
  # -close_fd_mask=2 hands the target a stderr that goes nowhere, so anything
  # it prints stays out of the log; libFuzzer and the sanitizers keep the
  # real one for their own lines and crash reports.
  "$tree/$n" -max_total_time="$SECONDS_EACH" -print_final_stats=1 -close_fd_mask=2 \
    -artifact_prefix="$out/artifacts/" "${dirs[@]}" > "$out/$n.log" 2>&1
}
declare -A pid_of status_of
running=0
for n in "${names[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_one "$n" &
  pid_of[$n]=$!
  running=$((running + 1))
done
for n in "${names[@]}"; do
  status_of[$n]=0
  wait "${pid_of[$n]}" || status_of[$n]=$?
done
failed=0
# Reported in the targets' order, whatever order they ended in.
for n in "${names[@]}"; do
  log="$out/$n.log"
  if [ "${status_of[$n]}" -ne 0 ]; then
    tail -n 60 "$log"
    echo "fuzz: $n failed; reproducer in $out/artifacts/, log in $log"
    failed=1
    continue
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE ' "$log" | tail -n 1 || true)
  cov=$(echo "$done_line" | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+' || true)
  echo "fuzz: $n ${SECONDS_EACH}s: ${runs:-?} runs, ${cov:-no coverage reported}"
done
exit "$failed"
