#pragma once
// Ending the program at once from anywhere (a handler, a pump, a modal window).
// Registered clean-up (restoring a switched display) runs first, once. SIGINT
// and SIGTERM take the same way out, through a self-pipe read on the event loop.
#include <functional>

void RegistraAoEncerrar(std::function<void()> acao);
[[noreturn]] void EncerraPrograma(int status = 0);
void InstalaSinaisDeEncerramento();        // after the QApplication exists
