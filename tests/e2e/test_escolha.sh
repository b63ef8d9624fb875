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

# The pile is laid in under a second.
sleep 2
antes=$(e2e_shot antes)

# The right and middle buttons pick nothing.
read -r px py < <(e2e_pilha 1)
xdotool mousemove "$px" "$py" click 3 click 2
sleep 0.6
outro=$(e2e_shot outro)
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
e2e_clica novojogo
e2e_jogar
sleep 2
for k in 1 2 3 4 5 6 7; do e2e_clica e2e_pilha "$k"; sleep 0.3; done
# The computer players' picks take a few seconds; click the label amid them.
e2e_clica novojogo
sleep 0.4
aberta=$(xdotool search --onlyvisible --name "Novo jogo" 2>/dev/null | head -n 1) || true
e2e_check "$aberta" = "" "no new-game window while the computer players pick"
durante=$(e2e_shot durante)
e2e_clica e2e_ponto 11175 390 15 14   # the close cross
pid=$E2E_LAST_PID
e2e_wait_for 5 sh -c "! kill -0 $pid 2>/dev/null" || e2e_fail "program still running after the close button"
wait "$pid" && status=0 || status=$?
e2e_check "$status" = 0 "exit status after closing amid the picks"
# The picks were still under way when it closed: seat 3, the last picker, had no full rack yet.
read -r px py < <(e2e_ponto 11070 $((3255 + 495 * 6)) 29 15)
e2e_check "$(e2e_cor "$durante" "$px" "$py")" = "$(e2e_cor "$antes" "$px" "$py")" "seat 3's slot 7 still empty when closing"
e2e_log "new deal from the menu; menu dead and close clean amid the computer picks"
