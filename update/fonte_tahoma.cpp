#include "update/fonte_tahoma.h"

#include "platform/fonts.h"

QFont Tahoma(bool negrito) {
    QFont fonte = FonteVB(QStringLiteral("Tahoma"), 8.25);
    if (negrito) {
        // Matching by style name picks the regular face; asking for bold then
        // has the font engine embolden it.
        fonte.setStyleName(QStringLiteral("Regular"));
        fonte.setBold(true);
    }
    return fonte;
}
