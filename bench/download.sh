#!/usr/bin/env bash
# Download figures: the peak memory of a body as large as the size cap (1 GiB)
# beside the idle program's, and the processor time of a download stalled for
# its whole 30-second idle time-out.
# Usage: bench/download.sh [build folder, default build] [stall seconds, default 30] [body MiB, default the cap]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
cmake --build "$build" --target bench_download >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench_download" "${2:-30}" ${3:+"$3"}
