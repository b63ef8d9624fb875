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

# The viewer was started detached (xdg-open, then the viewer), so it is no child
# of the program: its window names its process, whose environment holds this
# test's private folder when it came from this test's launch. Only that process
# is ended.
visor=$(xdotool getwindowpid "$viewer") || e2e_fail "the help viewer's window names no process"
tr '\0' '\n' <"/proc/$visor/environ" | grep -qxF "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" ||
    e2e_fail "process $visor, owner of the help viewer's window, was not started by this test"
kill "$visor"
e2e_wait_for 10 sh -c "! kill -0 $visor 2>/dev/null" || e2e_fail "the help viewer (process $visor) did not end"
e2e_wait_closed 'Quorvane - Ajuda'
kill -0 "$E2E_LAST_PID" || e2e_fail "the program ended with the help viewer"
