// The download control's cost against a local server in a child process (so its
// memory and processor time are not counted), each beside the idle program:
// - a body as large as the size cap (1 GiB): peak memory and processor time;
// - a 30-second stall, two ways: headers and then nothing until the idle
//   time-out, and a trickle of a byte every 5 s (under 1 KiB in 30 s);
// - a header that never ends, for 60 seconds: the check and the download each
//   wait against it, then the program idles on until the minute is over. Sent
//   as fast as the program reads it, and a byte every 10 ms.
// Usage: bench_download [seconds of a stall, default 30] [MiB of the body, 0 or default the cap]
//                       [seconds of the endless header, default 60]
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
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

// Waits up to `ms` for the client; false once it has gone away.
bool ClienteFica(int c, int ms) {
    pollfd p{c, POLLIN, 0};
    if (poll(&p, 1, ms) <= 0) return true;
    char resto[4096];
    return recv(c, resto, sizeof resto, MSG_DONTWAIT) > 0;
}

// Sends `pedaco` every `ms` (or, with 0, as fast as the client takes it) until the client goes away.
void SemParar(int c, const char* pedaco, size_t n, int ms) {
    while ((ms == 0 || ClienteFica(c, ms)) && EscreveTudo(c, pedaco, n)) {
    }
}

// Each connection in a process of its own:
//   /corpo?<bytes>  that many bytes with their length, at the speed the client takes them;
//   /parado         a body announced, none of it sent until the client goes away;
//   /gotejando      a million bytes announced, one sent every 5 s;
//   /sem-fim        one header that never ends, as fast as the client reads it;
//   /sem-fim-lento  the same, a byte every 10 ms.
void Atende(int c) {
    static char bloco[1 << 20];
    std::memset(bloco, 'q', sizeof bloco);
    std::string pedido;
    char buf[4096];
    while (pedido.find("\r\n\r\n") == std::string::npos) {
        const ssize_t k = recv(c, buf, sizeof buf, 0);
        if (k <= 0) return;
        pedido.append(buf, size_t(k));
    }
    const auto cabeca = [c](long long tamanho) {
        const std::string texto = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " +
                                  std::to_string(tamanho) + "\r\n\r\n";
        return EscreveTudo(c, texto.data(), texto.size());
    };
    if (pedido.rfind("GET /corpo?", 0) == 0) {
        const long long total = std::stoll(pedido.substr(11));
        bool ok = cabeca(total);
        for (long long resto = total; ok && resto > 0;) {
            const size_t n = size_t(std::min<long long>(resto, sizeof bloco));
            ok = EscreveTudo(c, bloco, n);
            resto -= (long long)n;
        }
    } else if (pedido.rfind("GET /parado", 0) == 0) {
        if (cabeca(1000)) SemParar(c, "", 0, 1000);
    } else if (pedido.rfind("GET /gotejando", 0) == 0) {
        if (cabeca(1000000)) SemParar(c, "q", 1, 5000);
    } else if (pedido.rfind("GET /sem-fim", 0) == 0) {
        const char inicio[] = "HTTP/1.1 200 OK\r\nConnection: close\r\nX-Sem-Fim: ";
        const bool lento = pedido.rfind("GET /sem-fim-lento", 0) == 0;
        if (EscreveTudo(c, inicio, sizeof inicio - 1)) SemParar(c, bloco, lento ? 1 : 64 * 1024, lento ? 10 : 0);
    }
}

[[noreturn]] void Servidor(int escuta) {
    setpgid(0, 0);
    std::signal(SIGCHLD, SIG_IGN);
    for (;;) {
        const int c = accept(escuta, nullptr, nullptr);
        if (c < 0) _exit(0);
        if (fork() == 0) {
            Atende(c);
            _exit(0);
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

void Espera(qint64 ms) {
    QEventLoop laco;
    QTimer::singleShot(std::max<qint64>(0, ms), &laco, &QEventLoop::quit);
    laco.exec();
}

// Processor time and peak memory of one stretch of work, measured from now.
struct Medida {
    double cpu0 = Processador();
    QElapsedTimer relogio;
    Medida() {
        ZeraPico();
        relogio.start();
    }
    void Mostra(const char* oque, long long ocioso) const {
        const double parede = relogio.nsecsElapsed() / 1e9, cpu = Processador() - cpu0;
        const long long pico = KiB("VmHWM:");
        std::printf("  %s: %.1f s, processor %.3f s (%.2f%% of a core), peak memory %.1f MiB (+%.1f MiB over idle)\n",
                    oque, parede, cpu, 100.0 * cpu / parede, pico / 1024.0, (pico - ocioso) / 1024.0);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const int segundosParado = argc > 1 ? std::atoi(argv[1]) : 30;
    const long long mib = argc > 2 ? std::atoll(argv[2]) : 0;
    const qint64 corpo = mib > 0 ? qint64(mib) << 20 : DL::LIMITE_DOWNLOAD;
    const int segundosSemFim = argc > 3 ? std::atoi(argv[3]) : 60;

    const int escuta = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    if (bind(escuta, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0 || listen(escuta, 8) != 0 ||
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

    // A small download first, so the transport's buffers count as idle.
    dl.Download(base + QStringLiteral("/corpo?65536"), destino, &barra);
    QFile::remove(destino);
    QCoreApplication::processEvents();
    long long ocioso;
    {
        Medida m;
        Espera(5000);
        ocioso = KiB("VmHWM:");
        std::printf("idle program: peak memory %.1f MiB\n", ocioso / 1024.0);
        m.Mostra("idle for 5 s", ocioso);
    }

    {
        Medida m;
        DL grande;
        const int status = grande.Download(base + QStringLiteral("/corpo?%1").arg(corpo), destino, &barra);
        std::printf("body of %lld MiB: status %d, file %lld MiB, %.0f MiB/s\n", corpo >> 20, status,
                    QFile(destino).size() >> 20, double(corpo >> 20) / (m.relogio.nsecsElapsed() / 1e9));
        m.Mostra("download", ocioso);
        QFile::remove(destino);
    }

    if (segundosParado > 0) {
        for (const char* caminho : {"/parado", "/gotejando"}) {
            Medida m;
            DL parado;
            const int s = parado.Download(base + QString::fromLatin1(caminho), destino, &barra, QStringLiteral("Id"),
                                          segundosParado);
            std::printf("%s, %d s idle time-out: status %d\n",
                        caminho == std::string("/parado") ? "headers, then nothing"
                                                          : "a byte every 5 s (under 1 KiB in 30 s)",
                        segundosParado, s);
            m.Mostra("stall", ocioso);
        }
    }

    if (segundosSemFim > 0) {
        for (const char* caminho : {"/sem-fim", "/sem-fim-lento"}) {
            std::printf("a header that never ends (%s), %d s:\n",
                        caminho == std::string("/sem-fim") ? "as fast as it is read" : "a byte every 10 ms",
                        segundosSemFim);
            Medida m;
            auto sem = std::make_unique<DL>();
            QElapsedTimer espera;
            espera.start();
            const QString texto = sem->GetConteudo(base + QString::fromLatin1(caminho));
            std::printf("  the check gave up after %.1f s (text \"%s\")\n", espera.nsecsElapsed() / 1e9,
                        qPrintable(texto));
            espera.restart();
            const int s = sem->Download(base + QString::fromLatin1(caminho), destino, &barra, QStringLiteral("Id"), 30);
            std::printf("  the download gave up after %.1f s (status %d)\n", espera.nsecsElapsed() / 1e9, s);
            espera.restart();
            sem.reset();
            std::printf("  the control was gone %.1f ms later\n", espera.nsecsElapsed() / 1e6);
            Espera(segundosSemFim * 1000LL - m.relogio.elapsed());
            m.Mostra("the whole minute", ocioso);
        }
    }

    kill(-filho, SIGTERM);
    waitpid(filho, nullptr, 0);
    return 0;
}
