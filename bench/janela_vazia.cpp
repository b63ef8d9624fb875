// The yardstick: a bare Qt window of the table's size that paints once.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {
class Vazia : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }
};
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    Vazia w;
    w.setObjectName(QStringLiteral("JanelaVazia"));
    w.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    w.resize(800, 600);
    w.show();
    return app.exec();
}
