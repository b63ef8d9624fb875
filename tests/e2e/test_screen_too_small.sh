#!/usr/bin/env bash
# On a screen 599 pixels high only the resolution message shows, and closing it
# ends the program; on one exactly 600 high (and 1024 wide) the table starts.
# Args: <quorvane binary> <build dir>
source "$(dirname "$0")/lib.sh"
quorvane=${1:?quorvane binary}

e2e_start_x 1024x599x24
e2e_start_wm
e2e_run_bg small "$quorvane"
pid=$E2E_LAST_PID
e2e_espera_evento '^caixa: É necessário resolução minima de 800 x 600$'
box=$(e2e_wait_window '^Quorvane$')
eval "$(xdotool getwindowgeometry --shell "$box")"
[ "$WIDTH" -lt 800 ] || e2e_fail "a ${WIDTH}x${HEIGHT} window opened instead of the message"
e2e_screenshot "$E2E_TMP/small.png"
e2e_key --window "$box" Return
e2e_wait_for 5 sh -c "! kill -0 $pid 2>/dev/null" || e2e_fail "program still running after the message"
wait "$pid" && status=0 || status=$?
e2e_check "$status" = 0 "exit status"
[ ! -e "$XDG_CONFIG_HOME/Olvenda" ] || e2e_fail "settings were written"
