#!/usr/bin/env bash
# Minimising the windows the game waits on, as a player would under openbox:
# by the title bar's button where the manager draws one, and by the request a
# task bar sends (xdotool windowminimize). Each comes straight back, with the
# table, and still answers; the game then goes on. The windows behind keep
# their looks: the new-game window's labels and the table are drawn as before
# the rules or options window opened over them, and neither gains native
# child windows.
# Args: <quorvane binary> <build dir>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/minimiza.sh"
bin=${1:?quorvane binary}
build=${2:?build dir}
probe="$build/e2e_janelas_probe"
[ -x "$probe" ] || e2e_fail "$probe not built"

# How many child windows a window has in the X server.
filhas() { xwininfo -children -id "$1" | awk '/ child(ren)?[.:]$/ { print $1 }'; }
# A window's client area on the screen, as WIDTHxHEIGHT+X+Y.
area() {
    local x y
    read -r x y < <(e2e_origem "$1")
    xwininfo -id "$1" | awk -v x="$x" -v y="$y" '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h "+" x "+" y }'
}
# A digest of what the screen shows in a rectangle once the program has drawn
# all it had to; a second rectangle, inside the first, is left out (a text box
# whose caret blinks).
retrato() {   # rectangle name [left-out]
    local shot
    e2e_ocioso
    shot=$(e2e_shot "$2")
    convert "$shot" -crop "$1" +repage ${3:+-fill black -draw "rectangle $3"} -format '%#' info: | cut -c1-8
}
# The new-game window's name box, inside the window: its caret blinks.
caixa_do_nome="108,63 428,83"
# Opens a window with a click at the screen point X Y, waits until it has been
# drawn, and prints its id.
abre() {   # x y title-pattern
    e2e_marca
    xdotool mousemove "$1" "$2" click 1
    e2e_espera_evento "^janela aberta: $3"
    e2e_wait_window "$3" 10
}
# The rules window opened over the new-game window, minimised both ways and
# closed: the new-game window shows the same picture as before, with no child
# windows added, and still answers.
regras_sobre_o_novo_jogo() {   # new-game window
    local novo=$1 regiao antes filhas_antes regras nx ny
    regiao=$(area "$novo")
    antes=$(retrato "$regiao" novo_antes "$caixa_do_nome")
    filhas_antes=$(filhas "$novo")
    read -r nx ny < <(e2e_origem "$novo")
    regras=$(abre $((nx + 98)) $((ny + 277)) 'Definição das Regras')   # "Modificar regras"
    e2e_minimiza "$regras" button "$E2E_TABLE" "$novo"
    e2e_minimiza "$regras" message "$E2E_TABLE" "$novo"
    e2e_marca
    e2e_key --window "$regras" Escape
    e2e_espera_evento '^janela fechada: Definição das Regras$'
    e2e_check "$(filhas "$novo")" = "$filhas_antes" "child windows of the new-game window"
    e2e_check "$(retrato "$regiao" novo_depois "$caixa_do_nome")" = "$antes" "the new-game window's picture after the rules window"
    # The new-game window itself, borderless, as a task bar would.
    e2e_minimiza "$novo" message "$E2E_TABLE"
    e2e_check "$(retrato "$regiao" novo_de_volta "$caixa_do_nome")" = "$antes" "the new-game window's picture after it came back"
}

# ---- the new-game window at start-up, and a box of the game ----
# The deals of this seed: once the human has picked the first seven pile
# positions a player holds more than four doubles, and a box says the hand is
# dealt again.
e2e_start
export QUORVANE_SEED=90
e2e_run_bg quorvane "$bin"
e2e_espera_evento '^janela aberta: Quorvane - Novo jogo$'
novo=$(e2e_wait_window 'Novo jogo' 30)
E2E_TABLE=$(e2e_wait_window '^Quorvane$' 20)
e2e_check "$(filhas "$novo")" = 0 "child windows of the new-game window at start-up"
regras_sobre_o_novo_jogo "$novo"
e2e_jogar
e2e_espera_pilha
mesa="800x600+$X+$Y"
pilha=$(e2e_area 4900 3000 3690 2535)
vazia=$(retrato "$pilha" pilha_vazia)

e2e_escolhe 1 2 3 4 5 6 7
e2e_espera_evento '^caixa: .* pegou '
caixa=$(xdotool search --onlyvisible --name '^Quorvane$' | grep -vx "$E2E_TABLE" | head -n 1)
[ -n "$caixa" ] || e2e_fail "the box is not on the screen"
e2e_minimiza "$caixa" button "$E2E_TABLE"
e2e_minimiza "$caixa" message "$E2E_TABLE"
e2e_key --window "$caixa" Return
# The game goes on: the hand is dealt again, its pile laid as at the first deal.
e2e_espera_evento '^caixa fechada: '
e2e_espera_pilha
e2e_check "$(retrato "$pilha" pilha_de_novo)" = "$vazia" "the pile laid again after the box"

# ---- the new-game window from "Novo Jogo |" in the middle of a game ----
novo=$(abre $(e2e_ponto 420 1080 34 6) 'Quorvane - Novo jogo')
e2e_check "$(filhas "$novo")" = 0 "child windows of the new-game window from the menu"
regras_sobre_o_novo_jogo "$novo"
e2e_marca
e2e_key --window "$novo" Escape   # "&Cancelar": the game goes on as it was
e2e_espera_evento '^janela fechada: Quorvane - Novo jogo$'
e2e_check "$(retrato "$pilha" pilha_cancelado)" = "$vazia" "the pile after \"&Cancelar\""

# ---- the table around the options window ----
xdotool mousemove 5 5
antes=$(retrato "$mesa" mesa_antes)
filhas_antes=$(filhas "$E2E_TABLE")
opc=$(abre $(e2e_ponto 1455 1080 28 6) 'Opções')
e2e_minimiza "$opc" button "$E2E_TABLE"
e2e_minimiza "$opc" message "$E2E_TABLE"
e2e_marca
e2e_key --window "$opc" Escape
e2e_espera_evento '^janela fechada: Opções$'
xdotool mousemove 5 5
e2e_check "$(filhas "$E2E_TABLE")" = "$filhas_antes" "child windows of the table"
e2e_check "$(retrato "$mesa" mesa_depois)" = "$antes" "the table's picture after the options window"
kill -0 "$E2E_LAST_PID" || e2e_fail "the program ended"
e2e_stop_game

# ---- the windows a game cannot reach here, over a stand-in for the table ----
export HOME="$E2E_TMP/home" TEMP="$E2E_TMP/temp"
mkdir -p "$HOME/Documents" "$TEMP"
# Starts the probe with a window and waits until the window has been drawn:
# leaves the stand-in's window in MESA and the window's in JANELA.
sonda() {   # window event-pattern title-pattern
    e2e_run_bg "sonda_$1" "$probe" "$1" "$E2E_TMP"
    e2e_espera_evento "$2"
    MESA=$(e2e_wait_window '^mesa_probe$' 20)
    JANELA=$(e2e_wait_window "$3" 20)
}

sonda caixa '^caixa: Tavio bateu' '^Quorvane$'
e2e_minimiza "$JANELA" button "$MESA"
e2e_minimiza "$JANELA" message "$MESA"
e2e_key --window "$JANELA" Return
e2e_espera_evento '^caixa fechada: OK$'
e2e_stop_game

sonda fimdejogo '^janela aberta: Quorvane - Fim de jogo$' 'Fim de jogo'
e2e_minimiza "$JANELA" message "$MESA"
read -r fx fy < <(e2e_origem "$JANELA")
xdotool mousemove $((fx + 4530 / 15 + 8)) $((fy + 3390 / 15 + 8)) click 1   # "OK"
e2e_espera_evento '^janela fechada: Quorvane - Fim de jogo$'
e2e_stop_game

sonda sobre '^janela aberta:  Sobre o Quorvane$' '^ Sobre o '
e2e_minimiza "$JANELA" button "$MESA"
e2e_minimiza "$JANELA" message "$MESA"
e2e_key --window "$JANELA" Return   # "OK"
e2e_espera_evento '^janela fechada:  Sobre o Quorvane$'
e2e_stop_game

# The update window: its download waits for the word to end, while the window
# is minimised; then its closing box opens on its own.
sonda up '^janela aberta:  Olvenda Update$' 'Olvenda Update'
up=$JANELA
e2e_minimiza "$up" button "$MESA"
e2e_minimiza "$up" message "$MESA"
touch "$E2E_TMP/libera"
e2e_espera_evento '^caixa: O Quorvane será fechado'
caixa=$(e2e_wait_window '^Quorvane$' 30)
e2e_minimiza "$caixa" message "$MESA" "$up"
e2e_key --window "$caixa" Return
e2e_espera_evento "^executa $HOME/Documents/Quorvane\$"
e2e_espera_evento '^encerra 1$'
e2e_espera_evento '^fechada$'
e2e_stop_game
e2e_log "every window the game waits on comes back when minimised, and the windows behind keep their looks"
