// The download control's cost against a local server in a child process (so its
// memory is not counted): the peak memory of a body as large as the size cap,
// beside the memory of the idle program, and the processor time of a download
// whose server sends its headers and then nothing until the idle time-out.
// Usage: bench_download [seconds of the stall, default 30] [MiB of the body, default the cap]
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "update/dl.h"
#include "update/progressbarxp.h"
#include "update/servidor.h"

namespace {

bool EscreveTudo(int fd, const char* dados, size_t n) {
    while (n > 0) {
        const ssize_t k = send(fd, dados, n, MSG_NOSIGNAL);
        if (k <= 0) return false;
        dados += k;
        n -= size_t(k);
    }
    return true;
}

// One connection at a time: "/corpo?<bytes>" answers that many bytes with their
// length, at the speed the client takes them; "/parado" announces a body and
// sends none of it until the client goes away.
[[noreturn]] void Servidor(int escuta) {
    static char bloco[1 << 20];
    std::memset(bloco, 'q', sizeof bloco);
    for (;;) {
        const int c = accept(escuta, nullptr, nullptr);
        if (c < 0) _exit(0);
        std::string pedido;
        char buf[4096];
        while (pedido.find("\r\n\r\n") == std::string::npos) {
            const ssize_t k = recv(c, buf, sizeof buf, 0);
            if (k <= 0) break;
            pedido.append(buf, size_t(k));
        }
        if (pedido.rfind("GET /corpo?", 0) == 0) {
            const long long total = std::stoll(pedido.substr(11));
            const std::string cabeca = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " +
                                       std::to_string(total) + "\r\n\r\n";
            bool ok = EscreveTudo(c, cabeca.data(), cabeca.size());
            for (long long resto = total; ok && resto > 0;) {
                const size_t n = size_t(std::min<long long>(resto, sizeof bloco));
                ok = EscreveTudo(c, bloco, n);
                resto -= (long long)n;
            }
        } else {
            const char cabeca[] = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 1000\r\n\r\n";
            EscreveTudo(c, cabeca, sizeof cabeca - 1);
            while (recv(c, buf, sizeof buf, 0) > 0) {
            }
        }
        close(c);
    }
}

long long KiB(const char* campo) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& linha : status.readAll().split('\n'))
        if (linha.startsWith(campo)) return linha.mid(qstrlen(campo)).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// From here on, the peak is measured afresh.
void ZeraPico() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

double Processador() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    const int segundosParado = argc > 1 ? std::atoi(argv[1]) : 30;
    const qint64 corpo = argc > 2 ? qint64(std::atoll(argv[2])) << 20 : DL::LIMITE_DOWNLOAD;

    const int escuta = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    if (bind(escuta, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0 || listen(escuta, 4) != 0 ||
        getsockname(escuta, reinterpret_cast<sockaddr*>(&endereco), &tamanho) != 0) {
        std::perror("listen");
        return 1;
    }
    const pid_t filho = fork();
    if (filho == 0) Servidor(escuta);
    close(escuta);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(ntohs(endereco.sin_port));
    DefineEnderecoDoFabricante(QUrl(base + u'/'));
    QTemporaryDir pasta;
    const QString destino = pasta.filePath(QStringLiteral("Quorvane"));

    ProgressBarXP barra;
    barra.resize(289, 13);
    barra.show();
    DL dl;

    // A small download first, so the network stack's threads and buffers count as idle.
    dl.Download(base + QStringLiteral("/corpo?65536"), destino, &barra);
    QFile::remove(destino);
    QCoreApplication::processEvents();
    ZeraPico();
    const long long ocioso = KiB("VmHWM:");

    QElapsedTimer relogio;
    relogio.start();
    DL grande;
    const int status = grande.Download(base + QStringLiteral("/corpo?%1").arg(corpo), destino, &barra);
    const double segundos = relogio.nsecsElapsed() / 1e9;
    const long long pico = KiB("VmHWM:");
    std::printf("body of %lld MiB: status %d, file %lld MiB, %.1f s (%.0f MiB/s)\n", corpo >> 20, status,
                QFile(destino).size() >> 20, segundos, double(corpo >> 20) / segundos);
    std::printf("  memory: idle %.1f MiB, peak during the download %.1f MiB (+%.1f MiB)\n", ocioso / 1024.0,
                pico / 1024.0, (pico - ocioso) / 1024.0);
    QFile::remove(destino);

    if (segundosParado > 0) {
        DL parado;
        const double cpu0 = Processador();
        relogio.restart();
        const int s = parado.Download(base + QStringLiteral("/parado"), destino, &barra, QStringLiteral("Id"),
                                      segundosParado);
        const double parede = relogio.nsecsElapsed() / 1e9, cpu = Processador() - cpu0;
        std::printf("stalled download, %d s time-out: status %d after %.3f s, processor %.3f s (%.2f%%)\n",
                    segundosParado, s, parede, cpu, 100.0 * cpu / parede);
    }

    kill(filho, SIGTERM);
    waitpid(filho, nullptr, 0);
    return 0;
}
