#pragma once
#include <QString>

// A contact sheet of the pictures in `pastaArte`: each at 1:1 and 3x, both styles,
// the tiles put together as the table shows them, and a table laid for play.
bool FolhaDeContato(const QString& pastaArte, const QString& saida);
