#pragma once
// Painting helpers shared by every picture: soft shadows and glows, textures,
// bevelled plates and engraved lettering. Light always comes from the top left.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

// A transparent ARGB picture of the given size.
QImage ImagemVazia(int largura, int altura);

// Blurs the picture in place (three box passes, close to a Gaussian).
void Desfoca(QImage& imagem, int raio);

// Paints the soft shadow of `forma`: filled with `cor`, blurred by `raio`, moved
// by (dx, dy). Painted through `p`, under whatever is drawn next.
void SombraSuave(QPainter& p, const QPainterPath& forma, const QColor& cor, int raio,
                 double dx, double dy);

// A rectangle with its corners cut at 45 degrees.
QPainterPath CantosCortados(const QRectF& r, double corte);

// Seeded noise: adds +-amplitude to every pixel's channels inside `area`.
void Granulado(QImage& imagem, const QRect& area, int amplitude, unsigned semente);

// A font from our packaged set, at a pixel size (the generator never depends on
// fontconfig's choices, so the pictures are the same on every machine).
QFont Fonte(const QString& arquivo, const QString& familia, double pixels, bool negrito = false,
            bool italico = false);
QFont FonteSerifa(double pixels);    // the logotype's face
QFont FonteTitulo(double pixels);    // banners on the dialogs

// Lettering cut into a light surface (dark letters, a light edge below) or
// raised from a dark one (light letters, a dark shadow below right).
void TextoGravado(QPainter& p, const QRectF& r, const QString& texto, const QFont& fonte,
                  const QColor& cor, Qt::Alignment alinha = Qt::AlignCenter);
void TextoEmRelevo(QPainter& p, const QRectF& r, const QString& texto, const QFont& fonte,
                   const QColor& cor, Qt::Alignment alinha = Qt::AlignCenter);

// A recess cut into a surface: filled with `fundo`, its upper edges in shadow
// and its lower lip catching the light (`aro`).
void Rebaixo(QPainter& p, const QPainterPath& forma, const QBrush& fundo, const QColor& sombra,
             int raioSombra, const QColor& aro);

// The outline of a line of text centred on `centroX`, standing on `baseY`.
QPainterPath TextoCentrado(const QString& texto, const QFont& fonte, double centroX, double baseY);

// A plate with a bevelled edge: raised (light top-left, dark bottom-right) or sunk.
void Placa(QPainter& p, const QRectF& r, double raio, const QColor& topo, const QColor& base,
           bool elevada = true);

// The title banners of the borderless dialogs: a band of `altura` pixels across
// the top with the title lettered in its middle.
void Faixa(QPainter& p, const QRectF& r, const QString& titulo);
// The dark panel those dialogs hold their texts on.
void PainelEscuro(QPainter& p, const QRectF& r);
// A button plate for a label that lies on it.
void PlacaBotao(QPainter& p, const QRectF& r);
// The background of the borderless dialogs: dark blue-grey with a fine grain.
void FundoJanela(QImage& imagem, unsigned semente);
