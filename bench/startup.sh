#!/usr/bin/env bash
# Start-up figures on a private Xvfb with openbox, medians over RUNS runs:
# - a bare Qt window that paints once: the time from launching the process to
#   its first paint, and the peak memory then (the yardstick);
# - the game: the same for the splash, which is the first thing it draws; then
#   the table's first paint, counted from the moment the splash closes, and the
#   peak memory at that paint.
# Usage: bench/startup.sh [build folder, default build] [runs, default 15]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${2:-15}
cmake --build "$build" --target bench_quorvane bench_janela_vazia >/dev/null
source "$here/../tests/e2e/lib.sh"
# The program as it ships: without the event lines that the tests turn on.
unset QT_LOGGING_RULES
e2e_start

# The line "paint|hide <window> <ns> [peak KiB]" of a run's output.
linha() { grep "^$1 $2 " <<<"$3" | head -n 1; }

# One run of the bare window: "<ms to its first paint> <peak KiB>".
run_vazia() {
    local t0 out l
    t0=$(date +%s%N)
    out=$(BENCH_SAIR_APOS=JanelaVazia timeout 30 "$build/bench_janela_vazia" 2>/dev/null)
    l=$(linha paint JanelaVazia "$out")
    [ -n "$l" ] || { echo "no paint of the bare window" >&2; return 1; }
    set -- $l
    echo "$(( ($3 - t0) / 1000 )) $4"
}

# One run of the game: "<ms to the splash's first paint> <peak KiB then>
# <ms from the splash's closing to the table's first paint> <peak KiB then>".
run_jogo() {
    local t0 out splash fim mesa
    t0=$(date +%s%N)
    out=$(BENCH_SAIR_APOS=Form1 timeout 30 "$build/bench_quorvane" 2>/dev/null)
    splash=$(linha paint FrmSplash "$out")
    fim=$(linha hide FrmSplash "$out")
    mesa=$(linha paint Form1 "$out")
    [ -n "$splash" ] && [ -n "$fim" ] && [ -n "$mesa" ] || { echo "no splash, or no table after it" >&2; return 1; }
    set -- $splash
    local s_ns=$3 s_kib=$4
    set -- $fim
    local f_ns=$3
    set -- $mesa
    echo "$(( (s_ns - t0) / 1000 )) $s_kib $(( ($3 - f_ns) / 1000 )) $4"
}

source "$here/medianas.sh"

export QT_QPA_PLATFORM=xcb
vazia="$E2E_TMP/vazia.txt" jogo="$E2E_TMP/jogo.txt"
: >"$vazia"
: >"$jogo"
run_vazia >/dev/null   # warm the file cache
run_jogo >/dev/null
# Interleaved, so that a change in the machine's load falls on both alike.
for ((i = 0; i < runs; i++)); do
    run_vazia >>"$vazia"
    run_jogo >>"$jogo"
done

bare=$(coluna "$vazia" 1 1000)
splash=$(coluna "$jogo" 1 1000)
printf '%-36s %8s ms   peak memory %7s MiB\n' "bare Qt window, first paint" "$bare" "$(coluna "$vazia" 2 1024)"
printf '%-36s %8s ms   peak memory %7s MiB\n' "Quorvane splash, first paint" "$splash" "$(coluna "$jogo" 2 1024)"
printf '%-36s %8s ms   peak memory %7s MiB\n' "table, first paint after the splash" "$(coluna "$jogo" 3 1000)" "$(coluna "$jogo" 4 1024)"
awk -v a="$splash" -v b="$bare" 'BEGIN { printf "ratio of the medians (splash / bare window): %.2f\n", a / b }'
# Each run of the game beside the bare window's run just before it, so that a
# change in the machine's load falls on both sides of a ratio.
printf 'median of the paired ratios: %s\n' "$(paste "$jogo" "$vazia" | awk '{ print $1 / $5 }' | median %.2f)"
