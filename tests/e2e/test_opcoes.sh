#!/usr/bin/env bash
# "Opções |" while the human picks, with real clicks: "Coloridas", the fastest
# speed, sound off and a computer player renamed, then OK. The pile's tiles, the
# picked tiles in his rack and the name on the table change at once, in place;
# the picking goes on in the new style; the next start remembers all of it.
# Args: <quorvane binary> <build dir>
source "$(dirname "$0")/lib.sh"
bin=${1:?quorvane binary}

e2e_start_game "$bin" 20261214
pedra_pilha() { e2e_area 405 750 $((3690 + 60 + 700 * (($1 - 1) % 7))) $((2535 + 60 + 1000 * (($1 - 1) / 7))); }

e2e_espera_pilha
e2e_escolhe 3 9 10
antes=$(e2e_shot_pointer_off antes)
e2e_check "$(e2e_tons "$antes" "$(pedra_pilha 1)")" = marfim "pile tile before"
e2e_check "$(e2e_tons "$antes" "$(e2e_pedra_jog 1)")" = marfim "rack slot 1 before"

# ---- the options window ----
e2e_marca
e2e_clica e2e_ponto 1455 1080 28 6   # "Opções |"
e2e_espera_janela 'Opções'
read -r ox oy < <(e2e_origem "$E2E_JANELA")
e2e_log "options window at $ox,$oy"
e2e_clique $((ox + 27)) $((oy + 52))                   # "Coloridas"
e2e_velocidade $((ox + 266)) $((oy + 255)) 25          # the bar's right arrow: the fastest
e2e_clique $((ox + 16)) $((oy + 309))                  # "Tocar som" off
e2e_clique $((ox + 118)) $((oy + 150))                 # CPU 1's name
e2e_key --window "$E2E_JANELA" ctrl+a
xdotool type --delay 30 "Rui"
e2e_ocioso
e2e_clique $((ox + 251)) $((oy + 307))                 # "&OK"
e2e_wait_closed '^Opções$'
depois=$(e2e_shot_pointer_off depois)

e2e_check "$(e2e_tons "$depois" "$(pedra_pilha 1)")" = preto "pile tile after"
e2e_check "$(e2e_tons "$depois" "$(pedra_pilha 28)")" = preto "last pile tile after"
for i in 1 2 3; do
    e2e_check "$(e2e_tons "$depois" "$(e2e_pedra_jog "$i")")" = preto "rack slot $i after"
done
# A picked pile position stays bare baize; the tiles stay where they were.
e2e_check "$(e2e_regiao "$depois" "$(pedra_pilha 3)")" = "$(e2e_regiao "$antes" "$(pedra_pilha 3)")" "picked pile position"
e2e_check "$(e2e_regiao "$depois" "$(e2e_nome_cpu1)")" != "$(e2e_regiao "$antes" "$(e2e_nome_cpu1)")" "seat 1's name"
e2e_check "$(e2e_guardado PedraX)" = "PedraX=1" "stored style"
e2e_check "$(e2e_guardado Veloc)" = "Veloc=5" "stored speed"
e2e_check "$(e2e_guardado TocarSom)" = "TocarSom=False" "stored sound"
e2e_check "$(e2e_guardado cpu1)" = "cpu1=Rui" "stored name"

# The picking goes on in the new style; the computers then pick theirs.
e2e_escolhe 16 22 27 28
e2e_espera_evento '^mac2: casa 7$'
fim=$(e2e_shot_pointer_off fim)
for i in 4 5 6 7; do
    e2e_check "$(e2e_tons "$fim" "$(e2e_pedra_jog "$i")")" = preto "rack slot $i picked after"
done
# The top rack's panel is as dark as a coloured back: a tile is there, and it is not ivory.
topo=$(e2e_area 390 870 $((4215 + 60)) $((1095 + 60)))
e2e_check "$(e2e_regiao "$fim" "$topo")" != "$(e2e_regiao "$antes" "$topo")" "top rack filled"
e2e_check "$(e2e_tons "$fim" "$topo")" != marfim "top rack style"
kill -0 "$E2E_LAST_PID" || e2e_fail "the program ended"

# From the keyboard, as a user does: the window opens with the focus in the
# human's name; a new name and Enter keep it, another and Escape drop it.
nome_pelo_teclado() {
    e2e_marca
    e2e_clica e2e_ponto 1455 1080 28 6
    e2e_espera_janela 'Opções'
    e2e_key --window "$E2E_JANELA" ctrl+a
    xdotool type --delay 30 "$1"
    e2e_key "$2"
    e2e_wait_closed '^Opções$'
}
nome_pelo_teclado Zeca Return
e2e_check "$(e2e_guardado jog)" = "jog=Zeca" "name kept by Enter"
nome_pelo_teclado Outro Escape
e2e_check "$(e2e_guardado jog)" = "jog=Zeca" "name dropped by Escape"
kill -0 "$E2E_LAST_PID" || e2e_fail "the program ended"
e2e_stop_game

# ---- the next start remembers it all ----
e2e_start_game "$bin" 20261214
e2e_espera_pilha
outra=$(e2e_shot_pointer_off outra)
e2e_check "$(e2e_tons "$outra" "$(pedra_pilha 1)")" = preto "pile tile at the next start"
e2e_check "$(e2e_regiao "$outra" "$(e2e_nome_cpu1)")" = "$(e2e_regiao "$depois" "$(e2e_nome_cpu1)")" "seat 1's name at the next start"
e2e_log "options: style, speed, sound and name changed while picking, and remembered"
