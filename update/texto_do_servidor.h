#pragma once
// A server's words shown among the program's own, so that they cannot pass
// for the program's: every character that would break the line, reorder the
// text around it or draw nothing becomes a visible stand-in (U+FFFD), and so
// does a mark that a font could draw onto the program's words before or
// after it, or above or below it in the rows around; the whole is cut to a
// width (with an ellipsis of its own), isolated (FSI ... PDI), so its
// direction reaches nothing before or after it, and joined, so that no row
// of a wrapping label starts inside it.
#include <QFont>
#include <QString>

// Every control character (CR and LF among them), format character
// (bidirectional marks, overrides and isolates among them), line or paragraph
// separator, default-ignorable code point (a Hangul filler, a variation
// selector, a combining grapheme joiner...), unassigned or private-use code
// point, object replacement character, character that draws nothing (the
// blank braille cell) and lone surrogate becomes U+FFFD.
QString TextoVisivel(const QString& texto);

// The visible text, cut to `largura` pixels of `fonte`, between FSI and PDI,
// with its blanks made no-break spaces, its Thai and Myanmar letters U+FFFD
// (Qt breaks rows inside those scripts whatever joins them) and a word joiner
// wherever a row could still break inside it: it stays whole on the row
// where it starts. What it shows first is never a mark (Mn, Mc or Me) nor
// anything else Unicode joins to the character before it: that becomes
// U+FFFD. So does every enclosing mark, every mark of a script's own on a
// character of another script, and, on the first and the last character,
// every mark of any script that Unicode does not compose with it. No
// character shows with more than four marks, nor with a mark that `fonte`
// draws out of the character's row (a mark Unicode composes with it makes a
// letter of the font's own, and stays): from there on, its marks show as one
// U+FFFD. Any other mark stays: accents written apart, a script's marks on
// its own letters.
QString TextoIsolado(const QString& texto, const QFont& fonte, int largura);
