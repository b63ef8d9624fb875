#include "platform/som_adiado.h"

#include <QApplication>
#include <QLibrary>

#include "platform/app_info.h"

SomAdiado::SomAdiado() = default;
SomAdiado::~SomAdiado() = default;

void SomAdiado::Carrega() {
    if (tentou_) return;
    tentou_ = true;
    // By its full path in the program's folder: no search path decides what is loaded.
    QLibrary modulo(ArquivoDoPrograma(QStringLiteral("libquorvane_audio.so")));
    auto cria = reinterpret_cast<decltype(&quorvane_cria_som)>(modulo.resolve("quorvane_cria_som"));
    if (cria) som_.reset(cria());
}

void SomAdiado::Toca(const std::string& arquivo) {
    Carrega();
    if (som_)
        som_->Toca(arquivo);
    else
        QApplication::beep();
}
