#pragma once
// The licence agreement shown in the about window.
#include <QString>

QString TextoDoContrato();
