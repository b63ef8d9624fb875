#!/usr/bin/env bash
# Ending the program by SIGTERM or SIGINT after a display switch restores the screen.
# Args: <quorvane binary> <build dir>
source "$(dirname "$0")/lib.sh"
quorvane=${1:?quorvane binary}

e2e_start
size_is() { [ "$(xrandr --current | sed -n 's/.*current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')" = "$1" ]; }
for signal in TERM INT; do
    e2e_run_bg "quorvane-$signal" "$quorvane"
    pid=$E2E_LAST_PID
    e2e_jogar
    xdotool mousemove --sync $((X + 730)) $((Y + 40)) click 1
    e2e_wait_for 10 size_is 800x600 || e2e_fail "display not switched"
    kill -s "$signal" "$pid"
    e2e_wait_for 10 sh -c "! kill -0 $pid 2>/dev/null" || e2e_fail "still running after SIG$signal"
    wait "$pid" && status=0 || status=$?
    e2e_check "$status" = 0 "exit status after SIG$signal"
    e2e_check "$(e2e_screen_size)" = 1024x768 "screen restored after SIG$signal"
done
