#!/usr/bin/env bash
# A press inside a window goes straight to the program, not through the window
# manager first: with openbox held still, a click on the pile followed by the
# idle request is answered only once the program has taken the click, as every
# e2e_clique takes for granted. Let go, openbox goes on as before.
# Args: <quorvane binary> <build dir>
source "$(dirname "$0")/lib.sh"

bin=${1:?quorvane binary}

e2e_start_game "$bin" 20261214
e2e_espera_pilha

kill -STOP "$E2E_WM_PID"
e2e_wait_for 10 sh -c "ps -o state= -p $E2E_WM_PID | grep -q T" || e2e_fail "openbox did not stop"
read -r px py < <(e2e_pilha 1)
e2e_marca
e2e_clique "$px" "$py"
e2e_viu_evento '^montao: 1 pousou$' || e2e_fail "idle before the click on the pile was taken"
e2e_viu_evento '^jogador: casa 1 ' || e2e_fail "idle before the picked tile reached the rack"
kill -CONT "$E2E_WM_PID"

# The rest of the picks with openbox answering again.
e2e_escolhe 2 3 4 5 6 7
e2e_espera_evento '^vez: '
kill -0 "$E2E_LAST_PID" || e2e_fail "the program ended"
e2e_log "a click reaches the program with the window manager held still"
