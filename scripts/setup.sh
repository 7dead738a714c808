#!/usr/bin/env bash
# Installs the Debian packages the project needs (only the missing ones),
# then configures and builds. Safe to run again: a fast no-op when all is there.
#   BUILD_TYPE   Debug (default) or Release
#   BUILD_DIR    build folder (default build/<type lowercased>)
#   SANITIZE     ON to build with AddressSanitizer and UndefinedBehaviorSanitizer
#   DEV_TOOLS    ON to build the development tools (never in Release)
#   FUZZ         ON to build with clang, every library with libFuzzer's
#                coverage counters and the fuzz targets of tests/fuzz/ too (with
#                SANITIZE=ON: the tests and the fuzz targets in one tree); OFF
#                for the default compiler; unset keeps what BUILD_DIR has
#   GONDEL_SKIP_BENCH  1 to leave the benchmarks out (the test build does)
#   GONDEL_JOBS  parallel build jobs (default: one per core)
#   BUILD_TARGETS  the targets to build, separated by spaces (default: all)
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcurl4-openssl-dev libssl-dev zlib1g-dev libsqlite3-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libcpp-httplib-dev libcli11-dev fonts-dejavu-core
  libarchive-dev
  xvfb
  clang libclang-rt-14-dev clang-format lld
  ccache
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  # apt prints hundreds of lines even when quiet; they matter only when it fails.
  mkdir -p build
  apt_log=build/setup-apt.log
  if ! { $SUDO apt-get update -qq &&
      DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"; } > "$apt_log" 2>&1; then
    cat "$apt_log"
    echo "setup: installing packages failed (log in $apt_log)"
    exit 1
  fi
fi

[ "${SETUP_ONLY_PACKAGES:-0}" = "1" ] && exit 0

BUILD_TYPE="${BUILD_TYPE:-Debug}"
SANITIZE="${SANITIZE:-OFF}"
DEV_TOOLS="${DEV_TOOLS:-OFF}"
default_dir="build/$(echo "$BUILD_TYPE" | tr '[:upper:]' '[:lower:]')"
[ "$SANITIZE" = "ON" ] && default_dir="build/asan"
BUILD_DIR="${BUILD_DIR:-$default_dir}"

# Compiles go through ccache when it is there (a launcher already chosen in
# the environment is kept).
cache_launcher=()
if [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] && command -v ccache > /dev/null; then
  cache_launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

if [ "${FUZZ:-OFF}" = "ON" ] && [ "$SANITIZE" != "ON" ]; then
  # The sanitizer runtime defines the coverage counters' hooks that every
  # program of a FUZZ build needs.
  echo "setup: FUZZ=ON needs SANITIZE=ON"
  exit 1
fi
# A folder configured for the other compiler starts again: CMake keeps the
# compiler of a folder's first configuration.
if [ -n "${FUZZ:-}" ] && [ -f "$BUILD_DIR/CMakeCache.txt" ] &&
   ! grep -q "^GONDEL_FUZZ:BOOL=$FUZZ\$" "$BUILD_DIR/CMakeCache.txt"; then
  echo "setup: $BUILD_DIR was built with the other compiler; configuring it again for FUZZ=$FUZZ"
  rm -rf "$BUILD_DIR/CMakeCache.txt" "$BUILD_DIR/CMakeFiles" "$BUILD_DIR/build.ninja"
fi

if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  bench=ON
  [ "${GONDEL_SKIP_BENCH:-0}" = "1" ] && bench=OFF
  compiler=()
  if [ "${FUZZ:-OFF}" = "ON" ]; then
    compiler=(-DCMAKE_CXX_COMPILER=clang++ -DGONDEL_FUZZ=ON)
  fi
  echo "setup: configuring $BUILD_DIR"
  # CMake's "-- Looking for ..." lines go; its warnings and errors (stderr) stay.
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" -DGONDEL_SANITIZE="$SANITIZE" \
    -DGONDEL_BENCH="$bench" -DGONDEL_DEV_TOOLS="$DEV_TOOLS" "${compiler[@]}" "${cache_launcher[@]}" \
    > /dev/null
elif ! grep -q "^GONDEL_DEV_TOOLS:BOOL=$DEV_TOOLS\$" "$BUILD_DIR/CMakeCache.txt" &&
     [ "$BUILD_TYPE" != "Release" ]; then
  # A folder configured before the option, or with the other choice.
  cmake -S . -B "$BUILD_DIR" -DGONDEL_DEV_TOOLS="$DEV_TOOLS" > /dev/null
fi
targets=()
for target in ${BUILD_TARGETS:-}; do targets+=(--target "$target"); done
echo "setup: building $BUILD_DIR"
started=$SECONDS
if [ -t 1 ]; then
  # Ninja's own progress line, rewritten in place: steps done of all.
  NINJA_STATUS="${NINJA_STATUS:-[%f/%t %p] }" \
    cmake --build "$BUILD_DIR" --parallel "${GONDEL_JOBS:-$(nproc)}" "${targets[@]}"
else
  # Off a terminal Ninja prints a line per step, hundreds on a fresh clone:
  # a plain line every few percent (GONDEL_PROGRESS_EVERY, default 5) stands
  # for them, so that a long build is seen moving in a CI log; warnings,
  # errors and the failing commands still come through.
  NINJA_STATUS="[%f/%t] " \
    cmake --build "$BUILD_DIR" --parallel "${GONDEL_JOBS:-$(nproc)}" "${targets[@]}" |
    awk -v dir="$BUILD_DIR" -v every="${GONDEL_PROGRESS_EVERY:-5}" '
      /^\[[0-9]+\/[0-9]+\] / {
        split(substr($1, 2, length($1) - 2), at, "/")
        done = at[1] + 0
        total = at[2] + 0
        percent = total > 0 ? int(done * 100 / total) : 100
        if (percent >= shown + every || done == total) {
          shown = percent - percent % every
          printf "setup: building %s: %d%% (%d of %d steps)\n", dir, percent, done, total
          fflush()
        }
        next
      }
      { print; fflush() }
    '
fi
elapsed=$((SECONDS - started))
echo "setup: $BUILD_DIR ready after $((elapsed / 60))m $((elapsed % 60))s"
