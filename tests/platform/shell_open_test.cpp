/*
 * Tests AbreComShell and ExecutaPrograma with a shell script that the fixture writes as xdg-open
 * and puts first on PATH. The script writes its argument count and then each argument on its own
 * line to args.txt, and the checks compare that file's text. SetUp must put the script on PATH
 * before anything is opened, and TearDown restores the old PATH.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>
#include <fstream>

#include "platform/shell_open.h"

namespace {

// A stand-in for xdg-open (and for a program to start) that writes the
// arguments it received, one per line after their count, to a file.
class ShellTest : public testing::Test {
protected:
    // The script's folder goes before the old PATH, so its xdg-open is found ahead of any
    // installed one.
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        saida = pasta.filePath("args.txt");
        EscreveScript(pasta.filePath("xdg-open"));
        antigoPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", (pasta.path().toStdString() + ":" + antigoPath).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", antigoPath.c_str(), 1); }

    void EscreveScript(const QString& caminho) {
        // The script writes args.txt.tmp and then renames it, so once args.txt exists it is
        // complete.
        std::ofstream(caminho.toStdString())
            << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '"
            << saida.toStdString() << ".tmp' && mv '" << saida.toStdString() << ".tmp' '"
            << saida.toStdString() << "'\n";
        // 0755 makes the script executable; without it nothing could start it.
        chmod(caminho.toLocal8Bit().constData(), 0755);
    }

    QString Recebido() {
        // Polls every 10 ms for up to 10 s, since the launched process can finish after the call
        // returns; if no file appears, a marker text makes the comparison fail with a readable
        // message.
        QDeadlineTimer prazo(10000);
        while (!QFile::exists(saida) && !prazo.hasExpired()) QThread::msleep(10);
        QFile f(saida);
        if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<nothing ran>");
        return QString::fromUtf8(f.readAll());
    }

    QTemporaryDir pasta;
    QString saida;
    std::string antigoPath;
};

}  // namespace

TEST_F(ShellTest, OpenHandsTheTextToXdgOpenAsOneArgumentUntouched) {
    // Spaces, ';', '$', backquotes and both kinds of quote arriving as a count of 1 and the exact
    // text show that nothing split or expanded the name.
    const QString nome = QStringLiteral("/tmp/Meus Documentos/ajuda; rm -rf $HOME `id` 'x\".chm");
    ASSERT_TRUE(AbreComShell(nome));
    EXPECT_EQ(Recebido(), QStringLiteral("1\n") + nome + u'\n');
}

TEST_F(ShellTest, ARelativeNameStartingWithADashIsNotReadAsAnOption) {
    ASSERT_TRUE(AbreComShell(QStringLiteral("--help.chm")));
    // The relative name arrives prefixed with "./".
    EXPECT_EQ(Recebido(), QStringLiteral("1\n./--help.chm\n"));
}

TEST_F(ShellTest, AnEmptyNameOpensNothing) { EXPECT_FALSE(AbreComShell(QString())); }

TEST_F(ShellTest, AProgramStartsDirectlyWithNoArguments) {
    const QString programa = pasta.filePath("instalar quorvane.sh");
    EscreveScript(programa);
    // A count of 0 shows the program ran with no arguments, even though its path contains a space.
    ASSERT_TRUE(ExecutaPrograma(programa));
    EXPECT_EQ(Recebido(), QStringLiteral("0\n"));
    EXPECT_FALSE(ExecutaPrograma(pasta.filePath("nao-existe")));
    EXPECT_FALSE(ExecutaPrograma(QString()));
}
