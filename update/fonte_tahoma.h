#pragma once
// Tahoma 8.25 pt, the about and update windows' font.
#include <QFont>

// Bold text is the regular face made bold: the bold Tahoma face that Debian
// ships (Wine's) draws its letters at regular weight.
QFont Tahoma(bool negrito = false);
