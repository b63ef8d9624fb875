#include "controls/centraliza.h"

#include <QEvent>
#include <QWidget>
#include <optional>

#include "controls/twips.h"
#include "platform/eventos.h"
#include "platform/frame_extents.h"
#include "platform/screen.h"

void CentralizaForm(QWidget& frm) {
    // A placement still waiting for an earlier frame would undo this one.
    for (auto* antes : frm.findChildren<CentraQuandoAMolduraChegar*>(Qt::FindDirectChildrenOnly))
        antes->Termina();
    const std::optional<QMargins> moldura = MolduraDaJanela(frm);
    CentralizaForm(frm, moldura.value_or(QMargins()));
    if (!moldura) new CentraQuandoAMolduraChegar(frm);
}

// The window's place is its frame's corner; the client area is set, inside the
// frame, since a window that already has its native counterpart would take a
// move as the client area's place and one that has none as the frame's.
void CentralizaForm(QWidget& frm, const QMargins& moldura) {
    frm.setGeometry(QRect(CantoCentrado(frm.size(), moldura), frm.size()));
}

QPoint CantoCentrado(const QSize& tamanho, const QMargins& moldura) {
    const double altura = PixelsParaTwips(tamanho.height() + moldura.top() + moldura.bottom());
    const double largura = PixelsParaTwips(tamanho.width() + moldura.left() + moldura.right());
    const double top = AlturaTelaTwips() / 2 - altura / 2;
    const double left = LarguraTelaTwips() / 2 - largura / 2;
    return {TwipsParaPixels(left) + moldura.left(), TwipsParaPixels(top) + moldura.top()};
}

CentraQuandoAMolduraChegar::CentraQuandoAMolduraChegar(QWidget& janela)
    : QObject(&janela), janela_(janela), pedido_(janela.geometry().topLeft()) {
    AdiaAbertura(janela_);
    janela_.installEventFilter(this);
    OuveAJanela(janela_, *this,
                {[this](const QMargins& m) { MolduraChegou(m); }, [this](const QPoint& p) { JanelaEsta(p); }});
}

void CentraQuandoAMolduraChegar::MolduraChegou(const QMargins& moldura) {
    if (terminado_) return;
    const QPoint alvo = CantoCentrado(janela_.size(), moldura);
    if (!movendo_) {
        // Moved meanwhile (by the user, or put elsewhere by the manager): it stays.
        if (janela_.geometry().topLeft() != pedido_ || alvo == pedido_) return Termina();
    } else if (alvo == pedido_) {
        return;
    }
    pedido_ = alvo;
    movendo_ = true;
    janela_.setGeometry(QRect(alvo, janela_.size()));
}

void CentraQuandoAMolduraChegar::JanelaEsta(const QPoint& canto) {
    if (!terminado_ && movendo_ && canto == pedido_) Termina();
}

bool CentraQuandoAMolduraChegar::eventFilter(QObject* objeto, QEvent* e) {
    if (objeto == &janela_ && e->type() == QEvent::Hide) Termina();
    return false;
}

void CentraQuandoAMolduraChegar::Termina() {
    if (terminado_) return;
    terminado_ = true;
    janela_.removeEventFilter(this);
    LiberaAbertura(janela_);
    deleteLater();
}
