// The table window: its controls where the game expects them, the stacking of
// the picture boxes, the start-up steps and the title bar.
#include <QtTest>

#include "game/aleatorio.h"
#include "game/jogo.h"
#include "shell/registro.h"
#include "table/caminho_app.h"
#include "table/form1.h"
#include "table/resolucao.h"

namespace {
class RelogioInstantaneo : public Relogio {
public:
    void Pausa(int) override {}
    void Bombeia() override {}
};
// The new-game window as if "Jogar" (or the third button, when cancela) were pressed at once.
class DialogosContados : public Dialogos {
public:
    Jogo* j = nullptr;
    int aberturas = 0;
    bool cancela = false;
    std::string legenda = "Sair";
    void TerceiroBotaoNovoJogo(const std::string& l) override { legenda = l; }
    void MostraNovoJogo() override {
        ++aberturas;
        if (cancela && legenda == "&Cancelar") j->Cancelado = true;
        legenda = "Sair";   // the window unloads when it closes
    }
};
}  // namespace

class TstForm1 : public QObject {
    Q_OBJECT

    QTemporaryDir config_;
    Jogo jogo_;

    // Position and size of a control in twips, as the game reads them.
    static QRect Twips(const QWidget* w) {
        return QRect(w->x() * 15, w->y() * 15, w->width() * 15, w->height() * 15);
    }

private slots:
    void initTestCase() {
        qputenv("XDG_CONFIG_HOME", config_.filePath("home").toUtf8());
        qputenv("XDG_CONFIG_DIRS", config_.filePath("etc").toUtf8());
    }

    void controlesNosSeusLugares_data() {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QRect>("esperado");
        QTest::newRow("Picture2") << "Picture2" << QRect(-15, 0, 12000, 9000);
        QTest::newRow("Image3") << "Image3" << QRect(-45, -15, 10230, 900);
        QTest::newRow("Image4") << "Image4" << QRect(10350, 405, 375, 375);
        QTest::newRow("Image2") << "Image2" << QRect(10740, 375, 450, 465);
        QTest::newRow("Image1") << "Image1" << QRect(11175, 390, 450, 435);
        QTest::newRow("Label2") << "Label2" << QRect(420, 1080, 1035, 195);
        QTest::newRow("Label7") << "Label7" << QRect(435, 1095, 1035, 195);
        QTest::newRow("Label1") << "Label1" << QRect(1455, 1080, 840, 195);
        QTest::newRow("Label4") << "Label4" << QRect(2340, 1080, 660, 195);
        QTest::newRow("Label3(0)") << "Label3(0)" << QRect(7920, 8160, 810, 495);
        QTest::newRow("Label9") << "Label9" << QRect(3345, 5910, 5910, 570);
        QTest::newRow("Label10") << "Label10" << QRect(3345, 5925, 5910, 570);
        QTest::newRow("Label8") << "Label8" << QRect(1080, 7185, 9870, 285);
        QTest::newRow("Label11") << "Label11" << QRect(1065, 7200, 9870, 285);
        QTest::newRow("LbPontos(3)") << "LbPontos(3)" << QRect(11100, 7035, 750, 255);
        QTest::newRow("ImgMac1(7)") << "ImgMac1(7)" << QRect(105, 6135 - 495 * 6, 870, 465);
        QTest::newRow("ImgMac2(7)") << "ImgMac2(7)" << QRect(4215 + 510 * 6, 1095, 480, 870);
        QTest::newRow("ImgMac3(7)") << "ImgMac3(7)" << QRect(11070, 3255 + 495 * 6, 870, 465);
        QTest::newRow("ImageArea") << "ImageArea" << QRect(1275, 2220, 9525, 5520);
        QTest::newRow("PicMove") << "PicMove" << QRect(225, 7905, 480, 930);
        QTest::newRow("PicMover") << "PicMover" << QRect(11430, 7995, 405, 810);
    }

    void controlesNosSeusLugares() {
        QFETCH(QString, controle);
        QFETCH(QRect, esperado);
        Form1 f(jogo_);
        const std::map<QString, QWidget*> controles = {
            {"Picture2", f.Picture2}, {"Image3", f.Image3}, {"Image4", f.Image4},
            {"Image2", f.Image2}, {"Image1", f.Image1}, {"Label2", f.Label2},
            {"Label7", f.Label7}, {"Label1", f.Label1}, {"Label4", f.Label4},
            {"Label3(0)", f.Label3[0]}, {"Label9", f.Label9}, {"Label10", f.Label10},
            {"Label8", f.Label8}, {"Label11", f.Label11}, {"LbPontos(3)", f.LbPontos[3]},
            {"ImgMac1(7)", f.ImgMac1[7]}, {"ImgMac2(7)", f.ImgMac2[7]}, {"ImgMac3(7)", f.ImgMac3[7]},
            {"ImageArea", f.ImageArea}, {"PicMove", f.PicMove}, {"PicMover", f.PicMover},
        };
        QWidget* w = controles.at(controle);
        // Picture2 is sized by its picture, the table, which is exactly 800 x 600.
        QCOMPARE(Twips(w), esperado);
    }

    void textosDoMenuEDasMensagens() {
        Form1 f(jogo_);
        QCOMPARE(f.Label2->text(), QString("Novo Jogo |"));
        QCOMPARE(f.Label1->text(), QString("Opções |"));
        QCOMPARE(f.Label4->text(), QString("Ajuda"));
        // Each shadow carries its text label's caption.
        QCOMPARE(f.Label7->text(), f.Label2->text());
        QCOMPARE(f.Label6->text(), f.Label1->text());
        QCOMPARE(f.Label5->text(), f.Label4->text());
        QCOMPARE(f.Label10->text(), f.Label9->text());
        QCOMPARE(f.Label8->text(), f.Label11->text());
        QCOMPARE(f.Label3[1]->text(), QString("Passar a vez"));
        QCOMPARE(f.Label9->text(),
                 QString("Clique na pedra que quer jogar e arraste para a àrea verde e então solte"));
        QCOMPARE(f.Label11->text(), QString("Escolha as suas peças"));
        QCOMPARE(f.Label2->textFormat(), Qt::PlainText);
        QVERIFY(f.Label2->isVisibleTo(&f));
        for (QWidget* oculto : std::initializer_list<QWidget*>{f.Label3[0], f.Label9, f.Label8, f.LbPontos[0],
                                                               f.PicJog[1], f.ImgMac2[1], f.PicMover, f.ImageArea})
            QVERIFY(!oculto->isVisibleTo(&f));
    }

    // Each text label lies above its shadow, and the picture boxes above every
    // label, in the order the floating copy needs (it must take the mouse-down).
    void empilhamento() {
        Form1 f(jogo_);
        const QObjectList filhos = f.Picture2->children();
        auto nivel = [&](QWidget* w) { return filhos.indexOf(w); };
        QVERIFY(nivel(f.Label2) > nivel(f.Label7));
        QVERIFY(nivel(f.Label3[0]) > nivel(f.Label3[1]));
        QVERIFY(nivel(f.Label9) > nivel(f.Label10));
        const std::vector<QWidget*> doTopoParaBaixo = {f.PicMover, f.PicM[0], f.PicJog[6], f.PicMove,
                                                       f.PicMatrisH[0], f.PicJog[7], f.PicJog[5], f.PicJog[4],
                                                       f.PicJog[3], f.PicJog[2], f.PicJog[1]};
        for (size_t i = 1; i < doTopoParaBaixo.size(); ++i)
            QVERIFY2(nivel(doTopoParaBaixo[i - 1]) > nivel(doTopoParaBaixo[i]), qPrintable(QString::number(i)));
        QVERIFY(nivel(f.PicJog[1]) > nivel(f.LbPontos[3]));
        QVERIFY(nivel(f.PicJog[1]) > nivel(f.ImgMac3[7]));
    }

    void carregaTituloConfigEPrimeiraPedra() {
        Form1 f(jogo_);
        QVERIFY(f.Form_Load());
        QCOMPARE(QCoreApplication::applicationName(), QString("Quorvane"));
        QCOMPARE(jogo_.TituloApp, std::string("Quorvane"));
        QVERIFY(!jogo_.CaminhoApp.empty());
        QVERIFY(jogo_.CaminhoApp.back() != '/');
        // Nothing stored: the defaults.
        QCOMPARE(jogo_.Nomes[1], std::string("Tavio"));
        QCOMPARE(jogo_.Veloc, int16_t(15));
        QVERIFY(jogo_.TocarSom);
        QCOMPARE(f.PicMatrisH[0]->Left(), 5835.0);
        QCOMPARE(f.PicMatrisH[0]->Top(), 4575.0);
        QCOMPARE(f.Label2->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(f.Image1->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(f.Image3->cursor().shape(), Qt::ArrowCursor);
    }

    // At start-up the splash shows once the settings are loaded; the table's
    // controls are built while it shows, and the load goes on when it closes.
    void splashDuranteACarga() {
        Jogo jogo;
        Form1 f(jogo, nullptr, Form1::Controles::DuranteOSplash);
        QVERIFY(!f.Picture2);
        int vezes = 0;
        bool configAntes = false, semControlesAntes = false, comControlesDepois = false;
        f.MostraSplash = [&](const std::function<void()>& enquanto) {
            ++vezes;
            configAntes = jogo.Veloc == 15 && jogo.Nomes[1] == "Tavio";
            semControlesAntes = !f.Picture2;
            enquanto();
            comControlesDepois = f.Picture2 && f.PicMover && f.LbPlayer[3];
        };
        QVERIFY(f.Form_Load());
        QCOMPARE(vezes, 1);
        QVERIFY(configAntes);
        QVERIFY(semControlesAntes);
        QVERIFY(comControlesDepois);
        QCOMPARE(f.PicMatrisH[0]->Left(), 5835.0);
        QCOMPARE(f.Label2->cursor().shape(), Qt::BitmapCursor);
        QVERIFY(!f.windowIcon().isNull());
    }

    // The names as the table shows them, which the end of a hand reads.
    void legendaDosJogadores() {
        Form1 f(jogo_);
        f.MostraJogador(2, "<b>Zé</b>");
        QCOMPARE(f.LegendaJogador(2), std::string("<b>Zé</b>"));
        QCOMPARE(f.LegendaJogador(0), std::string());
        QCOMPARE(f.LegendaJogador(5), std::string());
    }

    void caminhoSemBarraFinal_data() {
        QTest::addColumn<QString>("pasta");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("raiz") << "/" << "";
        QTest::newRow("com barra") << "/opt/quorvane/" << "/opt/quorvane";
        QTest::newRow("sem barra") << "/opt/quorvane" << "/opt/quorvane";
    }
    void caminhoSemBarraFinal() {
        QFETCH(QString, pasta);
        QFETCH(QString, esperado);
        QCOMPARE(QString::fromStdString(CaminhoSemBarraFinal(pasta.toStdString())), esperado);
    }

    // The first activation opens the new-game window and lays the first pile;
    // later ones (after any modal window) start nothing.
    void primeiraAtivacaoSoUmaVez() {
        Jogo jogo;
        RelogioInstantaneo relogio;
        AleatorioVB aleatorio(7);
        DialogosContados dialogos;
        RegistroReal registro;
        jogo.s.registro = &registro;
        jogo.s.relogio = &relogio;
        jogo.s.aleatorio = &aleatorio;
        jogo.s.dialogos = &dialogos;
        Form1 f(jogo);
        jogo.s.tabuleiro = &f;
        QVERIFY(f.Form_Load());
        f.Form_Activate();
        QCOMPARE(jogo.TopJog, int16_t(8010));
        QCOMPARE(dialogos.aberturas, 1);
        QCOMPARE(jogo.QuemInicia, int16_t(NINGUEM));
        QCOMPARE(int(f.ImgMontao.size()), 29);   // the template and the 28 of the pile
        f.Form_Activate();
        QCOMPARE(dialogos.aberturas, 1);
        QCOMPARE(int(f.ImgMontao.size()), 29);
    }

    // "Novo Jogo |" opens the new-game window with "&Cancelar": cancelled, the
    // hand in progress stays; accepted, a new game is dealt.
    void novoJogoPeloMenu() {
        Jogo jogo;
        RelogioInstantaneo relogio;
        AleatorioVB aleatorio(3);
        DialogosContados dialogos;
        dialogos.j = &jogo;
        RegistroReal registro;
        jogo.s = {&relogio, nullptr, &aleatorio, nullptr, &registro, nullptr, &dialogos};
        Form1 f(jogo);
        jogo.s.tabuleiro = &f;
        QVERIFY(f.Form_Load());
        f.Form_Activate();
        const auto montao = jogo.Montao;
        jogo.Placar = {1, 2, 3, 4};
        dialogos.cancela = true;
        QTest::mouseClick(f.Label2, Qt::LeftButton);
        QCOMPARE(dialogos.aberturas, 2);
        QVERIFY(!jogo.Cancelado);
        QVERIFY(jogo.Montao == montao);
        QCOMPARE(jogo.Placar[3], int16_t(4));

        dialogos.cancela = false;
        f.Label2_Click();
        QCOMPARE(dialogos.aberturas, 3);
        QCOMPARE(jogo.Placar[3], int16_t(0));
        QVERIFY(jogo.Montao != montao);
    }

    // The human's name grows to the left of the rack, its right edge fixed.
    void nomeDoJogadorCresceParaEsquerda() {
        Form1 f(jogo_);
        const int direita = f.LbPlayer[0]->geometry().right();
        f.LbPlayer[0]->SetCaption(QStringLiteral("Maria Aparecida"));
        QCOMPARE(f.LbPlayer[0]->geometry().right(), direita);
        QVERIFY(f.LbPlayer[0]->width() > 60);
        QVERIFY(f.LbPlayer[0]->geometry().right() * 15 < f.PicJog[1]->Left());
    }

    // On a screen already 800 wide (the offscreen screen), the switch only moves
    // the window to the corner and leaves the display alone.
    void trocaDeVideoSemMudarNada() {
        Form1 f(jogo_);
        f.move(100, 80);
        f.Image2_Click();
        QCOMPARE(f.pos(), QPoint(0, 0));
        QVERIFY(!Resolusao().ResolucaoAlterada);
    }
};

QTEST_MAIN(TstForm1)
#include "tst_form1.moc"
