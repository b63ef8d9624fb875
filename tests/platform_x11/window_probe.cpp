// A borderless window for tests/e2e/test_window_drag.sh: dragging it with the
// left button held moves it through the window manager; the key M minimises it.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "platform/eventos.h"
#include "platform/window_drag.h"

class JanelaDeTeste : public QWidget {
protected:
    void mouseMoveEvent(QMouseEvent* e) override {
        if (e->buttons() == Qt::LeftButton) ArrastaJanela(this);
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_M) MinimizaJanela(this);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstalaRelatoDeEventos();
    JanelaDeTeste janela;
    janela.setWindowFlag(Qt::FramelessWindowHint);
    janela.setWindowTitle(QStringLiteral("window_probe"));
    janela.setStyleSheet(QStringLiteral("background: #305070"));
    janela.setGeometry(100, 100, 300, 200);
    janela.show();
    return app.exec();
}
