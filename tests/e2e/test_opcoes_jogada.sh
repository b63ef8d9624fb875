#!/usr/bin/env bash
# "Opções |" in the middle of a hand, with real clicks. In this deal computer 1
# opens with the 6:6 (upright, in the middle), computer 2 lays a tile to its
# right and computer 3 one to its left, so each computer rack holds six.
#  - At the human's turn: "Coloridas", the fastest speed, sound off and computer
#    1 renamed, then OK. Every laid tile is redrawn coloured where it lay, and so
#    are the four racks; the new name shows; all of it is stored.
#  - The next start deals the same hand: the pile, the name and the options
#    window come back as they were left, and no sound file is ever opened. The
#    speed goes to the slowest, and "Opções |" is clicked while computer 3's
#    tile flies: the window opens there; "Marfim" and OK, and the flight and the
#    chain go on in ivory. The table and the racks then look exactly as the
#    first start drew them in ivory, and the two tiles laid coloured before the
#    change exactly as its re-skin drew them.
# Args: <quorvane binary> <build dir>
source "$(dirname "$0")/lib.sh"
bin=${1:?quorvane binary}
pasta=$(dirname "$bin")

repete() { local i; for ((i = 0; i < $1; i++)); do echo "$2"; done | paste -sd' '; }

# The middle of the table, inside the racks and the felt's border.
meio() { e2e_area 9900 5400 1050 2250; }
# The racks, frames included: the human's, then the computers' (left, top, right).
rack() {
    case $1 in
        0) e2e_area 3600 1050 4200 7890 ;;
        1) e2e_area 1020 3675 0 3075 ;;
        2) e2e_area 3900 1050 3975 990 ;;
        3) e2e_area 1050 3750 10950 3135 ;;
    esac
}
# Every rack slot that holds a tile at the human's turn: his seven, and six of each computer's.
ocupadas() {
    local i quem
    for i in 1 2 3 4 5 6 7; do e2e_pedra_jog "$i"; done
    for quem in 1 2 3; do for i in 1 2 3 4 5 6; do e2e_pedra_mac "$quem" "$i"; done; done
}

# Where two shots differ inside a screen rectangle: one WIDTHxHEIGHT+X+Y (screen
# pixels) per patch of changed pixels, from left to right.
mudancas() {   # shot1 shot2 rectangle
    local ox=${3#*+}
    local oy=${ox#*+}
    ox=${ox%%+*}
    convert "$1" "$2" -crop "$3" +repage -compose difference -composite -colorspace Gray \
        -threshold 8% -define connected-components:verbose=true \
        -define connected-components:area-threshold=4 -connected-components 8 null: |
        awk -v ox="$ox" -v oy="$oy" '$NF == "gray(255)" {
            split($2, g, /[x+]/); printf "%dx%d+%d+%d\n", g[1], g[2], g[3] + ox, g[4] + oy }' |
        sort -t+ -k2,2n
}

# The computers' last rack slots (ULTIMAS once the table is found), empty in VAZIA.
ultimas() { e2e_pedra_mac 1 7; e2e_pedra_mac 2 7; e2e_pedra_mac 3 7; }

# The options window: opened by "Opções |", its client corner in OX, OY.
opcoes() {
    e2e_marca
    e2e_clica e2e_ponto 1455 1080 28 6
    e2e_espera_janela 'Opções'
    OPC=$E2E_JANELA
    read -r OX OY < <(e2e_origem "$OPC")
}
opcao() { e2e_clique $((OX + $1)) $((OY + $2)); }
ok() {
    opcao 251 307   # "&OK"
    e2e_wait_closed '^Opções$'
}
# What the options window shows of the style, the speed and the sound.
vistas() {
    local s
    s=$(e2e_shot_pointer_off "$1")
    e2e_regiao "$s" "280x87+$((OX + 6))+$((OY + 6))" "280x69+$((OX + 6))+$((OY + 224))" "80x18+$((OX + 8))+$((OY + 300))"
}

# A start, the pile laid (VAZIA: the table before the picking); then the
# human's seven picks, after which the computers pick and play.
comeca() {
    e2e_start_game "$bin" 20261228
    e2e_espera_pilha
    VAZIA=$(e2e_shot_pointer_off "vazia$1")
    e2e_check "$(e2e_tons "$VAZIA" "$(e2e_area 405 750 7950 5595)")" != feltro "the pile's last tile"
    mapfile -t ULTIMAS < <(ultimas)
}

# The sound files the program opens, as it opens them, into $E2E_TMP/NAME from
# now on (the sound's files load on threads of their own, so a start's last
# opens may come after its last sound was asked for: each start has its list).
vigia_sons() {   # name
    inotifywait -m -e open --format '%w' "$pasta"/*.wav >"$E2E_TMP/$1" 2>"$E2E_TMP/$1.err" &
    e2e_track $!
    VIGIA=$!
    e2e_wait_for 10 grep -q 'Watches established' "$E2E_TMP/$1.err" || e2e_fail "inotifywait did not start"
}
vigia_sons sons1.log

# ---- first start: the options at the human's turn ----
comeca 1
e2e_escolhe 3 9 10 16 22 27 28
e2e_espera_vez_do_jogador antes "$VAZIA" "${ULTIMAS[@]}"
antes=$E2E_TMP/antes.png
e2e_wait_for 5 test -s "$E2E_TMP/sons1.log" || e2e_fail "no sound file opened with the sound on"

opcoes
opcao 27 52        # "Coloridas"
e2e_velocidade $((OX + 266)) $((OY + 255)) 25   # the bar's right arrow: the fastest
opcao 16 309       # "Tocar som" off
opcao 118 150      # computer 1's name
e2e_key --window "$OPC" ctrl+a
xdotool type --delay 30 "Rui"
vistas1=$(vistas opcoes1)
ok
depois=$(e2e_shot_pointer_off depois)

# The laid tiles: each patch where the table changed is one tile, upright or
# lying, that was ivory and is now coloured.
mapfile -t pedras < <(mudancas "$antes" "$depois" "$(meio)")
formas=""
for p in "${pedras[@]}"; do
    w=${p%%x*} h=${p#*x}
    h=${h%%+*}
    if ((w >= 26 && w <= 29 && h >= 52 && h <= 56)); then formas+=" de_pe"
    elif ((w >= 52 && w <= 56 && h >= 26 && h <= 29)); then formas+=" deitada"
    else e2e_fail "the table changed at $p, which is not one tile redrawn in place"; fi
done
e2e_check "${formas# }" = "deitada de_pe deitada" "tiles redrawn, from left to right"
e2e_check "$(e2e_tons "$antes" "${pedras[@]}")/$(e2e_tons "$depois" "${pedras[@]}")" = \
    "marfim marfim marfim/preto preto preto" "laid tiles before and after"
mapfile -t slots < <(ocupadas)
e2e_check "$(e2e_tons "$antes" "${slots[@]}")" = "$(repete 25 marfim)" "rack tiles before"
e2e_check "$(e2e_tons "$depois" "${slots[@]}")" = "$(repete 25 preto)" "rack tiles after"
e2e_check "$(e2e_regiao "$depois" "${ULTIMAS[@]}")" = "$(e2e_regiao "$VAZIA" "${ULTIMAS[@]}")" "the computers' empty slots after"
e2e_check "$(e2e_regiao "$depois" "$(e2e_nome_cpu1)")" != "$(e2e_regiao "$antes" "$(e2e_nome_cpu1)")" "computer 1's name"
e2e_check "$(e2e_guardado PedraX) $(e2e_guardado Veloc) $(e2e_guardado TocarSom) $(e2e_guardado cpu1)" = \
    "PedraX=1 Veloc=5 TocarSom=False cpu1=Rui" "stored options"
kill -0 "$E2E_LAST_PID" || e2e_fail "the program ended"
e2e_stop_game

# ---- the next start, the same deal: all remembered; then the options during a flight ----
kill "$VIGIA"
vigia_sons sons2.log
comeca 2
e2e_check "$(e2e_tons "$VAZIA" "$(e2e_area 405 750 3750 2595)")" = preto "pile tile at the next start"
e2e_check "$(e2e_regiao "$VAZIA" "$(e2e_nome_cpu1)")" = "$(e2e_regiao "$depois" "$(e2e_nome_cpu1)")" "computer 1's name at the next start"
opcoes
e2e_check "$(vistas opcoes2)" = "$vistas1" "the options window at the next start"
e2e_velocidade $((OX + 20)) $((OY + 255)) 5   # the bar's left arrow: the slowest, so that a flight lasts
ok
e2e_check "$(e2e_guardado PedraX) $(e2e_guardado Veloc) $(e2e_guardado TocarSom) $(e2e_guardado cpu1)" = \
    "PedraX=1 Veloc=25 TocarSom=False cpu1=Rui" "stored options, the slowest speed"

# Computer 3 picks last, and plays third: his tile lifts from his rack for
# 300 ms before it flies, and "Opções |" is clicked while the program holds
# itself still there, so that the click is taken at the start of the flight.
e2e_prende '^levanta: mac3 '
e2e_escolhe 3 9 10 16 22 27 28
e2e_congela
voando=$E2E_EVENTOS_POS
e2e_clica e2e_ponto 1455 1080 28 6
e2e_descongela
e2e_espera_janela 'Opções'
OPC=$E2E_JANELA
xdotool windowmove --sync "$OPC" 0 0   # off the middle of the table
read -r OX OY < <(e2e_origem "$OPC")
voo=$(e2e_shot_pointer_off voo)
# Computer 3's tile has not reached the table; the two laid before it, drawn
# coloured as they were laid, look exactly as the first start's re-skin drew them.
e2e_check "$(e2e_tons "$voo" "${pedras[0]}")" = feltro "the place of the tile in flight"
e2e_check "$(e2e_regiao "$voo" "${pedras[@]:1}")" = "$(e2e_regiao "$depois" "${pedras[@]:1}")" "the tiles laid coloured"
e2e_viu_evento '^mesa: ' "$voando" && e2e_fail "a tile reached the table while the options window was open"
opcao 25 30   # "Marfim"
ok
# The flight and the chain go on in ivory, until the turn is the human's and
# the table and the racks look exactly as the first start drew them.
e2e_espera_evento '^vez: jogador$'
lugares=("$(meio)" "$(rack 0)" "$(rack 1)" "$(rack 2)" "$(rack 3)")
e2e_check "$(e2e_regiao "$(e2e_shot_pointer_off fim)" "${lugares[@]}")" = "$(e2e_regiao "$antes" "${lugares[@]}")" \
    "the table and the racks after the flight, as first drawn in ivory"
e2e_check "$(e2e_guardado PedraX)" = "PedraX=0" "stored style after the flight"
e2e_check "$(wc -l <"$E2E_TMP/sons2.log")" = 0 "sound files opened with the sound off"
kill -0 "$E2E_LAST_PID" || e2e_fail "the program ended"
e2e_log "options in the middle of a hand and during a flight: redrawn in place, and remembered"
