#!/usr/bin/env bash
# Builds Qt's base module for 64-bit Windows with MinGW-w64 (posix threads) from Debian's source
# package, once: the source and the installed Qt are kept in a cache folder outside the tree,
# keyed by the source version and the configure flags, and reused by every later build.
# Prints the installed Qt's prefix on its last line.
# Usage: build-qt-windows.sh   (PELORIN_CACHE, default ~/.cache/pelorin; QT_JOBS, default 8)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
cache=${PELORIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pelorin}
jobs=${QT_JOBS:-8}
mkdir -p "$cache"

# What the program needs of Qt: Core, Gui, Widgets with the windows platform and the
# windowsvista style; Network for the ports reached over TCP; Test for the window's and the
# dialogs' tests under Wine. The rest is off.
# INPUT_opengl=no, not FEATURE_opengl alone: that leaves dynamic GL on and the platform plugin
# fails to compile. tabletevent off: Debian's tarball lacks the wintab header. Direct2D stays on:
# the platform plugin's DirectWrite font database needs it to link.
flags=(
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_SHARED_LIBS=ON
  -DINPUT_opengl=no -DFEATURE_tabletevent=OFF
  -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF
  -DFEATURE_network=ON -DFEATURE_openssl=OFF -DFEATURE_schannel=OFF -DFEATURE_testlib=ON
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF
)

version=$(apt-cache showsrc qt6-base 2>/dev/null | sed -n 's/^Version: //p' | head -n1 || true)
if [ -z "$version" ]; then
  # No deb-src entry yet: one for the Debian archive the machine already uses.
  src=/etc/apt/sources.list.d/pelorin-deb-src.sources
  echo "build-qt-windows.sh: adding a deb-src entry ($src)" >&2
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  sed -n '/^Types:/,/^$/p' /etc/apt/sources.list.d/debian.sources |
    sed 's/^Types: .*/Types: deb-src/' | "${sudo[@]}" tee "$src" >/dev/null
  "${sudo[@]}" apt-get update >/dev/null
  version=$(apt-cache showsrc qt6-base | sed -n 's/^Version: //p' | head -n1)
fi
key=$(printf '%s\n' "$version" "${flags[@]}" "$(cat "$here/cmake/MinGW-w64-qt.cmake")" |
  sha256sum | cut -c1-12)
prefix=$cache/qt-$version-mingw64-$key

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

source_dir=$cache/qt6-base-$version
if [ ! -f "$source_dir/.complete" ]; then
  rm -rf "$source_dir" "$cache/download"
  mkdir -p "$cache/download"
  (cd "$cache/download" && apt-get source --download-only qt6-base="$version" >&2)
  dsc=$(ls "$cache/download"/*.dsc)
  dpkg-source --no-check -x "$dsc" "$source_dir" >&2
  touch "$source_dir/.complete"
  rm -rf "$cache/download"
fi

build_dir=$cache/build-$key
echo "build-qt-windows.sh: building Qt $version for Windows in $build_dir (-j$jobs)" >&2
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/MinGW-w64-qt.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
  "${flags[@]}" >&2
cmake --build "$build_dir" -j "$jobs" >&2
rm -rf "$prefix"
cmake --install "$build_dir" >&2
touch "$prefix/.complete"
rm -rf "$build_dir" # 700 MB; the installed Qt is what later builds use
echo "$prefix"
