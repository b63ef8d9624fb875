/*
 * Draws the table's animations by alternating small moves of table images with clock pauses and
 * event pumps, so each call blocks while the window keeps working. MovePedra steps a played tile
 * toward the place Destino picks. ArrumaMao shifts the hand's strings down before sliding each
 * later rack image one slot. Pula hops a computer's first tile out and back. LeftSlot and TopSlot
 * give every slot's home place in twips.
 */
#include "game/animacao.h"

#include <cmath>

#include "game/jogo.h"
#include "game/pedras.h"
#include "game/tabuleiro.h"

namespace {

// The steps of every loop; a speed below 1 (never stored) animates in one step.
int Passos(const Jogo& j) { return j.Veloc >= 1 ? j.Veloc : 1; }

// Where a flight ends: the end's recorded place, or the opening tile's box.
void Destino(Jogo& j, const std::string& lado, float& top, float& left) {
    // "A" and "B" read the end's recorded box; any other text, the empty one included, falls back
    // to the place of box 0.
    if (lado == "A") {
        top = j.TopA;
        left = j.LeftA;
    } else if (lado == "B") {
        top = j.TopB;
        left = j.LeftB;
    } else {
        const Retangulo zero = j.s.tabuleiro->CaixaMesa(0);
        top = zero.Top;
        left = zero.Left;
    }
}

void ArrumaJog(Jogo& j, int16_t qual) {
    Tabuleiro& t = *j.s.tabuleiro;
    Relogio& r = *j.s.relogio;
    const int veloc = Passos(j);
    // Index i + 1 reaches 8, whose slot stays empty, so slot 7 ends empty; with qual 3, slots 3..7
    // take the tiles of slots 4..8.
    for (int i = qual; i <= 7; ++i) j.Jog[i] = j.Jog[i + 1];
    for (int16_t i = qual; i <= 6; ++i) {
        const int16_t seguinte = static_cast<int16_t>(i + 1);
        // The slide covers 495 twips, one slot pitch of the human's rack, in veloc steps; at speed
        // 5 each step is 99.
        const double passo = 495.0 / veloc;
        const float casa = LeftSlot(j, JOGADOR, seguinte);
        float left = casa;
        for (int k = 0; k < veloc; ++k) {
            left = static_cast<float>(left - passo);
            t.PoeJog(seguinte, left);
            r.Bombeia();
            r.Pausa(5);
        }
        // Once the image reaches slot i, slot i's picture shows and slot seguinte's is hidden and
        // put back at its home place, ready for its own tile.
        t.ExibeJog(i);
        t.EscondeJog(seguinte, static_cast<float>(j.TopJog));
        t.PoeJog(seguinte, casa);
        r.Bombeia();
    }
}

void ArrumaMac(Jogo& j, int16_t quem, int16_t qual) {
    Tabuleiro& t = *j.s.tabuleiro;
    Relogio& r = *j.s.relogio;
    const int veloc = Passos(j);
    Mao& mao = j.MaoDe(quem);
    for (int i = qual; i <= 7; ++i) mao[i] = mao[i + 1];
    for (int16_t i = static_cast<int16_t>(qual + 1); i <= 7; ++i) {
        const double passo = 495.0 / veloc;
        const Retangulo casa = t.CaixaMac(quem, i);
        float left = casa.Left, top = casa.Top;
        for (int k = 0; k < veloc; ++k) {
            // Toward slot i - 1: down the left rack, left along the top, up the right.
            if (quem == 1) top = static_cast<float>(top + passo);
            else if (quem == 2) left = static_cast<float>(left - passo);
            else top = static_cast<float>(top - passo);
            t.PoeMac(quem, i, left, top);
            r.Pausa(5);
            r.Bombeia();
        }
        // The moved image is then hidden and returned to its home box, so the next slide starts
        // from there.
        t.PassaVisibilidadeMac(quem, i);
        t.EscondeMac(quem, i);
        t.PoeMac(quem, i, casa.Left, casa.Top);
    }
}

// One step of the hop: the image moves by (dx, dy) between pumps.
void PassoDoPulo(Jogo& j, int16_t quem, int16_t i, float left, float top) {
    j.s.relogio->Bombeia();
    j.s.tabuleiro->PoeMac(quem, i, left, top);
    j.s.relogio->Bombeia();
    j.s.relogio->Pausa(5);
    j.s.relogio->Bombeia();
}

}  // namespace

void MovePedra(Jogo& j, const std::string& quem, int16_t qual, const std::string& lado) {
    Tabuleiro& t = *j.s.tabuleiro;
    Relogio& r = *j.s.relogio;
    const int veloc = Passos(j);
    const int16_t assento = Assento(quem);
    // Only seats 1..3 take the computer path; "jog" and any unknown text (seat -1) leave from the
    // human's drop box.
    const bool mac = assento >= 1 && assento <= 3;

    Retangulo inicio;
    if (mac) {
        inicio = t.CaixaMac(assento, qual);
        t.LevantaMac(assento, qual);
    }
    float alvoTop = 0, alvoLeft = 0;
    Destino(j, lado, alvoTop, alvoLeft);
    r.Bombeia();
    r.Bombeia();
    r.Bombeia();
    // The human's start box is read after the pumps, so it is where his drop left the picture.
    if (mac) r.Pausa(300);
    else inicio = t.CaixaMover();

    float left = inicio.Left, top = inicio.Top;
    // floor rounds toward minus infinity; with left 6000, target 4000 and veloc 5 the step is 400,
    // and the veloc - 1 moves stop at 4400, one step short.
    const float passoLeft = std::floor((left - alvoLeft) / static_cast<float>(veloc));
    const float passoTop = std::floor((top - alvoTop) / static_cast<float>(veloc));
    for (int k = 1; k < veloc; ++k) {
        r.Bombeia();
        r.Pausa(15);
        if (!mac) r.Bombeia();
        left -= passoLeft;
        top -= passoTop;
        if (mac) t.PoeMove(left, top);
        else t.PoeMover(left, top);
        r.Bombeia();
    }
    if (mac) {
        t.EscondeMove();
        r.Bombeia();
    } else {
        t.EscondePicMover();
        t.RecolheJog(qual);
    }
    TocaSom(j, Probabilidade(j, 50) ? "clic1.wav" : "clic4.wav");
}

float LeftSlot(const Jogo& j, int16_t quem, int16_t i) {
    (void)j;
    // n counts slots from 0; e.g. the human's slot 3 sits at left 4305 + 2 * 495 = 5295.
    const float n = static_cast<float>(i - 1);
    switch (quem) {
        case 1: return 105.0f;
        case 2: return 4215.0f + 510.0f * n;
        case 3: return 11070.0f;
        default: return 4305.0f + 495.0f * n;
    }
}

float TopSlot(const Jogo& j, int16_t quem, int16_t i) {
    const float n = static_cast<float>(i - 1);
    switch (quem) {
        case 1: return 6135.0f - 495.0f * n;
        case 2: return 1095.0f;
        case 3: return 3255.0f + 495.0f * n;
        default: return static_cast<float>(j.TopJog);
    }
}

void ArrumaMao(Jogo& j, const std::string& quem, int16_t qual) {
    if (qual < 1 || qual > 7) return;
    if (quem == "jog") {
        ArrumaJog(j, qual);
        return;
    }
    // Any text other than "jog", "mac1" and "mac2" is taken as seat 3.
    ArrumaMac(j, quem == "mac1" ? 1 : quem == "mac2" ? 2 : 3, qual);
}

int16_t objeto(const Jogo& j, int16_t quem) {
    if (quem < 1 || quem > 3) return 0;
    const Mao& mao = j.MaoDe(quem);
    for (int16_t i = 1; i <= 7; ++i)
        if (!mao[i].empty()) return i;
    return 0;
}

bool Probabilidade(Jogo& j, int16_t pct) {
    j.s.aleatorio->Randomize();
    // For Rnd in [0, 1), x runs 1..100, so pct 50 is true for x 1..50 and pct 0 is never true.
    const int x = static_cast<int>(std::floor(j.s.aleatorio->Rnd() * 100.0)) + 1;
    return x <= pct;
}

void Pula(Jogo& j, int16_t quem) {
    if (quem < 1 || quem > 3) return;   // no computer of that seat to announce
    Tabuleiro& t = *j.s.tabuleiro;
    Relogio& r = *j.s.relogio;
    t.mensagem(j.Nomes[quem] + " passou!", 900);
    const int16_t i = objeto(j, quem);
    if (i == 0) return;   // only a player who still holds a tile passes
    const int veloc = Passos(j);

    const Retangulo casa = t.CaixaMac(quem, i);
    // Its extent along the rack's line, times 1.4, in whole steps of twips.
    const double extensao = quem == 2 ? casa.Width : casa.Height;
    // E.g. a height of 495 at veloc 5: 495 * 1.4 = 693, divided by 5 is 138.6, so each step is
    // 138.
    const float s = static_cast<float>(std::floor(extensao * 1.4 / veloc));
    // Out past the rack's end: seat 1 down, seat 2 left, seat 3 up.
    const float dx = quem == 2 ? -s : 0;
    const float dy = quem == 1 ? s : quem == 3 ? -s : 0;

    float left = casa.Left, top = casa.Top;
    for (int k = 1; k < veloc; ++k) {
        left += dx;
        top += dy;
        PassoDoPulo(j, quem, i, left, top);
    }
    for (int vez = 0; vez < 2; ++vez) {
        t.CostasMesaMac(quem, i);
        TocaSom(j, "passou.wav");
        t.Repinta();
        r.Pausa(170);
        r.Bombeia();
        t.MostraMacCostas(quem, i);
        t.Repinta();
        r.Pausa(170);
    }
    // The way back subtracts the same whole steps, so the image lands exactly on casa.
    for (int k = 1; k < veloc; ++k) {
        left -= dx;
        top -= dy;
        PassoDoPulo(j, quem, i, left, top);
    }
}
