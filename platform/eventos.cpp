#include "platform/eventos.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QRegularExpression>
#include <QWidget>
#include <X11/Xlib.h>
#include <csignal>
#include <cstdio>
#include <xcb/xproto.h>

#include "platform/x11_display.h"

// Debug messages off by default: only QT_LOGGING_RULES turns the lines on.
Q_LOGGING_CATEGORY(lcEventos, "quorvane.eventos", QtInfoMsg)

namespace {

// Every request made so far has been carried out by the X server (the pictures
// put into the windows among them). Nothing on another platform.
void SincronizaComOServidor() {
    if (Display* x = DisplayX11()) XSync(x, False);
}

// The expression a test left in the file that QUORVANE_EVENTOS_PARA names, read
// again for every line (it changes while the program runs); empty without one.
QString PedidoDeParada() {
    const QString arquivo = qEnvironmentVariable("QUORVANE_EVENTOS_PARA");
    if (arquivo.isEmpty()) return {};
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

void Escreve(const QString& linha) {
    qCDebug(lcEventos).noquote() << linha;
    if (ParaApos(linha, PedidoDeParada())) {
        std::fflush(stderr);
        std::raise(SIGSTOP);
    }
}

// A window shown and not yet told open; and one whose line waits for its place.
constexpr const char* kAPintar = "_quorvane_a_pintar";
constexpr const char* kAdiada = "_quorvane_abertura_adiada";

// A message box's text on one line.
QString NumaLinha(QString texto) {
    texto.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return texto;
}

// A window's shows and hides, and a message box's text and answer. A window is
// told open at its first paint after a show: only then does it show something.
class RelatoDasJanelas : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override {
        if (!objeto->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(objeto);
        switch (e->type()) {
            case QEvent::Show:
                if (Relatada(w) && !e->spontaneous()) w->setProperty(kAPintar, true);
                break;
            case QEvent::Paint: {
                // The window itself may get no paint when its children cover it.
                QWidget* janela = w->window();
                if (!janela->property(kAPintar).toBool() || janela->property(kAdiada).toBool()) break;
                janela->setProperty(kAPintar, QVariant());
                // After this paint has been put on the window.
                QTimer::singleShot(0, this, [janela = QPointer<QWidget>(janela)] {
                    if (janela && janela->isVisible()) RelataEvento(Aberta(*janela));
                });
                break;
            }
            case QEvent::Hide:
                if (Relatada(w) && !e->spontaneous()) {
                    w->setProperty(kAPintar, QVariant());
                    // What the window covered is painted again when the server says so.
                    SincronizaComOServidor();
                    Escreve(Fechada(*w));
                }
                break;
            default:
                break;
        }
        return false;
    }

private:
    static bool Relatada(const QWidget* w) {
        return w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip;
    }
    static QString Aberta(const QWidget& janela) {
        if (auto* caixa = qobject_cast<const QMessageBox*>(&janela))
            return QStringLiteral("caixa: ") + NumaLinha(caixa->text());
        return QStringLiteral("janela aberta: ") + janela.windowTitle();
    }
    static QString Fechada(const QWidget& janela) {
        if (auto* caixa = qobject_cast<const QMessageBox*>(&janela)) {
            const QAbstractButton* botao = caixa->clickedButton();
            return QStringLiteral("caixa fechada: ") + (botao ? botao->text() : QString());
        }
        return QStringLiteral("janela fechada: ") + janela.windowTitle();
    }
};

// "Idle yet?": a test changes the root window's property _QUORVANE_OCIOSO after
// its input. The X server sends the change after that input, so once it has
// been read every input before it has been read too. The answer waits until an
// event loop is about to wait (the game's pumps never are), so that whatever
// the input started has finished, and then for one more turn of the loop, so
// that whatever it posted for later has run too. A modal window's loop counts:
// the program then waits for input.
class PerguntaOcioso : public QAbstractNativeEventFilter {
public:
    explicit PerguntaOcioso(Display* x) : atomo_(XInternAtom(x, "_QUORVANE_OCIOSO", False)) {
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                         [this] { VaiEsperar(); });
    }

    bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) override {
        if (tipo != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(mensagem);
        if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<const xcb_property_notify_event_t*>(e)->atom == atomo_)
            pedido_ = true;
        return false;
    }

private:
    void VaiEsperar() {
        if (pronto_) {
            pronto_ = false;
            RelataEvento(QStringLiteral("ocioso"));
        }
        if (pedido_) {
            pedido_ = false;
            // Posted after everything posted so far, so it runs after it.
            QMetaObject::invokeMethod(QCoreApplication::instance(), [this] { pronto_ = true; }, Qt::QueuedConnection);
        }
    }

    Atom atomo_;
    bool pedido_ = false;   // asked, not yet at a wait
    bool pronto_ = false;   // a turn of the loop since: answer at the next wait
};

}  // namespace

bool ParaApos(const QString& linha, const QString& pedido) {
    // One expression on one line; the line's end is the file's, not the pattern's.
    QString padrao = pedido;
    while (padrao.endsWith(u'\n') || padrao.endsWith(u'\r')) padrao.chop(1);
    if (padrao.isEmpty()) return false;
    const QRegularExpression expressao(padrao);
    if (!expressao.isValid()) {
        qWarning("QUORVANE_EVENTOS_PARA: not a regular expression: %s", qPrintable(expressao.errorString()));
        return false;
    }
    return expressao.match(linha).hasMatch();
}

void RelataEvento(const QString& linha) {
    // A widget shown asks for its paint through one posted event, which asks
    // its window for the paint through another: both are sent now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela->isVisible()) QCoreApplication::sendPostedEvents(janela, QEvent::UpdateRequest);
    SincronizaComOServidor();
    Escreve(linha);
}

void AdiaAbertura(QWidget& janela) {
    if (lcEventos().isDebugEnabled()) janela.window()->setProperty(kAdiada, true);
}

void LiberaAbertura(QWidget& janela) {
    QWidget* w = janela.window();
    if (!lcEventos().isDebugEnabled() || !w->property(kAdiada).toBool()) return;
    w->setProperty(kAdiada, QVariant());
    // Painted meanwhile: told at the next paint.
    if (w->isVisible() && w->property(kAPintar).toBool()) w->update();
}

void InstalaRelatoDeEventos() {
    static bool instalado = false;
    if (instalado || !lcEventos().isDebugEnabled() || !QCoreApplication::instance()) return;
    instalado = true;
    QCoreApplication::instance()->installEventFilter(new RelatoDasJanelas(QCoreApplication::instance()));
    if (Display* x = DisplayX11()) QCoreApplication::instance()->installNativeEventFilter(new PerguntaOcioso(x));
}
