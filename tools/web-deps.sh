#!/usr/bin/env bash
# Builds, for the web, the libraries the game links that emscripten does not
# bring: from Debian's source packages, at the versions the desktop build links
# (the installed -dev packages' source versions, Debian's patches applied).
# Each library is built once and kept under OUT until its version changes.
# Usage: tools/web-deps.sh OUT     (headers, libraries and CMake/pkg-config files go to OUT/prefix)
set -euo pipefail
out="$(mkdir -p "$1" && cd "$1" && pwd)"
prefix="$out/prefix"
jobs="${JOBS:-$(nproc)}"
# Emscripten 3.1.6 output runs on newer Node only without its built-in fetch.
export NODE_PATH=/usr/share/nodejs NODE_OPTIONS=--no-experimental-fetch
# The shipped cache holds every runtime library the build uses: never build into it.
export EM_FROZEN_CACHE=1
# The same rule as the game's own code: results must not depend on the build.
export CFLAGS="-O2 -ffp-contract=off" CXXFLAGS="-O2 -ffp-contract=off -fexceptions"
sudo_cmd=()
[[ "$(id -u)" -ne 0 ]] && sudo_cmd=(sudo)

# apt-get source needs deb-src entries; add them beside the deb ones when missing.
ensure_source_indexes() {
  if grep -rqsE '^\s*(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then return; fi
  echo "Adding deb-src entries for apt-get source" >&2
  local list=/etc/apt/sources.list.d/pairmatch-deb-src
  if ls /etc/apt/sources.list.d/*.sources >/dev/null 2>&1; then
    awk 'FNR == 1 && NR > 1 { print "" } { sub(/^Types:.*/, "Types: deb-src"); print }' /etc/apt/sources.list.d/*.sources |
      "${sudo_cmd[@]}" tee "$list.sources" >/dev/null
  fi
  if [[ -f /etc/apt/sources.list ]] && grep -qE '^\s*deb\s' /etc/apt/sources.list; then
    sed -nE 's/^\s*deb\s/deb-src /p' /etc/apt/sources.list | "${sudo_cmd[@]}" tee "$list.list" >/dev/null
  fi
  "${sudo_cmd[@]}" apt-get update -qq
}

# fetch SOURCE DEV_PACKAGE: unpacks the source at the installed package's
# version into OUT/src and prints its folder; builds only when its stamp is missing.
source_version() { dpkg-query -W -f='${source:Version}' "$1"; }
fetch() {
  local source="$1" version="$2" dir="$out/src/$1-$2"
  if [[ ! -d "$dir" ]]; then
    ensure_source_indexes
    local work="$out/src/.fetch-$source"
    rm -rf "$work" && mkdir -p "$work"
    (cd "$work" && apt-get source -qq "$source=$version" >"$work.log" 2>&1) || { cat "$work.log" >&2; exit 1; }
    mv "$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -1)" "$dir"
    rm -rf "$work" "$work.log"
  fi
  echo "$dir"
}

# built SOURCE DEV_PACKAGE FUNCTION: runs FUNCTION in the unpacked source once per version.
built() {
  local source="$1" version stamp dir
  version="$(source_version "$2")"
  stamp="$prefix/stamps/$source-$version"
  [[ -f "$stamp" ]] && return
  echo "Building $source $version for the web" >&2
  dir="$(fetch "$source" "$version")"
  (cd "$dir" && "$3")
  mkdir -p "$prefix/stamps" && touch "$stamp"
}

cmake_build() {
  rm -rf build-web
  # emcmake's own emulator line passes Node a flag newer Node refuses.
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
  cmake --build build-web -j "$jobs" >/dev/null
  cmake --install build-web >/dev/null
}

build_bullet() {
  cmake_build -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF \
    -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON \
    -DUSE_DOUBLE_PRECISION=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF
}

build_freetype() {
  cmake_build -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON
}

build_ogg() { cmake_build -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF; }

build_vorbis() { cmake_build -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_TESTING=OFF; }

# SQLite's amalgamation, made from Debian's source tree by its own makefile
# (host tools and tclsh), compiled for the browser: one thread, no extensions
# to load, and the rollback journal, since the browser's file system has no
# shared memory for a write-ahead log (the journal mode the store asks for
# then stays "delete").
build_sqlite() {
  mkdir -p amalgamation-host && (cd amalgamation-host && ../configure --disable-tcl --disable-readline >/dev/null &&
    make -j "$jobs" sqlite3.c >/dev/null)
  mkdir -p "$prefix/include" "$prefix/lib/pkgconfig"
  emcc $CFLAGS -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL \
    -c amalgamation-host/sqlite3.c -o sqlite3.o
  emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
  cp amalgamation-host/sqlite3.h amalgamation-host/sqlite3ext.h "$prefix/include/"
}

# The image reader and writer, compiled the way Debian's libstb compiles them.
build_stb() {
  mkdir -p "$prefix/include/stb"
  cp stb_image.h stb_image_write.h "$prefix/include/stb/"
  printf '#define STB_IMAGE_IMPLEMENTATION\n#include "stb_image.h"\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include "stb_image_write.h"\n' > stb_web.c
  emcc $CFLAGS -I. -c stb_web.c -o stb_web.o
  emar rcs "$prefix/lib/libstb.a" stb_web.o
  mkdir -p "$prefix/lib/pkgconfig"
  printf 'Name: stb\nDescription: image reader and writer\nVersion: 0.0\nLibs: -L%s -lstb\nCflags: -I%s\n' \
    "$prefix/lib" "$prefix/include/stb" > "$prefix/lib/pkgconfig/stb.pc"
}

build_json() { cmake_build -DJSON_BuildTests=OFF -DJSON_Install=ON; }

mkdir -p "$out/src" "$prefix"
built bullet libbullet-dev build_bullet
built freetype libfreetype-dev build_freetype
built libogg libogg-dev build_ogg
built libvorbis libvorbis-dev build_vorbis
built sqlite3 libsqlite3-dev build_sqlite
built libstb libstb-dev build_stb
built nlohmann-json3 nlohmann-json3-dev build_json
