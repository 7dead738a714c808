#!/usr/bin/env bash
# Installs the Debian packages the project needs (only the missing ones),
# then configures and builds. Safe to run again: a fast no-op when all is there.
#   BUILD_TYPE   Debug (default) or Release
#   BUILD_DIR    build folder (default build/<type lowercased>)
#   SANITIZE     ON to build with AddressSanitizer and UndefinedBehaviorSanitizer
#   GONDEL_SKIP_BENCH  1 to leave the benchmarks out (the test build does)
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcurl4-openssl-dev libssl-dev zlib1g-dev libsqlite3-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libcpp-httplib-dev libcli11-dev fonts-dejavu-core
  libarchive-dev
  clang libclang-rt-14-dev clang-format
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[ "${SETUP_ONLY_PACKAGES:-0}" = "1" ] && exit 0

BUILD_TYPE="${BUILD_TYPE:-Debug}"
SANITIZE="${SANITIZE:-OFF}"
default_dir="build/$(echo "$BUILD_TYPE" | tr '[:upper:]' '[:lower:]')"
[ "$SANITIZE" = "ON" ] && default_dir="build/asan"
BUILD_DIR="${BUILD_DIR:-$default_dir}"

if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  bench=ON
  [ "${GONDEL_SKIP_BENCH:-0}" = "1" ] && bench=OFF
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" -DGONDEL_SANITIZE="$SANITIZE" \
    -DGONDEL_BENCH="$bench"
fi
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
