#!/usr/bin/env bash
# The human's rack with a real mouse, once his seven tiles are picked: the right
# button turns a tile round, dragging a tile along the rack reorders it, and a
# tile let go below the play area slides back to its slot with a message.
# Args: <quorvane binary> <build dir>
source "$(dirname "$0")/lib.sh"
bin=${1:?quorvane binary}

e2e_start_game "$bin" 20261214

e2e_espera_pilha
vazia=$(e2e_shot vazia)
e2e_escolhe 1 2 3 4 5 6 7
# The computer players pick the rest, then with this deal computer 3 opens (his
# last slot empties again) and the turn comes to the human.
e2e_espera_vez_do_jogador vez "$vazia" "$(e2e_pedra_mac 3 7)"

# A fingerprint of each rack slot's face (the 26 x 50 pixels inside the tile),
# in a shot, or in a new one with the pointer off the table.
faces() {
    local i x y
    for i in 1 2 3 4 5 6 7; do
        read -r x y < <(e2e_ponto $((4305 + 495 * (i - 1))) 8010 6 6)
        convert "$1" -crop "26x50+$x+$y" -depth 8 rgb:- | md5sum | cut -c1-8
    done | tr '\n' ' '
}
slots() { faces "$(e2e_shot_pointer_off "$1")"; }
inicio=$(slots inicio)
e2e_log "rack: $inicio"

# Right button on every slot: each tile that is not a double shows turned.
for i in 1 2 3 4 5 6 7; do
    read -r px py < <(e2e_rack "$i")
    e2e_marca
    xdotool mousemove --sync "$px" "$py" click 3
    e2e_espera_evento "^jogador: casa $i "
done
virado=$(slots virado)
e2e_check "$virado" != "$inicio" "rack after turning its tiles"

# Drag slot 1 along the rack to slot 5 and let go there.
read -r ax ay < <(e2e_rack 1)
read -r bx by < <(e2e_rack 5)
caminho=()
for s in 1 2 3 4 5 6 7 8 9 10; do caminho+=($((ax + (bx - ax) * s / 10)) $((ay + (by - ay) * s / 10))); done
e2e_arrasta "$ax" "$ay" "${caminho[@]}"
e2e_ocioso
reordenado=$(slots reordenado)
e2e_check "$reordenado" != "$virado" "rack after dragging slot 1 to slot 5"
e2e_check "$(echo "$reordenado" | tr ' ' '\n' | sort | tr '\n' ' ')" = \
    "$(echo "$virado" | tr ' ' '\n' | sort | tr '\n' ' ')" "the same seven faces, in another order"
# Let go with the copy's left edge short of slot 5's first fifth, the tile takes
# slot 4, and slots 2 to 4 each move one to the left.
e2e_check "$(echo "$reordenado" | cut -d' ' -f1-4)" = "$(echo "$virado" | awk '{ print $2, $3, $4, $1 }')" "slot 1's tile now in slot 4"

# Let go below the play area, left of the rack, a tile slides back where it was
# and the message line says where to drop it. It goes up out of the rack's band
# first, so that it reorders nothing on its way.
antes=$(e2e_shot_pointer_off antes)
read -r bx by < <(e2e_ponto 1225 8305 0 0)   # the ivory tile's corner at (1000, 7900)
# A tile that fits nowhere: a timed message ("Jogada inválida", 1.2 s), shot
# with the program holding itself still while it shows.
e2e_prende '^mensagem: Jogada inválida$'
e2e_arrasta_por_cima 3 "$bx" "$by"
e2e_congela
devolvido=$(e2e_shot devolvido)
e2e_descongela
e2e_check "$(faces "$devolvido")" = "$reordenado" "rack after letting a tile go below the play area"
read -r mx my < <(e2e_ponto 3345 5910)
read -r px py < <(e2e_ponto 7920 8160)
[ "$(e2e_diferentes "$antes" "$devolvido" "$mx" "$my" 394 38)" -gt 30 ] ||
    e2e_fail "no message after letting a tile go below the play area"
e2e_check "$(e2e_diferentes "$antes" "$devolvido" "$px" "$py" 54 33)" = 0 \
    "'Passar a vez' as it was"
kill -0 "$E2E_LAST_PID" || e2e_fail "the program ended"
