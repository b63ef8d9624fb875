#!/usr/bin/env bash
# Draws the game's pictures and puts them on one contact sheet for review: every
# picture at 1:1 and 3x in both tile styles, the tiles put together as the table
# shows them, and the table laid for play.
# Usage: scripts/contact-sheet.sh [build folder, default build] [sheet, default <build>/contact-sheet.png]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
sheet="${2:-$build/contact-sheet.png}"
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" >/dev/null
cmake --build "$build" --target quorvane_assets quorvane_arte >/dev/null
"$build/resources/quorvane_arte" --folha "$build/art" "$sheet"
echo "$sheet"
