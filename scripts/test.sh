#!/usr/bin/env bash
# Builds and runs every test: game logic, platform, windows (offscreen) and real windows under Xvfb.
# The whole suite (no arguments) then runs the game's tests and the hand runner's once more with the game's code built
# under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/); arguments go to ctest and
# leave that pass out.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
(cd build && ctest --output-on-failure -j"$(nproc)" "$@")
[ "$#" -eq 0 ] || exit 0

echo "== the game's tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)" --target game_tests replay_tests
UBSAN_OPTIONS=print_stacktrace=1 build-asan/game_tests --gtest_brief=1
UBSAN_OPTIONS=print_stacktrace=1 build-asan/replay_tests --gtest_brief=1
