# Shared helpers for the end-to-end tests, sourced by each tests/e2e/test_*.sh.
# Each test gets its own X server (Xvfb on a free display), window manager and
# temporary folder, all removed when the script exits however it exits.
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_start            # Xvfb 1024x768x24 + openbox, an 800x600 mode added; exports DISPLAY
#   win=$(e2e_wait_window "Quorvane")
#   e2e_screenshot "$E2E_TMP/shot.png"
#   e2e_check "$(e2e_screen_size)" = 1024x768 "screen size"
#
# A test waits for what the program does, never for a fixed time: the program
# tells each thing a test waits for in its log, once it is on the screen
# (platform/eventos.h), and e2e_espera_evento waits for that line:
#   e2e_marca; xdotool ... click 1; e2e_espera_evento '^mensagem: Jogada inválida$'
# e2e_ocioso waits until the program has taken the input sent so far and
# finished what it started. Something that shows only for a moment is checked
# while the program holds itself still right after the line that tells it:
#   e2e_prende '^mensagem: Jogada inválida$'; <the input>; e2e_congela
#   <screenshots>; e2e_descongela
# A window's place is read once it has been drawn (e2e_espera_janela), where
# the window manager put it; clicks go one at a time (e2e_clique), each once
# the last was taken: a burst can land before a window takes it, or be read
# as fewer clicks.
#
# Variables: E2E_TMP (a private folder; settings go to $E2E_TMP/config and
# $E2E_TMP/etc through XDG_CONFIG_HOME and XDG_CONFIG_DIRS), E2E_OUTPUT (the
# RandR output's name). E2E_KEEP=1 keeps E2E_TMP for a look afterwards.
#
# Every bound is written as what an idle machine never exceeds, and is there
# only to end a failure: the helpers stretch it E2E_LENTIDAO times (10 unless
# set; ctest sets it from QUORVANE_E2E_LENTIDAO), so that a machine that many
# times slower than an idle one still passes.

set -euo pipefail

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-e2e.XXXXXX")
E2E_PIDS=()
E2E_OUTPUT=""
E2E_LAST_PID=""
export XDG_CONFIG_HOME="$E2E_TMP/config"
export XDG_CONFIG_DIRS="$E2E_TMP/etc"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Real windows, one pixel per pixel, sizes of a 96-dpi screen.
export QT_QPA_PLATFORM=xcb
export QT_ENABLE_HIGHDPI_SCALING=0
export QT_FONT_DPI=96
unset WAYLAND_DISPLAY
# The program's event lines, in the toolkit's plain format.
export QT_LOGGING_RULES="quorvane.eventos.debug=true"
unset QT_MESSAGE_PATTERN
# Where e2e_prende leaves the line after which the program stops itself.
export QUORVANE_EVENTOS_PARA="$E2E_TMP/para"
E2E_LENTIDAO=${E2E_LENTIDAO:-10}
[[ $E2E_LENTIDAO =~ ^[1-9][0-9]*$ ]] || { echo "[e2e] E2E_LENTIDAO must be a whole number from 1: '$E2E_LENTIDAO'" >&2; exit 2; }

e2e_log() { echo "[e2e] $*" >&2; }

e2e_fail() {
    echo "[e2e] FAIL: $*" >&2
    # Inside $(...) an exit would end only the subshell, and leave an empty
    # answer that an equal empty answer would pass: the test itself ends.
    [ "$BASHPID" = "$$" ] || kill -TERM "$$"
    exit 1
}

# e2e_check ACTUAL = EXPECTED "what"  (or !=)
e2e_check() {
    local actual=$1 op=$2 expected=$3 what=${4:-value}
    case $op in
        =) [ "$actual" = "$expected" ] || e2e_fail "$what: got '$actual', expected '$expected'" ;;
        !=) [ "$actual" != "$expected" ] || e2e_fail "$what: got '$actual', expected anything else" ;;
        *) e2e_fail "e2e_check: unknown operator $op" ;;
    esac
    e2e_log "ok: $what = $actual"
}

# Ends what we started, newest first, each by its own process id.
e2e_cleanup() {
    local status=$?
    local i
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${E2E_PIDS[i]}" 2>/dev/null || true
        # A program held still by e2e_congela takes the signal once it goes on.
        kill -CONT "${E2E_PIDS[i]}" 2>/dev/null || true
    done
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        wait "${E2E_PIDS[i]}" 2>/dev/null || true
    done
    if [ "${E2E_KEEP:-0}" = 1 ]; then
        e2e_log "kept $E2E_TMP"
    else
        rm -rf "$E2E_TMP"
    fi
    exit "$status"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Remembers a background process so that cleanup ends it.
e2e_track() { E2E_PIDS+=("$1"); }

# A bound of SECONDS on an idle machine, stretched for a slow one (whole seconds).
e2e_prazo() { awk -v s="$1" -v l="$E2E_LENTIDAO" 'BEGIN { t = s * l; print (t == int(t) ? t : int(t) + 1) }'; }

# Waits until COMMAND succeeds, for at most SECONDS (fractions allowed) on an
# idle machine.
e2e_wait_for() {
    local deadline=$((SECONDS + $(e2e_prazo "$1")))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Starts Xvfb on a display number it picks itself (-displayfd), waits until
# it accepts connections and exports DISPLAY. -noreset keeps modes added with
# xrandr when the last client leaves.
e2e_start_x() {
    local geometry=${1:-1024x768x24}
    local fdfile="$E2E_TMP/display"
    : >"$fdfile"
    Xvfb -displayfd 3 -screen 0 "$geometry" -noreset -nolisten tcp +extension RANDR \
        3>"$fdfile" >"$E2E_TMP/xvfb.log" 2>&1 &
    e2e_track $!
    e2e_wait_for 15 grep -q '[0-9]' "$fdfile" || e2e_fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    export DISPLAY=":$(tr -dc '0-9' <"$fdfile")"
    e2e_wait_for 10 xrandr --current || e2e_fail "X server $DISPLAY does not answer"
    E2E_OUTPUT=$(xrandr --current | awk '/ connected/ { print $1; exit }')
    [ -n "$E2E_OUTPUT" ] || e2e_fail "no connected RandR output"
    e2e_log "Xvfb on $DISPLAY, output $E2E_OUTPUT"
}

# openbox with the tests' own settings (openbox_rc.xml: nothing bound to a press
# inside a window); its process id is left in E2E_WM_PID.
E2E_WM_PID=""
e2e_start_wm() {
    local rc
    rc="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/openbox_rc.xml"
    openbox --sm-disable --config-file "$rc" >"$E2E_TMP/openbox.log" 2>&1 &
    E2E_WM_PID=$!
    e2e_track "$E2E_WM_PID"
    e2e_wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        e2e_fail "openbox did not start: $(cat "$E2E_TMP/openbox.log")"
    # Named once openbox has read the file; a file it cannot use it drops
    # for its defaults, which bind a press inside a window.
    # shellcheck disable=SC2016  # the file is the inner shell's $1
    e2e_wait_for 10 sh -c 'xprop -root _OB_CONFIG_FILE | grep -qF "\"$1\""' sh "$rc" ||
        e2e_fail "openbox did not take $rc: $(cat "$E2E_TMP/openbox.log")"
    if grep -qi "invalid\|error" "$E2E_TMP/openbox.log"; then
        e2e_fail "openbox found fault with $rc: $(cat "$E2E_TMP/openbox.log")"
    fi
}

# Gives the output a WIDTHxHEIGHT mode (60 Hz, CVT timings) unless it has one.
e2e_add_mode() {
    local w=$1 h=$2
    if xrandr --current | awk -v m="${w}x${h}" '$1 == m { found = 1 } END { exit !found }'; then
        return 0
    fi
    local name="${w}x${h}"
    local modeline
    case $name in
        800x600) modeline="38.25 800 832 912 1024 600 603 607 624 -hsync +vsync" ;;
        1024x768) modeline="63.50 1024 1072 1176 1328 768 771 775 798 -hsync +vsync" ;;
        640x480) modeline="23.75 640 664 720 800 480 483 487 500 -hsync +vsync" ;;
        *) e2e_fail "no modeline known for $name" ;;
    esac
    # shellcheck disable=SC2086
    xrandr --newmode "$name" $modeline
    xrandr --addmode "$E2E_OUTPUT" "$name"
}

# Everything a window test needs.
e2e_start() {
    e2e_start_x "${1:-1024x768x24}"
    e2e_start_wm
    e2e_add_mode 800 600
    # A key that a busy machine holds down a while must not repeat.
    xset r off
}

# The screen's current size as WIDTHxHEIGHT, from the server.
e2e_screen_size() {
    xrandr --current | sed -n 's/.*current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p'
}

# The id of the first visible window whose title matches NAME (a regular
# expression), waiting up to SECONDS (default 20).
e2e_wait_window() {
    local name=$1 seconds=${2:-20}
    local id="" deadline=$((SECONDS + $(e2e_prazo "$seconds")))
    # A search dies on an X error when a window goes away while it looks (a
    # dialog closing), so it is asked again until the time is up.
    while [ -z "$id" ] && [ "$SECONDS" -lt "$deadline" ]; do
        id=$(timeout "$((deadline - SECONDS + 1))" xdotool search --sync --onlyvisible --name "$name" 2>/dev/null |
            head -n 1) || true
        [ -n "$id" ] || sleep 0.1
    done
    [ -n "$id" ] || e2e_fail "no window named '$name' within $(e2e_prazo "$seconds")s"
    echo "$id"
}

# The screen corner of a window's client area, as "X Y" (a decorated window's
# frame lies outside it).
e2e_origem() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'
}

# The first stored line NAME=..., from the machine-wide or the user's settings.
e2e_guardado() { grep -rh "^$1=" "$XDG_CONFIG_DIRS" "$XDG_CONFIG_HOME" 2>/dev/null | head -n 1; }

# A picture of the whole screen.
e2e_screenshot() {
    import -window root "$1"
}

# Starts a program in the background with its output in $E2E_TMP/NAME.log;
# cleanup ends it. Its process id is left in E2E_LAST_PID (call it directly,
# not inside $(...), or cleanup will not know of it).
e2e_run_bg() {
    local name=$1
    shift
    E2E_EVENTOS="$E2E_TMP/$name.log"
    E2E_EVENTOS_POS=0
    "$@" >"$E2E_EVENTOS" 2>&1 &
    E2E_LAST_PID=$!
    e2e_track "$E2E_LAST_PID"
}

# ---- what the program does ----
# The log of the program last started by e2e_run_bg, and the mark: the byte
# offset after which its lines count.
E2E_EVENTOS=""
E2E_EVENTOS_POS=0
E2E_OCIOSO=0
E2E_PREFIXO="quorvane.eventos: "

# Only lines written from now on count.
e2e_marca() { E2E_EVENTOS_POS=$(stat -c %s "$E2E_EVENTOS" 2>/dev/null || echo 0); }

# Waits for the first event line after the mark whose text (after
# "quorvane.eventos: ") matches PATTERN, an extended regular expression, for at
# most SECONDS (default 60, only a bound for a failure); the mark moves past
# it and the text is left in E2E_EVENTO. Fails at once if the program ends
# without writing it.
e2e_espera_evento() {   # pattern [seconds]
    local padrao=$1 seconds=${2:-60} parte resto="" leitor fd status
    local pos=$E2E_EVENTOS_POS deadline=$((SECONDS + $(e2e_prazo "${2:-60}")))
    local LC_ALL=C   # lengths in bytes, as the offset counts them
    exec {fd}< <(exec tail -c +$((pos + 1)) -F "$E2E_EVENTOS" 2>/dev/null)
    leitor=$!
    E2E_EVENTO=""
    while [ -z "$E2E_EVENTO" ] && [ "$SECONDS" -lt "$deadline" ]; do
        status=0
        IFS= read -r -t 1 -u "$fd" parte || status=$?
        if [ "$status" -eq 0 ]; then
            e2e_linha_lida "$resto$parte"
            resto=""
        elif [ "$status" -gt 128 ]; then
            # A time-out leaves in the variable what came of a line not yet
            # ended: the line goes on in the next read.
            resto+=$parte
            kill -0 "$E2E_LAST_PID" 2>/dev/null || break
        else
            break
        fi
    done
    kill "$leitor" 2>/dev/null || true
    exec {fd}<&-
    # Ended: all it wrote is in the file, whether or not tail passed it on yet.
    if [ -z "$E2E_EVENTO" ] && ! kill -0 "$E2E_LAST_PID" 2>/dev/null; then
        while [ -z "$E2E_EVENTO" ] && { IFS= read -r parte || [ -n "$parte" ]; }; do
            e2e_linha_lida "$parte"
        done < <(tail -c +$((pos + 1)) "$E2E_EVENTOS")
    fi
    if [ -z "$E2E_EVENTO" ]; then
        e2e_log "the program's last lines: $(tail -n 5 "$E2E_EVENTOS" | tr '\n' '|')"
        e2e_fail "no event '$padrao' within $(e2e_prazo "$seconds")s$(kill -0 "$E2E_LAST_PID" 2>/dev/null || echo ': the program ended')"
    fi
    E2E_EVENTOS_POS=$pos
}
# One whole line of the log for e2e_espera_evento: moves its offset past it, and
# keeps its text when it matches.
e2e_linha_lida() {
    pos=$((pos + ${#1} + 1))
    if [[ $1 == "$E2E_PREFIXO"* && ${1#"$E2E_PREFIXO"} =~ $padrao ]]; then
        E2E_EVENTO=${1#"$E2E_PREFIXO"}
    fi
}

# Whether an event line after the mark (or after the offset FROM, a mark kept
# from $E2E_EVENTOS_POS earlier) matches PATTERN, now, without waiting.
e2e_viu_evento() {   # pattern [from]
    tail -c +$((${2:-$E2E_EVENTOS_POS} + 1)) "$E2E_EVENTOS" | sed -n "s/^$E2E_PREFIXO//p" | grep -qE -- "$1"
}

# Waits until the program has taken every input sent so far, finished what it
# started and drawn it, and waits for more (a modal window's wait counts). The
# mark stays where it was.
e2e_ocioso() {   # [seconds]
    local pos=$E2E_EVENTOS_POS
    e2e_marca
    E2E_OCIOSO=$((E2E_OCIOSO + 1))
    xprop -root -f _QUORVANE_OCIOSO 32c -set _QUORVANE_OCIOSO "$E2E_OCIOSO"
    e2e_espera_evento '^ocioso$' "${1:-60}"
    E2E_EVENTOS_POS=$pos
}

# Asks the program to hold itself still (SIGSTOP) right after it writes the
# next event line whose text matches PATTERN. Call it before the input that
# leads to the line (or while the program is held), then e2e_congela. The file
# is replaced whole: the program reads it at every line.
e2e_prende() {   # pattern
    E2E_PRESO=$1
    printf '%s\n' "$1" >"$QUORVANE_EVENTOS_PARA.novo"
    mv -f "$QUORVANE_EVENTOS_PARA.novo" "$QUORVANE_EVENTOS_PARA"
}
# Waits until the program holds itself still after the line e2e_prende asked
# for, takes the request back, and leaves the line in E2E_EVENTO with the mark
# past it. Until e2e_descongela, what the line told stays on the screen however
# busy the machine; input sent meanwhile waits.
e2e_congela() {   # [seconds]
    local deadline=$((SECONDS + $(e2e_prazo "${1:-60}"))) estado ultima
    while :; do
        estado=$(ps -o state= -p "$E2E_LAST_PID" 2>/dev/null) && [[ $estado != Z* ]] ||
            e2e_fail "the program ended before it stopped after '$E2E_PRESO': $(tail -n 5 "$E2E_EVENTOS" | tr '\n' '|')"
        [[ $estado == T* ]] && break
        [ "$SECONDS" -lt "$deadline" ] ||
            e2e_fail "the program did not stop after '$E2E_PRESO': $(tail -n 5 "$E2E_EVENTOS" | tr '\n' '|')"
        sleep 0.1
    done
    rm -f "$QUORVANE_EVENTOS_PARA"
    # Stopped right after writing it: the log's last line.
    ultima=$(tail -n 1 "$E2E_EVENTOS")
    [[ $ultima == "$E2E_PREFIXO"* && ${ultima#"$E2E_PREFIXO"} =~ $E2E_PRESO ]] ||
        e2e_fail "the program stopped after '$ultima', not after '$E2E_PRESO'"
    E2E_EVENTO=${ultima#"$E2E_PREFIXO"}
    e2e_marca
}
e2e_descongela() { kill -CONT "$E2E_LAST_PID"; }

# Waits until the window titled TITLE (the whole title, as it is written) has
# been drawn since the mark, and so placed where the window manager put it,
# and leaves its id in E2E_JANELA. Mark before the input that opens it.
e2e_espera_janela() {   # title [seconds]
    local padrao
    padrao=$(sed 's/[][\\.*^$+?(){}|]/\\&/g' <<<"$1")
    e2e_espera_evento "^janela aberta: $padrao\$" "${2:-60}"
    E2E_JANELA=$(e2e_wait_window "^$padrao\$" 10)
}

# Clicks the screen point X Y and waits until the program has taken the click
# and done what it started, so that the next input finds it ready.
e2e_clique() {   # x y [button]
    xdotool mousemove "$1" "$2" click "${3:-1}"
    e2e_ocioso
}

# Clicks an arrow of the options window's speed bar at X Y, each click once
# the last has moved the thumb, until the bar stands at VALUE (5 the slowest,
# 25 the fastest).
e2e_velocidade() {   # x y value
    local cliques
    for ((cliques = 0; cliques < 25; cliques++)); do
        e2e_marca
        xdotool mousemove "$1" "$2" click 1
        e2e_espera_evento '^velocidade: [0-9]+$'
        [ "${E2E_EVENTO#velocidade: }" = "$3" ] && return 0
    done
    e2e_fail "the speed bar did not reach $3: at ${E2E_EVENTO#velocidade: } after $cliques clicks"
}

# Gives window ID the keyboard focus as a user's click would (the window
# manager activates it) and waits until X reports it as the focused window.
e2e_focus() {
    local id=$1 try
    for ((try = 0; try < 100; try++)); do
        xwininfo -id "$id" >/dev/null 2>&1 || e2e_fail "window $id went away before it had the focus"
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ] && return 0
        # Asked again now and then: a window that was just mapped may miss the first request.
        ((try % 10)) || xdotool windowactivate "$id" 2>/dev/null || true
        sleep 0.1
    done
    e2e_fail "window $id did not get the focus: $(xdotool getwindowfocus 2>&1)"
}

# Presses keys as a user's keyboard does: to the focused window, through the
# X server's test extension. With --window ID that window is given the focus
# first. (xdotool's own --window sends synthetic events to that window alone:
# a box closed that way made the next box close itself moments after it opened.)
e2e_key() {   # [--window ID] key...
    if [ "${1:-}" = --window ]; then
        e2e_focus "$2"
        shift 2
    fi
    local erro
    erro=$(xdotool key "$@" 2>&1) || e2e_fail "xdotool could not send $*: $erro"
}

# Screen point of a position on the table in twips, plus an offset in pixels.
# The table surface lies one pixel left of the table window's edge, whose
# corner is X, Y (as e2e_jogar leaves them).
e2e_ponto() { echo $((X + $1 / 15 - 1 + ${3:-0})) $((Y + $2 / 15 + ${4:-0})); }
# WIDTHxHEIGHT+X+Y on the screen of a table rectangle given in twips.
e2e_area() {
    local x y
    read -r x y < <(e2e_ponto "$3" "$4")
    echo "$(($1 / 15))x$(($2 / 15))+$x+$y"
}
# Rectangles cut out of one screenshot by one convert, each piece run through
# OPERATIONS (convert options, or nothing) and described by FORMAT.
e2e_recortes() {   # shot "operations" format rectangle...
    local shot=$1 operacoes=$2 formato=$3 r
    shift 3
    local recortes=()
    # shellcheck disable=SC2206  # the operations are words to split
    for r in "$@"; do recortes+=("(" mpr:s -crop "$r" +repage $operacoes ")"); done
    convert "$shot" -write mpr:s +delete "${recortes[@]}" -format "$formato" info: ||
        e2e_fail "could not cut $* out of $shot"
}
# A short digest of the pixels inside each rectangle, on one line.
e2e_regiao() { e2e_recortes "$1" "" "%#\n" "${@:2}" | cut -c1-8 | paste -sd' '; }
# What each rectangle shows, by its mean brightness, one word each on one
# line: marfim (an ivory tile, about 220), feltro (the baize, about 110) or
# preto (a coloured tile or an empty rack slot, about 30).
e2e_tons() {
    e2e_recortes "$1" "-colorspace Gray" "%[fx:int(255*mean)]\n" "${@:2}" |
        awk '{ printf "%s%s", (NR > 1 ? " " : ""), ($1 > 170 ? "marfim" : $1 < 70 ? "preto" : "feltro") }
             END { print "" }'
}
# Pile position k (rows of seven) and the human's rack slot i, near the middle
# of the tile; a second argument moves the pile point down from the tile's top.
e2e_pilha() { e2e_ponto $((3690 + 700 * (($1 - 1) % 7))) $((2535 + 1000 * (($1 - 1) / 7))) 17 "${2:-30}"; }
e2e_rack() { e2e_ponto $((4305 + 495 * ($1 - 1))) 8010 18 30; }

# Inside a tile on the table, as a WIDTHxHEIGHT+X+Y rectangle: the human's rack
# slot i, and slot i of computer rack quem (1 left, 2 top, 3 right).
e2e_pedra_jog() { e2e_area 390 750 $((4305 + 90 + 495 * ($1 - 1))) 8100; }
e2e_pedra_mac() {   # quem i
    case $1 in
        1) e2e_area 750 390 165 $((6135 + 45 - 495 * ($2 - 1))) ;;
        2) e2e_area 390 750 $((4215 + 45 + 510 * ($2 - 1))) 1140 ;;
        3) e2e_area 750 390 11130 $((3255 + 45 + 495 * ($2 - 1))) ;;
    esac
}
# Seat 1's name label.
e2e_nome_cpu1() { e2e_area 795 255 150 2790; }

# A picture of the whole screen in $E2E_TMP/NAME.png; prints its path.
e2e_shot() { e2e_screenshot "$E2E_TMP/$1.png"; echo "$E2E_TMP/$1.png"; }
# The same with the pointer off the table first, and the program done with it:
# the floating copy follows the mouse, and must not lie over the rack, and
# nothing may show the pointer's hover.
e2e_shot_pointer_off() {
    # (Not --sync: that waits for a move that never comes when it is there already.)
    xdotool mousemove 5 5
    e2e_ocioso
    e2e_shot "$1"
}
# The colour of one pixel of a screenshot.
e2e_cor() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }
# How many pixels differ between two screenshots inside a rectangle of the screen.
e2e_diferentes() {   # shot1 shot2 x y w h
    convert "$1" -crop "$5x$6+$3+$4" +repage "$E2E_TMP/diferentes1.png"
    convert "$2" -crop "$5x$6+$3+$4" +repage "$E2E_TMP/diferentes2.png"
    compare -metric AE -fuzz 5% "$E2E_TMP/diferentes1.png" "$E2E_TMP/diferentes2.png" null: 2>&1 |
        cut -d' ' -f1 || true
}

# Presses on the human's rack tile at screen point FROM, and once its drag has
# started (motion before that is not the drag's) moves the pointer through the
# points given, "x y" each, and lets go.
e2e_arrasta() {   # from-x from-y point...
    e2e_marca
    xdotool mousemove --sync "$1" "$2" mousedown 1
    e2e_espera_evento '^jogador: arrasta casa '
    shift 2
    while [ $# -gt 0 ]; do
        xdotool mousemove "$1" "$2"
        shift 2
    done
    xdotool mouseup 1
}
# Drags the tile of a rack slot to a screen point: straight up out of the
# rack's band (so the rack is not reordered), across, then down to the point.
e2e_arrasta_por_cima() {   # slot x y
    local sx sy cy s caminho=()
    read -r sx sy < <(e2e_rack "$1")
    cy=$((sy - 100))
    for s in 1 2 3 4 5; do caminho+=("$sx" $((sy - 20 * s))); done
    for s in 1 2 3 4 5 6 7 8 9 10; do caminho+=($((sx + ($2 - sx) * s / 10)) "$cy"); done
    for s in 1 2 3 4 5; do caminho+=("$2" $((cy + ($3 - cy) * s / 5))); done
    e2e_arrasta "$sx" "$sy" "${caminho[@]}"
}

# Clicks the screen point that a command prints as "X Y" (e2e_ponto, e2e_pilha...).
e2e_clica() {
    local px py
    read -r px py < <("$@")
    xdotool mousemove "$px" "$py" click 1
}

# Waits until no visible window's title matches NAME (a regular expression).
e2e_wait_closed() {   # name [seconds, default 10]
    local seconds=${2:-10}
    # shellcheck disable=SC2016  # the name is the inner shell's $1
    e2e_wait_for "$seconds" sh -c '! xdotool search --onlyvisible --name "$1" >/dev/null' sh "$1" ||
        e2e_fail "window '$1' still open after $(e2e_prazo "$seconds")s"
}

# Answers the open new-game window with "Jogar" (Enter) and waits until it has
# closed; then finds the table: its window in E2E_TABLE, its corner in X, Y.
e2e_jogar() {
    local novo
    novo=$(e2e_wait_window 'Novo jogo' 30)
    e2e_key --window "$novo" Return
    e2e_wait_closed 'Novo jogo'
    E2E_TABLE=$(e2e_wait_window '^Quorvane$' 20)
    eval "$(xdotool getwindowgeometry --shell "$E2E_TABLE")"
}

# Starts the program on the deals of a seed (the X server and the window manager
# first, when this test has none yet) and answers its new-game window with
# "Jogar". The program's process id is left in E2E_LAST_PID, the table's
# window and corner as e2e_jogar leaves them.
e2e_start_game() {   # binary seed
    [ -n "$E2E_OUTPUT" ] || e2e_start
    export QUORVANE_SEED=$2
    e2e_run_bg quorvane "$1"
    # Drawn, the table before it: both where the window manager put them.
    e2e_espera_evento '^janela aberta: Quorvane - Novo jogo$'
    e2e_jogar
}

# Ends the program last started and waits until it has gone.
e2e_stop_game() {
    kill "$E2E_LAST_PID" 2>/dev/null || true
    wait "$E2E_LAST_PID" 2>/dev/null || true
}

# Waits until the pile takes the human's clicks (the pile laid, the prompt shown).
e2e_espera_pilha() { e2e_espera_evento '^montao: habilitado$'; }

# The human picks his seven tiles by clicking the pile positions given, each
# tile's flight let end in his rack; the pointer then leaves the table.
e2e_escolhe() {   # position...
    local k
    for k in "$@"; do
        e2e_marca
        e2e_clica e2e_pilha "$k"
        e2e_espera_evento "^montao: $k pousou\$"
        e2e_espera_evento '^jogador: casa [1-7] '
    done
    xdotool mousemove 5 5
}

# Waits until the turn has come to the human after the computers' turns and
# the program has done all it does then, and checks that each rectangle given
# (the last slot of a computer rack that has played, say) looks as it does in
# the shot EMPTY. The table is left in $E2E_TMP/NAME.png.
e2e_espera_vez_do_jogador() {   # name empty-shot rectangle...
    local nome=$1 vazia=$2
    shift 2
    e2e_espera_evento '^vez: jogador$'
    e2e_ocioso
    e2e_check "$(e2e_regiao "$(e2e_shot "$nome")" "$@")" = "$(e2e_regiao "$vazia" "$@")" \
        "the computer racks' slots at the human's turn"
}
