#!/usr/bin/env bash
# A whole hand played with the real mouse. The same seed and the same clicks
# give the same game, so the human's moves are worked out headless with the
# game's own code (e2e_plano_mao) and performed here: he picks his seven tiles,
# lets a tile go below the play area (it slides back and the message line tells
# him where to drop it), lays fitting tiles on the green area (at the end he
# wants when a tile fits both), passes with "Passar a vez" when it shows, and
# goes out; the hand's message box opens, comes straight back when minimised,
# a key closes it, his point shows and the next deal is laid for him to pick.
# Args: <quorvane binary> <build dir>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/minimiza.sh"
bin=${1:?quorvane binary}
build=${2:?build dir}

semente=24
plano=$("$build/e2e_plano_mao" "$semente" 2>"$E2E_TMP/plano.err") ||
    e2e_fail "no plan for seed $semente: $(cat "$E2E_TMP/plano.err")"
e2e_log "plan: $(echo "$plano" | tr '\n' ';')"

mkdir -p "$XDG_CONFIG_HOME/Olvenda"
printf '[Software\\Olvenda\\Quorvane]\nVeloc=5\n' >"$XDG_CONFIG_HOME/Olvenda/quorvane.conf"
e2e_start_game "$bin" "$semente"
# Rack slots that show a tile: their face differs from the empty rack's. The
# rack's strip is cut from the shot once, and each slot from the strip.
faixa() {   # shot -> its rack strip
    local x y
    read -r x y < <(e2e_ponto 4305 8010 6 6)
    convert "$1" -crop "$((495 * 6 / 15 + 26))x50+$x+$y" +repage "$1.faixa.png"
    echo "$1.faixa.png"
}
no_rack() {   # shot
    local i n=0 f
    f=$(faixa "$1")
    for i in 1 2 3 4 5 6 7; do
        [ "$(e2e_diferentes "$VAZIO_FAIXA" "$f" $((495 * (i - 1) / 15)) 0 26 50)" -gt 100 ] && n=$((n + 1))
    done
    echo "$n"
}
# The hand's message box: a second window with the application's title.
caixa() { xdotool search --onlyvisible --name '^Quorvane$' 2>/dev/null | grep -vx "$E2E_TABLE" | head -n 1; }
# Lets the tile of a rack slot go with its corner at (left, top) twips; the
# ivory tile is held 225 twips right and 405 down from its corner.
arrasta() {   # slot left top
    local tx ty
    read -r tx ty < <(e2e_ponto $(($2 + 225)) $(($3 + 405)))
    e2e_arrasta_por_cima "$1" "$tx" "$ty"
}

e2e_espera_pilha
VAZIO=$(e2e_shot vazio)   # the pile laid, the rack empty
VAZIO_FAIXA=$(faixa "$VAZIO")
read -r mx my < <(e2e_ponto 3345 5910)   # the message line
read -r px py < <(e2e_ponto 7920 8160)   # "Passar a vez"
read -r lx ly < <(e2e_ponto 3510 8070)   # the human's score

mapfile -t linhas <<<"$plano"
for ((n = 0; n < ${#linhas[@]}; n++)); do
    read -r acao a b c d <<<"${linhas[n]}"
    seguinte=${linhas[n + 1]:-}
    case $acao in
        pick)
            e2e_escolhe "$a"
            # After his seventh, the computers pick and play until his turn.
            [ "${seguinte%% *}" = pick ] || e2e_ocioso
            ;;
        wrong)
            antes=$(e2e_shot "antes$n")
            # The message shows for a moment: the program holds itself still there.
            e2e_prende '^mensagem: '
            arrasta "$a" "$b" "$c"
            e2e_congela
            depois=$(e2e_shot "depois$n")
            e2e_descongela
            e2e_ocioso
            e2e_check "$(no_rack "$depois")" = "$(no_rack "$antes")" "tiles in the rack after a drop below the play area"
            [ "$(e2e_diferentes "$antes" "$depois" "$mx" "$my" 394 38)" -gt 30 ] ||
                e2e_fail "no message after a drop below the play area"
            e2e_log "the tile let go below the play area slid back, with the message"
            ;;
        drop | pass)
            if [ "$acao" = pass ]; then
                agora=$(e2e_shot "passar$n")
                [ "$(e2e_diferentes "$VAZIO" "$agora" "$px" "$py" 54 33)" -gt 30 ] || e2e_fail "'Passar a vez' is not shown"
                e2e_marca
                xdotool mousemove --sync $((px + 27)) $((py + 12)) click 1
                xdotool mousemove 5 5
                esperadas=$a
            else
                arrasta "$a" "$b" "$c"
                esperadas=$d
            fi
            if [ "$seguinte" = end ]; then
                e2e_espera_evento '^caixa: '
                e2e_log "the hand's box says: $E2E_EVENTO"
                e2e_wait_for 30 sh -c "xdotool search --onlyvisible --name '^Quorvane\$' | grep -vxq '$E2E_TABLE'" ||
                    e2e_fail "no message box at the hand's end"
                fim=$(e2e_shot fim)
                e2e_check "$(no_rack "$fim")" = "$esperadas" "tiles in the rack at the hand's end"
                e2e_log "the hand's message box is open"
                break
            fi
            e2e_ocioso
            if [ -n "$(caixa)" ] || e2e_viu_evento '^caixa: '; then e2e_fail "a message box opened in the middle of the hand"; fi
            e2e_check "$(no_rack "$(e2e_shot "vez$n")")" = "$esperadas" "tiles in the rack after '${linhas[n]}'"
            ;;
        *) e2e_fail "unknown step '${linhas[n]}'" ;;
    esac
done

# Minimised, the box comes straight back with the table; a key closes it, the
# point shows and the next deal is laid for him.
janela=$(caixa)
[ -n "$janela" ] || e2e_fail "the message box went away by itself"
e2e_minimiza "$janela" button "$E2E_TABLE"
e2e_minimiza "$janela" message "$E2E_TABLE"
e2e_marca
e2e_key --window "$janela" Return
e2e_espera_evento '^caixa fechada: '
e2e_wait_for 10 sh -c "! xdotool search --onlyvisible --name '^Quorvane\$' | grep -vxq '$E2E_TABLE'" ||
    e2e_fail "the message box did not close"
e2e_espera_pilha
e2e_ocioso
novo=$(e2e_shot novo)
read -r x y < <(e2e_ponto 3690 2535)
e2e_check "$(e2e_diferentes "$VAZIO" "$novo" "$x" "$y" 320 260)" = 0 "the pile laid again, as at the first deal"
e2e_check "$(no_rack "$novo")" = 0 "tiles in the rack before the next picks"
[ "$(e2e_diferentes "$VAZIO" "$novo" "$lx" "$ly" 45 17)" -gt 10 ] || e2e_fail "the human's score did not change"
kill -0 "$E2E_LAST_PID" || e2e_fail "the program ended"
e2e_log "a whole hand played, its box closed, and the next deal laid"
