#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include "platform/display_mode.h"
#include "platform/screen.h"
#include "platform/window_drag.h"

// Without X11 (the offscreen platform) the screen is the toolkit's and the
// display cannot be switched; real switching is tested under Xvfb.
TEST(TelaSemX11, TheSizeIsThePrimaryScreensAndNoSwitchHappens) {
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) GTEST_SKIP() << "covered by the Xvfb test";
    const QSize tela = QGuiApplication::primaryScreen()->size();
    const TamanhoTela t = TamanhoDaTela();
    EXPECT_EQ(t.largura, tela.width());
    EXPECT_EQ(t.altura, tela.height());
    EXPECT_FALSE(MudaModoDeVideo(800, 600));
    EXPECT_EQ(LarguraTelaTwips(), tela.width() * 15.0);
    EXPECT_EQ(AlturaTelaTwips(), tela.height() * 15.0);
    EXPECT_EQ(TwipsPorPixelX(), 15.0);
    EXPECT_EQ(TwipsPorPixelY(), 15.0);
}

TEST(TelaSemX11, NonsenseSizesAreRefused) {
    EXPECT_FALSE(MudaModoDeVideo(0, 600));
    EXPECT_FALSE(MudaModoDeVideo(800, -1));
}

TEST(JanelaSemBorda, MinimisingFromAChildMinimisesItsWindowAndADragBeforeShowingIsHarmless) {
    QWidget janela;
    auto* faixa = new QLabel(&janela);
    ArrastaJanela(faixa);  // no native window yet
    ArrastaJanela(nullptr);
    janela.show();
    ArrastaJanela(faixa);  // no button held and no window manager: nothing to do
    MinimizaJanela(faixa);
    EXPECT_TRUE(janela.windowState() & Qt::WindowMinimized);
    MinimizaJanela(nullptr);
}
