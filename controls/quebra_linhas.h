#pragma once
// How a fixed-size table label lays its text out: a line breaks only at a blank
// (or at a line break in the text, CR, LF or CR LF), never inside a word or
// after a "/" or "-"; a word wider than the label stays whole and is clipped.
#include <QStringList>

class QFontMetrics;

QStringList QuebraNosBrancos(const QString& texto, const QFontMetrics& medidas, int largura);
