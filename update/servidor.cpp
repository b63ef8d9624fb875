/*
 * Function-local statics hold a test base address and a set of test certificates. Every address is
 * built from EnderecoDoFabricante, which prefers the test address whenever one is set, and the
 * restore and setter functions clear that address or those certificates.
 */
#include "update/servidor.h"

#include <QHostAddress>

#ifndef QUORVANE_UPDATE_HOST
#define QUORVANE_UPDATE_HOST "www.olvenda.com.br"
#endif

namespace {

QUrl& EnderecoDeTeste() {
    static QUrl url;
    return url;
}

QByteArray& CertificadosDeTeste() {
    static QByteArray pem;
    return pem;
}

// Only a literal IP address counts as loopback; a name such as "localhost" fails setAddress and
// returns false.
bool Loopback(const QUrl& url) {
    const QString host = url.host();
    QHostAddress endereco;
    return endereco.setAddress(host) && endereco.isLoopback();
}

}  // namespace

QString HostDoFabricante() {
    if (!EnderecoDeTeste().isEmpty()) return EnderecoDeTeste().host();
    return QStringLiteral(QUORVANE_UPDATE_HOST);
}

QUrl EnderecoDoFabricante() {
    if (!EnderecoDeTeste().isEmpty()) return EnderecoDeTeste();
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QStringLiteral(QUORVANE_UPDATE_HOST));
    url.setPath(QStringLiteral("/"));
    return url;
}

bool DefineEnderecoDoFabricante(const QUrl& base) {
    if (!base.isValid() || base.host().isEmpty()) return false;
    const QString esquema = base.scheme().toLower();
    if (esquema != QLatin1String("https") && !(esquema == QLatin1String("http") && Loopback(base)))
        return false;
    // Keeps the scheme, host and port but resets the path to the root and drops any query and
    // fragment, so EnderecoNoFabricante resolves paths from the root.
    QUrl url = base;
    url.setPath(QStringLiteral("/"));
    url.setQuery(QString());
    url.setFragment(QString());
    EnderecoDeTeste() = url;
    return true;
}

void RestauraEnderecoDoFabricante() { EnderecoDeTeste() = QUrl(); }

QUrl EnderecoNoFabricante(const QString& caminho) { return EnderecoDoFabricante().resolved(QUrl(caminho)); }

bool EnderecoPermitido(const QUrl& url) {
    if (!url.isValid() || url.isRelative()) return false;
    const QUrl base = EnderecoDoFabricante();
    const QString esquema = url.scheme().toLower();
    if (esquema != base.scheme().toLower()) return false;
    if (esquema != QLatin1String("https") && !(esquema == QLatin1String("http") && Loopback(base)))
        return false;
    if (url.host().compare(base.host(), Qt::CaseInsensitive) != 0) return false;
    const int porta = esquema == QLatin1String("https") ? 443 : 80;
    if (url.port(porta) != base.port(porta)) return false;
    // A URL carrying a user name or password is refused even when it matches on everything else.
    return url.userInfo().isEmpty();
}

QByteArray CertificadosConfiaveis() { return CertificadosDeTeste(); }

void DefineCertificadosConfiaveis(const QByteArray& pem) { CertificadosDeTeste() = pem; }
