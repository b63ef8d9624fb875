#pragma once
// What the game asks of the table window. The table implements it; tests use a
// recording fake. Each operation is named as the table window names it.
// Every operation has an empty default body (not pure), so the table window
// builds while its side of a newly declared operation is still being written;
// the table overrides each one it draws.
//
// The table holds the game state, so an operation that draws "in the current
// style" reads Pedrax, BasePintas, the hands and the scores from it itself.
// Positions are twips inside the table surface, single precision.
#include <array>
#include <cstdint>
#include <string>

// A control's place and size as it reports them, in twips.
struct Retangulo {
    float Left = 0, Top = 0, Width = 0, Height = 0;
};

// What the human's drop leaves of his drag (LeftJog, Reordenou).
struct ArrasteJog {
    int16_t LeftJog = 0;
    bool Reordenou = false;
};

// The empty defaults leave their parameters unused.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

class Tabuleiro {
public:
    virtual ~Tabuleiro() = default;

    // ---- scoreboard and player names (LbPlayer, LbPontos) ----
    // Each LbPontos(i), i = 0..3 in order, shows Placar(i) followed by " pts";
    // pending events are pumped after each label.
    virtual void ExibePlacar() {}
    // LbPlayer(quem) shows the name and LbPontos(quem) becomes visible.
    virtual void MostraJogador(int16_t quem, const std::string& nome) {}

    // ---- the names as the table shows them, read by the end of a hand and of a game ----
    // The caption of LbPlayer(quem), quem = 0..3; the empty text for any other id.
    virtual std::string LegendaJogador(int16_t quem) const { return {}; }
    // ---- (end of the names block) ----

    // ---- menu label "Novo Jogo |" (Label2) and whether the human may act ----
    // PicJog(1..7) and Label2 enabled or disabled; visibility unchanged.
    virtual void HabilitaJog(bool h) {}
    // Label2 alone.
    virtual void HabilitaNovoJogo(bool h) {}

    // ---- message line (Label9, Label10, TimerMsg) and "Passar a vez" (Label3) ----
    virtual void mensagem(const std::string& msg, int16_t Intervalo) {}
    // TimerPisca enabled: the line blinks for four ticks of 250 ms and ends shown.
    // Enabling it while it runs neither restarts nor lengthens the blink.
    virtual void PiscaMensagem() {}
    // The end-of-hand reveal: a face-up copy over every tile left in the three
    // computer racks (PicM, ImgM1, ImgM2 from element 1 up; LimpaMesa removes them).
    virtual void MostraPedrasMac() {}
    // Label9 and Label10 hidden with empty captions, TimerMsg stopped.
    virtual void ApagaMensagem() {}
    // Label3(0) and Label3(1) shown or hidden.
    virtual void MostraPassarVez(bool visivel) {}

    // ---- picking prompt (Label8 and its shadow Label11) ----
    // Both captions become the text and both become visible.
    virtual void MostraEscolha(const std::string& texto) {}
    virtual void EscondeEscolha() {}

    // ---- the human's rack (PicJog, PicMover) ----
    // Slot idx drawn face up from Jog(idx) and shown, or hidden when the slot is empty.
    virtual void ExibeJog(int16_t idx) {}
    virtual void HabilitaPicJog(int16_t idx, bool h) {}
    // PicJog(idx) hidden and its Top set (a new hand puts every slot back on TopJog).
    virtual void EscondeJog(int16_t idx, float top) {}
    virtual void EscondePicMover() {}

    // ---- computer players' racks (ImgMac1..3, slots 1..7) ----
    virtual void EscondeMac(int16_t quem, int16_t i) {}
    // Rack image i of seat quem takes its seat's face-down picture in the current
    // style (PedraW for seats 1 and 3, PedraH for seat 2) and becomes visible.
    virtual void MostraMacCostas(int16_t quem, int16_t i) {}

    // ---- table tiles ----
    // For i = 1..28 destroys ImgMontao(i), ImgMatrisH1(i), ImgMatrisH2(i),
    // PicMatrisH(i), ImgM1(i), ImgM2(i) and PicM(i), skipping those that do not exist.
    virtual void LimpaMesa() {}
    // PicMatrisH(0), the opening tile's box, hidden.
    virtual void EscondePrimeiraPedra() {}

    // ---- the face-down pile (ImgMontao) ----
    // The template ImgMontao(0) takes ImgMontaoX(Pedrax), the current style's pile back.
    virtual void ModeloMontao() {}
    // ImgMontao(k), k = 1..28, created from the template: hidden and disabled.
    virtual void CriaMontao(int16_t k) {}
    virtual void PoeMontao(int16_t k, float left, float top) {}
    virtual void MostraMontao(int16_t k) {}
    virtual void EscondeMontao(int16_t k) {}
    // ImgMontao(1..28) enabled or disabled (those already picked stay hidden).
    virtual void HabilitaMontao(bool h) {}
    // ImgMontao(k) alone.
    virtual void HabilitaPedraMontao(int16_t k, bool h) {}
    // ImgMontao(k) takes ImgCostasH(Pedrax), the small upright back a picked tile flies with.
    virtual void CostasMontao(int16_t k) {}
    // ImgMontao(1..28) destroyed, skipping those that do not exist (the pile is done).
    virtual void DestroiMontao() {}

    // ---- the line of play, the flights of played tiles, the racks' slides and the pass hop ----
    // The game computes every place; these only show it. Pictures come from the
    // style in force when each is set (Pedrax, BasePintas).
    //
    // Table boxes PicMatrisH(idx): box 0 holds the opening tile and keeps the
    // place the window gave it; box n (2..28) the n-th tile laid. A box sizes
    // itself to its face, keeping its top-left corner.
    // Box idx as it reports itself; all 0 for a box that does not exist.
    virtual Retangulo CaixaMesa(int16_t idx) { return {}; }
    // Box idx (2..28) created hidden, replacing one an earlier hand left.
    virtual void CriaCaixaMesa(int16_t idx) {}
    // Box idx takes the blank face, upright (ImgFrenteH) or lying (ImgFrenteW).
    virtual void FrenteMesa(int16_t idx, bool emPe) {}
    virtual void PoeCaixaMesa(int16_t idx, float left, float top) {}
    // The pip halves ImgMatrisH1(idx) and ImgMatrisH2(idx), created inside the
    // box when missing: pedra's first digit in the left (lying box) or top
    // (upright box) half, its second in the other; both shown.
    virtual void MetadesMesa(int16_t idx, const std::string& pedra) {}
    virtual void MostraCaixaMesa(int16_t idx) {}

    // PicMove, the face-down tile a computer's play flies with. The lift: it
    // takes the table-size back (ImgCostasH for seat 2, ImgCostasW for seats 1
    // and 3), lies on rack image qual's corner and shows; the rack image hides.
    virtual void LevantaMac(int16_t quem, int16_t qual) {}
    virtual void PoeMove(float left, float top) {}
    virtual void EscondeMove() {}

    // PicMover, the human's tile where he dropped it, and his rack boxes.
    virtual Retangulo CaixaMover() { return {}; }
    // The drag that just dropped it: its slot's home Left and whether it reordered the rack.
    virtual ArrasteJog Arraste() const { return {}; }
    virtual void PoeMover(float left, float top) {}
    // PicJog(qual) hidden and back home: Top = TopJog, then Left = the drag's LeftJog.
    virtual void RecolheJog(int16_t qual) {}
    virtual void PoeJog(int16_t idx, float left) {}

    // The computer racks' images (ImgMac1..3, slots 1..7).
    virtual Retangulo CaixaMac(int16_t quem, int16_t i) { return {}; }
    virtual void PoeMac(int16_t quem, int16_t i, float left, float top) {}
    // Rack image i - 1 takes the visibility of rack image i.
    virtual void PassaVisibilidadeMac(int16_t quem, int16_t i) {}
    // Rack image i takes the table-size back (ImgCostasH for seat 2,
    // ImgCostasW for seats 1 and 3), keeping its corner.
    virtual void CostasMesaMac(int16_t quem, int16_t i) {}
    // The window repainted at once, before a pause that blocks its events.
    virtual void Repinta() {}
};

// One row of the end-of-game ranking: a player's name and his score as shown ("5 pts").
struct LinhaFimDeJogo {
    std::string nome;
    std::string pontos;
};

// The game's dialogs (new-game and end-of-game windows).
class Dialogos {
public:
    virtual ~Dialogos() = default;

    // ---- the new-game window (FrmNovoJogo) ----
    // Sets the third button's caption ("&Cancelar"), creating the window if it is
    // not loaded. The window unloads when it closes and comes back with its design
    // caption "Sair".
    virtual void TerceiroBotaoNovoJogo(const std::string& legenda) {}
    // Shown modally; returns when it closes. Opening loads the stored rules into
    // the game; "Jogar" sets Nomes(0) and stores the name and rules; the third
    // button sets Cancelado ("&Cancelar") or ends the program ("Sair", no return).
    virtual void MostraNovoJogo() {}

    // ---- the end-of-game window (FrmFimdeJogo) ----
    // Created afresh with its design captions, then Label2 takes the winner line and
    // ranking row k (0..3) takes linhas[k]: the name in Label1(k), the score text in
    // Label4(k) and its shadow Label3(k). Shown modally; returns when "OK" closes it.
    virtual void MostraFimDeJogo(const std::string& vencedor, const std::array<LinhaFimDeJogo, 4>& linhas) {}
};

#pragma GCC diagnostic pop
