// The options window: what it opens with, the speed bar's mapping, what OK sets,
// puts on the table and stores, that Cancel changes nothing, and the name boxes'
// limits, which hold for typing only.
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>
#include <map>
#include <memory>

#include "controls/caixa_texto.h"
#include "game/jogo.h"
#include "shell/frm_opc.h"
#include "shell/registro.h"
#include "support/config_temporaria.h"

namespace {

// Registry key under which the options window stores its settings. Le reads a value from it with
// "<nada>" as the fallback, so a test can tell a stored value from one that reads as absent.
const std::string kBase = "Software\\Olvenda\\Quorvane";

std::string Le(const std::string& nome) { return LeRegistro(HKEY_LOCAL_MACHINE, kBase, nome, "<nada>"); }

// Builds the game state the window opens with. BasePintas follows the style: 0 for style 0 and 7
// otherwise. The four names are fixed so that the OK and Cancel tests can compare against known
// values.
Jogo Opcoes(int veloc, int pedrax, bool som) {
    Jogo j;
    j.Veloc = int16_t(veloc);
    j.Pedrax = int16_t(pedrax);
    j.BasePintas = pedrax == 0 ? 0 : 7;
    j.TocarSom = som;
    j.Nomes = {"Ana", "Tavio", "Nerla", "Osmo"};
    return j;
}

}  // namespace

class TstFrmOpc : public QObject {
    Q_OBJECT

    std::unique_ptr<ConfigTemporaria> config_;
    std::map<int, std::string> naMesa_;   // what the table's name labels were given
    // The callback handed to FrmOpc. It records each (player, name) call, and a later call for the
    // same player overwrites the earlier one. An empty naMesa_ therefore means the window never
    // touched the table.
    FrmOpc::MostraNome mesa_ = [this](int quem, const std::string& nome) { naMesa_[quem] = nome; };

private slots:
    // Qt Test runs init before every test function. A fresh ConfigTemporaria gives each test its
    // own empty store, and the map is cleared so that calls made in an earlier test do not count.
    void init() {
        config_ = std::make_unique<ConfigTemporaria>();
        naMesa_.clear();
    }

    void janelaDeFerramentaNoLugarDoDesenho() {
        Jogo j = Opcoes(15, 0, true);
        FrmOpc f(j, mesa_);
        QCOMPARE(f.windowTitle(), QString("Opções"));
        QCOMPARE(f.size(), QSize(292, 326));
        // Masking with WindowType_Mask keeps only the window type, so the hint bits checked on the
        // next line cannot spoil the comparison.
        QCOMPARE(f.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(!(f.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                     Qt::WindowMaximizeButtonHint)));
        QCOMPARE(f.Frame3->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QCOMPARE(f.Frame3->title(), QString("Peças: "));
        QCOMPARE(f.Frame2->title(), QString("Nomes dos jogadores "));
        QCOMPARE(f.Text1[3]->geometry(), QRect(73, 91, 189, 21));
        QCOMPARE(f.HScroll1->geometry(), QRect(9, 22, 255, 18));
        QCOMPARE(f.Command1->geometry(), QRect(217, 296, 69, 23));
        QCOMPARE(f.Label3->text(), QString("Mais rápido"));
        // Picture1 sits outside the window's rect, so it can take focus without being seen.
        QVERIFY(!f.rect().intersects(f.Picture1->geometry()));
        for (QLabel* l : f.Image1) QVERIFY(l->isHidden());
        // Each style has its own preview.
        QVERIFY(!f.Image1[0]->pixmap().isNull());
        // QPixmap has no equality operator, so the pixmaps are compared as QImage, pixel for
        // pixel.
        QVERIFY(f.Image1[0]->pixmap().toImage() != f.Image1[1]->pixmap().toImage());
    }

    // The bar's position is 25 - Veloc + 5: the fastest speed, 5, at its right end.
    void abreComAsOpcoesEmVigor_data() {
        QTest::addColumn<int>("veloc");
        QTest::addColumn<int>("pedrax");
        QTest::addColumn<bool>("som");
        QTest::addColumn<int>("posicao");
        // Worked rows: Veloc 15 gives 25 - 15 + 5 = 15, and Veloc 25 gives 5, the left end.
        QTest::newRow("padrao") << 15 << 0 << true << 15;
        QTest::newRow("mais rapido, coloridas") << 5 << 1 << false << 25;
        QTest::newRow("mais lento") << 25 << 0 << true << 5;
    }

    void abreComAsOpcoesEmVigor() {
        QFETCH(int, veloc);
        QFETCH(int, pedrax);
        QFETCH(bool, som);
        Jogo j = Opcoes(veloc, pedrax, som);
        // The names cover markup, an empty string and a non-ASCII letter. Each must come back
        // unchanged in its box.
        j.Nomes = {"Bia", "<b>x</b>", "", "Zé"};
        FrmOpc f(j, mesa_);
        QCOMPARE(f.HScroll1->minimum(), 5);
        QCOMPARE(f.HScroll1->maximum(), 25);
        QTEST(f.HScroll1->value(), "posicao");
        QCOMPARE(f.Option1[pedrax]->isChecked(), true);
        // Image2 is the preview in use, and it must match the image of the style that was
        // selected.
        QCOMPARE(f.Image2->pixmap().toImage(), f.Image1[pedrax]->pixmap().toImage());
        QCOMPARE(f.Check1->isChecked(), som);
        QCOMPARE(f.Text1[0]->text(), QString("Bia"));
        QCOMPARE(f.Text1[1]->text(), QString("<b>x</b>"));
        QCOMPARE(f.Text1[2]->text(), QString());
        QCOMPARE(f.Text1[3]->text(), QString("Zé"));
    }

    // The reverse of the opening map: Veloc = 30 - position, so one step right of the middle (16)
    // gives 14.
    void velocidadeDaPosicaoDaBarra_data() {
        QTest::addColumn<int>("posicao");
        QTest::addColumn<int>("veloc");
        QTest::newRow("ponta direita") << 25 << 5;
        QTest::newRow("meio") << 15 << 15;
        QTest::newRow("ponta esquerda") << 5 << 25;
        QTest::newRow("um passo a direita do meio") << 16 << 14;
    }

    void velocidadeDaPosicaoDaBarra() {
        QFETCH(int, posicao);
        Jogo j = Opcoes(15, 0, true);
        FrmOpc f(j, mesa_);
        f.show();
        f.HScroll1->setValue(posicao);
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        QTEST(int(j.Veloc), "veloc");
        // veloc is fetched after QTEST because it is needed again to check the registry, where it
        // is stored as decimal text.
        QFETCH(int, veloc);
        QCOMPARE(Le("Veloc"), std::to_string(veloc));
    }

    void barraAteAPontaPeloTeclado() {
        Jogo j = Opcoes(15, 0, true);
        FrmOpc f(j, mesa_);
        f.show();
        f.HScroll1->setFocus();
        // Thirty presses from the middle are more than enough to reach the right end. The bar
        // clamps at its maximum of 25, so the speed stops at 5 and goes no lower.
        for (int i = 0; i < 30; ++i) QTest::keyClick(f.HScroll1, Qt::Key_Right);
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        QCOMPARE(j.Veloc, int16_t(5));
    }

    void okGuardaPoeNaMesaEAplica() {
        Jogo j = Opcoes(15, 0, true);
        FrmOpc f(j, mesa_);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The click lands 5 px from the left edge, at half height, on the radio button itself.
        QTest::mouseClick(f.Option1[1], Qt::LeftButton, {}, QPoint(5, f.Option1[1]->height() / 2));
        QCOMPARE(f.Image2->pixmap().toImage(), f.Image1[1]->pixmap().toImage());
        // Choosing a style at once changes the preview and moves focus to the hidden Picture1.
        QCOMPARE(QApplication::focusWidget(), f.Picture1);
        f.Text1[0]->clear();   // an empty name is taken as it is
        f.Text1[1]->selectAll();
        QTest::keyClicks(f.Text1[1], "Rui");
        f.Check1->click();
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QCOMPARE(f.result(), int(QDialog::Accepted));

        // The empty name is kept and Rui replaces Tavio. The table callback is called for all four
        // players, not only for those whose names changed.
        QCOMPARE(j.Nomes, (std::array<std::string, 4>{"", "Rui", "Nerla", "Osmo"}));
        QCOMPARE(naMesa_, (std::map<int, std::string>{{0, ""}, {1, "Rui"}, {2, "Nerla"}, {3, "Osmo"}}));
        QCOMPARE(j.Pedrax, int16_t(1));
        QCOMPARE(j.BasePintas, int16_t(7));
        QCOMPARE(j.Veloc, int16_t(15));
        QVERIFY(!j.TocarSom);
        QCOMPARE(Le("jog"), std::string("<nada>"));   // stored empty: reads as the default
        // Le cannot tell an empty entry from a missing one, so the raw files are searched for a
        // "jog=" line, either at the start of a file or after a newline. Player 0 is stored as
        // "jog" and the computers as "cpu1" to "cpu3".
        const QByteArrayList arquivos = config_->Arquivos().values();
        QVERIFY(std::any_of(arquivos.begin(), arquivos.end(),
                            [](const QByteArray& a) { return a.startsWith("jog=\n") || a.contains("\njog=\n"); }));
        QCOMPARE(Le("cpu1"), std::string("Rui"));
        QCOMPARE(Le("cpu3"), std::string("Osmo"));
        // The style is written under both spellings, "PedraX" and "Pedrax".
        QCOMPARE(Le("PedraX"), std::string("1"));
        QCOMPARE(Le("Pedrax"), std::string("1"));
        QCOMPARE(Le("Veloc"), std::string("15"));
        QCOMPARE(Le("TocarSom"), std::string("False"));
    }

    void okDeVoltaAoMarfim() {
        Jogo j = Opcoes(15, 1, false);
        FrmOpc f(j, mesa_);
        f.show();
        f.Option1[0]->click();
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        // Going back to style 0 also resets BasePintas to 0. The sound setting, though unchanged,
        // is still written out as "False".
        QCOMPARE(j.Pedrax, int16_t(0));
        QCOMPARE(j.BasePintas, int16_t(0));
        QCOMPARE(Le("PedraX"), std::string("0"));
        QCOMPARE(Le("TocarSom"), std::string("False"));
    }

    // Cancel leaves the variables, the table and the stored files as they were,
    // whatever was typed or chosen.
    void cancelarNaoMudaNada_data() {
        QTest::addColumn<bool>("esc");
        QTest::newRow("Cancelar") << false;
        QTest::newRow("Esc") << true;
    }

    void cancelarNaoMudaNada() {
        QFETCH(bool, esc);
        // Values are written to both hives before the snapshot, so the later comparison covers
        // real files and not just an empty store.
        GravaRegistro(HKEY_LOCAL_MACHINE, kBase, "cpu1", "Tavio");
        GravaRegistro(HKEY_CURRENT_USER, kBase, "Veloc", "15");
        const auto antes = config_->Arquivos();
        Jogo j = Opcoes(15, 0, true);
        FrmOpc f(j, mesa_);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.Option1[1]->click();
        for (CaixaTexto* t : f.Text1) {
            t->selectAll();
            QTest::keyClicks(t, "Novo");
        }
        f.HScroll1->setValue(25);
        f.Check1->click();
        // Escape goes to a name box, not to the dialog, so it must reach the dialog's rejection
        // from inside the focused text box.
        if (esc)
            QTest::keyClick(f.Text1[0], Qt::Key_Escape);
        else
            QTest::mouseClick(f.Command2, Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QCOMPARE(f.result(), int(QDialog::Rejected));
        QCOMPARE(j.Nomes, (std::array<std::string, 4>{"Ana", "Tavio", "Nerla", "Osmo"}));
        QCOMPARE(j.Veloc, int16_t(15));
        QCOMPARE(j.Pedrax, int16_t(0));
        QCOMPARE(j.BasePintas, int16_t(0));
        QVERIFY(j.TocarSom);
        QVERIFY(naMesa_.empty());
        QCOMPARE(config_->Arquivos(), antes);
    }

    void nomesPrimeiroAoTabular() {
        Jogo j = Opcoes(15, 0, true);
        FrmOpc f(j, mesa_);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Making the window active lets QApplication::focusWidget report the focus inside it.
        QApplication::setActiveWindow(&f);
        QCOMPARE(QApplication::focusWidget(), f.Text1[0]);
        for (int i = 1; i <= 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), f.Text1[i]);
        }
    }

    // The name boxes stop typing and pasting at 12 characters (the human's) and
    // 10 (the computers'), but a longer stored name shows whole, can be shortened,
    // never grows, and OK stores it whole.
    void limitesSoParaDigitar() {
        Jogo j = Opcoes(15, 0, true);
        // The third name (19 characters) is longer than the computers' limit of 10. The two empty
        // boxes take typing and pasting from scratch.
        j.Nomes = {"", "", "Maximiliano Segundo", "Osmo"};
        FrmOpc f(j, mesa_);
        f.show();
        // Fifteen characters are typed and only the first 12 are kept.
        QTest::keyClicks(f.Text1[0], "Maria Antonieta");
        QCOMPARE(f.Text1[0]->text(), QString("Maria Antoni"));
        QGuiApplication::clipboard()->setText("Bartolomeu de Gusmão");
        f.Text1[1]->setFocus();
        // The 20-character clipboard text is cut to its first 10 characters when pasted into a
        // computer's box.
        f.Text1[1]->paste();
        QCOMPARE(f.Text1[1]->text(), QString("Bartolomeu"));
        QCOMPARE(f.Text1[2]->text(), QString("Maximiliano Segundo"));
        f.Text1[2]->setFocus();
        f.Text1[2]->end(false);
        // With the cursor at the end of a name already over the limit, an added character is
        // refused and the text stays as it was.
        QTest::keyClicks(f.Text1[2], "s");
        QCOMPARE(f.Text1[2]->text(), QString("Maximiliano Segundo"));
        f.Text1[3]->setFocus();
        f.Text1[3]->end(false);
        // "Osmo" (4 characters) plus " de Almeida" (11) stops at 10 characters: "Osmo de Al".
        QTest::keyClicks(f.Text1[3], " de Almeida");
        QCOMPARE(f.Text1[3]->text(), QString("Osmo de Al"));
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        QCOMPARE(j.Nomes[2], std::string("Maximiliano Segundo"));
        QCOMPARE(Le("cpu2"), std::string("Maximiliano Segundo"));
        QCOMPARE(naMesa_[2], std::string("Maximiliano Segundo"));
    }
};

QTEST_MAIN(TstFrmOpc)
#include "tst_frm_opc.moc"
