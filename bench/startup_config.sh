#!/usr/bin/env bash
# Start-up with a settings file as the game writes it against one that holds
# a megabyte of blank lines (the largest file the store reads), on a private
# Xvfb with openbox, medians over RUNS runs of each, taken in turn: the time
# from launching the game to the table's first paint and the peak memory then.
# The file is the user's ($XDG_CONFIG_HOME/Olvenda/quorvane.conf), and no
# machine-wide file exists, as on a desktop where /etc/xdg is not the user's.
# Usage: bench/startup_config.sh [build folder, default build] [runs, default 9]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${2:-9}
cmake --build "$build" --target bench_quorvane >/dev/null
source "$here/../tests/e2e/lib.sh"
# The program as it ships: without the event lines that the tests turn on.
unset QT_LOGGING_RULES
e2e_start

comum="$E2E_TMP/comum" brancos="$E2E_TMP/brancos"
mkdir -p "$comum/Olvenda" "$brancos/Olvenda"
printf '%s\n' '[Software\Olvenda\Quorvane]' 'jog=Você' 'cpu1=Tavio' 'cpu2=Nerla' 'cpu3=Osmo' 'Veloc=15' \
    'PedraX=0' 'TocarSom=True' 'FecharSoNoNatural=True' 'SentidoHorario=True' 'PontosLimit=4' '' \
    '[Software\Olvenda\Quorvane\Opc]' 'TipoJogo=1' 'TipoRegra=1' 'TipoInicio=1' 'PontosLimit=4' \
    >"$comum/Olvenda/quorvane.conf"
head -c 1048576 /dev/zero | tr '\0' '\n' >"$brancos/Olvenda/quorvane.conf"

# One run with the settings under CONFIG: "<ms to the table's first paint> <peak KiB then>".
run_jogo() {
    local t0 out mesa
    t0=$(date +%s%N)
    out=$(XDG_CONFIG_HOME=$1 BENCH_SAIR_APOS=Form1 timeout 60 "$build/bench_quorvane" 2>/dev/null)
    mesa=$(grep '^paint Form1 ' <<<"$out" | head -n 1)
    [ -n "$mesa" ] || { echo "no paint of the table" >&2; return 1; }
    set -- $mesa
    echo "$(( ($3 - t0) / 1000 )) $4"
}

source "$here/medianas.sh"

export QT_QPA_PLATFORM=xcb
rm -rf "$XDG_CONFIG_DIRS"
a="$E2E_TMP/comum.txt" b="$E2E_TMP/brancos.txt"
: >"$a"
: >"$b"
run_jogo "$comum" >/dev/null   # warm the file cache
run_jogo "$brancos" >/dev/null
for ((i = 0; i < runs; i++)); do
    run_jogo "$comum" >>"$a"
    run_jogo "$brancos" >>"$b"
done
cmp -s <(head -c 1048576 /dev/zero | tr '\0' '\n') "$brancos/Olvenda/quorvane.conf" ||
    echo "note: the game changed the blank-line file" >&2

ta=$(coluna "$a" 1 1000) tb=$(coluna "$b" 1 1000)
printf '%-44s %8s ms   peak memory %7s MiB\n' "ordinary settings file, table's first paint" "$ta" "$(coluna "$a" 2 1024)"
printf '%-44s %8s ms   peak memory %7s MiB\n' "1 MiB of blank lines, table's first paint" "$tb" "$(coluna "$b" 2 1024)"
awk -v a="$ta" -v b="$tb" 'BEGIN { printf "ratio of the medians (blank lines / ordinary): %.2f\n", b / a }'
