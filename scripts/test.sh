#!/usr/bin/env bash
# Builds and runs every test: game logic, platform, windows (offscreen) and real windows under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build
ctest --output-on-failure -j"$(nproc)" "$@"
