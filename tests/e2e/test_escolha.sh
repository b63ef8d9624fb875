#!/usr/bin/env bash
# The human picks his seven tiles from the face-down pile with real mouse clicks:
# each click takes the tile off the pile and shows it face up in his rack, and
# after his seventh the computer players pick the rest.
# Args: <quorvane binary> <build dir>
source "$(dirname "$0")/lib.sh"

bin=${1:?quorvane binary}
e2e_start

# The same seed gives the same deal every run.
export QUORVANE_SEED=20261214
e2e_run_bg quorvane "$bin"

e2e_jogar
e2e_log "table at $X,$Y"
ponto() { e2e_ponto "$@"; }
pilha() { e2e_pilha "$@"; }
rack() { e2e_rack "$@"; }
# The middle of seat 2's (top) slot i.
topo() { ponto $((4215 + 510 * ($1 - 1))) 1095 17 30; }

cor() {   # colour of one screen pixel in a screenshot
    convert "$1" -format "%[pixel:p{$2,$3}]" info:
}
shot() { e2e_screenshot "$E2E_TMP/$1.png"; echo "$E2E_TMP/$1.png"; }

# The pile is laid in under a second.
sleep 2
antes=$(shot antes)

# The right and middle buttons pick nothing.
read -r px py < <(pilha 1)
xdotool mousemove "$px" "$py" click 3 click 2
sleep 0.6
outro=$(shot outro)
e2e_check "$(cor "$outro" "$px" "$py")" = "$(cor "$antes" "$px" "$py")" "pile position 1 after other buttons"
read -r px py < <(rack 1)
e2e_check "$(cor "$outro" "$px" "$py")" = "$(cor "$antes" "$px" "$py")" "rack slot 1 after other buttons"

for k in 3 9 10 16 22 27 28; do
    read -r px py < <(pilha "$k")
    xdotool mousemove "$px" "$py" click 1
    sleep 0.6
done
# The computer players' 21 picks follow the seventh; with this deal computer 3
# then opens and the turn comes to the human.
sleep 8
depois=$(shot depois)

for k in 3 9 10 16 22 27 28; do
    read -r px py < <(pilha "$k")
    e2e_check "$(cor "$depois" "$px" "$py")" != "$(cor "$antes" "$px" "$py")" "pile position $k taken"
done
# The whole pile is gone once everyone has picked.
read -r px py < <(pilha 1)
e2e_check "$(cor "$depois" "$px" "$py")" != "$(cor "$antes" "$px" "$py")" "pile position 1 taken"
for i in 1 2 3 4 5 6 7; do
    read -r px py < <(rack "$i")
    e2e_check "$(cor "$depois" "$px" "$py")" != "$(cor "$antes" "$px" "$py")" "rack slot $i shows a tile"
    read -r px py < <(topo "$i")
    e2e_check "$(cor "$depois" "$px" "$py")" != "$(cor "$antes" "$px" "$py")" "top rack slot $i shows a tile"
done
kill -0 "$E2E_LAST_PID" || e2e_fail "the program ended"
e2e_log "seven tiles picked by clicks"

# ---- a second deal through "Novo Jogo |"; while the computer players pick it
# does nothing, and the close button ends the program at once ----
novojogo() { ponto 420 1080 34 6; }   # the middle of "Novo Jogo |"
clica() { read -r px py < <("$@"); xdotool mousemove "$px" "$py" click 1; }
clica novojogo
e2e_jogar
sleep 2
for k in 1 2 3 4 5 6 7; do clica pilha "$k"; sleep 0.3; done
# The computer players' picks take a few seconds; click the label amid them.
clica novojogo
sleep 0.4
aberta=$(xdotool search --onlyvisible --name "Novo jogo" 2>/dev/null | head -n 1) || true
e2e_check "$aberta" = "" "no new-game window while the computer players pick"
durante=$(shot durante)
clica ponto 11175 390 15 14   # the close cross
pid=$E2E_LAST_PID
e2e_wait_for 5 sh -c "! kill -0 $pid 2>/dev/null" || e2e_fail "program still running after the close button"
wait "$pid" && status=0 || status=$?
e2e_check "$status" = 0 "exit status after closing amid the picks"
# The picks were still under way when it closed: seat 3, the last picker, had no full rack yet.
read -r px py < <(ponto 11070 $((3255 + 495 * 6)) 29 15)
e2e_check "$(cor "$durante" "$px" "$py")" = "$(cor "$antes" "$px" "$py")" "seat 3's slot 7 still empty when closing"
e2e_log "new deal from the menu; menu dead and close clean amid the computer picks"
