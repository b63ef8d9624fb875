// The face-down pile on the table: laid where the game says, picked with the
// left button, flown away and replaced at each deal; the picking prompt.
#include <QtTest>

#include "game/aleatorio.h"
#include "game/jogo.h"
#include "game/montao.h"
#include "game/novo_jogo.h"
#include "support/mesa_de_teste.h"
#include "support/servicos_falsos.h"
#include "table/form1.h"

namespace {

// Counts how often the new-game window is asked for. It can also mark a game as cancelled, as
// leaving that window with Cancelar would.
class DialogosJogar : public Dialogos {
public:
    void MostraNovoJogo() override {
        ++aberturas;
        if (cancelaEm) cancelaEm->Cancelado = true;
    }
    int aberturas = 0;
    Jogo* cancelaEm = nullptr;   // set: the window is left with "&Cancelar"
};

// A clock whose next pump first runs a piece of the test, as a click that
// arrives in the middle of an animation would.
class RelogioComGancho : public RelogioContado {
public:
    // Runs once at the next pump. It is moved out and cleared before the call, so a pump nested
    // inside it cannot run it again.
    std::function<void()> gancho;
    void Bombeia() override {
        if (gancho) {
            const auto g = std::move(gancho);
            gancho = nullptr;
            g();
        }
        // The counted pump still happens after the hook, so bombeadas keeps its meaning.
        RelogioContado::Bombeia();
    }
};

// A control's place in twips, read from its stored Left and Top rather than from the rounded
// widget position.
QPointF EmTwips(const CaixaFigura* w) { return QPointF(w->Left(), w->Top()); }

}  // namespace

class TstMontao : public QObject {
    Q_OBJECT

    QTemporaryDir config_;

    // The table at a new game's first deal, the pile laid.
    struct Mesa : MesaDeTeste<RelogioContado, DialogosJogar> {
        // Seed 2024 fixes the deal. With NINGUEM the human picks first, while Mesa(1) leaves him
        // to pick last.
        explicit Mesa(int16_t quemInicia = NINGUEM) : MesaDeTeste(2024) {
            j.QuemInicia = quemInicia;
            NovoJogo(j);
        }
        // Counts the pile tiles 1 to 28 that a click would take.
        int Clicaveis() {
            int n = 0;
            for (int k = 1; k <= 28; ++k) n += Clicavel(k) ? 1 : 0;
            return n;
        }
        // Clickable means the key exists, the tile is shown and it is enabled. Once the pile is
        // destroyed the key is missing, which gives false.
        bool Clicavel(int k) {
            auto it = f().ImgMontao.find(k);
            return it != f().ImgMontao.end() && !it->second->isHidden() && it->second->isEnabled();
        }
        // Returns 0 when no tile is clickable.
        int PrimeiraClicavel() {
            for (int k = 1; k <= 28; ++k)
                if (Clicavel(k)) return k;
            return 0;
        }
        // Clicks at (5, 5), inside the tile, with the given button.
        void Clica(int k, Qt::MouseButton botao = Qt::LeftButton) {
            QTest::mouseClick(f().ImgMontao.at(k), botao, Qt::NoModifier, QPoint(5, 5));
        }
    };

private slots:
    void initTestCase() {
        qputenv("XDG_CONFIG_HOME", config_.filePath("home").toUtf8());
        qputenv("XDG_CONFIG_DIRS", config_.filePath("etc").toUtf8());
    }

    void pileLaidWhereTheGameSays() {
        Mesa m;
        // There are 29 keys: 1 to 28 are the pile, and 0 is the hidden template the others copy.
        QCOMPARE(int(m.f().ImgMontao.size()), 29);
        for (int k = 1; k <= 28; ++k) {
            CaixaFigura* img = m.f().ImgMontao.at(k);
            QCOMPARE(img->Left(), double(LeftMontao(k)));
            QCOMPARE(img->Top(), double(TopMontao(k)));
            // The pixel position rounds the twips divided by 15, just as the stored twips are.
            QCOMPARE(img->pos(), QPoint(int(std::nearbyint(LeftMontao(k) / 15.0f)), int(std::nearbyint(TopMontao(k) / 15.0f))));
            QCOMPARE(img->size(), QSize(35, 62));
            QVERIFY(m.Clicavel(k));
            QCOMPARE(img->cursor().shape(), m.f().ImgMontao.at(0)->cursor().shape());
        }
        QVERIFY(m.f().ImgMontao.at(0)->isHidden());
        QVERIFY(!m.f().Label8->isHidden());
        QVERIFY(!m.f().Label11->isHidden());
        QCOMPARE(m.f().Label8->Caption(), QStringLiteral("Escolha as suas peças"));
        QVERIFY(m.f().Label2->isEnabled());
        // The shuffle sound plays four times while the pile is laid.
        QCOMPARE(std::count(m.som.tocados.begin(), m.som.tocados.end(), "mistura.wav"), 4);
    }

    void pileLiesUnderThePictureBoxes() {
        Mesa m;
        const QObjectList& filhos = m.f().Picture2->children();
        const auto pos = [&](QObject* o) { return filhos.indexOf(o); };
        for (int k = 1; k <= 28; ++k) {
            // Children earlier in the list draw below. So every pile tile lies under the rack
            // boxes and the drag copy.
            QVERIFY(pos(m.f().ImgMontao.at(k)) < pos(m.f().PicJog[1]));
            QVERIFY(pos(m.f().ImgMontao.at(k)) < pos(m.f().PicMover));
        }
    }

    void leftClickPicksAndFliesTheTileToTheRack() {
        Mesa m;
        const int k = 12;
        const QPointF antes = EmTwips(m.f().ImgMontao.at(k));
        const int bombeadas = m.relogio.bombeadas;
        m.Clica(k);
        // Pile tile 12 becomes the human's first rack tile. Escolhidas records picks as a
        // comma-wrapped list.
        QCOMPARE(m.j.Jog[1], m.j.Montao[k]);
        QCOMPARE(m.j.Escolhidas, std::string(",12,"));
        CaixaFigura* img = m.f().ImgMontao.at(k);
        QVERIFY(img->isHidden());
        // It flew toward slot 1 and stopped about a step short, showing the small back.
        QVERIFY(EmTwips(img) != antes);
        // 27 by 54 is the small back the flown tile ends with, against 35 by 62 on the pile.
        QCOMPARE(img->size(), QSize(27, 54));
        // The flight takes at least 18 pumps.
        QVERIFY(m.relogio.bombeadas - bombeadas >= 6 * 3);
        QVERIFY(!m.f().PicJog[1]->isHidden());
        // Shown but not draggable while picking goes on.
        QVERIFY(!m.f().PicJog[1]->isEnabled());
        QCOMPARE(m.f().Label8->Caption(), QStringLiteral("Escolha a sua 2ª peça"));
        QCOMPARE(m.f().Label11->Caption(), QStringLiteral("Escolha a sua 2ª peça"));
        QVERIFY(m.Clicavel(13));
        QCOMPARE(m.som.tocados.back(), std::string("clic5.wav"));
    }

    void newGameAndAnotherPickDuringAFlightDoNothing() {
        Mesa m;
        RelogioComGancho relogio;
        // Swaps in the hooked clock, so the hook runs in the first pump of the next flight.
        m.j.s.relogio = &relogio;
        // Posts a click on "Novo Jogo" and one on pile tile 9 while tile 12 is still flying.
        relogio.gancho = [&] {
            PostaClique(m.f().Label2);
            PostaClique(m.f().ImgMontao.at(9));
        };
        m.Clica(12);
        QVERIFY(!relogio.gancho);   // the clicks came while the tile flew
        // Neither posted click had any effect: no window opened, one pick, 27 tiles left.
        QCOMPARE(m.dialogos.aberturas, 0);
        QCOMPARE(m.j.QtdEscolhidas, int16_t(1));
        QCOMPARE(m.j.Escolhidas, std::string(",12,"));
        QCOMPARE(m.j.Jog[1], m.j.Montao[12]);
        QVERIFY(m.j.Jog[2].empty());
        QCOMPARE(m.Clicaveis(), 27);
        QCOMPARE(m.f().Label8->Caption(), QStringLiteral("Escolha a sua 2ª peça"));
        // Between two picks both are live again.
        m.Clica(9);
        QCOMPARE(m.j.Jog[2], m.j.Montao[9]);
        // The window opened by the next click is cancelled, so the game goes on.
        m.dialogos.cancelaEm = &m.j;
        QTest::mouseClick(m.f().Label2, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(m.dialogos.aberturas, 1);
    }

    void otherButtonsDoNothing() {
        Mesa m;
        m.Clica(3, Qt::RightButton);
        m.Clica(3, Qt::MiddleButton);
        QCOMPARE(m.j.QtdEscolhidas, int16_t(0));
        QVERIFY(m.Clicavel(3));
        QCOMPARE(m.j.Escolhidas, std::string(","));
    }

    void sevenClicksWhenHePicksFirst() {
        Mesa m;
        for (int q = 1; q <= 7; ++q) {
            // Before pick q there are 29 - q clickable tiles: 28, then 27, down to 22.
            QCOMPARE(m.Clicaveis(), 29 - q);
            m.Clica(m.PrimeiraClicavel());
        }
        // The computer players picked after his seventh pick.
        for (auto* rack : {&m.f().ImgMac1, &m.f().ImgMac2, &m.f().ImgMac3})
            for (int i = 1; i <= 7; ++i) QVERIFY(!(*rack)[i]->isHidden());
        // The computers' rack backs: 35 by 61 standing for seat 2, 59 by 33 lying for seat 1.
        QCOMPARE(m.f().ImgMac2[1]->size(), QSize(35, 61));
        QCOMPARE(m.f().ImgMac1[1]->size(), QSize(59, 33));
        // The deal is over: the pile is gone and his rack and "Novo Jogo |" are live.
        QCOMPARE(int(m.f().ImgMontao.size()), 1);
        QVERIFY(m.f().Label8->isHidden());
        QVERIFY(m.f().Label11->isHidden());
        for (int i = 1; i <= 7; ++i) {
            QVERIFY(!m.f().PicJog[i]->isHidden());
            QVERIFY(m.f().PicJog[i]->isEnabled());
        }
        QVERIFY(m.f().Label2->isEnabled());
    }

    void oneClickWhenHePicksLast() {
        Mesa m(1);
        // The three computers have taken 21 tiles, leaving 7, and "Novo Jogo" stays disabled
        // meanwhile.
        QCOMPARE(m.Clicaveis(), 7);
        QVERIFY(!m.f().Label2->isEnabled());
        QCOMPARE(m.f().Label8->Caption(), QStringLiteral("Escolha as suas peças"));
        // A single click gives him all seven.
        m.Clica(m.PrimeiraClicavel());
        for (int i = 1; i <= 7; ++i) QVERIFY(!m.j.Jog[i].empty());
        QCOMPARE(m.Clicaveis(), 0);
        QVERIFY(m.f().Label8->isHidden());
    }

    void nextDealReplacesThePileInTheCurrentStyle() {
        Mesa m;
        m.Clica(4);
        std::vector<QPointer<CaixaFigura>> antigas;
        // Guards on the old pile, to prove it is destroyed on the next deal.
        for (int k = 1; k <= 28; ++k) antigas.emplace_back(m.f().ImgMontao.at(k));
        m.j.Pedrax = 1;
        m.j.QuemInicia = NINGUEM;
        NovoJogo(m.j);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The earlier pile's elements are gone, not merely hidden.
        for (const auto& velha : antigas) QVERIFY(velha.isNull());
        QCOMPARE(int(m.f().ImgMontao.size()), 29);
        for (int k = 1; k <= 28; ++k) {
            // The coloured style's pile tiles are 35 by 61, against the ivory 35 by 62 checked
            // earlier.
            QCOMPARE(m.f().ImgMontao.at(k)->size(), QSize(35, 61));
            QVERIFY(m.Clicavel(k));
        }
    }

    void newGameClearsThePile() {
        Mesa m;
        // A shown pass button is among what InitGame must clear.
        m.f().MostraPassarVez(true);
        InitGame(m.j);
        QCOMPARE(int(m.f().ImgMontao.size()), 1);
        QVERIFY(m.f().Label3[0]->isHidden());
        QVERIFY(m.f().Label3[1]->isHidden());
        QVERIFY(m.f().PicMatrisH[0]->isHidden());
        // Clearing twice, or with nothing to clear, is no error.
        m.f().LimpaMesa();
        m.f().DestroiMontao();
        QCOMPARE(int(m.f().ImgMontao.size()), 1);
    }
};

QTEST_MAIN(TstMontao)
#include "tst_montao.moc"
