#!/usr/bin/env bash
# Start-up figures on a private Xvfb with openbox: for the game and for a bare Qt
# window that paints once, the time from launching the process to its first
# paint, and the peak memory at that moment; medians over RUNS runs.
# Usage: bench/startup.sh [build folder, default build] [runs, default 15]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${2:-15}
cmake --build "$build" --target bench_quorvane bench_janela_vazia >/dev/null
source "$here/../tests/e2e/lib.sh"
e2e_start

# One run: prints "<ms to first paint of the window> <peak KiB>".
run_once() {
    local bin=$1 window=$2 t0 line
    t0=$(date +%s%N)
    line=$(BENCH_SAIR_APOS="$window" timeout 30 "$bin" 2>/dev/null | grep "^paint $window " | head -n 1)
    [ -n "$line" ] || { echo "no paint of $window from $bin" >&2; return 1; }
    set -- $line
    echo "$(( ($3 - t0) / 1000 )) $4"
}

median() { sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f", m }'; }

measure() {
    local bin=$1 window=$2 out="$E2E_TMP/$2.txt"
    : >"$out"
    run_once "$bin" "$window" >/dev/null   # warm the file cache
    for ((i = 0; i < runs; i++)); do run_once "$bin" "$window" >>"$out"; done
    local ms kib
    ms=$(awk '{ print $1 / 1000 }' "$out" | median)
    kib=$(awk '{ print $2 }' "$out" | median)
    printf '%-28s first paint %7s ms   peak memory %7.1f MiB\n' "$3" "$ms" "$(awk -v k="$kib" 'BEGIN { print k / 1024 }')"
    echo "$ms" >"$E2E_TMP/$2.ms"
}

# The settings are read from a fresh, empty store.
export QT_QPA_PLATFORM=xcb
measure "$build/bench_janela_vazia" JanelaVazia "bare Qt window"
measure "$build/bench_quorvane" Form1 "Quorvane table"
awk -v a="$(cat "$E2E_TMP/Form1.ms")" -v b="$(cat "$E2E_TMP/JanelaVazia.ms")" \
    'BEGIN { printf "ratio (table / bare window): %.2f\n", a / b }'
