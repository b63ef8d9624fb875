#!/usr/bin/env bash
# The table as a user starts it on a 1024 x 768 screen: borderless, 800 x 600,
# centred, its title bar drawn; the new-game window over it; then the title
# bar's display switch both ways, and closing after a switch restores the screen.
# Args: <quorvane binary> <build dir>
source "$(dirname "$0")/lib.sh"
quorvane=${1:?quorvane binary}

e2e_start
export QUORVANE_SEED=11
e2e_run_bg quorvane "$quorvane"
pid=$E2E_LAST_PID

# Both drawn (the table first), where the window manager put them.
e2e_espera_janela 'Quorvane - Novo jogo'
novo=$E2E_JANELA
table=$(e2e_wait_window '^Quorvane$')
geometry() { xdotool getwindowgeometry "$1" | tr -d ' ' | sed -n 's/^Position:\([0-9]*,[0-9]*\).*/\1/p;s/^Geometry:/size /p' | tr '\n' ' '; }
e2e_check "$(geometry "$table")" = "112,84 size 800x600 " "table centred, 800 x 600"

# Pixel colours of the screen at x,y, as rrggbb.
pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n '2s/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p'; }
light() { local c=$1; [ $((16#${c:0:2})) -gt 150 ] && [ $((16#${c:2:2})) -gt 150 ] && [ $((16#${c:4:2})) -gt 150 ]; }
e2e_ocioso   # the table drawn, the new-game window waiting for an answer
e2e_screenshot "$E2E_TMP/start.png"
light "$(pixel $((112 + 100)) $((84 + 30)))" || e2e_fail "title band not drawn at the top of the table"

# "Jogar" with the keyboard: the table becomes live.
e2e_key --window "$novo" Return
e2e_wait_closed 'Novo jogo'

click() { xdotool mousemove --sync "$1" "$2" click 1; }
# The display switch (the two windows in the title bar), then back.
click $((112 + 730)) $((84 + 40))
e2e_wait_for 10 sh -c '[ "$(xrandr --current | sed -n "s/.*current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p")" = 800x600 ]' ||
    e2e_fail "display not switched: $(e2e_screen_size)"
e2e_wait_for 5 sh -c "xdotool getwindowgeometry $table | grep -q 'Position: 0,0'" || e2e_fail "table not at (0,0): $(geometry "$table")"
e2e_log "ok: switched to 800x600 with the table at (0,0)"

click 730 40
e2e_wait_for 10 sh -c '[ "$(xrandr --current | sed -n "s/.*current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p")" = 1024x768 ]' ||
    e2e_fail "display not restored: $(e2e_screen_size)"
e2e_wait_for 5 sh -c "xdotool getwindowgeometry $table | grep -q 'Position: 112,84'" || e2e_fail "table not centred again: $(geometry "$table")"
e2e_log "ok: restored 1024x768 and centred"

# Switch again, then close with the cross: the screen comes back and the program ends well.
click $((112 + 730)) $((84 + 40))
e2e_wait_for 10 sh -c '[ "$(xrandr --current | sed -n "s/.*current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p")" = 800x600 ]' || e2e_fail "second switch"
click 759 40
e2e_wait_for 10 sh -c "! kill -0 $pid 2>/dev/null" || e2e_fail "program still running after the close button"
wait "$pid" && status=0 || status=$?
e2e_check "$status" = 0 "exit status"
e2e_check "$(e2e_screen_size)" = 1024x768 "screen restored on closing"
