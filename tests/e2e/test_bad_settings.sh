#!/usr/bin/env bash
# Hand-edited settings never stop the game and are never destroyed.
#  1. A user settings file of binary junk and a machine file of odd values
#     (a style that does not exist, a speed that is a word, an overflowing
#     limit, a sound switch that is neither, a name with markup, rules out of
#     range, names and keys in odd letter case): the program starts, "Jogar"
#     stores the rules brought into range, the style is the coloured one, the
#     names show as typed, the human picks his tiles and the game goes on; the
#     binary file is left byte for byte, and every odd value is still stored.
#  2. The same files made read-only, in read-only folders, with the odd values
#     in the program store: nothing can be written, the game still starts with
#     those values, and no file changes. (Run as an unprivileged user when the
#     test runs as root, so that the permissions hold.)
# Args: <quorvane binary> <build dir>
source "$(dirname "$0")/lib.sh"

bin=${1:?quorvane binary}
# Read-only folders must become writable again for the clean-up to remove them.
trap 'st=$?; chmod -R u+w "$E2E_TMP" 2>/dev/null || true; (exit $st); e2e_cleanup' EXIT
e2e_start
export QUORVANE_SEED=424242

usuario="$XDG_CONFIG_HOME/Olvenda"
maquina="$XDG_CONFIG_DIRS/Olvenda"
mkdir -p "$usuario" "$maquina"

escuro() {   # every channel of the colour below 100
    local c
    c=$(e2e_cor "$1" "$2" "$3" | tr -dc '0-9,')
    awk -F, '{ exit !($1 < 100 && $2 < 100 && $3 < 100) }' <<<"$c"
}
# Width in pixels of the light text inside a screen rectangle WxH+X+Y.
largura_do_texto() {
    convert "$1" -crop "$2" +repage -colorspace Gray -threshold 70% -format "%@" info: | cut -dx -f1
}
pilha() { e2e_pilha "$1" 45; }
# Name labels: seat 1's (left) and seat 2's (top) boxes; the human's grows to
# the left from its right edge, so a wide strip ending there.
nome_assento() {
    case $1 in
        1) echo "53x17+$((X + 150 / 15 - 1))+$((Y + 2790 / 15))" ;;
        2) echo "68x17+$((X + 7980 / 15 - 1))+$((Y + 1155 / 15))" ;;
        0) echo "240x17+$((X + 4200 / 15 - 1 - 240))+$((Y + 8340 / 15))" ;;
    esac
}
inicia() {   # starts the program (through a wrapper when given) and presses "Jogar"
    e2e_run_bg quorvane "$@"
    # Both drawn (the table first), where the window manager put them.
    e2e_espera_janela 'Quorvane - Novo jogo'
    novo=$E2E_JANELA
    mesa=$(e2e_wait_window "^Quorvane$" 10)
    eval "$(xdotool getwindowgeometry --shell "$mesa")"
    e2e_focus "$novo"
}
somas() { find "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS" -type f -exec md5sum {} + | sort; }

# ---- 1. binary user file, odd machine file ----
printf '\x7fELF\x02\x01\x01\x00\x00\x00\xff\xfe\n[Software\\Olvenda\\Quorvane]\nVeloc=1\x00\x01\x02' >"$usuario/quorvane.conf"
binario=$(md5sum <"$usuario/quorvane.conf")
cat >"$maquina/quorvane.conf" <<'CONF'
; edited by hand
[software\OLVENDA\quorvane]
Pedrax=7
VELOC=abc
PontosLimit=1e9
TocarSom=talvez
cpu1=<b>x</b>
cpu2=
SentidoHorario=TRUE

[Software\Olvenda\Quorvane\opc]
tipojogo=3
TipoRegra=dois
PontosLimit=99999
TipoInicio=0
FecharSoNoNatural=
CONF

inicia "$bin"
xdotool type --delay 30 "<i>Ana</i>"
e2e_key Return
e2e_espera_pilha
antes=$(e2e_shot antes)

read -r px py < <(pilha 1)
escuro "$antes" "$px" "$py" || e2e_fail "the pile is not in the coloured style: $(e2e_cor "$antes" "$px" "$py")"
e2e_log "ok: a style of 7 shows the coloured tiles"
n=$(largura_do_texto "$antes" "$(nome_assento 1)")
[ "$n" -ge 40 ] || e2e_fail "seat 1's name is $n pixels wide, not the whole '<b>x</b>'"
e2e_log "ok: seat 1 shows '<b>x</b>' ($n px)"
n=$(largura_do_texto "$antes" "$(nome_assento 0)")
[ "$n" -ge 50 ] || e2e_fail "the human's name is $n pixels wide, not the whole '<i>Ana</i>'"
e2e_log "ok: the human's name shows '<i>Ana</i>' ($n px)"

# The game goes on: seven picks fill his rack and the computers pick the rest.
escolhe() {   # position
    e2e_marca
    e2e_clica pilha "$1"
    e2e_espera_evento "^montao: $1 pousou\$"
}
for k in 2 5 9 13 20 24 27; do escolhe "$k"; done
e2e_espera_evento '^mac3: casa 7$'
e2e_ocioso
depois=$(e2e_shot depois)
for i in 1 2 3 4 5 6 7; do
    read -r px py < <(e2e_rack "$i")
    e2e_check "$(e2e_cor "$depois" "$px" "$py")" != "$(e2e_cor "$antes" "$px" "$py")" "rack slot $i shows a tile"
done
e2e_stop_game

e2e_check "$(md5sum <"$usuario/quorvane.conf")" = "$binario" "binary user file unchanged"
guardado() { grep -i "^$1=" "$maquina/quorvane.conf" | tr '\n' ' '; }
for v in "Pedrax=7" "VELOC=abc" "PontosLimit=1e9" "TocarSom=talvez" "cpu1=<b>x</b>" "SentidoHorario=TRUE"; do
    grep -qxF "$v" "$maquina/quorvane.conf" || e2e_fail "the stored '$v' was lost"
done
e2e_log "ok: every hand-edited base value is still stored"
# "Jogar" stored the name as typed and the rules as they were played.
e2e_check "$(guardado jog)" = "jog=<i>Ana</i> " "stored name"
e2e_check "$(guardado tipojogo)" = "tipojogo=1 " "stored game type"
e2e_check "$(guardado TipoRegra)" = "TipoRegra=1 " "stored scoring rule"
e2e_check "$(guardado TipoInicio)" = "TipoInicio=1 " "stored opener rule"
e2e_check "$(guardado PontosLimit)" = "PontosLimit=1e9 PontosLimit=4 " "stored limits (base, rules)"
e2e_check "$(guardado FecharSoNoNatural)" = "FecharSoNoNatural=True " "stored closing rule (empty read as its default)"
[ "$(find "$usuario" "$maquina" -type f | wc -l)" = 2 ] || e2e_fail "stray files: $(find "$usuario" "$maquina" -type f)"

# ---- 2. read-only files in read-only folders ----
cat >"$usuario/quorvane-programa.conf" <<'CONF'
[Quorvane\Software\Olvenda\Quorvane]
cpu2=<u>y</u>
Veloc=-5
Pedrax=-1
TocarSom=1e999
jog=Zé

[Quorvane\Software\Olvenda\Quorvane\Opc]
TipoRegra=2
PontosLimit=9999
CONF
chmod a-w "$usuario"/* "$maquina"/* "$usuario" "$maquina"
chmod a+rX "$E2E_TMP" "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS"
antes_somas=$(somas)
if [ "$(id -u)" = 0 ]; then
    # Root writes whatever the permissions say: run as nobody.
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime-nobody"
    mkdir -p "$XDG_RUNTIME_DIR"
    chown 65534:65534 "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    inicia setpriv --reuid=65534 --regid=65534 --clear-groups "$bin"
else
    inicia "$bin"
fi
e2e_key Return
e2e_espera_pilha
agora=$(e2e_shot somente_leitura)
read -r px py < <(pilha 1)
escuro "$agora" "$px" "$py" || e2e_fail "a style of -1 did not give the coloured tiles"
n=$(largura_do_texto "$agora" "$(nome_assento 2)")
[ "$n" -ge 35 ] || e2e_fail "seat 2's name is $n pixels wide, not the whole '<u>y</u>'"
e2e_log "ok: seat 2 shows '<u>y</u>' from the program store ($n px)"
escolhe 3
e2e_ocioso
kill -0 "$E2E_LAST_PID" || e2e_fail "the program ended at a pick"
e2e_stop_game
e2e_check "$(somas)" = "$antes_somas" "read-only files unchanged"
e2e_check "$(find "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS" -type f | wc -l)" = 3 "no file added"
e2e_log "hand-edited settings: game plays, nothing lost"
