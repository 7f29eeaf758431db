#!/usr/bin/env bash
# The Windows counterpart of installed_host_test.sh: installs the cross
# build into a temporary prefix, builds the host example with mingw against
# the installed header and import library alone (once with libeas_sdk.dll.a,
# once with eas_sdk.lib), and runs each under Wine against the stand-in
# peers until a picture arrives.
#   windows_host_test.sh <build dir> <host example source dir> <stand_in_peers.exe> <c++ compiler>
set -euo pipefail
build=$1
example=$2
peers=$3
cxx=$4
wine=$(command -v wine || command -v wine64)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in include/EAS_SDK.h bin/eas_sdk.dll lib/libeas_sdk.dll.a lib/eas_sdk.lib lib/eas_sdk.def \
         lib/cmake/EasSdk/EasSdkConfig.cmake lib/pkgconfig/eas_sdk.pc; do
  [ -f "$prefix/$f" ] || { echo "missing from the install: $f"; exit 1; }
done

mkdir -p "$work/run"
cp "$example/installed_host.cpp" "$work/"
cp "$prefix/bin/eas_sdk.dll" "$work/run/"
"$cxx" -std=c++17 -O1 -static -o "$work/run/host_mingw.exe" "$work/installed_host.cpp" \
       -I"$prefix/include" -L"$prefix/lib" -leas_sdk
"$cxx" -std=c++17 -O1 -static -o "$work/run/host_msvc_lib.exe" "$work/installed_host.cpp" \
       -I"$prefix/include" "$prefix/lib/eas_sdk.lib"

run_against_peers() {  # <host program>
  local portfile=$work/run/ports
  rm -f "$portfile"
  (cd "$work/run" && "$wine" "$peers" ports 90 </dev/null) &
  local peers_pid=$!
  for _ in $(seq 1 600); do [ -s "$portfile" ] && break; sleep 0.05; done
  read -r pcs_port pts_port <"$portfile"
  local rc=0
  (cd "$work/run" && "$wine" "$1" "$pcs_port" "$pts_port" 60 </dev/null) || rc=$?
  wait "$peers_pid" || rc=$((rc == 0 ? 1 : rc))
  return $rc
}

echo "--- mingw host linked with libeas_sdk.dll.a"
run_against_peers host_mingw.exe
echo "--- mingw host linked with eas_sdk.lib"
run_against_peers host_msvc_lib.exe
echo "[  PASSED  ] installed Windows SDK: both host builds received a picture"
