#!/usr/bin/env bash
# The computer players' turns after the picking, with a real window: with a deal
# where computer 1 opens, computers 1, 2 and 3 each lay a tile (their racks close
# their gaps) and the turn reaches the human, whose rack then takes the mouse;
# with a deal where computer 2 opens, computer 3 cannot answer and says so while
# his first tile hops, and the turn reaches the human.
# Args: <quorvane binary> <build dir>
source "$(dirname "$0")/lib.sh"
bin=${1:?quorvane binary}

e2e_start
ponto() { e2e_ponto "$@"; }
cor() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }
shot() { e2e_screenshot "$E2E_TMP/$1.png"; echo "$E2E_TMP/$1.png"; }
# How many pixels differ between two shots inside a rectangle of the screen.
diferentes() {   # shot1 shot2 x y w h
    convert "$1" -crop "$5x$6+$3+$4" +repage "$E2E_TMP/a.png"
    convert "$2" -crop "$5x$6+$3+$4" +repage "$E2E_TMP/b.png"
    compare -metric AE -fuzz 5% "$E2E_TMP/a.png" "$E2E_TMP/b.png" null: 2>&1 | cut -d' ' -f1 || true
}
# The middle of slot i of computer rack quem: left (seat 1), top, right.
slot() {
    case $1 in
        1) ponto 105 $((6135 - 495 * ($2 - 1))) 29 15 ;;
        2) ponto $((4215 + 510 * ($2 - 1))) 1095 17 29 ;;
        3) ponto 11070 $((3255 + 495 * ($2 - 1))) 29 15 ;;
    esac
}
# Slot i of a computer rack is empty in a shot, as before the deal.
vazio() {   # shot quem i
    read -r x y < <(slot "$2" "$3")
    [ "$(cor "$1" "$x" "$y")" = "$(cor "$VAZIA" "$x" "$y")" ]
}

# A new game from the new-game window; the human picks first, by clicks.
joga() {
    export QUORVANE_SEED=$1
    e2e_run_bg quorvane "$bin"
    e2e_jogar
    sleep 2
    VAZIA=$(shot "vazia$1")
    local k
    for k in 3 9 10 16 22 27 28; do
        read -r px py < <(e2e_pilha "$k")
        xdotool mousemove "$px" "$py" click 1
        sleep 0.6
    done
}

# Computer 3 picks last: once his seventh tile shows, the pile is gone and play
# begins. BASE is the table at that moment.
espera_escolha() {
    local t
    for ((t = 0; t < 80; t++)); do
        sleep 0.2
        BASE=$(shot base)
        vazio "$BASE" 3 7 || return 0
    done
    e2e_fail "computer 3 did not pick his seventh tile"
}

# Right-clicks the human's rack tiles until one shows turned: only a live rack
# lays the floating copy that takes the click (a double shows no change).
rack_vivo() {
    local i x y antes depois
    for i in 1 2 3 4 5 6 7; do
        read -r x y < <(ponto $((4305 + 495 * (i - 1))) 8010 6 6)
        xdotool mousemove 5 5
        sleep 0.4
        antes=$(shot "rack$i-antes")
        read -r px py < <(e2e_rack "$i")
        xdotool mousemove --sync "$px" "$py"
        sleep 0.3
        xdotool click 3
        sleep 0.3
        xdotool mousemove 5 5
        sleep 0.4
        depois=$(shot "rack$i-depois")
        [ "$(diferentes "$antes" "$depois" "$x" "$y" 26 50)" -gt 20 ] && return 0
    done
    return 1
}

# ---- computer 1 opens: 1, 2 and 3 play, then the human ----
joga 20261222
espera_escolha
e2e_log "waiting for the three computer turns"
pronto=""
for ((t = 0; t < 60; t++)); do
    sleep 0.5
    agora=$(shot agora)
    if vazio "$agora" 1 7 && vazio "$agora" 2 7 && vazio "$agora" 3 7; then pronto=1; break; fi
done
[ -n "$pronto" ] || e2e_fail "the three computer racks did not each lose a tile"
sleep 1.5
depois=$(shot depois)
# Three tiles on the table, around the opening tile's box at (5835, 4575).
read -r x y < <(ponto 3900 3600)
laid=$(diferentes "$BASE" "$depois" "$x" "$y" 260 130)
e2e_log "changed pixels in the middle of the play area: $laid"
[ "$laid" -gt $((3 * 56 * 29 / 2)) ] || e2e_fail "fewer than three tiles laid: $laid pixels changed"
for quem in 1 2 3; do
    if vazio "$depois" "$quem" 1; then e2e_fail "seat $quem's slot 1 is empty"; fi
    if vazio "$depois" "$quem" 6; then e2e_fail "seat $quem's slot 6 is empty"; fi
done
rack_vivo || e2e_fail "the human's rack does not take the mouse after the computer turns"
e2e_log "three computer plays, then the human's turn with his rack live"
kill "$E2E_LAST_PID"
wait "$E2E_LAST_PID" 2>/dev/null || true

# ---- computer 2 opens, computer 3 passes ----
joga 20261225
espera_escolha
# The message line, "<name> passou!", shows for 900 ms during the hop.
read -r mx my < <(ponto 3345 5910)
visto=""
for ((t = 0; t < 80; t++)); do
    agora=$(shot msg)
    if [ "$(diferentes "$BASE" "$agora" "$mx" "$my" 394 25)" -gt 30 ]; then visto=1; break; fi
    sleep 0.1
done
[ -n "$visto" ] || e2e_fail "no pass message"
e2e_log "pass message shown"
sleep 2.5
fim=$(shot fim)
e2e_check "$(diferentes "$BASE" "$fim" "$mx" "$my" 394 25)" = 0 "message line hidden again"
# Computer 3 kept all seven tiles, his first back on its slot.
read -r x y < <(ponto 11070 3255 0 0)
e2e_check "$(diferentes "$BASE" "$fim" "$x" "$y" 60 240)" = 0 "seat 3's rack as it was"
rack_vivo || e2e_fail "the human's rack does not take the mouse after the pass"
kill -0 "$E2E_LAST_PID" || e2e_fail "the program ended"
e2e_log "a computer's pass, then the human's turn with his rack live"
