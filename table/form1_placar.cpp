// The computer players' racks, the scoreboard, the message line with its
// time-out and blink, and the end-of-hand reveal of the computers' tiles.
#include "platform/eventos.h"
#include "resources/arte.h"
#include "table/bombeia.h"
#include "table/figuras_pedra.h"
#include "table/form1.h"

void Form1::ConectaPlacar() {
    QObject::connect(&TimerMsg, &QTimer::timeout, this, [this] { TimerMsg_Timer(); });
    QObject::connect(&TimerPisca, &QTimer::timeout, this, [this] { TimerPisca_Timer(); });
    // The time-out runs from the start; its first tick hides the line, already hidden.
    TimerMsg.start();
}

std::array<CaixaFigura*, 8>& Form1::RackMac(int quem) {
    return quem == 1 ? ImgMac1 : quem == 2 ? ImgMac2 : ImgMac3;
}

QPixmap Form1::CostasMac(int quem) const {
    return Figura(quem == 2 ? QStringLiteral("PedraH") : QStringLiteral("PedraW"), Estilo(j_));
}

QPixmap Form1::CostasMesa(int quem) const {
    return Figura(quem == 2 ? QStringLiteral("ImgCostasH") : QStringLiteral("ImgCostasW"), Estilo(j_));
}

void Form1::ExibeMac(int16_t quem) {
    if (quem < 1 || quem > 3) return;
    const Mao& mao = j_.MaoDe(quem);
    auto& rack = RackMac(quem);
    for (int i = 1; i <= 7; ++i)
        if (!mao[i].empty()) rack[i]->SetPicture(CostasMac(quem));
}

void Form1::MostraMacCostas(int16_t quem, int16_t i) {
    if (quem < 1 || quem > 3 || i < 1 || i > 7) return;
    CaixaFigura* img = RackMac(quem)[i];
    img->SetPicture(CostasMac(quem));
    img->show();
    Relata([&] { return QStringLiteral("mac%1: casa %2").arg(quem).arg(i); });
}

void Form1::EscondeMac(int16_t quem, int16_t i) {
    if (quem < 1 || quem > 3 || i < 1 || i > 7) return;
    RackMac(quem)[i]->hide();
}

void Form1::ExibePlacar() {
    for (int i = 0; i <= 3; ++i) {
        LbPontos[i]->SetCaption(QString::number(j_.Placar[i]) + QStringLiteral(" pts"));
        BombeiaEventos(j_);
    }
}

void Form1::MostraJogador(int16_t quem, const std::string& nome) {
    if (quem < 0 || quem > 3) return;
    LbPlayer[quem]->SetCaption(QString::fromStdString(nome));
    LbPontos[quem]->show();
}

std::string Form1::LegendaJogador(int16_t quem) const {
    if (quem < 0 || quem > 3) return {};
    return LbPlayer[quem]->Caption().toStdString();
}

void Form1::HabilitaJog(bool h) {
    // A disabled rack keeps its pictures as they are: the boxes never grey.
    for (int i = 1; i <= 7; ++i) PicJog[i]->setEnabled(h);
    Label2->setEnabled(h);
    Relata([h] { return h ? QStringLiteral("vez: jogador") : QStringLiteral("vez: computador"); });
}

void Form1::HabilitaNovoJogo(bool h) { Label2->setEnabled(h); }

void Form1::mensagem(const std::string& msg, int16_t Intervalo) {
    const QString texto = QString::fromStdString(msg);
    Label9->SetCaption(texto);
    Label10->SetCaption(texto);
    Label9->show();
    Label10->show();
    if (Intervalo > 0) {
        TimerMsg.setInterval(Intervalo);
        TimerMsg.start();   // a time-out already running starts over
    }
    Relata([&] { return QStringLiteral("mensagem: ") + texto; });
}

// A new hand clears the line as a time-out's tick does.
void Form1::ApagaMensagem() { TimerMsg_Timer(); }

void Form1::TimerMsg_Timer() {
    // A line the blink has hidden for a moment is shown all the same.
    const bool havia = !Label9->isHidden() || TimerPisca.isActive();
    Label9->hide();
    Label10->hide();
    Label9->SetCaption(QString());
    Label10->SetCaption(QString());
    TimerMsg.stop();
    if (havia) Relata([] { return QStringLiteral("mensagem apagada"); });
}

void Form1::PiscaMensagem() {
    // Enabling a running blink neither restarts its count nor lengthens it.
    if (!TimerPisca.isActive()) TimerPisca.start();
}

void Form1::TimerPisca_Timer() {
    ++ContaPisca;
    Label9->setHidden(!Label9->isHidden());
    Label10->setHidden(!Label10->isHidden());
    if (ContaPisca == 4) {
        TimerPisca.stop();
        ContaPisca = 0;
        Label9->show();
        Label10->show();
    }
}

void Form1::MostraPedrasMac() {
    const int estilo = Estilo(j_);
    int k = 0;
    for (int quem = 1; quem <= 3; ++quem) {
        const Mao& mao = j_.MaoDe(quem);
        const bool emPe = quem == 2;
        for (int i = 1; i <= 7; ++i) {
            const std::string& t = mao[i];
            if (t.empty()) continue;
            ++k;
            // A reveal expects the table cleared since the last one; a leftover
            // element is replaced rather than left stacked under the new one.
            Descarrega(ImgM1, k);
            Descarrega(ImgM2, k);
            Descarrega(PicM, k);
            auto* caixa = new CaixaFigura(Picture2);
            auto* m1 = new CaixaFigura(caixa);
            auto* m2 = new CaixaFigura(caixa);
            caixa->hide();
            PicM[k] = caixa;
            ImgM1[k] = m1;
            ImgM2[k] = m2;

            caixa->SetPicture(emPe ? Figura(QStringLiteral("PedraHR"), estilo + 2)
                                   : Figura(QStringLiteral("PedraWR"), estilo));
            // (Left, Top) of each half inside the face, in twips.
            if (!emPe) {
                const double top = estilo == 0 ? 105 : 75;
                m1->Move(75, top);
                m2->Move(465, top);
            } else if (estilo == 0) {
                m1->Move(105, 105);
                m2->Move(105, 480);
            } else {
                m1->Move(75, 75);
                m2->Move(75, 450);
            }
            const QString modelo = emPe ? QStringLiteral("imgh") : QStringLiteral("ImgW");
            m1->SetPicture(Metade(modelo, j_, t.size() > 0 ? t[0] : ' '));
            m2->SetPicture(Metade(modelo, j_, t.size() > 1 ? t[1] : ' '));

            const CaixaFigura* rack = RackMac(quem)[i];
            caixa->Move(rack->Left(), rack->Top());
            // Above the rack images, below the floating copy of the human's tile.
            caixa->stackUnder(PicMover);
            m1->show();
            m2->show();
            caixa->show();
        }
    }
}
