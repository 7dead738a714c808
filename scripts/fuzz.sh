#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz/ with clang and runs each for a
# bounded time (FUZZ_SECONDS, 30 by default) from its seed corpus. A crash
# fails the run and leaves the reproducer in build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
shopt -s nullglob
targets=(tests/fuzz/*.cpp)
[ ${#targets[@]} -eq 0 ] && exit 0
SECONDS_EACH="${FUZZ_SECONDS:-30}"
if [ ! -f build/fuzz/build.ninja ]; then
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DGONDEL_FUZZ=ON -DGONDEL_BENCH=OFF -DGONDEL_SANITIZE=ON > /dev/null
fi
names=()
for t in "${targets[@]}"; do names+=("$(basename "$t" .cpp)"); done
cmake --build build/fuzz --parallel "$(nproc)" --target "${names[@]}"
mkdir -p build/fuzz/artifacts
for n in "${names[@]}"; do
  seed="tests/fuzz/corpus/${n%_fuzz}"
  work="build/fuzz/corpus/$n"
  mkdir -p "$work"
  dirs=("$work")
  [ -d "$seed" ] && dirs+=("$seed")
  echo "fuzz: $n for ${SECONDS_EACH}s"
  # The targets log every refused input; keep that out of the CI output.
  if ! "build/fuzz/$n" -max_total_time="$SECONDS_EACH" -print_final_stats=1 \
      -artifact_prefix=build/fuzz/artifacts/ "${dirs[@]}" > "build/fuzz/$n.log" 2>&1; then
    tail -n 60 "build/fuzz/$n.log"
    echo "fuzz: $n failed; reproducer in build/fuzz/artifacts/"
    exit 1
  fi
  grep -E "^Done|number_of_executed_units" "build/fuzz/$n.log" || true
done
