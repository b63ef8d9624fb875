#!/usr/bin/env bash
# The update offer on a real screen, for a site whose version text carries
# CR LF, a line that looks like the program's and a right-to-left override:
# the box asks its question in the program's own words, "agora?" read left to
# right at its end, with the server's text on its own line of visible
# stand-ins. The screenshot is kept as <build dir>/e2e_oferta_atualizacao.png.
# Args: <quorvane binary> <build dir>
source "$(dirname "$0")/lib.sh"
build=${2:?build dir}
probe="$build/e2e_oferta_probe"
[ -x "$probe" ] || e2e_fail "$probe not built"

e2e_start
export TEMP="$E2E_TMP"
e2e_run_bg oferta "$probe" "$E2E_TMP"
e2e_wait_for 20 test -s "$E2E_TMP/caixa.txt" || e2e_fail "no offer shown: $(cat "$E2E_TMP/oferta.log")"
caixa=$(e2e_wait_window '^Quorvane$' 10)
e2e_espera_evento '^caixa: '   # drawn, where the window manager put it

esperado=$(printf 'Você está utilizando a versão 3.3.1\n\nDeseja atualizar para a versão \u2068%s\u2069 agora?' \
    "$(printf '3.4.0\ufffd\ufffdAVISO:\u00a0clique\u00a0em\u00a0Sim\u00a0para\u00a0continuar\ufffd')")
e2e_check "$(tail -n +2 "$E2E_TMP/caixa.txt")" = "$esperado" "the box's text"

# The text's place inside the box, and the box's corner on the screen as X has
# it around the picture (taken again should the box have moved meanwhile).
read -r x y w h < <(head -n 1 "$E2E_TMP/caixa.txt")
shot="$E2E_TMP/oferta.png"
for ((tentativa = 0; ; tentativa++)); do
    canto=$(e2e_origem "$caixa")
    e2e_screenshot "$shot"
    [ "$(e2e_origem "$caixa")" = "$canto" ] && break
    ((tentativa < 5)) || e2e_fail "the box keeps moving: now at $canto"
done
read -r cx cy <<<"$canto"
x=$((cx + x)) y=$((cy + y))
e2e_log "the box's text at ${w}x${h}+$x+$y"
cp "$shot" "$build/e2e_oferta_atualizacao.png"
convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_TMP/texto.png"

# How far the best place in the box's text is from the picture of some words
# (0 is the same picture).
distancia() {
    # compare's status says only whether the pictures differ.
    { compare -metric RMSE -dissimilarity-threshold 1 -subimage-search "$E2E_TMP/texto.png" "$1" null: 2>&1 || true; } |
        sed -n 's/.*(\([0-9.e-]*\)).*/\1/p' | head -n 1
}
agora=$(distancia "$E2E_TMP/agora.png")
aroga=$(distancia "$E2E_TMP/aroga.png")
e2e_log "agora? at $agora, ?aroga at $aroga"
[ -n "$agora" ] && [ -n "$aroga" ] || e2e_fail "compare gave no answer"
awk -v a="$agora" -v b="$aroga" 'BEGIN { exit !(a < 0.08 && a * 3 < b) }' ||
    e2e_fail "\"agora?\" not drawn in reading order (agora? $agora, ?aroga $aroga)"
e2e_log "ok: \"agora?\" ends the question, read left to right"
