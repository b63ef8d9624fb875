#pragma once
// The game's pictures, generated at build time into the program's folder as
// art/<name>.png. Names follow the table's templates, with the style or index
// after an underscore: "mesa", "PedraHR_0", "imgh_9", "ImgMontaoX_1", "mao",
// "icone_32", "novojogo", "fimdejogo", "splash", "sobre".
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include <QStringList>

QPixmap Figura(const QString& nome);                 // cached; a null pixmap when missing
// Starts decoding these pictures on other threads, so that they are ready when
// the windows first ask for them. Needs the application object (for the folder).
void PreparaFiguras(const QStringList& nomes);
QPixmap Figura(const QString& modelo, int indice);   // Figura("PedraHR", 2) == Figura("PedraHR_2")
QCursor CursorMao();                                 // the pointing hand, hot spot on the fingertip
QIcon IconePrograma();                               // 16, 32 and 48 pixels
