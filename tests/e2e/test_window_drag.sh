#!/usr/bin/env bash
# A borderless window moves with the mouse while the left button is held, stops
# when it is released, and minimises on request.
# Args: <quorvane binary> <build dir>
source "$(dirname "$0")/lib.sh"

build=${2:?build dir}
probe="$build/window_probe"
[ -x "$probe" ] || e2e_fail "$probe not built"

e2e_start
e2e_run_bg window_probe "$probe"
e2e_espera_janela window_probe   # drawn: it takes the mouse
win=$E2E_JANELA

position() { xdotool getwindowgeometry "$win" | awk '/Position/ { print $2 }'; }
e2e_wait_for 5 sh -c "xdotool getwindowgeometry $win | grep -q 'Position: 100,100'" ||
    e2e_fail "window not placed at 100,100: $(position)"

# The drag takes the pointer's place when it starts, at the first motion with
# the button held: the program has it before the pointer goes on.
xdotool mousemove 150 150 mousedown 1 mousemove 170 160
e2e_ocioso
for step in 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((150 + step * 20)) $((150 + step * 10))
done
xdotool mouseup 1
# The move starts at the first motion with the button held (170,160), so the
# window follows the mouse from there: 100 + 350 - 170, 100 + 250 - 160.
e2e_wait_for 5 sh -c "xdotool getwindowgeometry $win | grep -q 'Position: 280,190'" ||
    e2e_fail "window did not follow the mouse: at $(position), expected 280,190"
e2e_log "ok: dragged to $(position)"

# Once the button is up the window stays put.
xdotool mousemove 600 500
e2e_ocioso
e2e_check "$(position)" = "280,190" "position after the button is released"

# The right button alone does not drag.
xdotool mousemove 350 250
xdotool mousedown 3
xdotool mousemove 500 400
xdotool mouseup 3
e2e_ocioso
e2e_check "$(position)" = "280,190" "position after a right-button drag"

e2e_key --window "$win" m
e2e_wait_for 5 sh -c "xprop -id $win WM_STATE | grep -q 'Iconic'" || e2e_fail "window was not minimised"
e2e_log "ok: minimised"
