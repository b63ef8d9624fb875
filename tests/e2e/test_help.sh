#!/usr/bin/env bash
# "Ajuda" opens the help file beside the program in the desktop's viewer.
# Args: <quorvane binary> <build dir>
source "$(dirname "$0")/lib.sh"
quorvane=${1:?quorvane binary}

e2e_start
e2e_run_bg quorvane "$quorvane"
e2e_jogar
# The "Ajuda" label, at 2340, 1080 twips.
read -r px py < <(e2e_ponto 2340 1080 15 6)
xdotool mousemove --sync "$px" "$py" click 1
viewer=$(e2e_wait_window 'Quorvane - Ajuda' 20)
e2e_log "ok: help viewer window $viewer"
kill -0 "$E2E_LAST_PID" || e2e_fail "the program ended"
pkill -f 'xchm .*quorvane.chm' || true
