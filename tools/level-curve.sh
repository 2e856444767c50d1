#!/usr/bin/env bash
# Regenerates the level tables from their design, plays every table with both
# modelled players through the real game (four runs at a time, one core
# each), redraws the curve and its section in docs/levels.md, and runs the
# full design check on the played runs.
# Usage: tools/level-curve.sh [build folder, default build/release]   (JOBS=4)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
cmake --build "$build" -j "${JOBS:-4}" --target level_curve make_level_tables
"$build"/game/make_level_tables assets
"$build"/app/level_curve check
mkdir -p docs/curve
export LEVEL_CURVE="$build/app/level_curve" LOGS="$build"
for table in builtin relaxed standard brisk; do
  for player in average slower; do echo "$table $player"; done
done | xargs -P "${JOBS:-4}" -L 1 sh -c '"$LEVEL_CURVE" play "$0" "$1" docs/curve/"$0"-"$1".tsv 2> "$LOGS"/level_curve_"$0"_"$1".log'
"$build"/app/level_curve report docs/curve docs/curve/clock_left.png docs/levels.md
"$build"/app/level_curve check docs/curve
