#pragma once
// The program's event lines (platform/eventos.h) that a test sees: once
// GuardaLinhasDeEventos has run, every line of the category quorvane.eventos
// goes to LinhasDeEventos() instead of the output; other messages go on as
// before.
#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

inline QStringList& LinhasDeEventos() {
    static QStringList linhas;
    return linhas;
}

namespace linhas_de_eventos {

inline QtMessageHandler& Anterior() {
    static QtMessageHandler anterior = nullptr;
    return anterior;
}

inline void Guarda(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (contexto.category && QByteArray(contexto.category) == "quorvane.eventos")
        LinhasDeEventos() << texto;
    else
        Anterior()(tipo, contexto, texto);
}

}  // namespace linhas_de_eventos

inline void GuardaLinhasDeEventos() { linhas_de_eventos::Anterior() = qInstallMessageHandler(linhas_de_eventos::Guarda); }
