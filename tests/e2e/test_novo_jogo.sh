#!/usr/bin/env bash
# The new-game window at start-up: it opens over the table with the name box
# selected; a typed name and Enter start the game and store the name, which the
# next start shows again; Escape at start-up ends the program and stores nothing.
# Args: <quorvane binary> <build dir>
source "$(dirname "$0")/lib.sh"

bin=${1:?quorvane binary}
e2e_start

# A region of a screenshot as text, to tell whether it changed.
regiao() { convert "$1" -crop "$2" +repage -depth 8 txt:- | tail -n +2 | md5sum | cut -d' ' -f1; }

# ---- first start: type a name and press Enter ----
e2e_run_bg quorvane "$bin"
# Both drawn (the table first), where the window manager put them.
e2e_espera_janela 'Quorvane - Novo jogo'
novo=$E2E_JANELA
mesa=$(e2e_wait_window "^Quorvane$" 10)
eval "$(xdotool getwindowgeometry --shell "$mesa")"
mx=$X my=$Y
eval "$(xdotool getwindowgeometry --shell "$novo")"
# Centred across the table and 280 twips (about 19 px) lower.
e2e_check "$((X - mx)),$((Y - my)),$WIDTH,$HEIGHT" = "160,170,479,298" "new-game window over the table"

# Seat 1's score lies outside the dialog: "0 pts" appears there once the game starts.
placar="46x17+$((mx + 150 / 15 - 1))+$((my + 2535 / 15))"
antes=$(e2e_shot antes)
e2e_focus "$novo"
xdotool type --delay 30 "Ana"
e2e_key Return
e2e_espera_pilha
depois=$(e2e_shot depois)
e2e_check "$(regiao "$depois" "$placar")" != "$(regiao "$antes" "$placar")" "scoreboard shown"
e2e_check "$(e2e_guardado jog)" = "jog=Ana" "stored name"
e2e_check "$(e2e_guardado TipoRegra)" = "TipoRegra=1" "stored scoring rule"
kill -0 "$E2E_LAST_PID" || e2e_fail "the program ended"
e2e_stop_game

# ---- second start: the box shows the stored name, so Enter alone keeps it ----
e2e_run_bg quorvane "$bin"
novo=$(e2e_wait_window "Novo jogo" 30)
e2e_key --window "$novo" Return
e2e_espera_pilha
e2e_check "$(e2e_guardado jog)" = "jog=Ana" "name remembered"
e2e_stop_game

# ---- a fresh start ended with Escape stores nothing ----
rm -rf "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS"
e2e_run_bg quorvane "$bin"
novo=$(e2e_wait_window "Novo jogo" 30)
e2e_key --window "$novo" Escape
e2e_wait_for 10 sh -c "! kill -0 $E2E_LAST_PID" || e2e_fail "Escape did not end the program"
status=0
wait "$E2E_LAST_PID" || status=$?
e2e_check "$status" = 0 "exit status"
e2e_check "$(find "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS" -type f | wc -l)" = 0 "files stored"
e2e_log "new-game window: play, remember, exit"
