#pragma once
// The fonts the windows name (Arial, Verdana, Tahoma, MS Sans Serif), mapped onto
// Debian's fonts, at the sizes a 96-dpi screen gives them.
#include <QFont>
#include <QString>

// Registers the substitutes; call once after the application object exists.
void CarregaFontes();

// Registers the Wine fonts (Tahoma, MS Sans Serif) now; otherwise the first
// font that names one does. Once only.
void CarregaFontesWine();

// A font given in points as the windows give it (8.25 pt is 11 px), set in pixels
// so that the screen's own dpi plays no part.
QFont FonteVB(const QString& familia, double pontos, bool negrito = false);
