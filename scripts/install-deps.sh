#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
# Usage: scripts/install-deps.sh [--windows] [--bench]
set -euo pipefail
# locales: the sources from which the tests build a decimal-comma locale.
pkgs=(cmake ninja-build g++ pkg-config libtinyxml-dev libpugixml-dev libjsoncpp-dev
      libgtest-dev googletest locales)
for arg in "$@"; do
  case "$arg" in
    --windows) pkgs+=(g++-mingw-w64-x86-64-posix wine wine64 dpkg-dev python3) ;;
    --bench) pkgs+=(libbenchmark-dev libhttp-parser-dev clang libclang-rt-14-dev) ;;
  esac
done
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
