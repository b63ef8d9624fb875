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
// newer version, else the text to show the user. An offer needs the
// installer's address closed by "!*!" and on the maker's site.
QString ResultadoDaVerificacao(const QString& resposta, const Versao& local, const QString& titulo);

// "Olvenda - <title>  3.3.1" (the revision only when above 0).
QString LinhaDoTitulo(const Versao& local, const QString& titulo);
// The yes-or-no question of an update offer. The server's version text is
// shown visibly and isolated (see update/texto_do_servidor.h), and cut to
// LARGURA_DA_VERSAO pixels of the message font, so the question's own words
// are always there to read.
QString TextoDaOferta(const Versao& local, const QString& remota);
inline constexpr int LARGURA_DA_VERSAO = 300;

inline const QString TEXTO_SEM_CONEXAO = QStringLiteral("Não foi possível conectar ao servidor");
