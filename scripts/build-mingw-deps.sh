#!/usr/bin/env bash
# Builds TinyXML, pugixml, jsoncpp and GoogleTest as static mingw-w64
# libraries for the Windows DLL, from Debian's own source packages (and
# GoogleTest from /usr/src/googletest), into a prefix in the build tree:
#   <prefix>/include, <prefix>/lib/lib{tinyxml,pugixml,jsoncpp}.a,
#   <prefix>/lib/cmake/GTest.
# The result is cached: a second run with the same script and compiler does
# nothing. Pass the prefix to CMake as -DEAS_DEPS_PREFIX=<prefix>.
#
# Usage: scripts/build-mingw-deps.sh [workdir]   (default build/mingw-deps)
# Prints nothing but progress; the prefix is <workdir>/prefix.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mkdir -p "${1:-$root/build/mingw-deps}" && cd "${1:-$root/build/mingw-deps}" && pwd)
prefix=$work/prefix
toolchain=$root/cmake/mingw-w64-x86_64.cmake
CC=x86_64-w64-mingw32-gcc-posix
CXX=x86_64-w64-mingw32-g++-posix
AR=x86_64-w64-mingw32-ar

# The cache key: this script, the toolchain file and the compiler.
key=$( { cat "$root/scripts/build-mingw-deps.sh" "$toolchain"; $CXX --version | head -1; } | sha256sum | cut -c1-16)
if [ -f "$prefix/.built-$key" ]; then
  echo "mingw deps: cached in $prefix"
  exit 0
fi
rm -rf "$prefix" "$work/build"
mkdir -p "$prefix/include" "$prefix/lib" "$work/build"

# A private apt setup that knows only the deb-src twins of the configured
# Debian mirrors, so the machine's own apt lists stay untouched.
apt_dir=$work/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
: >"$apt_dir/sources.list"
src_file=$apt_dir/sources.list.d/debian-src.sources
: >"$src_file"
shopt -s nullglob
for f in /etc/apt/sources.list.d/*.sources; do
  # deb822 stanzas: keep the Debian ones, with deb-src as their type.
  awk 'BEGIN { RS=""; ORS="\n\n" }
       /URIs:[^\n]*debian/ && /Types:[^\n]*(^|[ \t])deb([ \t\n]|$)/ {
         sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f" >>"$src_file"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  awk '$1 == "deb" && /debian/ { $1 = "deb-src"; print }' "$f" >>"$apt_dir/sources.list"
done
shopt -u nullglob
if [ ! -s "$src_file" ] && [ ! -s "$apt_dir/sources.list" ]; then
  echo "mingw deps: no Debian mirror found in /etc/apt" >&2
  exit 1
fi
apt_opts=(-o Dir::Etc::SourceList="$apt_dir/sources.list"
          -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
          -o Dir::State::Lists="$apt_dir/lists"
          -o Dir::Cache="$apt_dir/cache"
          -o APT::Sandbox::User=root -qq)
echo "mingw deps: fetching source packages"
apt-get "${apt_opts[@]}" update
src=$work/src
rm -rf "$src" && mkdir -p "$src"
(cd "$src" && apt-get "${apt_opts[@]}" source libtinyxml-dev libpugixml-dev libjsoncpp-dev >/dev/null)
find_src() { find "$src" -mindepth 1 -maxdepth 1 -type d -name "$1-*" | head -1; }
tinyxml_src=$(find_src tinyxml)
pugixml_src=$(find_src pugixml)
jsoncpp_src=$(find_src "*jsoncpp")
for d in "$tinyxml_src" "$pugixml_src" "$jsoncpp_src"; do
  [ -n "$d" ] || { echo "mingw deps: a source package did not unpack" >&2; exit 1; }
done

cxxflags=(-O2 -std=c++17 -w)
# compile_lib <name> <include dirs...> -- <sources...>
compile_lib() {
  local name=$1; shift
  local incs=() objs=() pids=()
  while [ "$1" != -- ]; do incs+=(-I"$1"); shift; done; shift
  local out=$work/build/$name
  mkdir -p "$out"
  for s in "$@"; do
    local o=$out/$(basename "${s%.*}").o
    $CXX "${cxxflags[@]}" "${extra_defs[@]}" "${incs[@]}" -c "$s" -o "$o" &
    pids+=($!)
    objs+=("$o")
  done
  for p in "${pids[@]}"; do wait "$p"; done
  rm -f "$prefix/lib/lib$name.a"
  $AR rcs "$prefix/lib/lib$name.a" "${objs[@]}"
}

echo "mingw deps: building tinyxml, pugixml, jsoncpp"
(
  # Debian's header forces TIXML_USE_STL; say it here too so both agree.
  extra_defs=(-DTIXML_USE_STL)
  compile_lib tinyxml "$tinyxml_src" -- \
    "$tinyxml_src"/tinyxml.cpp "$tinyxml_src"/tinyxmlerror.cpp "$tinyxml_src"/tinyxmlparser.cpp
  cp "$tinyxml_src"/tinyxml.h "$prefix/include/"
  [ -f "$tinyxml_src"/tinystr.h ] && cp "$tinyxml_src"/tinystr.h "$prefix/include/"
) &
(
  extra_defs=()
  compile_lib pugixml "$pugixml_src"/src -- "$pugixml_src"/src/pugixml.cpp
  cp "$pugixml_src"/src/pugixml.hpp "$pugixml_src"/src/pugiconfig.hpp "$prefix/include/"
) &
(
  extra_defs=()
  compile_lib jsoncpp "$jsoncpp_src"/include "$jsoncpp_src"/src/lib_json -- \
    "$jsoncpp_src"/src/lib_json/json_reader.cpp "$jsoncpp_src"/src/lib_json/json_value.cpp \
    "$jsoncpp_src"/src/lib_json/json_writer.cpp
  cp -r "$jsoncpp_src"/include/json "$prefix/include/"
) &

echo "mingw deps: building googletest"
gtest_src=/usr/src/googletest
cmake -S "$gtest_src" -B "$work/build/googletest" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=ON -DBUILD_SHARED_LIBS=OFF \
  -DCMAKE_CXX_FLAGS="-w" >"$work/build/googletest.log"
cmake --build "$work/build/googletest" >>"$work/build/googletest.log"
cmake --install "$work/build/googletest" >>"$work/build/googletest.log"

# Wait for the three libraries and fail if any of them failed.
status=0
for job in $(jobs -p); do wait "$job" || status=1; done
[ "$status" = 0 ] || { echo "mingw deps: a library failed to build" >&2; exit 1; }
for lib in tinyxml pugixml jsoncpp; do
  [ -s "$prefix/lib/lib$lib.a" ] || { echo "mingw deps: lib$lib.a missing" >&2; exit 1; }
done
touch "$prefix/.built-$key"
echo "mingw deps: built in $prefix"
