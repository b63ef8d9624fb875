#pragma once
// The application object's title, folder and version.
#include <QString>

QString TituloAplicacao();                 // "Quorvane" once the table sets it
void DefineTituloAplicacao(const QString& titulo);
QString PastaPrograma();                   // the executable's folder, no trailing '/'
// A file that ships beside the program (art, sounds, help). Falls back to the
// build's program folder so tests run from anywhere.
QString ArquivoDoPrograma(const QString& nome);

struct Versao { int major, minor, revision; };
Versao VersaoPrograma();                   // 3.3.1
