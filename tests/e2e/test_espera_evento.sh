#!/usr/bin/env bash
# The helper every real-window test waits with, against stand-ins for the
# program that write their lines in pieces: a line cut by a pause longer than
# the helper's reads, a line written just before the program ends, and many
# lines at random moments, some of them cut, while the machine is kept busy
# from this same shell. No line may be lost, however its pieces fall.
# Args: <quorvane binary> <build dir> (neither used)
source "$(dirname "$0")/lib.sh"

# A program that writes its arguments, each a piece of its log, with a pause of
# the seconds given between them ("pausa:S"), then waits to be ended, or ends
# at "fim". It takes the place of the shell that e2e_run_bg starts, so that its
# process id is the one the waits watch.
escritor() { exec bash -c '
    for peca in "$@"; do
        case $peca in
            pausa:*) sleep "${peca#pausa:}" ;;
            fim) exit 0 ;;
            *) printf "%b" "$peca" ;;
        esac
    done
    exec sleep 1000' escritor "$@"; }

# ---- a line in two pieces, 1.5 s apart: longer than one read waits ----
e2e_run_bg cortada escritor 'quorvane.eventos: meia ' pausa:1.5 'linha\n' 'quorvane.eventos: depois\n'
e2e_espera_evento '^meia linha$'
e2e_espera_evento '^depois$'
e2e_log "ok: a line written in two pieces 1.5 s apart"

# ---- the program ends right after a line cut in two: it is still found ----
e2e_run_bg final escritor 'quorvane.eventos: antes\n' 'quorvane.eventos: ult' pausa:1.2 'ima\n' fim
e2e_espera_evento '^ultima$'
e2e_log "ok: the last line of a program that ended"

# ---- many lines at random moments, under load ----
pecas=()
for ((i = 1; i <= 120; i++)); do
    linha="quorvane.eventos: linha $i"
    corte=$((RANDOM % ${#linha}))
    # One line in ten waits longer than a read in the middle.
    if ((i % 10 == 5)); then pausa=1.$((RANDOM % 5)); else pausa=0.0$((RANDOM % 4)); fi
    pecas+=("${linha:0:corte}" "pausa:$pausa" "${linha:corte}\n" "pausa:0.0$((RANDOM % 3))")
done
for ((i = 0; i < 2 * $(nproc); i++)); do
    yes >/dev/null &
    e2e_track $!
done
e2e_run_bg muitas escritor "${pecas[@]}"
for ((i = 1; i <= 120; i++)); do
    e2e_espera_evento '^linha [0-9]+$'
    [ "$E2E_EVENTO" = "linha $i" ] || e2e_fail "line $i lost: the next line read was '$E2E_EVENTO'"
done
e2e_log "ok: 120 lines in random pieces at random moments, under load, none lost"
