#!/usr/bin/env bash
# Builds and runs every test: game logic, platform, windows (offscreen) and real windows under Xvfb.
# The whole suite (no arguments) then runs the game's tests and the hand runner's twice more: with the game's code built
# under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/), and all of them built with clang (build-clang/,
# only those targets, so nothing of Qt is compiled there); arguments go to ctest and leave those passes out.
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

echo "== the game's tests and the hand runner's built with clang =="
# Release: no debug information to write (a fifth of the compile time) and the soak at full speed. Ninja
# compiles both targets' files side by side where make would build one target after the other.
cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-clang -j"$(nproc)" --target game_tests replay_tests
build-clang/game_tests --gtest_brief=1
build-clang/replay_tests --gtest_brief=1
