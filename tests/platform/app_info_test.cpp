/*
 * Checks the helpers that set the application title, locate the program's folder and its files,
 * and report the version, all against the running test binary and its Qt application object. It
 * also drives the real clock. Queued Qt calls show that a pause runs no events while a pump does.
 * A no-op SIGALRM handler and a POSIX interval timer show that a pause still lasts its full time
 * when a signal interrupts it.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <chrono>
#include <csignal>
#include <sys/time.h>

#include "platform/app_info.h"
#include "platform/clock.h"

TEST(AppInfo, TheTitleIsTheApplicationName) {
    DefineTituloAplicacao(QStringLiteral("Quorvane"));
    EXPECT_EQ(TituloAplicacao(), QStringLiteral("Quorvane"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Quorvane"));
}

TEST(AppInfo, TheProgramFolderHasNoTrailingSlash) {
    const QString pasta = PastaPrograma();
    EXPECT_FALSE(pasta.endsWith(u'/'));
    EXPECT_EQ(pasta, QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
}

// The test binary's own file exists beside it, so the lookup takes the program folder. A name that
// exists nowhere falls back to the build-time directory macro.
TEST(AppInfo, AProgramFileIsFoundBesideTheProgramElseInTheBuildFolder) {
    const QString eu = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_EQ(ArquivoDoPrograma(eu), PastaPrograma() + u'/' + eu);
    EXPECT_EQ(ArquivoDoPrograma(QStringLiteral("nao-existe.wav")),
              QStringLiteral(QUORVANE_PROGRAM_DIR "/nao-existe.wav"));
}

TEST(AppInfo, TheVersionIsTheProjects) {
    const Versao v = VersaoPrograma();
    EXPECT_EQ(v.major, 3);
    EXPECT_EQ(v.minor, 3);
    EXPECT_EQ(v.revision, 1);
}

TEST(Relogio, APumpDeliversWhatIsWaiting) {
    bool rodou = false;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { rodou = true; }, Qt::QueuedConnection);
    RelogioReal relogio;
    relogio.Pausa(1);
    EXPECT_FALSE(rodou);  // a pause is a plain sleep: nothing runs during it
    relogio.Bombeia();
    EXPECT_TRUE(rodou);
}

// The 3 ms one-shot timer fires inside the 5 and 20 ms pauses, and the handler has no SA_RESTART,
// so a pause that ended with the interrupted sleep would measure short. The old handler is put
// back at the end.
TEST(Relogio, APauseLastsAtLeastItsTimeEvenWhenASignalInterruptsIt) {
    struct sigaction nada {}, antes {};
    nada.sa_handler = [](int) {};
    sigemptyset(&nada.sa_mask);
    ASSERT_EQ(sigaction(SIGALRM, &nada, &antes), 0);   // no SA_RESTART: the sleep is cut short
    itimerval alarme{};
    alarme.it_value.tv_usec = 3000;
    for (int ms : {1, 5, 20}) {
        RelogioReal relogio;   // each pause the first of its run, so none is shortened by the last
        ASSERT_EQ(setitimer(ITIMER_REAL, &alarme, nullptr), 0);
        const auto t0 = std::chrono::steady_clock::now();
        relogio.Pausa(ms);
        EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(ms)) << ms;
    }
    sigaction(SIGALRM, &antes, nullptr);
}
