// The human's rack: drawing a slot, the hover copy, turning a tile, the drag with
// its clamp and the reorder ranges, the drop handed to the game, and the presses
// the rack ignores.
#include <QtTest>

#include "game/jogo.h"
#include "resources/arte.h"
#include "support/mesma_figura.h"
#include "support/servicos_falsos.h"
#include "table/form1.h"

namespace {

QPointF Lugar(const CaixaFigura* c) { return QPointF(c->Left(), c->Top()); }

}  // namespace

class TstJogador : public QObject {
    Q_OBJECT

    QTemporaryDir config_;
    RelogioContado relogio_;
    SomGravado som_;
    AvisosGravados avisos_;
    Jogo j_;
    std::unique_ptr<Form1> f_;

    // A hand on the rack in the given style, every box at its home row; the
    // line shows 6 at both ends, so a drop of a tile without a 6 is refused.
    void Mesa(int pedrax, const Mao& mao = {"", "01", "23", "34", "45", "56", "66", "00", ""}) {
        j_ = Jogo{};
        j_.Pedrax = int16_t(pedrax);
        j_.BasePintas = pedrax == 0 ? 0 : 7;
        j_.TopJog = 8010;
        j_.TocarSom = true;
        j_.Veloc = 15;
        j_.QtdMesa = 1;
        j_.QuemInicia = 1;
        j_.PontaA = j_.PontaB = 6;
        j_.s.relogio = &relogio_;
        j_.s.som = &som_;
        j_.s.avisos = &avisos_;
        som_.tocados.clear();
        f_ = std::make_unique<Form1>(j_);
        j_.s.tabuleiro = f_.get();
        j_.Jog = mao;
        for (int i = 1; i <= 7; ++i) {
            f_->EscondeJog(int16_t(i), 8010);
            f_->ExibeJog(int16_t(i));
        }
    }

    // Hover over a slot, then press the left button on the copy.
    void Pega(int slot, float x = 150, float y = 300) {
        f_->PicJog_MouseMove(int16_t(slot), 0, 0, 10, 10);
        f_->PicMover_MouseDown(1, 0, x, y);
    }

    // Moves the dragged copy so that its corner lands on (left, top), before the clamp.
    void Leva(double left, double top) {
        const float x = f_->PegaX + float(left - f_->PicMover->Left());
        const float y = f_->PegaY + float(top - f_->PicMover->Top());
        f_->PicMover_MouseMove(1, 0, x, y);
    }

private slots:
    void initTestCase() {
        qputenv("XDG_CONFIG_HOME", config_.filePath("home").toUtf8());
        qputenv("XDG_CONFIG_DIRS", config_.filePath("etc").toUtf8());
        QVERIFY2(!Figura("PedraHR", 0).isNull(), "the game's pictures are built beside the tests");
    }
    void cleanup() { f_.reset(); }

    void exibeJogNosDoisEstilos_data() {
        QTest::addColumn<int>("pedrax");
        QTest::addColumn<QSize>("face");
        QTest::addColumn<QPointF>("cima");
        QTest::addColumn<QPointF>("baixo");
        QTest::newRow("marfim") << 0 << QSize(570, 960) << QPointF(140, 130) << QPointF(140, 510);
        QTest::newRow("coloridas") << 1 << QSize(450, 855) << QPointF(80, 95) << QPointF(80, 485);
    }

    void exibeJogNosDoisEstilos() {
        QFETCH(int, pedrax);
        QFETCH(QSize, face);
        QFETCH(QPointF, cima);
        QFETCH(QPointF, baixo);
        Mesa(pedrax, {"", "25", "", "", "", "", "", "", ""});
        CaixaFigura* caixa = f_->PicJog[1];
        QCOMPARE(QSize(int(caixa->Width()), int(caixa->Height())), face);
        QCOMPARE(Lugar(caixa), QPointF(4305, 8010));   // never moved by the drawing
        QCOMPARE(Lugar(f_->imgjog1[1]), cima);
        QCOMPARE(Lugar(f_->ImgJog2[1]), baixo);
        QVERIFY(MesmaFigura(f_->imgjog1[1]->Picture(), Figura("imgh", j_.BasePintas + 2)));
        QVERIFY(MesmaFigura(f_->ImgJog2[1]->Picture(), Figura("imgh", j_.BasePintas + 5)));
        QVERIFY(!caixa->isHidden());
        QVERIFY(f_->PicJog[2]->isHidden());   // empty slot
        f_->ExibeJog(0);
        f_->ExibeJog(8);                      // out of range: nothing
    }

    void hoverDeitaACopiaSobreAPedra_data() {
        QTest::addColumn<int>("botao");
        QTest::addColumn<bool>("copia");
        QTest::newRow("nenhum") << 0 << true;
        QTest::newRow("esquerdo") << 1 << true;
        QTest::newRow("meio") << 4 << true;
        QTest::newRow("direito") << 2 << false;
    }

    void hoverDeitaACopiaSobreAPedra() {
        QFETCH(int, botao);
        QFETCH(bool, copia);
        Mesa(0);
        f_->imgjog1_MouseMove(3, botao, 0, 0, 0);   // the halves pass it on
        QCOMPARE(!f_->PicMover->isHidden(), copia);
        if (!copia) return;
        QCOMPARE(j_.JogQual, int16_t(3));
        QCOMPARE(Lugar(f_->PicMover), Lugar(f_->PicJog[3]));
        QVERIFY(MesmaFigura(f_->PicMover->Picture(), f_->PicJog[3]->Picture()));
        QCOMPARE(Lugar(f_->ImgMover2), Lugar(f_->ImgJog2[3]));
        QVERIFY(MesmaFigura(f_->ImgMover2->Picture(), f_->ImgJog2[3]->Picture()));
    }

    void ocupadoIgnoraHoverEArraste() {
        Mesa(0);
        f_->PicJog_MouseMove(2, 0, 0, 0, 0);
        j_.Ocupado = true;
        f_->PicJog_MouseMove(4, 0, 0, 0, 0);
        QCOMPARE(j_.JogQual, int16_t(2));
        f_->PicMover_MouseDown(1, 0, 100, 100);
        QCOMPARE(f_->Arrastando, int16_t(0));
        QVERIFY(!f_->PicJog[2]->isHidden());
    }

    void direitoViraAPedra() {
        Mesa(0);
        f_->PicJog_MouseMove(3, 0, 0, 0, 0);
        f_->PicMover_MouseDown(2, 0, 100, 100);
        QCOMPARE(j_.Jog[3], std::string("43"));
        QVERIFY(MesmaFigura(f_->imgjog1[3]->Picture(), Figura("imgh", 4)));
        QVERIFY(f_->PicMover->isHidden());
        QCOMPARE(som_.tocados, std::vector<std::string>{"clic5.wav"});
        f_->PicJog_MouseMove(6, 0, 0, 0, 0);
        f_->ImgMover1_MouseDown(2, 0, 0, 0);
        QCOMPARE(j_.Jog[6], std::string("66"));
        QCOMPARE(int(som_.tocados.size()), 2);
        QCOMPARE(f_->Arrastando, int16_t(0));
    }

    void pressaoComecaOArraste_data() {
        QTest::addColumn<int>("pedrax");
        QTest::addColumn<QPointF>("pega");
        QTest::addColumn<QPointF>("cima");
        QTest::addColumn<QPointF>("baixo");
        QTest::newRow("marfim") << 0 << QPointF(105, 255) << QPointF(70, 75) << QPointF(70, 450);
        QTest::newRow("coloridas") << 1 << QPointF(150, 300) << QPointF(80, 95) << QPointF(80, 485);
    }

    void pressaoComecaOArraste() {
        QFETCH(int, pedrax);
        QFETCH(QPointF, pega);
        QFETCH(QPointF, cima);
        QFETCH(QPointF, baixo);
        Mesa(pedrax);
        Pega(4);
        QCOMPARE(f_->Arrastando, int16_t(1));
        QVERIFY(!f_->Reordenou);
        QVERIFY(f_->PicJog[4]->isHidden());
        QCOMPARE(QPointF(f_->PegaX, f_->PegaY), pega);
        QCOMPARE(f_->LeftJog, int16_t(4 * 495 + 3810));
        QCOMPARE(Lugar(f_->PicMover), QPointF(5790, 8010));
        QCOMPARE(QSizeF(f_->PicMover->Width(), f_->PicMover->Height()), QSizeF(405, 810));
        QCOMPARE(Lugar(f_->ImgMover1), cima);
        QCOMPARE(Lugar(f_->ImgMover2), baixo);
        QCOMPARE(f_->Picture2->children().last(), f_->PicMover);
    }

    void metadeDaCopiaPassaAPosicaoNaCopia() {
        Mesa(0);
        f_->PicJog_MouseMove(2, 0, 0, 0, 0);
        f_->ImgMover2_MouseDown(1, 0, 10, 20);
        // Relative to PicMover (the lower half's hover place, 140, 510), less 45 each way.
        QCOMPARE(QPointF(f_->PegaX, f_->PegaY), QPointF(105, 485));
    }

    // A press and release without a move hands the tile over where the copy
    // went for the drag, its slot's home: below the play area, so the game
    // slides it back 30 and 25 twips past that home (from 6285, 8010 in 15
    // steps of -2) and says where to drop it.
    void soltarSemMoverEntregaAPedraNoLugar() {
        Mesa(0);
        Pega(5);   // "56"
        f_->ImgMover1_MouseUp(1, 0, 0, 0);
        QCOMPARE(f_->Arrastando, int16_t(0));
        QCOMPARE(Lugar(f_->PicMover), QPointF(6315, 8040));
        QVERIFY(f_->PicMover->isHidden());
        QVERIFY(!f_->PicJog[5]->isHidden());
        QCOMPARE(f_->Label9->Caption(),
                 QStringLiteral("Clique na pedra que quer jogar e arraste para a área verde, e então solte"));
        QVERIFY(!j_.Ocupado);
        QCOMPARE(som_.tocados.back(), std::string("clic2.wav"));
    }

    // A quick click: the release is already queued when the press pumps events.
    // It drops the tile only once the drag has started, so the drop sees this
    // drag's home and no reorder, not what the previous drag left behind.
    void soltarDentroDaPressaoEsperaOArrasteComecar() {
        Mesa(0);
        Pega(5);
        Leva(4305 + 495 * 3 - 200, 8010);   // reorders into slot 4
        f_->PicMover_MouseUp(1, 0, 0, 0);
        QVERIFY(f_->Reordenou);
        f_->ApagaMensagem();

        f_->PicJog_MouseMove(2, 0, 0, 0, 0);   // "23", which fits neither end
        QCoreApplication::postEvent(f_->PicMover, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(5, 5),
                                                                  QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                                                                  Qt::NoModifier));
        f_->PicMover_MouseDown(1, 0, 150, 300);
        // Handed over from slot 2's home (4800, 8010) as the bare tile, and not
        // as reordered: the refusal names it.
        QCOMPARE(f_->LeftJog, int16_t(4800));
        QVERIFY(!f_->Reordenou);
        QCOMPARE(Lugar(f_->PicMover), QPointF(4830, 8040));
        QCOMPARE(QSizeF(f_->PicMover->Width(), f_->PicMover->Height()), QSizeF(405, 810));
        QCOMPARE(f_->Label9->Caption(), QStringLiteral("Jogada inválida"));
        QCOMPARE(f_->Arrastando, int16_t(0));
        QVERIFY(!j_.Ocupado);
        // Nothing of the drag is left running: a later move does not carry the copy.
        const QPointF lugar = Lugar(f_->PicMover);
        f_->PicMover_MouseMove(0, 0, 900, 900);
        QCOMPARE(Lugar(f_->PicMover), lugar);
    }

    void pedraQueNaoCabeVoltaAoRack() {
        Mesa(1);
        Pega(2);
        Leva(5000, 4000);
        f_->PicMover_MouseUp(1, 0, 0, 0);
        QVERIFY(!f_->PicJog[2]->isHidden());
        QVERIFY(f_->PicMover->isHidden());
        QVERIFY(!j_.Ocupado);
        QCOMPARE(j_.Jog[2], std::string("23"));
        QCOMPARE(j_.QtdMesa, int16_t(1));
        QCOMPARE(f_->Label9->Caption(), QStringLiteral("Jogada inválida"));
    }

    void soltarSoContaParaOBotaoDoArraste() {
        Mesa(0);
        f_->ApagaMensagem();   // the line's design caption
        Pega(3);   // "34"
        f_->PicMover_MouseUp(2, 0, 0, 0);
        f_->PicMover_MouseUp(4, 0, 0, 0);
        QVERIFY(f_->Label9->Caption().isEmpty());
        QCOMPARE(f_->Arrastando, int16_t(1));
        f_->PicMover_MouseUp(1, 0, 0, 0);
        QCOMPARE(f_->Label9->Caption(), QStringLiteral("Jogada inválida"));
        f_->ApagaMensagem();
        f_->PicMover_MouseUp(1, 0, 0, 0);   // a stray release after the drop
        QVERIFY(f_->Label9->Caption().isEmpty());
    }

    void pedraDesabilitadaNaoArrasta() {
        Mesa(0);
        f_->PicJog_MouseMove(3, 0, 0, 0, 0);
        f_->HabilitaJog(false);   // a pass left the copy over the rack
        f_->PicMover_MouseDown(1, 0, 100, 100);
        f_->PicMover_MouseDown(2, 0, 100, 100);
        QCOMPARE(f_->Arrastando, int16_t(0));
        QCOMPARE(j_.Jog[3], std::string("34"));
        QVERIFY(!f_->PicJog[3]->isHidden());
    }

    // Real events: while the left button drags, a right press neither turns the
    // tile nor restarts the drag.
    void outroBotaoDuranteOArrasteEIgnorado() {
        Mesa(0);
        f_->PicJog_MouseMove(2, 0, 0, 0, 0);
        QVERIFY(!f_->PicMover->isHidden());
        QTest::mousePress(f_->PicMover, Qt::LeftButton, {}, QPoint(10, 20));
        QCOMPARE(f_->Arrastando, int16_t(1));
        Leva(3000, 5000);
        const QPointF antes = Lugar(f_->PicMover);
        QTest::mousePress(f_->PicMover, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(j_.Jog[2], std::string("23"));
        QCOMPARE(Lugar(f_->PicMover), antes);
        QTest::mouseRelease(f_->PicMover, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(f_->Arrastando, int16_t(1));
        QTest::mouseRelease(f_->PicMover, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(f_->Arrastando, int16_t(0));
        QVERIFY(!f_->PicJog[2]->isHidden());   // "23" fits neither end: back in its slot
    }

    void arrasteFicaDentroDaMesa_data() {
        QTest::addColumn<QPointF>("alvo");
        QTest::addColumn<QPointF>("esperado");
        QTest::newRow("esquerda") << QPointF(-900, 3000) << QPointF(0, 3000);
        QTest::newRow("cima") << QPointF(3000, -5) << QPointF(3000, 0);
        QTest::newRow("direita") << QPointF(20000, 3000) << QPointF(11565.07, 3000);
        QTest::newRow("baixo") << QPointF(3000, 9999) << QPointF(3000, 8145.22);
        QTest::newRow("canto") << QPointF(-1, 99999) << QPointF(0, 8145.22);
    }

    void arrasteFicaDentroDaMesa() {
        QFETCH(QPointF, alvo);
        QFETCH(QPointF, esperado);
        for (int pedrax : {0, 1}) {
            Mesa(pedrax);
            Pega(1);
            Leva(alvo.x(), alvo.y());
            QVERIFY2(std::abs(f_->PicMover->Left() - esperado.x()) < 0.01, qPrintable(QString::number(f_->PicMover->Left())));
            QVERIFY2(std::abs(f_->PicMover->Top() - esperado.y()) < 0.01, qPrintable(QString::number(f_->PicMover->Top())));
        }
    }

    // The tile moves into a box at Left L, width W, left of its slot while the copy's
    // Left lies strictly between L - 405 and L - W / 5; right of its slot, strictly
    // between L + W / 5 and L + W.
    void faixasDeReordenar_data() {
        QTest::addColumn<int>("pedrax");
        QTest::addColumn<int>("de");
        QTest::addColumn<int>("para");
        QTest::addColumn<double>("left");
        QTest::addColumn<bool>("reordena");
        for (int pedrax : {0, 1}) {
            const double w = pedrax == 0 ? 570 : 450;
            const double l4 = 4305 + 495 * 3, l6 = 4305 + 495 * 5;
            const char* estilo = pedrax == 0 ? "marfim" : "coloridas";
            QTest::addRow("%s esq abaixo", estilo) << pedrax << 5 << 4 << l4 - 405 << false;
            QTest::addRow("%s esq inicio", estilo) << pedrax << 5 << 4 << l4 - 404 << true;
            QTest::addRow("%s esq fim", estilo) << pedrax << 5 << 4 << l4 - w / 5 - 1 << true;
            QTest::addRow("%s esq acima", estilo) << pedrax << 5 << 4 << l4 - w / 5 << false;
            QTest::addRow("%s dir abaixo", estilo) << pedrax << 5 << 6 << l6 + w / 5 << false;
            QTest::addRow("%s dir inicio", estilo) << pedrax << 5 << 6 << l6 + w / 5 + 1 << true;
            QTest::addRow("%s dir fim", estilo) << pedrax << 5 << 6 << l6 + w - 1 << true;
            QTest::addRow("%s dir acima", estilo) << pedrax << 5 << 6 << l6 + w << false;
        }
    }

    void faixasDeReordenar() {
        QFETCH(int, pedrax);
        QFETCH(int, de);
        QFETCH(int, para);
        QFETCH(double, left);
        QFETCH(bool, reordena);
        Mesa(pedrax);
        const std::string arrastada = j_.Jog[de], vizinha = j_.Jog[para];
        Pega(de);
        Leva(left, 8010);
        QCOMPARE(f_->Reordenou, reordena);
        QCOMPARE(j_.JogQual, int16_t(reordena ? para : de));
        QCOMPARE(j_.Jog[para], reordena ? arrastada : vizinha);
        QCOMPARE(j_.Jog[de], reordena ? vizinha : arrastada);
        QCOMPARE(f_->PicJog[para]->isHidden(), reordena);
        QCOMPARE(!f_->PicJog[de]->isHidden(), reordena);
        QCOMPARE(f_->LeftJog, int16_t(4305 + 495 * ((reordena ? para : de) - 1)));
        QCOMPARE(int(som_.tocados.size()), reordena ? 1 : 0);
    }

    void acimaDaFaixaNaoReordena() {
        Mesa(0);
        Pega(5);
        const double l4 = 4305 + 495 * 3 - 200;
        Leva(l4, 7386);   // the band starts at 8010 - 810 / 1.3 = 7386.92
        QVERIFY(!f_->Reordenou);
        Leva(l4, 7387);
        QVERIFY(f_->Reordenou);
    }

    void arrasteForaDaFaixaDeixaAMao() {
        Mesa(1);
        const Mao antes = j_.Jog;
        Pega(3);
        for (double x : {1000.0, 4000.0, 6000.0, 9000.0}) Leva(x, 5000);
        Leva(3000, 8010);   // left of box 1 less its width
        QVERIFY(!f_->Reordenou);
        QCOMPARE(j_.Jog, antes);
    }

    void saltoSobreVariasCaixasVaiDireto() {
        Mesa(0);
        Pega(6);   // "66"
        Leva(4305 + 495 - 300, 8010);   // inside box 2's range only
        QCOMPARE(j_.JogQual, int16_t(2));
        const Mao esperado{"", "01", "66", "23", "34", "45", "56", "00", ""};
        QCOMPARE(j_.Jog, esperado);
        QCOMPARE(som_.tocados, std::vector<std::string>{"clic5.wav"});
        for (int i : {3, 4, 5, 6}) QVERIFY(!f_->PicJog[i]->isHidden());
        QVERIFY(f_->PicJog[2]->isHidden());
        QVERIFY(MesmaFigura(f_->imgjog1[6]->Picture(), Figura("imgh", 5)));
    }

    void caixaVaziaNuncaEAlvo() {
        Mesa(0, {"", "01", "23", "34", "45", "56", "", "", ""});
        Pega(4);
        Leva(4305 + 495 * 5 + 200, 8010);   // box 6, empty and hidden
        QVERIFY(!f_->Reordenou);
        Leva(4305 + 495 * 4 + 200, 8010);   // box 5
        QCOMPARE(j_.JogQual, int16_t(5));
    }
};

QTEST_MAIN(TstJogador)
#include "tst_jogador.moc"
