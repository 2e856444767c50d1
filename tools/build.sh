#!/usr/bin/env bash
# Installs missing packages, configures and builds one preset.
# Usage: tools/build.sh PRESET [targets...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="$1"; shift
"$root/tools/ensure-deps.sh"
cd "$root"
if [[ ! -f "build/$preset/build.ninja" ]]; then
  cmake --preset "$preset" >&2
fi
jobs="$(nproc)"
if [[ $# -gt 0 ]]; then
  cmake --build --preset "$preset" -j "$jobs" --target "$@" >&2
else
  cmake --build --preset "$preset" -j "$jobs" >&2
fi
