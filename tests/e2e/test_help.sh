#!/usr/bin/env bash
# "Ajuda" opens the help file beside the program in the desktop's viewer.
# Args: <quorvane binary> <build dir>
source "$(dirname "$0")/lib.sh"
quorvane=${1:?quorvane binary}

e2e_start
e2e_run_bg quorvane "$quorvane"
novo=$(e2e_wait_window 'Novo jogo')
xdotool key --window "$novo" Return
e2e_wait_for 10 sh -c "! xdotool search --onlyvisible --name 'Novo jogo' >/dev/null" || e2e_fail "new-game window still open"
table=$(e2e_wait_window '^Quorvane$')
eval "$(xdotool getwindowgeometry --shell "$table")"
# The "Ajuda" label: 2340, 1080 twips on the table surface, one pixel left of the window.
xdotool mousemove --sync $((X + 2340 / 15 - 1 + 15)) $((Y + 1080 / 15 + 6)) click 1
viewer=$(e2e_wait_window 'Quorvane - Ajuda' 20)
e2e_log "ok: help viewer window $viewer"
kill -0 "$E2E_LAST_PID" || e2e_fail "the program ended"
pkill -f 'xchm .*quorvane.chm' || true
