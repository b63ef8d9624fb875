#pragma once
// Message boxes carrying the application title, no icon, an OK button (or Yes/No).
// Texts are plain; a CR or CR LF in them becomes a line break only when drawn.
// A box never grows past the screen: a text too long for it is drawn cut to
// the rows that fit, ending in an ellipsis, with the buttons on screen.
#include <QString>
#include <functional>
#include "game/servicos.h"

class QWidget;

void MostraMensagem(const QString& texto, QWidget* pai = nullptr);
bool PerguntaSimNao(const QString& texto, QWidget* pai = nullptr);

class AvisosQt : public Avisos {
public:
    void MsgBox(const std::string& texto) override;
    bool MsgBoxSimNao(const std::string& texto) override;
};

// For tests: while set, no box is shown; the function gets the title and text
// as the box would have them and whether it asks Yes/No, and answers for the
// user (true for Yes; ignored for OK boxes). An empty function restores the boxes.
struct MensagemInterceptada {
    QString titulo;
    QString texto;     // with its line breaks made, before any cut to fit the screen
    bool simNao = false;
};
void InterceptaMensagens(std::function<bool(const MensagemInterceptada&)> resposta);
