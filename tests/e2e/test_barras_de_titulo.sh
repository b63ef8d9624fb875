#!/usr/bin/env bash
# The options and rules windows under the window manager: what they ask of it
# (their kind, a fixed size, the title-bar buttons they offer), their title bars
# as drawn, compared pixel for pixel with the references in referencias/, their
# frames centred on the screen, and minimising them where the manager offers it
# anyway: the game stays on the screen, the dialog comes back and still answers.
# The close box the manager gives the options window anyway cancels it. Both
# are centred too when the manager tells their frames only after they have
# been placed without (openbox held still while they open).
# Args: <quorvane binary> <build dir>
# E2E_NOVAS_REFERENCIAS=1 writes the title bars into referencias/ instead.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/minimiza.sh"
bin=${1:?quorvane binary}
referencias="$(cd "$(dirname "$0")" && pwd)/referencias"

e2e_start_game "$bin" 20261214
arquivos() { find "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS" -type f -exec md5sum {} + | sort | md5sum | cut -c1-8; }

# What the window asks of the manager, and what the manager then allows.
pedidos() {   # window kind motif-hints
    local tipo motif acoes
    tipo=$(xprop -id "$1" _NET_WM_WINDOW_TYPE | sed 's/.*= //; s/,.*//')
    e2e_check "$tipo" = "$2" "window kind"
    motif=$(xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //')
    e2e_check "$motif" = "$3" "Motif hints (functions, decorations)"
    acoes=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    case $acoes in
        *RESIZE* | *MAXIMIZE*) e2e_fail "the manager lets the window resize or maximise: $acoes" ;;
    esac
}

# The whole frame sits in the middle of the 1024 x 768 screen, to the pixel
# that halving an odd size leaves.
centrada() {   # window
    local x y w h t
    read -r x y w h t < <(e2e_moldura "$1")
    e2e_check "$(((2 * x + w - 1024) / 2)),$(((2 * y + h - 768) / 2))" = "0,0" "frame's centre off the screen's (frame $w x $h at $x,$y)"
}

# The title bar, cut out of the screen, against its reference. The manager
# draws it, in its own time: it is cut out again until it matches.
titulo() {   # window name
    local x y w h t corte diferentes tentativa nome=$2
    read -r x y w h t < <(e2e_moldura "$1")
    e2e_ativa "$1"
    xdotool mousemove 5 5   # no button lit up under the pointer
    e2e_ocioso
    corte="$E2E_TMP/titulo_$nome.png"
    corta() { convert "$(e2e_shot "tela_$nome")" -crop "${w}x${t}+${x}+${y}" +repage -strip "$corte"; }
    if [ "${E2E_NOVAS_REFERENCIAS:-0}" = 1 ]; then
        corta
        mkdir -p "$referencias"
        cp "$corte" "$referencias/titulo_$2.png"
        e2e_log "wrote $referencias/titulo_$2.png"
        return
    fi
    for tentativa in $(seq 20); do
        corta
        diferentes=$(compare -metric AE "$referencias/titulo_$2.png" "$corte" null: 2>&1) || true
        [ "$diferentes" = 0 ] && break
    done
    e2e_check "$diferentes" = 0 "pixels of the $2 title bar unlike its reference"
}

# Opens a window with COMMAND while openbox is held still, so that it tells the
# window's frame only after the program has given up waiting and placed the
# window without it; lets openbox go, and leaves the window in E2E_JANELA once
# it has been drawn where it stands.
abre_tarde() {   # title command...
    local titulo=$1 id
    shift
    kill -STOP "$E2E_WM_PID"
    e2e_wait_for 10 sh -c "ps -o state= -p $E2E_WM_PID | grep -q T" || e2e_fail "openbox did not stop"
    e2e_marca
    "$@"
    e2e_ocioso   # in the window's own loop: placed, its frame untold
    id=$(xdotool search --name "^$titulo\$" | head -n 1)
    [ -n "$id" ] || e2e_fail "no window '$titulo' made"
    e2e_check "$(xprop -id "$id" _NET_FRAME_EXTENTS)" = "_NET_FRAME_EXTENTS:  not found." "'$titulo' frame before openbox goes on"
    kill -CONT "$E2E_WM_PID"
    e2e_espera_janela "$titulo"
}

opcoes() { e2e_clica e2e_ponto 1455 1080 28 6; }                       # "Opções |"
modificar_regras() { xdotool mousemove $((nx + 98)) $((ny + 277)) click 1; }   # in the new-game window
# Opens the new-game window: its id in novo, its corner in nx, ny.
abre_novo_jogo() {
    e2e_ocioso
    e2e_marca
    e2e_clica e2e_ponto 420 1080 34 6   # "Novo Jogo |"
    e2e_espera_janela 'Quorvane - Novo jogo'
    novo=$E2E_JANELA
    read -r nx ny < <(e2e_origem "$novo")
}
# Escape cancels the rules window, and the new-game window's after it.
cancela_regras() {   # [what]
    e2e_key --window "$regras" Escape
    e2e_wait_closed 'Definição das Regras'
    e2e_key --window "$novo" Escape
    e2e_wait_closed 'Novo jogo'
    e2e_check "$(arquivos)" = "$antes" "stored files after both windows were cancelled${1:-}"
}

e2e_espera_pilha
antes=$(arquivos)

# ---- the options window: a tool window with no buttons of its own ----
e2e_marca
opcoes
e2e_espera_janela 'Opções'
opc=$E2E_JANELA
pedidos "$opc" _NET_WM_WINDOW_TYPE_UTILITY "0x3, 0x4, 0xa, 0x0, 0x0"
centrada "$opc"
titulo "$opc" opcoes
e2e_minimiza "$opc" button "$E2E_TABLE"
# The close box the manager draws anyway: Cancel.
read -r x y w h t < <(e2e_moldura "$opc")
xdotool mousemove $((x + w - 12)) $((y + t / 2)) click 1
e2e_wait_closed '^Opções$'
e2e_check "$(arquivos)" = "$antes" "stored files after the options window's close box"

# ---- the rules window: a dialog with a close box alone ----
abre_novo_jogo
e2e_marca
modificar_regras
e2e_espera_janela 'Definição das Regras'
regras=$E2E_JANELA
pedidos "$regras" _NET_WM_WINDOW_TYPE_DIALOG "0x3, 0x24, 0x1a, 0x0, 0x0"
centrada "$regras"
titulo "$regras" regras
e2e_minimiza "$regras" message "$E2E_TABLE" "$novo"
# Still answering.
cancela_regras

# ---- both again, their frames told late ----
e2e_ocioso
abre_tarde 'Opções' opcoes
opc=$E2E_JANELA
centrada "$opc"
titulo "$opc" opcoes
e2e_key --window "$opc" Escape
e2e_wait_closed '^Opções$'

abre_novo_jogo
abre_tarde 'Definição das Regras' modificar_regras
regras=$E2E_JANELA
centrada "$regras"
titulo "$regras" regras
cancela_regras " again"
kill -0 "$E2E_LAST_PID" || e2e_fail "the program ended"
e2e_log "title bars, centring (their frames told at once and late) and minimising of the options and rules windows"
