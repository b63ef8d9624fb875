#!/usr/bin/env bash
# "Opções |" while the human picks, with real clicks: "Coloridas", the fastest
# speed, sound off and a computer player renamed, then OK. The pile's tiles, the
# picked tiles in his rack and the name on the table change at once, in place;
# the picking goes on in the new style; the next start remembers all of it.
# Args: <quorvane binary> <build dir>
source "$(dirname "$0")/lib.sh"
bin=${1:?quorvane binary}

e2e_start
export QUORVANE_SEED=20261214
e2e_run_bg quorvane "$bin"
e2e_jogar
ponto() { e2e_ponto "$@"; }
pilha() { e2e_pilha "$@"; }
clica() { read -r px py < <("$@"); xdotool mousemove "$px" "$py" click 1; }
shot() {
    xdotool mousemove 5 5   # the floating copy follows the mouse: keep it off the rack
    sleep 0.5
    e2e_screenshot "$E2E_TMP/$1.png"
    echo "$E2E_TMP/$1.png"
}
tom() { e2e_tons "$@"; }
regiao() { e2e_regiao "$@"; }
area() { e2e_area "$@"; }
pedra_pilha() { area 405 750 $((3690 + 60 + 700 * (($1 - 1) % 7))) $((2535 + 60 + 1000 * (($1 - 1) / 7))); }
pedra_rack() { area 390 750 $((4305 + 90 + 495 * ($1 - 1))) 8100; }
nome_cpu1() { area 795 255 150 2790; }

sleep 2
for k in 3 9 10; do clica pilha "$k"; sleep 0.6; done
antes=$(shot antes)
e2e_check "$(tom "$antes" "$(pedra_pilha 1)")" = marfim "pile tile before"
e2e_check "$(tom "$antes" "$(pedra_rack 1)")" = marfim "rack slot 1 before"

# ---- the options window ----
clica ponto 1455 1080 28 6   # "Opções |"
opc=$(e2e_wait_window '^Opções$' 10)
read -r ox oy < <(e2e_origem "$opc")
e2e_log "options window at $ox,$oy"
xdotool mousemove $((ox + 27)) $((oy + 52)) click 1                # "Coloridas"
sleep 0.2
for i in $(seq 12); do xdotool mousemove $((ox + 266)) $((oy + 255)) click 1; done   # the bar's right arrow
xdotool mousemove $((ox + 16)) $((oy + 309)) click 1               # "Tocar som" off
xdotool mousemove $((ox + 118)) $((oy + 150)) click 1              # CPU 1's name
e2e_key ctrl+a
xdotool type --delay 30 "Rui"
xdotool mousemove $((ox + 251)) $((oy + 307)) click 1              # "&OK"
e2e_wait_for 10 sh -c "! xdotool search --onlyvisible --name '^Opções\$' >/dev/null" ||
    e2e_fail "options window still open after OK"
depois=$(shot depois)

e2e_check "$(tom "$depois" "$(pedra_pilha 1)")" = preto "pile tile after"
e2e_check "$(tom "$depois" "$(pedra_pilha 28)")" = preto "last pile tile after"
for i in 1 2 3; do
    e2e_check "$(tom "$depois" "$(pedra_rack "$i")")" = preto "rack slot $i after"
done
# A picked pile position stays bare baize; the tiles stay where they were.
e2e_check "$(regiao "$depois" "$(pedra_pilha 3)")" = "$(regiao "$antes" "$(pedra_pilha 3)")" "picked pile position"
e2e_check "$(regiao "$depois" "$(nome_cpu1)")" != "$(regiao "$antes" "$(nome_cpu1)")" "seat 1's name"
e2e_check "$(e2e_guardado PedraX)" = "PedraX=1" "stored style"
e2e_check "$(e2e_guardado Veloc)" = "Veloc=5" "stored speed"
e2e_check "$(e2e_guardado TocarSom)" = "TocarSom=False" "stored sound"
e2e_check "$(e2e_guardado cpu1)" = "cpu1=Rui" "stored name"

# The picking goes on in the new style; the computers then pick theirs.
for k in 16 22 27 28; do clica pilha "$k"; sleep 0.4; done
sleep 3
fim=$(shot fim)
for i in 4 5 6 7; do
    e2e_check "$(tom "$fim" "$(pedra_rack "$i")")" = preto "rack slot $i picked after"
done
# The top rack's panel is as dark as a coloured back: a tile is there, and it is not ivory.
topo=$(area 390 870 $((4215 + 60)) $((1095 + 60)))
e2e_check "$(regiao "$fim" "$topo")" != "$(regiao "$antes" "$topo")" "top rack filled"
e2e_check "$(tom "$fim" "$topo")" != marfim "top rack style"
kill -0 "$E2E_LAST_PID" || e2e_fail "the program ended"
kill "$E2E_LAST_PID"
wait "$E2E_LAST_PID" 2>/dev/null || true

# ---- the next start remembers it all ----
e2e_run_bg quorvane "$bin"
e2e_jogar
sleep 2
outra=$(shot outra)
e2e_check "$(tom "$outra" "$(pedra_pilha 1)")" = preto "pile tile at the next start"
e2e_check "$(regiao "$outra" "$(nome_cpu1)")" = "$(regiao "$depois" "$(nome_cpu1)")" "seat 1's name at the next start"
e2e_log "options: style, speed, sound and name changed while picking, and remembered"
