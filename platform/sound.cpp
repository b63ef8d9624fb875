#include "platform/sound.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

#include "platform/app_info.h"

struct SomQt::Dados {
    std::function<void()> bipe;
    QObject dono;  // owns the effects, so they go with this object
    // Loaded once per file: reloading on every click would lag the animations.
    QHash<QString, QSoundEffect*> efeitos;
    QSoundEffect* atual = nullptr;

    void Bipa() {
        if (atual) atual->stop();
        atual = nullptr;
        if (bipe) {
            bipe();
        } else if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QApplication::beep();
        }
    }

    QSoundEffect* Efeito(const QString& caminho) {
        if (QSoundEffect* e = efeitos.value(caminho)) return e;
        auto* e = new QSoundEffect(&dono);
        // Loading is asynchronous: a file that turns out not to be playable
        // beeps when that is known, if it is still the sound asked for.
        QObject::connect(e, &QSoundEffect::statusChanged, &dono, [this, e] {
            if (e->status() == QSoundEffect::Error && e == atual) Bipa();
        });
        e->setSource(QUrl::fromLocalFile(caminho));
        efeitos.insert(caminho, e);
        return e;
    }
};

SomQt::SomQt(std::function<void()> bipe) : d(std::make_unique<Dados>()) { d->bipe = std::move(bipe); }

SomQt::~SomQt() = default;

void SomQt::Toca(const std::string& arquivo) {
    const QString nome = QString::fromStdString(arquivo);
    const QString caminho = QFileInfo(nome).isAbsolute() ? nome : ArquivoDoPrograma(nome);
    if (nome.isEmpty() || !QFileInfo(caminho).isFile()) {
        d->Bipa();
        return;
    }
    QSoundEffect* e = d->Efeito(caminho);
    if (d->atual && d->atual != e) d->atual->stop();
    d->atual = e;
    if (e->status() == QSoundEffect::Error) {
        d->Bipa();
        return;
    }
    e->stop();  // the same sound again starts over
    e->play();
}

QSoundEffect* SomQt::SomAtual() const { return d->atual; }
