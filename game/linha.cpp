/*
 * Works out where each laid tile's box goes and how its code is turned. FrentePrimeira and
 * DesenhaPrimeira seed both ends' state from box 0. After that, each PoeNaMesa reads one end's
 * stored direction, position and form, and ColocaNaPonta picks the face and the position, turning
 * at the play area's edges. The box's actual position is then rounded back into that end's fields,
 * and DesenhaDentro turns and records the code.
 */
#include "game/linha.h"

#include <cmath>

#include "game/jogo.h"
#include "game/pedras.h"

namespace {

constexpr float AREA_RIGHT = AREA_LEFT + AREA_WIDTH;    // 10800
constexpr float AREA_BOTTOM = AREA_TOP + AREA_HEIGHT;   // 7740

// The 1.2 of end A's room test is a double: 1.2 x 435 is exactly 522 there.
constexpr double FOLGA = 1.2;

// The box takes its face before it takes its place.
Colocacao Face(const TamanhoDaFrente& frente, const Colocacao& c) {
    // The position in c does not depend on the size the callback reports, so that size is
    // discarded.
    frente(c.emPe);
    return c;
}

// End A grows left, turns up at the left edge, then right at the top edge. Some
// rows place the box by the size it took with its face (Wn, Hn).
Colocacao PontaA(const EstadoPonta& p, bool bucha, float C, float L, const TamanhoDaFrente& frente) {
    const float left = p.Left, top = p.Top;
    const bool h = p.Forma == "H";
    switch (p.Direcao) {
        case 1:
            if (bucha) {
                // Going up, a double that would cross the top edge stands upright and turns the
                // end right; e.g. top 2500 with L = 435 gives 2065, less than AREA_TOP 2220, so it
                // turns.
                if (top - L < AREA_TOP) return Face(frente, {true, left + L, top - L / 2, 2});
                return Face(frente, {false, left - L / 2, top - L, 1});
            }
            if (top - C < AREA_TOP) return Face(frente, {false, h ? left + C : left + L, top, 2});
            return Face(frente, {true, h ? left + L / 2 : left, top - C, 1});
        case 2:
            if (bucha) return Face(frente, {true, left + C, top - L / 2, 2});
            return Face(frente, {false, h ? left + L : left + C, h ? top + L / 2 : top, 2});
        default: {   // 4, the opening's direction
            if (bucha) {
                if (left - L < AREA_LEFT) {
                    const Retangulo n = frente(false);
                    return {false, left - L / 2, top - n.Height, 1};
                }
                const Retangulo n = frente(true);
                return {true, left - n.Width, top - L / 2, 4};
            }
            // A plain tile that would cross the left edge turns up, beside and above the last tile
            // when 1.2 short sides still fit; e.g. left 1800, C 870, L 435: 930 crosses 1275 but
            // 1278 does not.
            if (left - C < AREA_LEFT && left - FOLGA * L > AREA_LEFT)
                return Face(frente, {true, left - L, top - L, 1});
            if (left - C < AREA_LEFT) return Face(frente, {true, left, top - C, 1});
            const Retangulo n = frente(false);
            return {false, left - n.Width, h ? top + L / 2 : top, 4};
        }
    }
}

// End B grows right, turns down at the right edge, then left at the bottom edge.
Colocacao PontaB(const EstadoPonta& p, bool bucha, float C, float L, const TamanhoDaFrente& frente) {
    const float left = p.Left, top = p.Top;
    const bool h = p.Forma == "H";
    const float dB = h ? L : C;   // the last tile's extent along the line
    Colocacao c;
    switch (p.Direcao) {
        case 3:
            if (bucha) {
                if (top + L + dB > AREA_BOTTOM) c = {true, left - L, top + L / 2, 4};
                else c = {false, left - L / 2, top + C, 3};
            } else if (top + C + dB > AREA_BOTTOM && top + L + dB > AREA_BOTTOM) {
                c = {false, left - C, h ? top : top + L, 4};
            } else if (top + C + dB > AREA_BOTTOM) {
                c = {false, left - L, h ? top + L : top + C, 4};
            } else {
                c = {true, h ? left + L / 2 : left, h ? top + L : top + C, 3};
            }
            break;
        case 4:
            if (bucha) c = {true, left - L, top - L / 2, 4};
            else c = {false, left - C, h ? top + L / 2 : top, 4};
            break;
        default:   // 2, the opening's direction
            if (bucha) {
                if (left + L + dB > AREA_RIGHT) c = {false, left + L / 2, top + L, 3};
                else c = {true, h ? left + L : left + C, top - L / 2, 2};
            } else if (left + C + dB > AREA_RIGHT) {
                c = {true, h ? left : left + L, h ? top + C : top + L, 3};
            } else {
                c = {false, h ? left + L : left + C, h ? top + L / 2 : top, 2};
            }
            break;
    }
    // Every case here picks the position without the size the box reports, so the face is set only
    // afterwards.
    return Face(frente, c);
}

// Box positions are recorded as whole twips, rounded half to even.
int16_t Inteiro(float twips) { return static_cast<int16_t>(std::nearbyint(twips)); }

// One end's layout state back into the game's fields of that end.
void GuardaPonta(Jogo& j, bool emA, const EstadoPonta& ponta) {
    (emA ? j.DirecaoA : j.DirecaoB) = ponta.Direcao;
    (emA ? j.TopA : j.TopB) = ponta.Top;
    (emA ? j.LeftA : j.LeftB) = ponta.Left;
    (emA ? j.FormaA : j.FormaB) = ponta.Forma;
}

}  // namespace

Colocacao ColocaNaPonta(char lado, const EstadoPonta& ponta, bool bucha, float C, float L,
                        const TamanhoDaFrente& frente) {
    return lado == 'A' ? PontaA(ponta, bucha, C, L, frente) : PontaB(ponta, bucha, C, L, frente);
}

std::string GiraPedra(const std::string& Lancada, int16_t Estilo, int16_t Requerida) {
    std::string t = Lancada;
    if (t.size() != 2 || t[0] == t[1]) return t;
    // For ends growing left or up the second half must show Requerida, for right or down the
    // first; e.g. Estilo 4, "35", Requerida 3: t[1] is 5, so it is drawn as "53".
    const bool virada = ((Estilo == 1 || Estilo == 4) && Digito(t[1]) != Requerida) ||
                        ((Estilo == 2 || Estilo == 3) && Digito(t[0]) != Requerida);
    if (virada) t = std::string{t[1], t[0]};
    return t;
}

void PoeNaMesa(Jogo& j, const std::string& pedra, const std::string& lado) {
    Tabuleiro& t = *j.s.tabuleiro;
    // The larger and smaller sides of box 0 as it is now, so they hold whichever way the opening
    // tile lies.
    const Retangulo zero = t.CaixaMesa(0);
    const float C = zero.Height > zero.Width ? zero.Height : zero.Width;
    const float L = zero.Height > zero.Width ? zero.Width : zero.Height;

    // The count is raised first: the new box's index and the Mesa slot it records into are both
    // the new count.
    const int16_t idx = ++j.QtdMesa;
    t.CriaCaixaMesa(idx);
    const bool emA = lado == "A";
    EstadoPonta ponta = emA ? EstadoPonta{j.DirecaoA, j.TopA, j.LeftA, j.FormaA}
                            : EstadoPonta{j.DirecaoB, j.TopB, j.LeftB, j.FormaB};
    const Colocacao c = ColocaNaPonta(emA ? 'A' : 'B', ponta, Bucha(pedra), C, L, [&](bool emPe) {
        t.FrenteMesa(idx, emPe);
        return t.CaixaMesa(idx);
    });
    t.PoeCaixaMesa(idx, c.Left, c.Top);

    // The end's state is read back from the placed box, so the stored Top and Left are whole twips
    // even when c fell on a half twip.
    const Retangulo posto = t.CaixaMesa(idx);
    ponta.Direcao = c.Direcao;
    ponta.Top = Inteiro(posto.Top);
    ponta.Left = Inteiro(posto.Left);
    ponta.Forma = Bucha(pedra) ? "H" : "W";
    GuardaPonta(j, emA, ponta);
    // The end's number is passed as Requerida, so PontaA or PontaB must still hold the number this
    // tile matched when this runs.
    DesenhaDentro(j, idx, pedra, ponta.Direcao, emA ? j.PontaA : j.PontaB);
}

void DesenhaDentro(Jogo& j, int16_t idx, const std::string& Lancada, int16_t Estilo, int16_t Requerida) {
    const std::string t = GiraPedra(Lancada, Estilo, Requerida);
    if (j.QtdMesa >= 0 && j.QtdMesa < static_cast<int16_t>(j.Mesa.size())) j.Mesa[j.QtdMesa] = t;
    j.s.tabuleiro->MetadesMesa(idx, t);
}

void FrentePrimeira(Jogo& j, const std::string& pedra) { j.s.tabuleiro->FrenteMesa(0, Bucha(pedra)); }

void DesenhaPrimeira(Jogo& j, const std::string& pedra) {
    Tabuleiro& t = *j.s.tabuleiro;
    t.MetadesMesa(0, pedra);
    j.FormaA = j.FormaB = Bucha(pedra) ? "H" : "W";
    j.DirecaoA = 4;
    j.DirecaoB = 2;
    j.QtdMesa = 1;
    j.Mesa[1] = pedra;
    const Retangulo zero = t.CaixaMesa(0);
    j.TopA = j.TopB = Inteiro(zero.Top);
    j.LeftA = j.LeftB = Inteiro(zero.Left);
}
