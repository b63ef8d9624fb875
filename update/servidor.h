#pragma once
// The maker's web site: where the update check, the support page and the
// installer live. The host is a build setting (QUORVANE_UPDATE_HOST); only
// https is spoken to it, with the certificate verified against the system's
// certificate authorities.
#include <QByteArray>
#include <QString>
#include <QUrl>

// The host name, as the update window's failure message names it.
QString HostDoFabricante();

// "https://<host>/" unless a test pointed it elsewhere.
QUrl EnderecoDoFabricante();

// Points the site at a test server. Only plain http to a loopback address, or
// https, is taken; anything else is refused and the build's host stays.
bool DefineEnderecoDoFabricante(const QUrl& base);
void RestauraEnderecoDoFabricante();

// The page or file at `caminho` (relative, e.g. "update.php") on the site.
QUrl EnderecoNoFabricante(const QString& caminho);

// True when `url` may be fetched: the same scheme, host and port as the site,
// and the scheme is https (http only when the site itself is a loopback test
// server). Every redirect is checked with this too.
bool EnderecoPermitido(const QUrl& url);

// The certificate authorities trusted, in PEM; empty for the system's own.
QByteArray CertificadosConfiaveis();
// For tests: trust these (PEM) instead of the system's; empty restores the system's.
void DefineCertificadosConfiaveis(const QByteArray& pem);
