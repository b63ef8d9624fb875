// "Opções |" on the table: its order of work, and the re-skin of the racks, the
// pile and the table tiles when the options window changed the tile style, also
// when it is opened inside an animation's pump (a pick, the human's slide back
// and his play).
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>
#include <functional>
#include <memory>

#include "controls/caixa_texto.h"
#include "game/aleatorio.h"
#include "game/jogada.h"
#include "game/jogo.h"
#include "game/linha.h"
#include "game/novo_jogo.h"
#include "game/vez_jogador.h"
#include "resources/arte.h"
#include "shell/frm_opc.h"
#include "support/config_temporaria.h"
#include "support/mesa_de_teste.h"
#include "support/quando_abrir.h"
#include "support/servicos_falsos.h"
#include "table/form1.h"

namespace {

// The control shows exactly this picture of the game's art.
bool Mostra(const CaixaFigura* c, const QString& modelo, int indice) {
    const QPixmap esperada = Figura(modelo, indice);
    return !esperada.isNull() && c->Picture().cacheKey() == esperada.cacheKey();
}

QPointF Lugar(const CaixaFigura* c) { return QPointF(c->Left(), c->Top()); }

// A clock that runs a piece of the test at a given pump, as a click arriving in
// the middle of an animation would.
class RelogioComAcao : public RelogioContado {
public:
    int quando = -1;   // the pump (counted from 1) that runs it
    std::function<void()> acao;
    void Bombeia() override {
        if (bombeadas + 1 == quando && acao) {
            const auto a = std::move(acao);
            acao = nullptr;
            a();
        }
        RelogioContado::Bombeia();
    }
};

void EscolheColoridasEOk(FrmOpc* f) {
    f->Option1[1]->click();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
}

}  // namespace

class TstOpcoesMesa : public QObject {
    Q_OBJECT

    std::unique_ptr<ConfigTemporaria> config_;

    // The table in a style, before any deal; the new-game window would answer "Jogar".
    struct Mesa : MesaDeTeste<RelogioComAcao> {
        explicit Mesa(int pedrax) : MesaDeTeste(77, pedrax) { j.Nomes = {"Ana", "Tavio", "Nerla", "Osmo"}; }
        // A new game's first deal: the pile is laid and the human picks first.
        void Distribui() {
            j.QuemInicia = NINGUEM;
            NovoJogo(j);
        }
        void Escolhe(int k) { QTest::mouseClick(f().ImgMontao.at(k), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }

        // A tile laid on the table as the layout leaves it: box i (0 is the
        // opening tile's) at its corner, with its face and its two halves.
        void Poe(int i, double left, double top, bool emPe, const std::string& codigo) {
            const int estilo = j.Pedrax;
            CaixaFigura* caixa = i == 0 ? f().PicMatrisH.at(0) : new CaixaFigura(f().Picture2);
            CaixaFigura* m1 = i == 0 ? f().ImgMatrisH1.at(0) : new CaixaFigura(caixa);
            CaixaFigura* m2 = i == 0 ? f().ImgMatrisH2.at(0) : new CaixaFigura(caixa);
            f().PicMatrisH[i] = caixa;
            f().ImgMatrisH1[i] = m1;
            f().ImgMatrisH2[i] = m2;
            caixa->SetPicture(Figura(emPe ? "ImgFrenteH" : "ImgFrenteW", estilo));
            caixa->Move(left, top);
            const double dx = i == 0 ? 10 : 0;   // the opening tile's halves lie 10 twips further right
            m1->Move(65 + dx, 75);
            m2->Move(emPe ? 65 + dx : 440 + dx, emPe ? 450 : 75);
            const QString modelo = emPe ? "imgh" : "ImgW";
            m1->SetPicture(Figura(modelo, j.BasePintas + (codigo[0] - '0')));
            m2->SetPicture(Figura(modelo, j.BasePintas + (codigo[1] - '0')));
            m1->show();
            m2->show();
            caixa->show();
            j.Mesa[i == 0 ? 1 : i] = codigo;
            j.QtdMesa = int16_t(std::max(int(j.QtdMesa), i));
        }
    };

    // The line of play with a tile grown in each direction: box 0 the opening
    // "25" lying down, then left and right along the middle row, then a turn up
    // and one down at the ends.
    struct Linha {
        int i;
        double left, top;
        bool emPe;
        const char* codigo;
    };
    static constexpr Linha kLinha[] = {
        {0, 5835, 4575, false, "25"},   // the opening tile
        {2, 5835 - 840, 4575, false, "52"},    // end A growing left
        {3, 5835 + 840, 4575, false, "56"},    // end B growing right
        {4, 4995 - 435, 4575 - 840, true, "25"},   // end A turned up
        {5, 6675 + 840, 4575 + 435, true, "63"},   // end B turned down
        {6, 4560, 4575 - 1680, false, "44"},       // a double across the rising line
    };

    AvisosGravados avisos_;

    // The human's turn: "66" opened by computer 1 at box 0, his hand "26" and
    // "00", and computers that cannot answer a 2 or a 6 (they pass).
    void VezDoHumano(Mesa& m) {
        m.j.s.avisos = &avisos_;
        FrentePrimeira(m.j, "66");
        m.f().MostraCaixaMesa(0);
        DesenhaPrimeira(m.j, "66");
        m.j.PontaA = m.j.PontaB = 6;
        m.j.QuemInicia = 1;
        m.j.Jog = {"", "26", "00", "", "", "", "", "", ""};
        m.j.Mac1 = {"", "00", "11", "", "", "", "", "", ""};
        m.j.Mac2 = {"", "01", "13", "", "", "", "", "", ""};
        m.j.Mac3 = {"", "03", "33", "", "", "", "", "", ""};
        for (int16_t i = 1; i <= 2; ++i) {
            m.f().ExibeJog(i);
            for (int16_t quem = 1; quem <= 3; ++quem) m.f().MostraMacCostas(quem, i);
        }
    }
    // What the release leaves: slot 1's bare tile at (left, top), the rack locked.
    void Solta(Mesa& m, double left, double top) {
        m.j.JogQual = 1;
        m.f().LeftJog = 4305;
        m.f().Reordenou = false;
        m.f().PicJog[1]->hide();
        m.f().PicMover->SetPicture(Figura("ImgMove", 0));
        m.f().PicMover->Move(left, top);
        m.f().PicMover->show();
        m.j.Ocupado = true;
    }

private slots:
    void initTestCase() {
        QVERIFY2(!Figura("ImgFrenteW", 0).isNull(), "the game's pictures are built beside the tests");
    }
    void init() { config_ = std::make_unique<ConfigTemporaria>(); }

    // Every table tile keeps its place and its orientation and takes the new
    // style's face and halves, drawn from the record; box 0 from Mesa(1).
    void reskinDaMesaNasQuatroDirecoes_data() {
        QTest::addColumn<int>("de");
        QTest::addColumn<int>("para");
        QTest::newRow("marfim para coloridas") << 0 << 1;
        QTest::newRow("coloridas para marfim") << 1 << 0;
    }

    void reskinDaMesaNasQuatroDirecoes() {
        QFETCH(int, de);
        QFETCH(int, para);
        Mesa m(de);
        for (const Linha& l : kLinha) m.Poe(l.i, l.left, l.top, l.emPe, l.codigo);
        QCOMPARE(m.j.QtdMesa, int16_t(6));
        QVERIFY(!m.f().PicMatrisH.count(1));

        m.Estilo(para);
        m.f().RedesenhaEstilo();

        const int base = para == 0 ? 0 : 7;
        for (const Linha& l : kLinha) {
            const QString onde = QString("box %1").arg(l.i);
            CaixaFigura* caixa = m.f().PicMatrisH.at(l.i);
            CaixaFigura* m1 = m.f().ImgMatrisH1.at(l.i);
            CaixaFigura* m2 = m.f().ImgMatrisH2.at(l.i);
            QVERIFY2(Mostra(caixa, l.emPe ? "ImgFrenteH" : "ImgFrenteW", para), qPrintable(onde));
            QCOMPARE(Lugar(caixa), QPointF(l.left, l.top));
            QCOMPARE(caixa->Height() > caixa->Width(), l.emPe);
            const QString modelo = l.emPe ? "imgh" : "ImgW";
            QVERIFY2(Mostra(m1, modelo, base + (l.codigo[0] - '0')), qPrintable(onde));
            QVERIFY2(Mostra(m2, modelo, base + (l.codigo[1] - '0')), qPrintable(onde));
            const double dx = l.i == 0 ? 10 : 0;
            QCOMPARE(Lugar(m1), QPointF(65 + dx, 75));
            QCOMPARE(Lugar(m2), l.emPe ? QPointF(65 + dx, 450) : QPointF(440 + dx, 75));
            QVERIFY(!caixa->isHidden());
        }
        if (para == 1) {
            // "25" lying down takes ImgW(9) and ImgW(12); standing up, imgh(9) and imgh(12).
            QVERIFY(Mostra(m.f().ImgMatrisH1.at(0), "ImgW", 9));
            QVERIFY(Mostra(m.f().ImgMatrisH2.at(0), "ImgW", 12));
            QVERIFY(Mostra(m.f().ImgMatrisH1.at(4), "imgh", 9));
            QVERIFY(Mostra(m.f().ImgMatrisH2.at(4), "imgh", 12));
        }
        // The game is untouched.
        QCOMPARE(m.j.QtdMesa, int16_t(6));
        QCOMPARE(m.j.Mesa[1], std::string("25"));
    }

    // Only the tiles up to QtdMesa are redrawn; a box the count names but that
    // does not exist, or whose halves do not, is passed over.
    void caixasQueFaltamSaoPuladas() {
        Mesa m(0);
        m.Poe(0, 5835, 4575, true, "66");
        m.Poe(2, 5835, 4575 - 840, true, "61");
        m.Poe(3, 5835, 4575 + 840, true, "63");
        m.j.QtdMesa = 4;   // box 4 never made
        Form1::Descarrega(m.f().ImgMatrisH2, 2);
        m.j.QtdMesa = 2;   // box 3 lies past the count
        m.Estilo(1);
        m.f().RedesenhaEstilo();
        QVERIFY(Mostra(m.f().PicMatrisH.at(2), "ImgFrenteH", 1));
        QVERIFY(Mostra(m.f().ImgMatrisH1.at(2), "imgh", 13));
        QVERIFY(Mostra(m.f().PicMatrisH.at(3), "ImgFrenteH", 0));
        QVERIFY(Mostra(m.f().ImgMatrisH2.at(3), "imgh", 3));
        m.j.QtdMesa = 4;
        m.f().RedesenhaEstilo();   // no box 4: nothing to do, no error
        QVERIFY(!m.f().PicMatrisH.count(4));
    }

    // Before a hand's first tile box 0 is hidden and stays so; before the first
    // tile since the program started its record is empty, and its halves are
    // left as they are.
    void antesDaPrimeiraPedra_data() {
        QTest::addColumn<QString>("registro");
        QTest::newRow("desde o inicio do programa") << QString();
        QTest::newRow("da mao anterior") << QString("34");
    }

    void antesDaPrimeiraPedra() {
        QFETCH(QString, registro);
        Mesa m(0);
        m.j.Mesa[1] = registro.toStdString();
        m.j.QtdMesa = 0;
        CaixaFigura* caixa = m.f().PicMatrisH.at(0);
        caixa->Move(5835, 4575);
        const QPixmap metade = m.f().ImgMatrisH1.at(0)->Picture();
        m.Estilo(1);
        m.f().RedesenhaEstilo();
        QVERIFY(caixa->isHidden());
        QCOMPARE(Lugar(caixa), QPointF(5835, 4575));
        if (registro.isEmpty())
            QCOMPARE(m.f().ImgMatrisH1.at(0)->Picture().cacheKey(), metade.cacheKey());
        else
            QVERIFY(Mostra(m.f().ImgMatrisH1.at(0), "imgh", 10));
    }

    // While the pile is on the table: the tiles still on it take the new pile
    // picture, those picked stay as they are, the picked tiles in the rack are
    // redrawn, and the pile's template takes the new style too.
    void montaoPelaMetade() {
        Mesa m(0);
        m.Distribui();
        for (int k : {3, 9, 17}) m.Escolhe(k);
        std::map<int, qint64> escolhidas;
        for (int k : {3, 9, 17}) escolhidas[k] = m.f().ImgMontao.at(k)->Picture().cacheKey();
        m.Estilo(1);
        m.f().RedesenhaEstilo();
        for (int k = 1; k <= 28; ++k) {
            CaixaFigura* img = m.f().ImgMontao.at(k);
            if (escolhidas.count(k)) {
                QVERIFY(img->isHidden());
                QCOMPARE(img->Picture().cacheKey(), escolhidas[k]);
            } else {
                QVERIFY2(Mostra(img, "ImgMontaoX", 1), qPrintable(QString::number(k)));
            }
        }
        QVERIFY(Mostra(m.f().ImgMontao.at(0), "ImgMontaoX", 1));
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(Mostra(m.f().PicJog[i], "PedraHR", 1));
            QVERIFY(Mostra(m.f().imgjog1[i], "imgh", 7 + (m.j.Jog[i][0] - '0')));
            QVERIFY(Mostra(m.f().ImgJog2[i], "imgh", 7 + (m.j.Jog[i][1] - '0')));
            QVERIFY(!m.f().PicJog[i]->isEnabled());   // still not to be dragged
        }
        for (int i = 4; i <= 7; ++i) QVERIFY(m.f().PicJog[i]->isHidden());
        // The picking goes on in the new style.
        m.Escolhe(20);
        QVERIFY(Mostra(m.f().PicJog[4], "PedraHR", 1));
    }

    // The computers' racks: every slot takes the new back, an empty one too
    // (it may show again when its rack closes a gap), and nothing changes visibility.
    void racksDosComputadores() {
        Mesa m(0);
        // The racks as a deal leaves them (picking to the end would start play).
        const char* codigos[3][7] = {{"00", "01", "02", "03", "04", "05", "06"},
                                     {"11", "12", "13", "14", "15", "16", "22"},
                                     {"23", "24", "25", "26", "33", "34", "35"}};
        for (int16_t quem = 1; quem <= 3; ++quem)
            for (int16_t i = 1; i <= 7; ++i) {
                m.j.MaoDe(quem)[i] = codigos[quem - 1][i - 1];
                m.f().MostraMacCostas(quem, i);
            }
        m.j.Mac3[7].clear();   // as after a play from seat 3
        m.f().ImgMac3[7]->hide();
        m.Estilo(1);
        m.f().RedesenhaEstilo();
        for (int i = 1; i <= 7; ++i) {
            QVERIFY(Mostra(m.f().ImgMac1[i], "PedraW", 1));
            QVERIFY(Mostra(m.f().ImgMac2[i], "PedraH", 1));
            QVERIFY(!m.f().ImgMac2[i]->isHidden());
        }
        QVERIFY(Mostra(m.f().ImgMac3[6], "PedraW", 1));
        QVERIFY(Mostra(m.f().ImgMac3[7], "PedraW", 1));
        QVERIFY(m.f().ImgMac3[7]->isHidden());
    }

    // A change made while a picked tile flies: the flying tile keeps the small
    // back of the new style rather than turning into a pile tile, and lands in
    // the rack in the new style.
    void duranteOVooDeUmaEscolha() {
        Mesa m(0);
        m.Distribui();
        bool voava = false;
        m.relogio.quando = m.relogio.bombeadas + 4;
        m.relogio.acao = [&] {
            CaixaFigura* img = m.f().ImgMontao.at(5);
            voava = !img->isHidden() && Mostra(img, "ImgCostasH", 0);
            m.Estilo(1);
            m.f().RedesenhaEstilo();
            QVERIFY(Mostra(img, "ImgCostasH", 1));
            QVERIFY(Mostra(m.f().ImgMontao.at(6), "ImgMontaoX", 1));
        };
        m.Escolhe(5);
        QVERIFY(voava);
        QVERIFY(Mostra(m.f().PicJog[1], "PedraHR", 1));
        QVERIFY(m.f().ImgMontao.at(5)->isHidden());
    }

    // A computer's tile in flight (shown only while it flies) takes the new back
    // of its shape; hidden, it is left alone.
    void pedraDoComputadorEmVoo() {
        Mesa m(0);
        CaixaFigura* voa = m.f().PicMove;
        voa->SetPicture(Figura("ImgCostasW", 0));
        voa->show();
        m.Estilo(1);
        m.f().RedesenhaEstilo();
        QVERIFY(Mostra(voa, "ImgCostasW", 1));
        voa->SetPicture(Figura("ImgCostasH", 1));
        m.Estilo(0);
        m.f().RedesenhaEstilo();
        QVERIFY(Mostra(voa, "ImgCostasH", 0));
        voa->hide();
        m.Estilo(1);
        m.f().RedesenhaEstilo();
        QVERIFY(Mostra(voa, "ImgCostasH", 0));
    }

    // "Opções |" clicked during a computer's play, just before his tile lifts
    // (his hand's slot is already empty) or while it flies (the slot's image is
    // hidden): when his rack closes the gap, that image shows again, in the new
    // style like the rest of the rack; the tile lands in the new style too.
    void jogadaDoComputadorInterrompida_data() {
        QTest::addColumn<int>("bombeio");
        QTest::addColumn<bool>("emVoo");
        QTest::newRow("antes de a pedra subir") << 1 << false;
        QTest::newRow("durante o voo") << 6 << true;
    }

    void jogadaDoComputadorInterrompida() {
        QFETCH(int, bombeio);
        QFETCH(bool, emVoo);
        Mesa m(0);
        m.j.Mac1 = {"", "01", "02", "66", "11", "12", "13", "14", ""};
        for (int16_t i = 1; i <= 7; ++i) m.f().MostraMacCostas(1, i);
        QuandoAbrir<FrmOpc>(EscolheColoridasEOk);
        m.relogio.quando = m.relogio.bombeadas + bombeio;
        m.relogio.acao = [&] {
            QCOMPARE(!m.f().PicMove->isHidden(), emVoo);
            QCOMPARE(m.f().ImgMac1[3]->isHidden(), emVoo);
            PostaClique(m.f().Label1);
        };
        Lancar(m.j, "mac1", 3, "");
        QVERIFY(!m.relogio.acao);
        QCOMPARE(m.j.Pedrax, int16_t(1));
        for (int i = 1; i <= 6; ++i) {
            QVERIFY2(!m.f().ImgMac1[i]->isHidden(), qPrintable(QString::number(i)));
            QVERIFY2(Mostra(m.f().ImgMac1[i], "PedraW", 1), qPrintable(QString::number(i)));
        }
        QVERIFY(m.f().ImgMac1[7]->isHidden());
        QVERIFY(m.f().PicMove->isHidden());
        QVERIFY(Mostra(m.f().PicMatrisH.at(0), "ImgFrenteH", 1));
        QVERIFY(Mostra(m.f().ImgMatrisH1.at(0), "imgh", 7 + 6));
    }

    // A change made while the pile is being laid: the rest of it is laid in the new style.
    void duranteADistribuicao() {
        Mesa m(0);
        m.relogio.quando = 10;   // a few tiles down
        m.relogio.acao = [&] {
            QVERIFY(m.f().ImgMontao.count(3) && !m.f().ImgMontao.count(20));
            m.Estilo(1);
            m.f().RedesenhaEstilo();
        };
        m.Distribui();
        QVERIFY(!m.relogio.acao);
        for (int k = 1; k <= 28; ++k)
            QVERIFY2(Mostra(m.f().ImgMontao.at(k), "ImgMontaoX", 1), qPrintable(QString::number(k)));
    }

    // "Opções |": the floating copy is hidden before the click sound, then the
    // window opens; leaving it without a new style redraws nothing, even when the
    // names or the speed changed.
    void semNovoEstiloNadaERedesenhado_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("Cancelar") << false;
        QTest::newRow("OK com o mesmo estilo") << true;
    }

    void semNovoEstiloNadaERedesenhado() {
        QFETCH(bool, ok);
        Mesa m(0);
        m.j.Jog[1] = "12";
        m.f().ExibeJog(1);
        const QPixmap marca(10, 10);
        m.f().PicJog[1]->SetPicture(marca);
        m.f().PicMover->show();
        bool copiaVisivelNoSom = true;
        struct SomVigia : Som {
            std::function<void()> aoTocar;
            void Toca(const std::string&) override { aoTocar(); }
        } som;
        som.aoTocar = [&] { copiaVisivelNoSom = !m.f().PicMover->isHidden(); };
        m.j.s.som = &som;
        bool abriu = false;
        QuandoAbrir<FrmOpc>([&](FrmOpc* f) {
            abriu = true;
            f->Text1[1]->selectAll();
            QTest::keyClicks(f->Text1[1], "Rui");
            f->HScroll1->setValue(25);
            QTest::mouseClick(ok ? f->Command1 : f->Command2, Qt::LeftButton);
        });
        QTest::mouseClick(m.f().Label1, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(abriu);
        QVERIFY(!copiaVisivelNoSom);
        QVERIFY(m.f().PicMover->isHidden());
        QCOMPARE(m.f().PicJog[1]->Picture().cacheKey(), marca.cacheKey());
        QCOMPARE(m.f().LbPlayer[1]->Caption(), ok ? QString("Rui") : QString());
        QCOMPARE(m.j.Veloc, int16_t(ok ? 5 : 15));
    }

    void novoEstiloRedesenhaENomeNaMesa() {
        Mesa m(0);
        m.j.Jog[1] = "12";
        m.f().ExibeJog(1);
        QuandoAbrir<FrmOpc>([](FrmOpc* f) {
            f->Text1[2]->selectAll();
            QTest::keyClicks(f->Text1[2], "Lia");
            EscolheColoridasEOk(f);
        });
        m.f().Label1_Click();
        QVERIFY(Mostra(m.f().PicJog[1], "PedraHR", 1));
        QCOMPARE(m.f().LbPlayer[2]->Caption(), QString("Lia"));
        QCOMPARE(m.f().LbPlayer[0]->Caption(), QString("Ana"));
        QCOMPARE(m.j.Nomes[2], std::string("Lia"));
    }

    // Clicked while a picked tile flies, "Opções |" opens there; the flight it
    // interrupted ends at its own speed, and the next one runs at the new speed,
    // in the new style.
    void abertoDentroDeUmVoo() {
        Mesa m(0);
        m.Distribui();
        int antes = m.relogio.bombeadas;
        m.Escolhe(1);
        const int vooNormal = m.relogio.bombeadas - antes;

        bool abriu = false;
        QuandoAbrir<FrmOpc>([&](FrmOpc* f) {
            abriu = true;
            f->HScroll1->setValue(f->HScroll1->maximum());   // the fastest
            EscolheColoridasEOk(f);
        });
        antes = m.relogio.bombeadas;
        m.relogio.quando = antes + 2;
        m.relogio.acao = [&] { PostaClique(m.f().Label1); };
        m.Escolhe(2);
        QVERIFY(abriu);
        QCOMPARE(m.relogio.bombeadas - antes, vooNormal);
        QCOMPARE(m.j.Veloc, int16_t(5));
        QVERIFY(Mostra(m.f().PicJog[2], "PedraHR", 1));
        QVERIFY(Mostra(m.f().PicJog[1], "PedraHR", 1));

        antes = m.relogio.bombeadas;
        m.Escolhe(3);
        QVERIFY(m.relogio.bombeadas - antes < vooNormal);
        QVERIFY(Mostra(m.f().PicJog[3], "PedraHR", 1));
    }

    // "Opções |" clicked while the human's refused tile slides back opens there;
    // the slide ends at its own speed and the tile is back in its slot in the
    // new style.
    void abertoNoDeslizeDeVolta() {
        Mesa m(0);
        VezDoHumano(m);
        Solta(m, 5000, 7800);   // below the play area
        bool abriu = false;
        QuandoAbrir<FrmOpc>([&](FrmOpc* f) {
            abriu = true;
            f->HScroll1->setValue(f->HScroll1->maximum());
            EscolheColoridasEOk(f);
        });
        const int antes = m.relogio.bombeadas;
        m.relogio.quando = antes + 4;
        m.relogio.acao = [&] { PostaClique(m.f().Label1); };
        JogJoga(m.j, 1);
        QVERIFY(abriu);
        QCOMPARE(m.relogio.bombeadas - antes, 15 * 3);
        QCOMPARE(m.j.Veloc, int16_t(5));
        QVERIFY(!m.f().PicJog[1]->isHidden());
        QVERIFY(Mostra(m.f().PicJog[1], "PedraHR", 1));
        QVERIFY(m.f().PicMover->isHidden());
        QVERIFY(!m.j.Ocupado);
        QCOMPARE(m.j.Jog[1], std::string("26"));
        QCOMPARE(m.f().Label9->Caption(),
                 QStringLiteral("Clique na pedra que quer jogar e arraste para a área verde, e então solte"));
    }

    // Clicked while his played tile flies, it opens there too; the play goes on
    // to the computers' turns and back to him, the tile laid in the new style.
    void abertoNoVooDaPedraDoJogador() {
        Mesa m(0);
        VezDoHumano(m);
        Solta(m, 5000, 4000);
        bool abriu = false;
        QuandoAbrir<FrmOpc>([&](FrmOpc* f) {
            abriu = true;
            EscolheColoridasEOk(f);
        });
        m.relogio.quando = m.relogio.bombeadas + 3;
        m.relogio.acao = [&] { PostaClique(m.f().Label1); };
        JogJoga(m.j, 1);
        QVERIFY(abriu);
        QCOMPARE(m.j.QtdMesa, int16_t(2));
        QCOMPARE(m.j.Mesa[2], std::string("26"));
        CaixaFigura* caixa = m.f().PicMatrisH.at(2);
        QVERIFY(!caixa->isHidden());
        QVERIFY(Mostra(caixa, caixa->Height() > caixa->Width() ? "ImgFrenteH" : "ImgFrenteW", 1));
        QVERIFY(Mostra(m.f().PicJog[1], "PedraHR", 1));   // "00", closed up into slot 1
        QCOMPARE(m.j.Jog[1], std::string("00"));
        QVERIFY(m.f().PicJog[2]->isHidden());
        QCOMPARE(m.j.QtdPasses, int16_t(3));   // each computer passed
        QVERIFY(!m.j.Ocupado);
        QVERIFY(!m.j.Uninterruptible);
    }
};

QTEST_MAIN(TstOpcoesMesa)
#include "tst_opcoes_mesa.moc"
