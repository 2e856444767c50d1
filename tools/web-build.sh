#!/usr/bin/env bash
# Installs what the web build needs, builds the libraries it takes from
# Debian's source packages (once; kept in build/web-deps), and builds the web
# bundle into build/web/bundle.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/ensure-deps.sh" "$root/tools/debian-packages.txt" "$root/tools/web-packages.txt"
"$root/tools/web-deps.sh" "$root/build/web-deps"
cd "$root"
# As tools/build.sh: objects cached by paths inside the checkout, so a fresh clone hits the cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
if [[ ! -f build/web/build.ninja ]]; then
  cmake --preset web >&2
fi
cmake --build --preset web -j "${JOBS:-$(nproc)}" --target pairmatch >&2
