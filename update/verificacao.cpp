#include "update/verificacao.h"

#include <QApplication>

#include "game/textos.h"
#include "update/servidor.h"
#include "update/texto_do_servidor.h"

namespace {

QString Campo(const QString& texto, const char* separador, int n) {
    return QString::fromStdString(PegaCampo(texto.toStdString(), separador, n));
}

// The number a text begins with, blanks before it skipped; 0 when there is none.
double NumeroInicial(const QString& texto) {
    qsizetype i = 0;
    while (i < texto.size() && (texto[i] == u' ' || texto[i] == u'\t')) ++i;
    double sinal = 1;
    if (i < texto.size() && (texto[i] == u'-' || texto[i] == u'+')) {
        if (texto[i] == u'-') sinal = -1;
        ++i;
    }
    double valor = 0;
    for (; i < texto.size() && texto[i] >= u'0' && texto[i] <= u'9'; ++i)
        valor = valor * 10 + (texto[i].unicode() - u'0');
    return sinal * valor;
}

QString VersaoCurta(const Versao& v) {
    QString texto = QString::number(v.major) + u'.' + QString::number(v.minor);
    return texto;
}

// The reply begins with the separator, and three fields follow it, each
// closed by one: the installer's address is the third.
bool EnderecoFechado(const QString& resposta) {
    const QLatin1String separador(SEPARADOR_RESPOSTA);
    qsizetype de = resposta.startsWith(separador) ? separador.size() : 0;
    for (int campo = 1; campo <= 3; ++campo) {
        const qsizetype fim = resposta.indexOf(separador, de);
        if (fim < 0) return false;
        de = fim + separador.size();
    }
    return true;
}

}  // namespace

QString CampoDaResposta(const QString& texto, int n) { return Campo(texto, SEPARADOR_RESPOSTA, n); }

QUrl EnderecoDaVerificacao(const QString& titulo) {
    QUrl url = EnderecoNoFabricante(QStringLiteral("update.php"));
    // Blanks go as %20, and nothing in the title can break the query.
    url.setQuery(QStringLiteral("prog=") + QString::fromLatin1(QUrl::toPercentEncoding(titulo)),
                 QUrl::StrictMode);
    return url;
}

QUrl EnderecoDoSuporte() { return EnderecoNoFabricante(QStringLiteral("html/faleconosco.html")); }

double PontuacaoDaVersao(const QString& versao) {
    return NumeroInicial(Campo(versao, ".", 1)) * 100 + NumeroInicial(Campo(versao, ".", 2)) * 10 +
           NumeroInicial(Campo(versao, ".", 3));
}

bool MaiorVersion(const QString& vLocal, const QString& vRemota) {
    return PontuacaoDaVersao(vRemota) > PontuacaoDaVersao(vLocal);
}

QString ResultadoDaVerificacao(const QString& resposta, const Versao& local, const QString& titulo) {
    if (!resposta.contains(QLatin1String(SEPARADOR_RESPOSTA))) return TEXTO_SEM_CONEXAO;
    const QString versaoLocal = VersaoCurta(local) + u'.' + QString::number(local.revision);
    if (!MaiorVersion(versaoLocal, CampoDaResposta(resposta, 2)))
        return QStringLiteral("Você já está utilizando a versão mais recente do ") + titulo;
    // An address not closed by the separator may have been cut short, so
    // naming another file; one anywhere but on the maker's own site is never
    // offered either.
    if (!EnderecoFechado(resposta)) return TEXTO_SEM_CONEXAO;
    const QUrl instalador(CampoDaResposta(resposta, 3).trimmed(), QUrl::StrictMode);
    if (!EnderecoPermitido(instalador)) return TEXTO_SEM_CONEXAO;
    return QStringLiteral("!*!Link") + resposta;
}

QString LinhaDoTitulo(const Versao& local, const QString& titulo) {
    QString linha = QStringLiteral("Olvenda - ") + titulo + QStringLiteral("  ") + VersaoCurta(local);
    if (local.revision > 0) linha += u'.' + QString::number(local.revision);
    return linha;
}

QString TextoDaOferta(const Versao& local, const QString& remota) {
    QString texto = QStringLiteral("Você está utilizando a versão ") + VersaoCurta(local);
    if (local.revision != 0) texto += u'.' + QString::number(local.revision);
    return texto + QStringLiteral("\r\n\r\nDeseja atualizar para a versão ") +
           TextoIsolado(remota, QApplication::font("QMessageBoxLabel"), LARGURA_DA_VERSAO) +
           QStringLiteral(" agora?");
}
