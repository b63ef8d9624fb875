#pragma once
// How a fixed-size table label lays its text out: a line breaks only at a blank
// (or at a line break in the text, CR, LF or CR LF), never inside a word or
// after a "/" or "-"; a word wider than the label stays whole and is clipped.
//
// A label shows a few lines of a few words whatever the length of its text (a
// name can be stored hundreds of kilobytes long), so a paint breaks only the
// lines it shows and draws only as much of a long line as can show.
#include <QStringList>
#include <cstdint>

class QFontMetrics;

// The first maxLinhas lines of the text; every line when maxLinhas is negative.
QStringList QuebraNosBrancos(const QString& texto, const QFontMetrics& medidas, int largura,
                             int maxLinhas = -1);

// What to draw of a line in a label `largura` wide laid out left to right,
// aligned as `horizontal` says, for the same pixels as the whole line: the
// whole line, or of a long line aligned left or right and wider than the
// label, its start or its end, running past the label's far edge by about
// as much again as is needed to reach it. A line with any text that runs
// right to left, or with a line separator, stays whole, since a part of it
// could be laid out otherwise.
QString ParteVisivel(const QString& linha, const QFontMetrics& medidas, int largura, Qt::Alignment horizontal);

// How many candidate lines the breaking has measured in this process, for
// tests that count the work.
std::uint64_t MedidasDeQuebra();
