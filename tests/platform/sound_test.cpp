#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdint>
#include <fstream>

#include "platform/som_adiado.h"
#include "platform/sound.h"

namespace {

// A short mono 16-bit WAV of silence-free noise, enough for the decoder.
void EscreveWav(const QString& caminho) {
    const std::uint32_t amostras = 2205, taxa = 22050, dados = amostras * 2;
    std::ofstream f(caminho.toStdString(), std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4); u32(36 + dados); f.write("WAVEfmt ", 8);
    u32(16); u16(1); u16(1); u32(taxa); u32(taxa * 2); u16(2); u16(16);
    f.write("data", 4); u32(dados);
    for (std::uint32_t i = 0; i < amostras; ++i) u16(static_cast<std::uint16_t>((i * 997) & 0x3FFF));
}

// Lets the asynchronous loading finish (or fail) before looking.
template <typename Cond>
bool Espera(Cond cond) {
    QDeadlineTimer prazo(5000);
    while (!cond() && !prazo.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return cond();
}

class SomTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        a = pasta.filePath("a.wav");
        b = pasta.filePath("b.wav");
        EscreveWav(a);
        EscreveWav(b);
    }
    QTemporaryDir pasta;
    QString a, b;
    int bipes = 0;
    SomQt som{[this] { ++bipes; }};
};

}  // namespace

TEST_F(SomTest, AMissingFileBeepsAtOnce) {
    som.Toca(pasta.filePath("nao-existe.wav").toStdString());
    EXPECT_EQ(bipes, 1);
    EXPECT_EQ(som.SomAtual(), nullptr);
    som.Toca("nenhum-som-com-este-nome.wav");  // a bare name, looked up in the program's folder
    EXPECT_EQ(bipes, 2);
}

TEST_F(SomTest, AFileThatCannotBeDecodedBeepsOnceWhenThatIsKnown) {
    const QString ruim = pasta.filePath("ruim.wav");
    std::ofstream(ruim.toStdString()) << "RIFF this is not a wave file";
    som.Toca(ruim.toStdString());
    EXPECT_TRUE(Espera([&] { return bipes > 0; }));
    EXPECT_EQ(bipes, 1);
    EXPECT_EQ(som.SomAtual(), nullptr);
    // Known bad from then on: the next request beeps straight away.
    som.Toca(ruim.toStdString());
    EXPECT_EQ(bipes, 2);
}

// No sound server runs under the tests: a good file must neither beep nor block.
TEST_F(SomTest, AGoodFilePlaysWithoutBeepingEvenWithNoAudioDevice) {
    som.Toca(a.toStdString());
    ASSERT_NE(som.SomAtual(), nullptr);
    EXPECT_EQ(som.SomAtual()->source(), QUrl::fromLocalFile(a));
    EXPECT_TRUE(Espera([&] { return som.SomAtual()->status() == QSoundEffect::Ready; }));
    EXPECT_EQ(bipes, 0);
}

TEST_F(SomTest, ANewSoundCutsTheOldOne) {
    som.Toca(a.toStdString());
    QSoundEffect* primeiro = som.SomAtual();
    ASSERT_TRUE(Espera([&] { return primeiro->status() == QSoundEffect::Ready; }));
    ASSERT_TRUE(primeiro->isPlaying());

    som.Toca(b.toStdString());
    QSoundEffect* segundo = som.SomAtual();
    ASSERT_NE(segundo, primeiro);
    EXPECT_FALSE(primeiro->isPlaying());
    EXPECT_TRUE(Espera([&] { return segundo->status() == QSoundEffect::Ready; }));
    EXPECT_TRUE(segundo->isPlaying());

    // The first one is kept loaded and comes back to the front.
    som.Toca(a.toStdString());
    EXPECT_EQ(som.SomAtual(), primeiro);
    EXPECT_FALSE(segundo->isPlaying());
    EXPECT_EQ(bipes, 0);

    // A beep silences whatever was playing.
    som.Toca(pasta.filePath("nao-existe.wav").toStdString());
    EXPECT_FALSE(primeiro->isPlaying());
    EXPECT_EQ(bipes, 1);
}

// The program's own player comes from the module beside it, loaded on demand.
TEST(SomAdiadoTest, LoadsThePlayerModuleFromTheProgramsFolder) {
    SomAdiado som;
    EXPECT_FALSE(som.Carregado());
    som.Carrega();
    EXPECT_TRUE(som.Carregado());
}
