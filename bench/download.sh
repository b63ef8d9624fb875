#!/usr/bin/env bash
# Download figures, each beside the idle program: peak memory and processor
# time of a body as large as the size cap (1 GiB), of a 30-second stall (headers
# then nothing, and a trickle under 1 KiB in 30 s), and of 60 seconds of a
# header that never ends (fast, and a byte every 10 ms). About four minutes.
# Usage: bench/download.sh [build folder, default build] [stall seconds, default 30] [body MiB, default the cap]
#                          [endless-header seconds, default 60]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
cmake --build "$build" --target bench_download >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench_download" "${2:-30}" "${3:-0}" "${4:-60}"
