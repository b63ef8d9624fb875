// Linked into the benchmark builds only: reports, on standard output, the
// wall-clock time of each top-level window's first paint and of each window's
// hiding, and the peak memory, then ends the process after the first paint of
// the window class named in BENCH_SAIR_APOS.
#include <QCoreApplication>
#include <QEvent>
#include <QSet>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace {
long long AgoraNs() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

class Gancho : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !w->isWindow()) return false;
        const char* classe = w->metaObject()->className();
        QString nome = QString::fromLatin1(classe);
        if (nome == QLatin1String("QWidget") && !w->objectName().isEmpty()) nome = w->objectName();
        if (e->type() == QEvent::Paint && !pintadas_.contains(w)) {
            pintadas_.insert(w);
            rusage uso{};
            getrusage(RUSAGE_SELF, &uso);
            std::printf("paint %s %lld %ld\n", qPrintable(nome), AgoraNs(), uso.ru_maxrss);
            std::fflush(stdout);
            if (nome == qEnvironmentVariable("BENCH_SAIR_APOS")) _exit(0);
        } else if (e->type() == QEvent::Hide) {
            std::printf("hide %s %lld\n", qPrintable(nome), AgoraNs());
            std::fflush(stdout);
        }
        return false;
    }

private:
    QSet<QWidget*> pintadas_;
};

void Instala() { QCoreApplication::instance()->installEventFilter(new Gancho); }
}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Instala)
