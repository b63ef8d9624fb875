#pragma once
// The table's controls: a picture box (or image) that sizes itself to its picture
// and keeps its top-left corner, and a transparent text label. Both keep their
// place in twips, as the game reads and writes it.
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <functional>

// Mouse handler arguments: the button (or buttons held), shift state, X and Y in twips.
using EventoMouse = std::function<void(int botao, int shift, double x, double y)>;
using EventoClique = std::function<void()>;

// Position and size in twips, shared by every control.
class PosicaoTwips {
public:
    explicit PosicaoTwips(QWidget* w) : w_(w) {}
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const;
    double Height() const;
    void SetLeft(double twips);
    void SetTop(double twips);
    void Move(double left, double top);
    void Resize(double width, double height);

private:
    QWidget* w_;
    double left_ = 0, top_ = 0;
};

// A picture box or image. Its picture is drawn as it is even when disabled (the
// racks are disabled on every computer turn and must not turn grey).
class CaixaFigura : public QWidget, public PosicaoTwips {
public:
    explicit CaixaFigura(QWidget* pai);
    void SetPicture(const QPixmap& figura);   // resizes to the picture, keeps the corner
    const QPixmap& Picture() const { return figura_; }
    void SetAjustaAFigura(bool ajusta) { ajusta_ = ajusta; }

    EventoMouse MouseDown, MouseMove, MouseUp;
    EventoClique Click;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QPixmap figura_;
    bool ajusta_ = true;
    bool pressionado_ = false;
};

// A transparent label. Its text is always plain text, shown as typed.
class Rotulo : public QLabel, public PosicaoTwips {
public:
    Rotulo(QWidget* pai, const QString& texto, double pontos, const QColor& cor,
           Qt::Alignment alinhamento);
    void SetCaption(const QString& texto);
    QString Caption() const { return text(); }
    void SetAutoSize(bool autoSize);
    void SetForeColor(const QColor& cor);

    EventoClique Click;

protected:
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    // A fixed-size label breaks its lines at blanks only and clips what does not fit.
    void paintEvent(QPaintEvent*) override;

private:
    void AjustaAoTexto();
    void PintaSemQuebra(QPaintEvent* e);

    bool autoSize_ = false;
    bool pressionado_ = false;
};
