#!/usr/bin/env bash
# At start-up the splash comes first, alone, centred on the screen with the title
# picture; it stays its two seconds and goes, and then the table and the
# new-game window come up.
# Args: <quorvane binary> <build dir>
source "$(dirname "$0")/lib.sh"
quorvane=${1:?quorvane binary}

e2e_start
e2e_run_bg quorvane "$quorvane"

splash=$(e2e_wait_window '^Quorvane - Abertura$' 20)
inicio=$(date +%s%N)
visivel() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
visivel '^Quorvane$' && e2e_fail "the table shows before the splash has gone"
e2e_log "ok: the splash shows alone"

# Drawn, and so where the window manager put it.
e2e_espera_evento '^janela aberta: Quorvane - Abertura$'
geometry=$(xdotool getwindowgeometry "$splash" | tr -d ' ' | sed -n 's/^Position:\([0-9]*,[0-9]*\).*/\1/p;s/^Geometry:/size /p' | tr '\n' ' ')
e2e_check "$geometry" = "262,304 size 500x160 " "splash centred, 500 x 160"
tipo=$(xprop -id "$splash" _NET_WM_WINDOW_TYPE)
case $tipo in *SPLASH*) e2e_log "ok: a splash window (no task-bar entry)" ;; *) e2e_fail "window type: $tipo" ;; esac

# Not left blank: the green bar across its top carries the picture.
import -window root -crop 1x1+512+324 -depth 8 txt:- >"$E2E_TMP/pixel.txt"
grep -q '#[0-4][0-9A-F][6-9A-F][0-9A-F][0-6][0-9A-F]' "$E2E_TMP/pixel.txt" ||
    e2e_fail "splash not drawn: $(tail -n 1 "$E2E_TMP/pixel.txt")"
e2e_log "ok: the splash is drawn"

e2e_wait_closed '^Quorvane - Abertura$' 20
ms=$((($(date +%s%N) - inicio) / 1000000))
# Found a moment after it maps, so somewhat under its two seconds; never at once.
[ "$ms" -ge 1000 ] || e2e_fail "the splash went after $ms ms"
e2e_log "ok: the splash went after $ms ms"

e2e_wait_window '^Quorvane$' 20 >/dev/null
e2e_wait_window 'Novo jogo' 20 >/dev/null
e2e_log "ok: then the table and the new-game window"
