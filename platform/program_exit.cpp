/*
 * Keeps a process-wide list of clean-up actions and ends the process with _Exit after running
 * them, so static destructors are skipped. A signal only writes its number to a non-blocking pipe.
 * A socket notifier on the event loop drains the pipe and calls EncerraPrograma(0), so no action
 * runs inside a signal handler.
 */
#include "platform/program_exit.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

std::vector<std::function<void()>>& Acoes() {
    static std::vector<std::function<void()>> acoes;
    return acoes;
}

bool encerrando = false;
int statusFinal = 0;
// Kept across calls, so a nested call resumes where the outer one stopped.
std::size_t proximaAcao = 0;
int pipeSinais[2] = {-1, -1};

void AoReceberSinal(int sinal) {
    // errno is saved and restored so the interrupted code sees its own value.
    const int erro = errno;
    const char byte = static_cast<char>(sinal);
    [[maybe_unused]] const ssize_t n = ::write(pipeSinais[1], &byte, 1);
    errno = erro;
}

}  // namespace

void RegistraAoEncerrar(std::function<void()> acao) { Acoes().push_back(std::move(acao)); }

void EncerraPrograma(int status) {
    // An action may itself end the program (a dialog's "Sair" inside a pump):
    // the first status stands and the actions left still run, each only once.
    if (!encerrando) {
        encerrando = true;
        statusFinal = status;
    }
    auto& acoes = Acoes();
    while (proximaAcao < acoes.size()) {
        // Copied before it runs, since an action may register another and reallocate the vector.
        const auto acao = acoes[proximaAcao++];
        try {
            acao();
        } catch (...) {
        }
    }
    std::fflush(nullptr);
    std::_Exit(statusFinal);
}

void InstalaSinaisDeEncerramento() {
    // A second call does nothing once the pipe exists.
    if (pipeSinais[0] >= 0) return;
    if (::pipe2(pipeSinais, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* aviso = new QSocketNotifier(pipeSinais[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(aviso, &QSocketNotifier::activated, aviso, [] {
        char byte;
        while (::read(pipeSinais[0], &byte, 1) > 0) {
        }
        EncerraPrograma(0);
    });
    struct sigaction sa {};
    sa.sa_handler = AoReceberSinal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}
