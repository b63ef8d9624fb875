#pragma once
// Message boxes carrying the application title, no icon, an OK button (or Yes/No).
// Texts are plain; a CR or CR LF in them becomes a line break only when drawn.
#include <QString>
#include "game/servicos.h"

class QWidget;

void MostraMensagem(const QString& texto, QWidget* pai = nullptr);
bool PerguntaSimNao(const QString& texto, QWidget* pai = nullptr);

class AvisosQt : public Avisos {
public:
    void MsgBox(const std::string& texto) override;
    bool MsgBoxSimNao(const std::string& texto) override;
};
