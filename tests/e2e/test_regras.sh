#!/usr/bin/env bash
# The rules window from "Novo Jogo |" and "Modificar regras", with real clicks:
# "Duplas", the pips rule and its ">" then OK store the rules at once and the
# new-game window's "&Cancelar" leaves the hand going on; the window manager's
# close (Alt+F4) changes nothing; from the keyboard Enter is OK and Escape
# cancels.
# Args: <quorvane binary> <build dir>
source "$(dirname "$0")/lib.sh"
bin=${1:?quorvane binary}

e2e_start_game "$bin" 20261214
arquivos() { find "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS" -type f -exec md5sum {} + | sort | md5sum | cut -c1-8; }
pilha() { e2e_ocioso; e2e_screenshot "$E2E_TMP/pilha.png"; convert "$E2E_TMP/pilha.png" -crop 500x300+$((X + 240))+$((Y + 165)) +repage -depth 8 rgb:- | md5sum | cut -c1-8; }

# Opens the rules window from the menu and the new-game window; leaves the
# rules window's corner in RX, RY.
abre_regras() {
    e2e_marca
    e2e_clica e2e_ponto 420 1080 34 6   # "Novo Jogo |"
    e2e_espera_janela 'Quorvane - Novo jogo'
    NOVO=$E2E_JANELA
    read -r nx ny < <(e2e_origem "$NOVO")
    e2e_marca
    xdotool mousemove $((nx + 98)) $((ny + 277)) click 1   # "Modificar regras"
    e2e_espera_janela 'Definição das Regras'
    REGRAS=$E2E_JANELA
    read -r RX RY < <(e2e_origem "$REGRAS")
}

e2e_espera_pilha
inicio=$(pilha)
e2e_check "$(e2e_guardado TipoJogo)" = "TipoJogo=1" "rules stored at the start"

abre_regras
e2e_log "rules window at $RX,$RY"
e2e_clique $((RX + 110)) $((RY + 26))    # "Duplas"
e2e_clique $((RX + 21)) $((RY + 160))    # the pips rule
e2e_clique $((RX + 236)) $((RY + 192))   # its ">": 150
e2e_clique $((RX + 583)) $((RY + 207))   # "&OK"
e2e_wait_closed 'Definição das Regras'
e2e_check "$(e2e_guardado TipoJogo)" = "TipoJogo=2" "game type stored by OK"
e2e_check "$(e2e_guardado TipoRegra)" = "TipoRegra=2" "scoring rule stored by OK"
e2e_check "$(e2e_guardado PontosLimit)" = "PontosLimit=150" "points limit stored by OK"
e2e_key --window "$NOVO" Escape   # "&Cancelar"
e2e_wait_closed 'Novo jogo'
kill -0 "$E2E_LAST_PID" || e2e_fail "the program ended"
e2e_check "$(pilha)" = "$inicio" "the pile after \"&Cancelar\""

# The window manager's close leaves everything as it was.
antes=$(arquivos)
abre_regras
e2e_clique $((RX + 18)) $((RY + 25))     # "Individual"
e2e_key --window "$REGRAS" alt+F4
e2e_wait_closed 'Definição das Regras'
e2e_check "$(arquivos)" = "$antes" "stored files after the close box"
e2e_key --window "$NOVO" Escape
e2e_wait_closed 'Novo jogo'
e2e_check "$(e2e_guardado TipoJogo)" = "TipoJogo=2" "game type after the close box"
kill -0 "$E2E_LAST_PID" || e2e_fail "the program ended"

# From the keyboard: the focus opens on the selected game type; an arrow moves
# within its group and Enter is OK, whatever the spinners; Tab, Space and
# Escape change nothing.
abre_regras
e2e_key --window "$REGRAS" Left     # "Individual"
e2e_key Return
e2e_wait_closed 'Definição das Regras'
e2e_check "$(e2e_guardado TipoJogo)" = "TipoJogo=1" "game type stored by Enter"
e2e_check "$(e2e_guardado PontosLimit)" = "PontosLimit=150" "points limit kept by Enter"
e2e_key --window "$NOVO" Escape
e2e_wait_closed 'Novo jogo'
antes=$(arquivos)
abre_regras
e2e_key --window "$REGRAS" Tab
e2e_key space
e2e_key Escape
e2e_wait_closed 'Definição das Regras'
e2e_check "$(arquivos)" = "$antes" "stored files after Tab, Space and Escape"
e2e_key --window "$NOVO" Escape
e2e_wait_closed 'Novo jogo'
kill -0 "$E2E_LAST_PID" || e2e_fail "the program ended"
e2e_log "rules window: OK stores at once, its close changes nothing, Enter is OK"
