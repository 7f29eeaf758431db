#!/usr/bin/env bash
# Makes the two archives a host developer is given:
#   dist/eas_sdk-<version>-linux-x86_64.tar.gz   (native Release build)
#   dist/eas_sdk-<version>-win64.zip             (mingw-w64 cross build)
# each with the installed SDK (header, libraries, CMake and pkg-config
# files), the host example's source and the host developers' README.
# Installs missing packages first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh --windows
jobs=$(nproc)
version=$(sed -n 's/^project([A-Za-z]* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
dist=$root/dist
stage=$root/build/package-stage
rm -rf "$stage"
mkdir -p "$dist" "$stage"

add_extras() {  # <staged SDK folder>
  mkdir -p "$1/examples/installed_host"
  cp examples/installed_host/installed_host.cpp examples/installed_host/CMakeLists.txt \
     "$1/examples/installed_host/"
  cp packaging/README.md "$1/README.md"
}

echo "=== Linux x86_64"
cmake -S . -B build/package-linux -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DEAS_BUILD_TESTS=OFF -DEAS_BUILD_EXAMPLES=OFF >/dev/null
cmake --build build/package-linux -j "$jobs"
linux=eas_sdk-$version-linux-x86_64
cmake --install build/package-linux --prefix "$stage/$linux" >/dev/null
add_extras "$stage/$linux"
tar -C "$stage" -czf "$dist/$linux.tar.gz" "$linux"

echo "=== Windows x64"
scripts/build-mingw-deps.sh "$root/build/mingw-deps"
cmake -S . -B build/package-win -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DEAS_DEPS_PREFIX="$root/build/mingw-deps/prefix" \
      -DEAS_BUILD_TESTS=OFF -DEAS_BUILD_EXAMPLES=OFF >/dev/null
cmake --build build/package-win -j "$jobs"
win=eas_sdk-$version-win64
cmake --install build/package-win --prefix "$stage/$win" >/dev/null
add_extras "$stage/$win"
rm -f "$dist/$win.zip"
(cd "$stage" && cmake -E tar cf "$dist/$win.zip" --format=zip "$win")

echo "made:"
ls -l "$dist/$linux.tar.gz" "$dist/$win.zip"
