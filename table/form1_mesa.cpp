// The line of play's boxes, the flights of played tiles, the racks' slides and
// the pass hop: each operation only shows what the game computed.
#include <QCoreApplication>
#include <QEvent>

#include "platform/eventos.h"
#include "resources/arte.h"
#include "table/figuras_pedra.h"
#include "table/form1.h"

namespace {

// Copies a box's left, top, width and height, in that order, into a Retangulo of floats.
Retangulo Geometria(const CaixaFigura* c) {
    return {float(c->Left()), float(c->Top()), float(c->Width()), float(c->Height())};
}

bool SlotValido(int i) { return i >= 1 && i <= 7; }

}  // namespace

// A table box that has not been created yet, or has been cleared, yields a default Retangulo
// rather than failing.
Retangulo Form1::CaixaMesa(int16_t idx) {
    auto it = PicMatrisH.find(idx);
    return it == PicMatrisH.end() ? Retangulo{} : Geometria(it->second);
}

// Only boxes 2 to 28 are made here: box 0 belongs to the opening tile, and any other index returns
// without creating anything. The new box starts hidden on top of box 0, so PicMatrisH[0] must
// already exist.
void Form1::CriaCaixaMesa(int16_t idx) {
    if (idx < 2 || idx > 28) return;
    // A box an earlier hand left (its clearing ignores what it cannot find).
    Descarrega(ImgMatrisH1, idx);
    Descarrega(ImgMatrisH2, idx);
    Descarrega(PicMatrisH, idx);
    // The box is a child of the table picture, so Move takes table coordinates.
    auto* caixa = new CaixaFigura(Picture2);
    caixa->hide();
    caixa->Move(PicMatrisH[0]->Left(), PicMatrisH[0]->Top());
    // With the opening tile's box, under the tile flying in.
    caixa->stackUnder(PicMove);
    PicMatrisH[idx] = caixa;
}

// A box that does not exist is passed over. emPe picks the upright face (ImgFrenteH) and false
// picks the lying face (ImgFrenteW).
void Form1::FrenteMesa(int16_t idx, bool emPe) {
    auto it = PicMatrisH.find(idx);
    if (it == PicMatrisH.end()) return;
    it->second->SetPicture(Figura(emPe ? QStringLiteral("ImgFrenteH") : QStringLiteral("ImgFrenteW"), Estilo(j_)));
}

void Form1::PoeCaixaMesa(int16_t idx, float left, float top) {
    if (auto it = PicMatrisH.find(idx); it != PicMatrisH.end()) it->second->Move(left, top);
}

// Each half is created once, as a child of its box, so the Move calls below take twips inside the
// tile. A box wider than it is tall counts as lying. For example, lying box 3 puts its halves at
// (65,75) and (440,75), while upright box 3 puts them at (65,75) and (65,450). A missing digit in
// the code shows as ' '.
void Form1::MetadesMesa(int16_t idx, const std::string& pedra) {
    auto it = PicMatrisH.find(idx);
    if (it == PicMatrisH.end()) return;
    CaixaFigura* caixa = it->second;
    CaixaFigura*& m1 = ImgMatrisH1[idx];
    CaixaFigura*& m2 = ImgMatrisH2[idx];
    if (!m1) m1 = new CaixaFigura(caixa);
    if (!m2) m2 = new CaixaFigura(caixa);
    const bool deitada = caixa->Width() > caixa->Height();
    // The opening tile's halves sit 10 twips further right than a later tile's.
    const double left = idx == 0 ? 75 : 65;
    m1->Move(left, 75);
    if (deitada) m2->Move(left + 375, 75);
    else m2->Move(left, 450);
    const QString modelo = deitada ? QStringLiteral("ImgW") : QStringLiteral("imgh");
    m1->SetPicture(Metade(modelo, j_, pedra.size() > 0 ? pedra[0] : ' '));
    m2->SetPicture(Metade(modelo, j_, pedra.size() > 1 ? pedra[1] : ' '));
    m1->show();
    m2->show();
}

// The report is written even when no box has this index.
void Form1::MostraCaixaMesa(int16_t idx) {
    if (auto it = PicMatrisH.find(idx); it != PicMatrisH.end()) it->second->show();
    Relata([idx] { return QStringLiteral("mesa: caixa %1").arg(idx); });
}

// Lifts computer quem's tile from rack slot qual. PicMove takes that computer's table back and the
// slot's place, and the rack image hides, so later PoeMove calls fly the copy.
void Form1::LevantaMac(int16_t quem, int16_t qual) {
    if (quem < 1 || quem > 3 || !SlotValido(qual)) return;
    CaixaFigura* img = RackMac(quem)[qual];
    PicMove->SetPicture(CostasMesa(quem));
    PicMove->SetTop(img->Top());
    PicMove->SetLeft(img->Left());
    PicMove->show();
    img->hide();
    Relata([&] { return QStringLiteral("levanta: mac%1 casa %2").arg(quem).arg(qual); });
}

void Form1::PoeMove(float left, float top) { PicMove->Move(left, top); }

void Form1::EscondeMove() { PicMove->hide(); }

Retangulo Form1::CaixaMover() { return Geometria(PicMover); }

void Form1::PoeMover(float left, float top) { PicMover->Move(left, top); }

// Parks the slot hidden at the rack's top and at LeftJog. LeftJog is the home set when the drag
// started, or the slot the tile was reordered into.
void Form1::RecolheJog(int16_t qual) {
    if (!SlotValido(qual)) return;
    PicJog[qual]->hide();
    PicJog[qual]->SetTop(j_.TopJog);
    PicJog[qual]->SetLeft(LeftJog);
}

void Form1::PoeJog(int16_t idx, float left) {
    if (SlotValido(idx)) PicJog[idx]->SetLeft(left);
}

Retangulo Form1::CaixaMac(int16_t quem, int16_t i) {
    if (quem < 1 || quem > 3 || !SlotValido(i)) return {};
    return Geometria(RackMac(quem)[i]);
}

void Form1::PoeMac(int16_t quem, int16_t i, float left, float top) {
    if (quem >= 1 && quem <= 3 && SlotValido(i)) RackMac(quem)[i]->Move(left, top);
}

// Slot i-1 takes slot i's shown or hidden state, for i from 2 to 7 only.
void Form1::PassaVisibilidadeMac(int16_t quem, int16_t i) {
    if (quem < 1 || quem > 3 || i < 2 || i > 7) return;
    auto& rack = RackMac(quem);
    rack[i - 1]->setHidden(rack[i]->isHidden());
}

void Form1::CostasMesaMac(int16_t quem, int16_t i) {
    if (quem < 1 || quem > 3 || !SlotValido(i)) return;
    RackMac(quem)[i]->SetPicture(CostasMesa(quem));
}

void Form1::Repinta() {
    // Paints what is pending now, without dispatching any input.
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}
