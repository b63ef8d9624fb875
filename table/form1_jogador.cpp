// The human's rack: drawing a slot, the floating copy laid over a tile on hover,
// turning a tile round, dragging it (with the rack reordered along the way), the
// drop handed to the game, and his pass.
#include <QGuiApplication>
#include <cmath>

#include "controls/twips.h"
#include "game/pedras.h"
#include "game/vez_jogador.h"
#include "platform/eventos.h"
#include "resources/arte.h"
#include "table/bombeia.h"
#include "table/figuras_pedra.h"
#include "table/form1.h"

namespace {

// The window's own scale (1.0025 twips across, 1.005 down per unit) governs the
// coordinates of its direct children; the drag clamp reads the table's size in it.
constexpr double kEscalaX = 1.0025;
constexpr double kEscalaY = 1.005;

struct Lugar {
    double left, top;
};
// Upper and lower pip halves of an upright face, by style.
constexpr Lugar kRackCima[2] = {{140, 130}, {80, 95}};
constexpr Lugar kRackBaixo[2] = {{140, 510}, {80, 485}};
constexpr Lugar kArrasteCima[2] = {{70, 75}, {80, 95}};
constexpr Lugar kArrasteBaixo[2] = {{70, 450}, {80, 485}};

bool SlotValido(int idx) { return idx >= 1 && idx <= 7; }

}  // namespace

void Form1::ConectaJogador() {
    for (int i = 1; i <= 7; ++i) {
        for (CaixaFigura* c : {PicJog[i], imgjog1[i], ImgJog2[i]}) c->setMouseTracking(true);
        PicJog[i]->MouseMove = [this, i](int b, int s, double x, double y) {
            PicJog_MouseMove(i, b, s, float(x), float(y));
        };
        imgjog1[i]->MouseMove = [this, i](int b, int s, double x, double y) {
            imgjog1_MouseMove(i, b, s, float(x), float(y));
        };
        ImgJog2[i]->MouseMove = [this, i](int b, int s, double x, double y) {
            ImgJog2_MouseMove(i, b, s, float(x), float(y));
        };
    }
    PicMover->MouseDown = [this](int b, int s, double x, double y) { PicMover_MouseDown(b, s, float(x), float(y)); };
    PicMover->MouseMove = [this](int b, int s, double x, double y) { PicMover_MouseMove(b, s, float(x), float(y)); };
    PicMover->MouseUp = [this](int b, int s, double x, double y) { PicMover_MouseUp(b, s, float(x), float(y)); };
    ImgMover1->MouseDown = [this](int b, int s, double x, double y) { ImgMover1_MouseDown(b, s, float(x), float(y)); };
    ImgMover1->MouseMove = [this](int b, int s, double x, double y) { ImgMover1_MouseMove(b, s, float(x), float(y)); };
    ImgMover1->MouseUp = [this](int b, int s, double x, double y) { ImgMover1_MouseUp(b, s, float(x), float(y)); };
    ImgMover2->MouseDown = [this](int b, int s, double x, double y) { ImgMover2_MouseDown(b, s, float(x), float(y)); };
    ImgMover2->MouseMove = [this](int b, int s, double x, double y) { ImgMover2_MouseMove(b, s, float(x), float(y)); };
    ImgMover2->MouseUp = [this](int b, int s, double x, double y) { ImgMover2_MouseUp(b, s, float(x), float(y)); };
    for (int16_t i = 0; i <= 1; ++i) Label3[i]->Click = [this, i] { Label3_Click(i); };
}

void Form1::ExibeJog(int16_t idx) {
    if (!SlotValido(idx)) return;
    const std::string& t = j_.Jog[idx];
    if (t.empty()) {
        PicJog[idx]->hide();
        return;
    }
    PicJog[idx]->SetPicture(Figura(QStringLiteral("PedraHR"), Estilo(j_)));
    imgjog1[idx]->SetPicture(Metade(QStringLiteral("imgh"), j_, t[0]));
    ImgJog2[idx]->SetPicture(Metade(QStringLiteral("imgh"), j_, t.size() > 1 ? t[1] : ' '));
    if (j_.Pedrax == 0 || j_.Pedrax == 1) {
        imgjog1[idx]->Move(kRackCima[j_.Pedrax].left, kRackCima[j_.Pedrax].top);
        ImgJog2[idx]->Move(kRackBaixo[j_.Pedrax].left, kRackBaixo[j_.Pedrax].top);
    }
    imgjog1[idx]->show();
    ImgJog2[idx]->show();
    PicJog[idx]->show();
    Relata([&] { return QStringLiteral("jogador: casa %1 %2").arg(idx).arg(QString::fromStdString(t)); });
}

void Form1::HabilitaPicJog(int16_t idx, bool h) {
    if (SlotValido(idx)) PicJog[idx]->setEnabled(h);
}

void Form1::EscondeJog(int16_t idx, float top) {
    if (!SlotValido(idx)) return;
    PicJog[idx]->hide();
    PicJog[idx]->SetTop(top);
}

void Form1::EscondePicMover() { PicMover->hide(); }

void Form1::PicJog_MouseMove(int16_t Index, int Button, int, float, float) {
    if (Button == 2 || j_.Ocupado || !SlotValido(Index)) return;
    PicMover->SetPicture(PicJog[Index]->Picture());
    ImgMover1->SetPicture(imgjog1[Index]->Picture());
    ImgMover2->SetPicture(ImgJog2[Index]->Picture());
    ImgMover1->Move(imgjog1[Index]->Left(), imgjog1[Index]->Top());
    ImgMover2->Move(ImgJog2[Index]->Left(), ImgJog2[Index]->Top());
    PicMover->Move(PicJog[Index]->Left(), PicJog[Index]->Top());
    PicMover->show();
    j_.JogQual = Index;
}

void Form1::imgjog1_MouseMove(int16_t Index, int Button, int Shift, float X, float Y) {
    PicJog_MouseMove(Index, Button, Shift, X, Y);
}

void Form1::ImgJog2_MouseMove(int16_t Index, int Button, int Shift, float X, float Y) {
    PicJog_MouseMove(Index, Button, Shift, X, Y);
}

void Form1::PicMover_MouseDown(int Button, int, float X, float Y) {
    // A press that reaches us inside this handler's own pumps (a double click)
    // belongs to the drag being started.
    if (iniciandoArraste_) return;
    const int16_t qual = j_.JogQual;
    // The copy can outlive the hover that laid it (a pass leaves it over the
    // rack): it takes no press while the game is busy, while another button is
    // held (a drag under way), or over a slot the turn has disabled.
    if (j_.Ocupado || !SlotValido(qual) || !PicJog[qual]->isEnabled()) return;
    if (Button != 1 && Button != 2 && Button != 4) return;
    if (BotoesVB(QGuiApplication::mouseButtons()) & ~Button) return;
    // No other button is down, so a drag still marked as under way lost its
    // release (the grab went elsewhere): this press starts afresh.
    BotaoArraste = 0;

    if (j_.Pedrax == 0) {
        X -= 45;
        Y -= 45;
    }
    if (Button == 2) {
        std::string& t = j_.Jog[qual];
        if (t.size() == 2) t = std::string{t[1], t[0]};
        ExibeJog(qual);
        PicMover->hide();
        TocaSom(j_, "clic5.wav");
        return;
    }

    // The pumps below can dispatch this button's release (a quick click): it is
    // held back until the drag has started, so that the drop sees this drag's
    // home, its bare tile and no reorder.
    BotaoArraste = Button;
    iniciandoArraste_ = true;
    soltouAoIniciar_ = false;
    PicJog[qual]->hide();
    BombeiaEventos(j_);
    Reordenou = false;
    Arrastando = 1;
    PicMover->raise();
    PegaX = X;
    PegaY = Y;
    LeftJog = int16_t(qual * 495 + 3810);
    PicMover->SetPicture(Figura(QStringLiteral("ImgMove"), Estilo(j_)));
    PicMover->SetTop(j_.TopJog);
    PicMover->SetLeft(LeftJog);
    BombeiaEventos(j_);
    if (j_.Pedrax == 0 || j_.Pedrax == 1) {
        ImgMover1->Move(kArrasteCima[j_.Pedrax].left, kArrasteCima[j_.Pedrax].top);
        ImgMover2->Move(kArrasteBaixo[j_.Pedrax].left, kArrasteBaixo[j_.Pedrax].top);
    }
    iniciandoArraste_ = false;
    // From here on the copy follows the mouse.
    Relata([qual] { return QStringLiteral("jogador: arrasta casa %1").arg(qual); });
    if (soltouAoIniciar_) {
        soltouAoIniciar_ = false;
        PicMover_MouseUp(BotaoArraste, 0, 0, 0);
    }
}

void Form1::PicMover_MouseMove(int, int, float X, float Y) {
    if (j_.Ocupado || Arrastando != 1) return;
    float novoTop = float(PicMover->Top()) + (Y - PegaY);
    float novoLeft = float(PicMover->Left()) + (X - PegaX);
    const float alturaMesa = float(Picture2->Height() / kEscalaY);
    const float larguraMesa = float(Picture2->Width() / kEscalaX);
    if (novoTop < 0) novoTop = 0;
    if (novoLeft < 0) novoLeft = 0;
    if (novoTop > alturaMesa - float(PicMover->Height())) novoTop = alturaMesa - float(PicMover->Height());
    if (novoLeft > larguraMesa - float(PicMover->Width())) novoLeft = larguraMesa - float(PicMover->Width());
    PicMover->Move(novoLeft, novoTop);

    // The rack band.
    const float limite = float(double(j_.TopJog) - PicMover->Height() / 1.3);
    const double left = PicMover->Left();
    if (!(PicMover->Top() >= limite && PicJog[1]->Left() - PicJog[1]->Width() < left &&
          left < PicJog[7]->Left() + PicJog[7]->Width()))
        return;

    for (int i = 1; i <= 7; ++i) {
        if (i == j_.JogQual || PicJog[i]->isHidden()) continue;
        const double w = PicJog[i]->Width();
        const double li = PicJog[i]->Left();
        const bool paraEsquerda = i < j_.JogQual && left + w / 5 < li && left + PicMover->Width() > li;
        const bool paraDireita = i > j_.JogQual && li + w / 5 < left && li + w > left;
        if (paraEsquerda || paraDireita) Reordena(int16_t(i));
    }
}

void Form1::Reordena(int16_t destino) {
    const int16_t origem = j_.JogQual;
    const std::string arrastada = j_.Jog[origem];
    const int passo = destino < origem ? -1 : 1;
    // Each tile between the two slots moves one slot toward the dragged tile's old slot.
    for (int s = origem; s != destino; s += passo) j_.Jog[s] = j_.Jog[s + passo];
    for (int s = origem; s != destino; s += passo) ExibeJog(int16_t(s));
    j_.JogQual = destino;
    j_.Jog[destino] = arrastada;
    PicJog[destino]->hide();
    LeftJog = int16_t(std::nearbyint(PicJog[destino]->Left()));
    Reordenou = true;
    TocaSom(j_, "clic5.wav");
}

void Form1::PicMover_MouseUp(int Button, int, float, float) {
    // Only the release of the button that started the drag drops the tile.
    if (BotaoArraste == 0 || Button != BotaoArraste) return;
    if (iniciandoArraste_) {
        soltouAoIniciar_ = true;
        return;
    }
    BotaoArraste = 0;
    j_.Ocupado = true;
    Arrastando = 0;
    JogJoga(j_, j_.JogQual);
}

ArrasteJog Form1::Arraste() const { return {LeftJog, Reordenou}; }

void Form1::Label3_Click(int16_t) { JogadorPassa(j_); }

void Form1::ImgMover1_MouseDown(int Button, int Shift, float X, float Y) {
    PicMover_MouseDown(Button, Shift, X + float(ImgMover1->Left()), Y + float(ImgMover1->Top()));
}

void Form1::ImgMover2_MouseDown(int Button, int Shift, float X, float Y) {
    PicMover_MouseDown(Button, Shift, X + float(ImgMover2->Left()), Y + float(ImgMover2->Top()));
}

void Form1::ImgMover1_MouseMove(int Button, int Shift, float X, float Y) {
    PicMover_MouseMove(Button, Shift, X + float(ImgMover1->Left()), Y + float(ImgMover1->Top()));
}

void Form1::ImgMover2_MouseMove(int Button, int Shift, float X, float Y) {
    PicMover_MouseMove(Button, Shift, X + float(ImgMover2->Left()), Y + float(ImgMover2->Top()));
}

void Form1::ImgMover1_MouseUp(int Button, int Shift, float X, float Y) { PicMover_MouseUp(Button, Shift, X, Y); }

void Form1::ImgMover2_MouseUp(int Button, int Shift, float X, float Y) { PicMover_MouseUp(Button, Shift, X, Y); }
