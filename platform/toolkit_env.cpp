/*
 * Turns off high-DPI scaling always, and sets font DPI and the no-shared-memory switch only when
 * the user has not.
 */
#include "platform/toolkit_env.h"

#include <QByteArray>

void PreparaToolkit() {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "96");
    // Any value here is kept, even an empty one, whereas an empty QT_FONT_DPI is replaced.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}
