#pragma once
// The toolkit's standard controls as the rules and options windows lay them out:
// placed in twips relative to their container (the window or a frame), in the
// windows' default font, MS Sans Serif 8.25 pt.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

// A rectangle given in twips, in pixels.
QRect EmTwips(int left, int top, int width, int height);

QFont FontePadrao();

// The navy of the frames' captions.
inline const QColor kAzulMarinho(0, 0, 128);

// A frame whose caption takes the colour given; the controls inside keep the
// ordinary text colour.
QGroupBox* Moldura(QWidget* pai, const QRect& lugar, const QString& titulo, const QColor& corTitulo = Qt::black);
// A control inside such a frame takes the window's text colour back.
void CorDaJanela(QWidget* w);
QRadioButton* Opcao(QWidget* pai, const QRect& lugar, const QString& texto);
QPushButton* Botao(QWidget* pai, const QRect& lugar, const QString& texto);
// A plain-text label sized to its text, its top-left corner at (left, top) in twips.
QLabel* RotuloAoTexto(QWidget* pai, int left, int top, const QString& texto);
// An empty box that takes the focus out of sight after a spinner or a style
// click; Tab never reaches it.
QWidget* Ralo(QWidget* pai, const QRect& lugar);
