#!/usr/bin/env bash
# The animations of play in a real table window on a private Xvfb with openbox:
# each one's wall time at speeds 5, 15 and 25 against the sum of its pauses,
# with the game's clock and, for comparison, with a plain sleep.
# Usage: bench/animacoes.sh [build folder, default build] [runs per case, default 5]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${2:-5}
cmake --build "$build" --target bench_animacoes >/dev/null
source "$here/../tests/e2e/lib.sh"
# The program as it ships: without the event lines that the tests turn on.
unset QT_LOGGING_RULES
e2e_start
export QT_QPA_PLATFORM=xcb
"$build/bench_animacoes" "$runs" real 2>/dev/null
echo
"$build/bench_animacoes" "$runs" sleep_for 2>/dev/null
