#!/usr/bin/env bash
# Installs the SDK from a build tree into a temporary prefix, builds the
# host example from that prefix alone (once through the CMake package, once
# through pkg-config) and runs each against stand-in peers from the build
# tree until a picture arrives.
#   installed_host_test.sh <build dir> <host example source dir> <stand_in_peers>
set -euo pipefail
build=$1
example=$2
peers=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
# Nothing but the SDK's own files may be installed.
unexpected=$(cd "$prefix" && find . -type f | grep -vE '^\./(include/EAS_SDK\.h|lib/libeas_sdk\.so\.[0-9.]+|lib/cmake/EasSdk/[A-Za-z-]+\.cmake|lib/pkgconfig/eas_sdk\.pc)$' || true)
if [ -n "$unexpected" ]; then
  echo "unexpected files installed:"; echo "$unexpected"; exit 1
fi
soname=$(readelf -d "$prefix"/lib/libeas_sdk.so | sed -n 's/.*Library soname: \[\(.*\)\].*/\1/p')
[ "$soname" = libeas_sdk.so.1 ] || { echo "SONAME is '$soname'"; exit 1; }

# Only the example's own files go along: nothing else of the source tree.
mkdir -p "$work/src"
cp "$example/installed_host.cpp" "$example/CMakeLists.txt" "$work/src/"

run_against_peers() {  # <host program>
  local portfile=$work/ports
  rm -f "$portfile"
  "$peers" "$portfile" 60 &
  local peers_pid=$!
  for _ in $(seq 1 200); do [ -s "$portfile" ] && break; sleep 0.05; done
  read -r pcs_port pts_port <"$portfile"
  local rc=0
  "$1" "$pcs_port" "$pts_port" 30 || rc=$?
  wait "$peers_pid" || rc=$((rc == 0 ? 1 : rc))
  return $rc
}

echo "--- find_package(EasSdk CONFIG)"
cmake -S "$work/src" -B "$work/cmake-build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/cmake-build" >/dev/null
run_against_peers "$work/cmake-build/installed_host"

echo "--- pkg-config eas_sdk"
flags=$(PKG_CONFIG_PATH=$prefix/lib/pkgconfig pkg-config --cflags --libs eas_sdk)
case "$flags" in *"$prefix"*) ;; *) echo "pkg-config flags do not point at the prefix: $flags"; exit 1 ;; esac
# shellcheck disable=SC2086
c++ -std=c++17 -o "$work/pc_host" "$work/src/installed_host.cpp" $flags -pthread \
    -Wl,-rpath,"$prefix/lib"
run_against_peers "$work/pc_host"
echo "installed SDK: both host builds received a picture"
