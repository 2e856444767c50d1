#!/usr/bin/env bash
# Installs missing packages, configures and builds one preset.
# Usage: tools/build.sh PRESET [targets...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="$1"; shift
"$root/tools/ensure-deps.sh"
cd "$root"
# ccache keys objects on paths relative to the checkout, so another clone of
# the tree (a fresh CI checkout) hits the same cache; it lives where the
# machine keeps it (CCACHE_DIR, else ccache's own default under ~/.cache).
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
if [[ ! -f "build/$preset/build.ninja" ]]; then
  cmake --preset "$preset" >&2
fi
jobs="$(nproc)"
if [[ $# -gt 0 ]]; then
  cmake --build --preset "$preset" -j "$jobs" --target "$@" >&2
else
  cmake --build --preset "$preset" -j "$jobs" >&2
fi
