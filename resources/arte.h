#pragma once
// The game's pictures, generated at build time into the program's folder as
// art/<name>.png. Names follow the table's templates, with the style or index
// after an underscore: "mesa", "PedraHR_0", "imgh_9", "ImgMontaoX_1", "mao",
// "icone_32", "novojogo", "fimdejogo", "splash", "sobre".
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

QPixmap Figura(const QString& nome);                 // cached; a null pixmap when missing
QPixmap Figura(const QString& modelo, int indice);   // Figura("PedraHR", 2) == Figura("PedraHR_2")
QCursor CursorMao();                                 // the pointing hand, hot spot on the fingertip
QIcon IconePrograma();                               // 16, 32 and 48 pixels
