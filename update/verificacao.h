#pragma once
// The update check's plain parts: the request's address, the comparison of
// versions, the reading of the server's reply and the texts the user sees.
// The reply is fields separated by "!*!" and begins with the separator: an
// unused field, the newest version ("major.minor.revision"), the installer's
// URL and a closing separator.
#include <QString>
#include <QUrl>

#include "platform/app_info.h"

inline constexpr const char* SEPARADOR_RESPOSTA = "!*!";

// Field n (from 1) of a text split at "!*!".
QString CampoDaResposta(const QString& texto, int n);

// update.php on the maker's site, asking for the program by its title.
QUrl EnderecoDaVerificacao(const QString& titulo);
// The support page on the maker's site.
QUrl EnderecoDoSuporte();

// major × 100 + minor × 10 + revision, each the number its field begins with.
double PontuacaoDaVersao(const QString& versao);
bool MaiorVersion(const QString& vLocal, const QString& vRemota);

// What the check ends with: "!*!Link" followed by the reply when it offers a
// newer version, else the text to show the user.
QString ResultadoDaVerificacao(const QString& resposta, const Versao& local, const QString& titulo);

// "Olvenda - <title>  3.3.1" (the revision only when above 0).
QString LinhaDoTitulo(const Versao& local, const QString& titulo);
// The yes-or-no question of an update offer.
QString TextoDaOferta(const Versao& local, const QString& remota);

inline const QString TEXTO_SEM_CONEXAO = QStringLiteral("Não foi possível conectar ao servidor");
