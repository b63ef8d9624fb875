# Minimising a window under openbox, for the end-to-end tests that source it
# after lib.sh.
#
#   e2e_minimiza WINDOW HOW [WINDOW...]
#
# HOW is one of: button (openbox's minimise in the window's title bar), message
# (xdotool windowminimize: the request a task bar sends, and the same iconify
# in openbox as its window menu's). The window must come straight back, and
# every other window given must be on the screen with it.

# A window's frame as "X Y WIDTH HEIGHT TOP" (TOP: the title bar's height), from
# its client area and the extents the manager gives its frame.
e2e_moldura() {
    local l r t b x y w h
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r x y < <(e2e_origem "$1")
    read -r w h < <(xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b)) $t"
}

# Waits until the manager has made WINDOW the active one.
e2e_ativa() {
    local id
    id=$(printf '%#x' "$1")
    e2e_wait_for 10 sh -c "xprop -root _NET_ACTIVE_WINDOW | grep -q '$id\$'" || e2e_fail "window $id never became active"
}

# WM_STATE is watched throughout: besides its first value it must change twice,
# to minimised and back (the watcher reads the value when it gets to each
# change, by which time the window may be back already), and end as it began.
# How long the window took to come back is logged.
e2e_minimiza() {   # window how window...
    local id=$1 como=$2 x y w h t espia w2 inicio
    shift 2
    if [ "$como" = button ]; then
        case $(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS) in
            *_NET_WM_ACTION_MINIMIZE*) ;;
            *) e2e_log "the manager offers no minimise"; return ;;
        esac
    fi
    espia="$E2E_TMP/estado_$id.$como"
    xprop -id "$id" -spy WM_STATE >"$espia" 2>/dev/null &
    e2e_track $!
    e2e_wait_for 10 grep -q 'window state' "$espia" || e2e_fail "WM_STATE of window $id cannot be watched"
    inicio=$(date +%s%N)
    case $como in
        button)
            # openbox's default layout: icon and title, then minimise, maximise and
            # close, 16 pixels apart, the last centred 11 pixels in from the right edge.
            read -r x y w h t < <(e2e_moldura "$id")
            xdotool mousemove $((x + w - 44)) $((y + t / 2)) click 1
            ;;
        message) xdotool windowminimize "$id" ;;
        *) e2e_fail "e2e_minimiza: unknown way $como" ;;
    esac
    e2e_wait_for 20 sh -c "[ \$(grep -c 'window state' '$espia') -ge 3 ] &&
                            grep 'window state' '$espia' | tail -n 1 | grep -q Normal" ||
        e2e_fail "not minimised ($como) and back: WM_STATE $(grep 'window state' "$espia" | awk '{ print $NF }' | paste -sd' ')"
    for w2 in "$id" "$@"; do
        e2e_wait_for 10 sh -c "xwininfo -id $w2 | grep -q IsViewable" || e2e_fail "window $w2 is not on the screen"
    done
    e2e_log "ok: minimised ($como) and back with $# other window(s) in $((($(date +%s%N) - inicio) / 1000000)) ms"
    e2e_ativa "$id"
}
