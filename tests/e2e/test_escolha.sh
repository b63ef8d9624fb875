#!/usr/bin/env bash
# The human picks his seven tiles from the face-down pile with real mouse clicks:
# each click takes the tile off the pile and shows it face up in his rack, and
# after his seventh the computer players pick the rest.
# Args: <quorvane binary> <build dir>
source "$(dirname "$0")/lib.sh"

bin=${1:?quorvane binary}

# The same seed gives the same deal every run.
e2e_start_game "$bin" 20261214
e2e_log "table at $X,$Y"
# The middle of seat 2's (top) slot i.
topo() { e2e_ponto $((4215 + 510 * ($1 - 1))) 1095 17 30; }

e2e_espera_pilha
antes=$(e2e_shot antes)

# The right and middle buttons pick nothing: once the program has taken them,
# nothing moved.
read -r px py < <(e2e_pilha 1)
e2e_marca
e2e_clique "$px" "$py" 3
e2e_clique "$px" "$py" 2
outro=$(e2e_shot outro)
e2e_viu_evento 'pousou$' && e2e_fail "a tile was picked by another button"
e2e_check "$(e2e_cor "$outro" "$px" "$py")" = "$(e2e_cor "$antes" "$px" "$py")" "pile position 1 after other buttons"
read -r px py < <(e2e_rack 1)
e2e_check "$(e2e_cor "$outro" "$px" "$py")" = "$(e2e_cor "$antes" "$px" "$py")" "rack slot 1 after other buttons"

e2e_escolhe 3 9 10 16 22 27 28
# The computer players' 21 picks follow the seventh; with this deal computer 3
# then opens (his last slot empties again) and the turn comes to the human.
e2e_espera_vez_do_jogador depois "$antes" "$(e2e_pedra_mac 3 7)"
depois=$E2E_TMP/depois.png

for k in 3 9 10 16 22 27 28; do
    read -r px py < <(e2e_pilha "$k")
    e2e_check "$(e2e_cor "$depois" "$px" "$py")" != "$(e2e_cor "$antes" "$px" "$py")" "pile position $k taken"
done
# The whole pile is gone once everyone has picked.
read -r px py < <(e2e_pilha 1)
e2e_check "$(e2e_cor "$depois" "$px" "$py")" != "$(e2e_cor "$antes" "$px" "$py")" "pile position 1 taken"
for i in 1 2 3 4 5 6 7; do
    read -r px py < <(e2e_rack "$i")
    e2e_check "$(e2e_cor "$depois" "$px" "$py")" != "$(e2e_cor "$antes" "$px" "$py")" "rack slot $i shows a tile"
    read -r px py < <(topo "$i")
    e2e_check "$(e2e_cor "$depois" "$px" "$py")" != "$(e2e_cor "$antes" "$px" "$py")" "top rack slot $i shows a tile"
done
kill -0 "$E2E_LAST_PID" || e2e_fail "the program ended"
e2e_log "seven tiles picked by clicks"

# ---- a second deal through "Novo Jogo |"; while the computer players pick it
# does nothing, and the close button ends the program at once ----
novojogo() { e2e_ponto 420 1080 34 6; }   # the middle of "Novo Jogo |"
e2e_marca
e2e_clica novojogo
e2e_jogar
e2e_espera_pilha
# The computer players' picks take a few seconds: the label is clicked amid
# them, while the program holds itself still after one; the picks then go on,
# which a window opened by the click would have stopped.
e2e_prende '^mac1: casa 1$'
e2e_escolhe 1 2 3 4 5 6 7
e2e_congela
clique=$E2E_EVENTOS_POS
e2e_clica novojogo
e2e_prende '^mac1: casa [3-7]$'
e2e_descongela
e2e_congela
e2e_viu_evento '^janela aberta: .*Novo jogo' "$clique" && e2e_fail "the new-game window opened while the computer players pick"
aberta=$(xdotool search --onlyvisible --name "Novo jogo" 2>/dev/null | head -n 1) || true
e2e_check "$aberta" = "" "no new-game window while the computer players pick"
# Still held: the close button's click waits for it to go on, amid the picks.
durante=$(e2e_shot durante)
e2e_clica e2e_ponto 11175 390 15 14   # the close cross
pid=$E2E_LAST_PID
e2e_descongela
e2e_wait_for 10 sh -c "! kill -0 $pid 2>/dev/null" || e2e_fail "program still running after the close button"
wait "$pid" && status=0 || status=$?
e2e_check "$status" = 0 "exit status after closing amid the picks"
# The picks were still under way when it closed: seat 3, the last picker, had no full rack yet.
e2e_viu_evento '^mac3: casa 7$' && e2e_fail "the picks ended before the program did"
read -r px py < <(e2e_ponto 11070 $((3255 + 495 * 6)) 29 15)
e2e_check "$(e2e_cor "$durante" "$px" "$py")" = "$(e2e_cor "$antes" "$px" "$py")" "seat 3's slot 7 still empty when closing"
e2e_log "new deal from the menu; menu dead and close clean amid the computer picks"
