#!/usr/bin/env bash
# The human's rack with a real mouse, once his seven tiles are picked: the right
# button turns a tile round, dragging a tile along the rack reorders it, and a
# tile let go below the play area slides back to its slot with a message.
# Args: <quorvane binary> <build dir>
source "$(dirname "$0")/lib.sh"
bin=${1:?quorvane binary}

e2e_start_game "$bin" 20261214

sleep 2
vazia=$(e2e_shot vazia)
e2e_escolhe 1 2 3 4 5 6 7
# The computer players pick the rest, then with this deal computer 3 opens (his
# last slot empties again) and the turn comes to the human.
e2e_espera_vez_do_jogador vez "$vazia" "$(e2e_pedra_mac 3 7)"

# A fingerprint of each rack slot's face (the 26 x 50 pixels inside the tile).
slots() {
    local shot i x y
    shot=$(e2e_shot_pointer_off "$1")
    for i in 1 2 3 4 5 6 7; do
        read -r x y < <(e2e_ponto $((4305 + 495 * (i - 1))) 8010 6 6)
        convert "$shot" -crop "26x50+$x+$y" -depth 8 rgb:- | md5sum | cut -c1-8
    done | tr '\n' ' '
}
inicio=$(slots inicio)
e2e_log "rack: $inicio"

# Right button on every slot: each tile that is not a double shows turned.
for i in 1 2 3 4 5 6 7; do
    read -r px py < <(e2e_rack "$i")
    xdotool mousemove --sync "$px" "$py"
    sleep 0.2
    xdotool click 3
    sleep 0.3
done
virado=$(slots virado)
e2e_check "$virado" != "$inicio" "rack after turning its tiles"

# Drag slot 1 along the rack to slot 5 and let go there.
arrasta() {   # from x y to x y, in small steps, then release
    xdotool mousemove --sync "$1" "$2"
    sleep 0.3
    xdotool mousedown 1
    local s
    for s in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove --sync $(($1 + ($3 - $1) * s / 10)) $(($2 + ($4 - $2) * s / 10))
        sleep 0.05
    done
    sleep 0.3
    xdotool mouseup 1
    sleep 1.5
}
read -r ax ay < <(e2e_rack 1)
read -r bx by < <(e2e_rack 5)
arrasta "$ax" "$ay" "$bx" "$by"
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
e2e_screenshot "$E2E_TMP/antes.png"
read -r ax ay < <(e2e_rack 3)
read -r bx by < <(e2e_ponto 1225 8305 0 0)   # the ivory tile's corner at (1000, 7900)
xdotool mousemove --sync "$ax" "$ay"
sleep 0.3
xdotool mousedown 1
for s in 1 2 3 4 5; do xdotool mousemove --sync "$ax" $((ay - 20 * s)); sleep 0.05; done
for s in 1 2 3 4 5 6 7 8 9 10; do xdotool mousemove --sync $((ax + (bx - ax) * s / 10)) $((ay - 100)); sleep 0.05; done
for s in 1 2 3 4 5; do xdotool mousemove --sync "$bx" $((ay - 100 + (by - ay + 100) * s / 5)); sleep 0.05; done
sleep 0.3
xdotool mouseup 1
# Shot while a timed message ("Jogada inválida", 1.2 s, for a tile that fits
# nowhere) still shows.
sleep 0.2
e2e_check "$(slots devolvido)" = "$reordenado" "rack after letting a tile go below the play area"
read -r mx my < <(e2e_ponto 3345 5910)
read -r px py < <(e2e_ponto 7920 8160)
[ "$(e2e_diferentes "$E2E_TMP/antes.png" "$E2E_TMP/devolvido.png" "$mx" "$my" 394 38)" -gt 30 ] ||
    e2e_fail "no message after letting a tile go below the play area"
e2e_check "$(e2e_diferentes "$E2E_TMP/antes.png" "$E2E_TMP/devolvido.png" "$px" "$py" 54 33)" = 0 \
    "'Passar a vez' as it was"
kill -0 "$E2E_LAST_PID" || e2e_fail "the program ended"
