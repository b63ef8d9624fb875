#pragma once
// What the about and update windows' tests share: a home, settings and
// temporary folder of their own, the scripted server as the maker's site,
// message boxes answered and recorded, the desktop and exit actions recorded,
// and a short idle time-out.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "platform/app_info.h"
#include "platform/message_box.h"
#include "http_fixture.h"
#include "update/acoes_externas.h"
#include "update/dl.h"
#include "update/servidor.h"
#include "update/update_link.h"

struct AmbienteDeAtualizacao {
    QTemporaryDir pasta;
    std::unique_ptr<HttpFixture> http = std::make_unique<HttpFixture>();
    QStringList mensagens;        // every box, as drawn
    bool respostaSimNao = false;  // the user's answer to a yes-or-no box
    QStringList paginas;          // opened with the shell
    QStringList executados;       // programs started
    QList<int> encerramentos;     // exit statuses asked for
    QByteArray casaAntiga = qgetenv("HOME");

    AmbienteDeAtualizacao() {
        DefineTituloAplicacao(QStringLiteral("Quorvane"));
        QDir(pasta.path()).mkpath(QStringLiteral("maquina"));
        QDir(pasta.path()).mkpath(QStringLiteral("config"));
        QDir(pasta.path()).mkpath(QStringLiteral("tmp"));
        QDir(pasta.path()).mkpath(QStringLiteral("Documents"));
        qputenv("XDG_CONFIG_DIRS", (pasta.path() + "/maquina").toUtf8());
        qputenv("XDG_CONFIG_HOME", (pasta.path() + "/config").toUtf8());
        qputenv("TEMP", (pasta.path() + "/tmp").toUtf8());
        qputenv("HOME", pasta.path().toUtf8());
        DefineEnderecoDoFabricante(http->Url(QStringLiteral("/")));
        DL::DefineDuracaoDoSegundo(40);  // 8 s is 320 ms here, 30 s is 1.2 s
        UpdateLink.clear();
        InterceptaMensagens([this](const MensagemInterceptada& m) {
            mensagens << m.texto;
            return m.simNao && respostaSimNao;
        });
        AcoesDaAtualizacao() = {[this](const QString& p) { paginas << p; return true; },
                                [this](const QString& p) { executados << p; return true; },
                                [this](int s) { encerramentos << s; }};
    }

    ~AmbienteDeAtualizacao() {
        InterceptaMensagens({});
        RestauraAcoesDaAtualizacao();
        RestauraEnderecoDoFabricante();
        DL::DefineDuracaoDoSegundo(1000);
        qputenv("HOME", casaAntiga);
    }

    QString Documentos() const { return pasta.path() + QStringLiteral("/Documents/"); }
    QString Url(const QString& caminho) const { return http->Url(caminho).toString(); }
};
