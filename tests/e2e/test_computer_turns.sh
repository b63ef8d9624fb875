#!/usr/bin/env bash
# The computer players' turns after the picking, with a real window: with a deal
# where computer 1 opens, computers 1, 2 and 3 each lay a tile (their racks close
# their gaps) and the turn reaches the human, whose rack then takes the mouse;
# with a deal where computer 2 opens, computer 3 cannot answer and says so while
# his first tile hops, and the turn reaches the human.
# Args: <quorvane binary> <build dir>
source "$(dirname "$0")/lib.sh"
bin=${1:?quorvane binary}

# The middle of slot i of computer rack quem: left (seat 1), top, right.
slot() {
    case $1 in
        1) e2e_ponto 105 $((6135 - 495 * ($2 - 1))) 29 15 ;;
        2) e2e_ponto $((4215 + 510 * ($2 - 1))) 1095 17 29 ;;
        3) e2e_ponto 11070 $((3255 + 495 * ($2 - 1))) 29 15 ;;
    esac
}
# Slot i of a computer rack is empty in a shot, as before the deal.
vazio() {   # shot quem i
    read -r x y < <(slot "$2" "$3")
    [ "$(e2e_cor "$1" "$x" "$y")" = "$(e2e_cor "$VAZIA" "$x" "$y")" ]
}

# A new game from the new-game window; the human picks first, by clicks.
# Computer 3 picks last: once his seventh tile shows, the pile is gone and play
# begins, 300 ms later. BASE is the table at that moment, the program held
# still there; PRENDE, when given, is the line it will hold still at next.
joga() {   # seed [prende]
    e2e_start_game "$bin" "$1"
    e2e_espera_pilha
    VAZIA=$(e2e_shot "vazia$1")
    e2e_prende '^mac3: casa 7$'
    e2e_escolhe 3 9 10 16 22 27 28
    e2e_congela
    BASE=$(e2e_shot base)
    [ -z "${2:-}" ] || e2e_prende "$2"
    e2e_descongela
    vazio "$BASE" 3 7 && e2e_fail "computer 3's seventh tile does not show"
    return 0
}

# Right-clicks the human's rack tiles until one shows turned: only a live rack
# lays the floating copy that takes the click and shows the tile turned (a
# double shows no change).
rack_vivo() {
    local i x y antes depois
    for i in 1 2 3 4 5 6 7; do
        read -r x y < <(e2e_ponto $((4305 + 495 * (i - 1))) 8010 6 6)
        antes=$(e2e_shot_pointer_off "rack$i-antes")
        read -r px py < <(e2e_rack "$i")
        e2e_marca
        xdotool mousemove --sync "$px" "$py" click 3
        e2e_espera_evento "^jogador: casa $i " 10
        depois=$(e2e_shot_pointer_off "rack$i-depois")
        [ "$(e2e_diferentes "$antes" "$depois" "$x" "$y" 26 50)" -gt 20 ] && return 0
    done
    return 1
}

# ---- computer 1 opens: 1, 2 and 3 play, then the human ----
joga 20261222
e2e_log "waiting for the three computer turns"
jogadas=$E2E_EVENTOS_POS
e2e_espera_evento '^vez: jogador$'
e2e_ocioso
for quem in 1 2 3; do
    e2e_viu_evento "^levanta: mac$quem " "$jogadas" || e2e_fail "computer $quem did not play"
done
depois=$(e2e_shot depois)
for quem in 1 2 3; do vazio "$depois" "$quem" 7 || e2e_fail "seat $quem's rack did not lose a tile"; done
# Three tiles on the table, around the opening tile's box at (5835, 4575).
read -r x y < <(e2e_ponto 3900 3600)
laid=$(e2e_diferentes "$BASE" "$depois" "$x" "$y" 260 130)
e2e_log "changed pixels in the middle of the play area: $laid"
[ "$laid" -gt $((3 * 56 * 29 / 2)) ] || e2e_fail "fewer than three tiles laid: $laid pixels changed"
for quem in 1 2 3; do
    if vazio "$depois" "$quem" 1; then e2e_fail "seat $quem's slot 1 is empty"; fi
    if vazio "$depois" "$quem" 6; then e2e_fail "seat $quem's slot 6 is empty"; fi
done
rack_vivo || e2e_fail "the human's rack does not take the mouse after the computer turns"
e2e_log "three computer plays, then the human's turn with his rack live"
kill -0 "$E2E_LAST_PID" || e2e_fail "the program ended"
e2e_stop_game

# ---- computer 2 opens, computer 3 passes ----
# The message line, "<name> passou!", shows for 900 ms during the hop: the
# program holds itself still while it shows.
joga 20261225 ' passou!$'
jogadas=$E2E_EVENTOS_POS
read -r mx my < <(e2e_ponto 3345 5910)
e2e_congela
msg=$(e2e_shot msg)
e2e_descongela
[ "$(e2e_diferentes "$BASE" "$msg" "$mx" "$my" 394 25)" -gt 30 ] || e2e_fail "no pass message"
e2e_log "pass message shown"
# Its time-out hides it, and the hop ends with the turn at the human, in either order.
mensagem=$E2E_EVENTOS_POS
e2e_espera_evento '^mensagem apagada$'
E2E_EVENTOS_POS=$mensagem
e2e_espera_evento '^vez: jogador$'
e2e_ocioso
fim=$(e2e_shot fim)
e2e_check "$(e2e_diferentes "$BASE" "$fim" "$mx" "$my" 394 25)" = 0 "message line hidden again"
# Computer 3 kept all seven tiles, his first back on its slot.
read -r x y < <(e2e_ponto 11070 3255 0 0)
e2e_check "$(e2e_diferentes "$BASE" "$fim" "$x" "$y" 60 240)" = 0 "seat 3's rack as it was"
e2e_viu_evento '^levanta: mac3 ' "$jogadas" && e2e_fail "computer 3 played instead of passing"
rack_vivo || e2e_fail "the human's rack does not take the mouse after the pass"
kill -0 "$E2E_LAST_PID" || e2e_fail "the program ended"
e2e_log "a computer's pass, then the human's turn with his rack live"
