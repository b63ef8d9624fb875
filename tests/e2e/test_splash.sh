#!/usr/bin/env bash
# At start-up the splash comes first, alone, centred on the screen with the title
# picture; it stays its two seconds and goes, and then the table and the
# new-game window come up.
# Args: <quorvane binary> <build dir>
source "$(dirname "$0")/lib.sh"
quorvane=${1:?quorvane binary}

e2e_start

# ---- the splash as it shows, the program holding itself still once it is drawn ----
e2e_prende '^janela aberta: Quorvane - Abertura$'
e2e_run_bg quorvane "$quorvane"
e2e_congela
splash=$(e2e_wait_window '^Quorvane - Abertura$' 10)
e2e_viu_evento '^janela aberta: Quorvane$' 0 && e2e_fail "the table was drawn before the splash"
xdotool search --onlyvisible --name '^Quorvane$' >/dev/null 2>&1 && e2e_fail "the table shows beside the splash"
e2e_log "ok: the splash shows alone"

geometry=$(xdotool getwindowgeometry "$splash" | tr -d ' ' | sed -n 's/^Position:\([0-9]*,[0-9]*\).*/\1/p;s/^Geometry:/size /p' | tr '\n' ' ')
e2e_check "$geometry" = "262,304 size 500x160 " "splash centred, 500 x 160"
tipo=$(xprop -id "$splash" _NET_WM_WINDOW_TYPE)
case $tipo in *SPLASH*) e2e_log "ok: a splash window (no task-bar entry)" ;; *) e2e_fail "window type: $tipo" ;; esac

# Not left blank: the green bar across its top carries the picture.
import -window root -crop 1x1+512+324 -depth 8 txt:- >"$E2E_TMP/pixel.txt"
grep -q '#[0-4][0-9A-F][6-9A-F][0-9A-F][0-6][0-9A-F]' "$E2E_TMP/pixel.txt" ||
    e2e_fail "splash not drawn: $(tail -n 1 "$E2E_TMP/pixel.txt")"
e2e_log "ok: the splash is drawn"
e2e_descongela

# It goes, and only then are the table and the new-game window drawn.
e2e_espera_evento '^janela fechada: Quorvane - Abertura$'
e2e_espera_evento '^janela aberta: Quorvane$'
e2e_espera_evento '^janela aberta: Quorvane - Novo jogo$'
e2e_log "ok: then the table and the new-game window"
e2e_stop_game

# ---- its two seconds, by the program's own clock: each line carries the time
# since the program started ----
tempo='@ *([0-9]+)\.([0-9]{3})$'
e2e_run_bg quorvane env QT_MESSAGE_PATTERN='%{category}: %{message} @%{time process}' "$quorvane"
ms_do_evento() {
    [[ $E2E_EVENTO =~ $tempo ]] || e2e_fail "no time in '$E2E_EVENTO'"
    echo $((10#${BASH_REMATCH[1]} * 1000 + 10#${BASH_REMATCH[2]}))
}
e2e_espera_evento "^janela aberta: Quorvane - Abertura $tempo"
aberta=$(ms_do_evento)
e2e_espera_evento "^janela fechada: Quorvane - Abertura $tempo"
fechada=$(ms_do_evento)
ms=$((fechada - aberta))
# Counted from its first paint; the two times are each cut to the millisecond.
[ "$ms" -ge 1999 ] || e2e_fail "the splash went $ms ms after it was drawn"
e2e_log "ok: the splash went $ms ms after it was drawn"
