#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>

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
