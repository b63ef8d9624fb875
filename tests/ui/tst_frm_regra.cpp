// The rules window: what it opens with, its two spinners and their refills, what
// OK sets and stores, that Cancel and the close box change nothing, and how the
// new-game window's "Modificar regras" opens it.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "controls/caixa_texto.h"
#include "controls/rotulo_clicavel.h"
#include "game/jogo.h"
#include "shell/frm_novo_jogo.h"
#include "shell/frm_regra.h"
#include "shell/registro.h"
#include "support/config_temporaria.h"

namespace {

const std::string kRegras = "Software\\Olvenda\\Quorvane\\Opc";

std::string Le(const std::string& nome) { return LeRegistro(HKEY_LOCAL_MACHINE, kRegras, nome, "<nada>"); }

Jogo Regras(int tipoJogo, int tipoRegra, int pontos, int tipoInicio, bool horario, bool natural) {
    Jogo j;
    j.TipoJogo = int16_t(tipoJogo);
    j.TipoRegra = int16_t(tipoRegra);
    j.PontosLimit = int16_t(pontos);
    j.TipoInicio = int16_t(tipoInicio);
    j.SentidoHorario = horario;
    j.FecharSoNoNatural = natural;
    return j;
}

// The one option of an array that is selected, or -1.
template <size_t N>
int Marcada(const std::array<QRadioButton*, N>& opcoes) {
    for (size_t i = 0; i < N; ++i)
        if (opcoes[i] && opcoes[i]->isChecked()) return int(i);
    return -1;
}

bool Todos(std::initializer_list<QWidget*> controles, bool visiveis) {
    for (QWidget* w : controles)
        if (w->isHidden() == visiveis) return false;
    return true;
}

// The points group shown: 1 or 2; 0 when neither or both show.
int GrupoVisivel(const FrmRegra& f) {
    const std::initializer_list<QWidget*> g1 = {f.Label4, f.Command3[0], f.Text2, f.Command3[1], f.Label5};
    const std::initializer_list<QWidget*> g2 = {f.Label3, f.Command4[0], f.Text3, f.Command4[1], f.Label6};
    if (Todos(g1, true) && Todos(g2, false)) return 1;
    if (Todos(g1, false) && Todos(g2, true)) return 2;
    return 0;
}

}  // namespace

class TstFrmRegra : public QObject {
    Q_OBJECT

    std::unique_ptr<ConfigTemporaria> config_;

private slots:
    void init() {
        config_ = std::make_unique<ConfigTemporaria>();
        FrmNovoJogo::JanelaRegras() = MostraFrmRegra;
    }

    void janelaComumNoLugarDoDesenho() {
        Jogo j = Regras(1, 1, 4, 1, true, true);
        FrmRegra f(j);
        QCOMPARE(f.windowTitle(), QString("Definição das Regras"));
        QCOMPARE(f.size(), QSize(643, 230));
        const Qt::WindowFlags flags = f.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!(flags & Qt::FramelessWindowHint));
        QCOMPARE(f.Frame2->geometry(), QRect(4, 44, 320, 183));
        QCOMPARE(f.Text2->geometry(), QRect(199, 65, 29, 19));
        QCOMPARE(f.Command1->geometry(), QRect(544, 196, 78, 22));
        QCOMPARE(f.Command1->text(), QString("&OK"));
        QCOMPARE(f.Command2->text(), QString("&Cancelar"));
        QCOMPARE(f.Label1[2]->text(), QString("Batida dupla \"e\" carroção vale 4 pontos"));
        for (QGroupBox* g : {f.Frame1, f.Frame2, f.Frame3, f.Frame4})
            QCOMPARE(g->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        // Only the captions are navy.
        QCOMPARE(f.Option3[1]->palette().color(QPalette::WindowText), f.palette().color(QPalette::WindowText));
        QCOMPARE(f.Label4->palette().color(QPalette::WindowText), f.palette().color(QPalette::WindowText));
        QCOMPARE(f.font().family(), QString("MS Sans Serif"));
        QVERIFY(f.Text2->isReadOnly());
        QCOMPARE(f.Text2->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        // The focus box lies out of sight, below the window.
        QVERIFY(!f.rect().intersects(f.Picture1->geometry()));
    }

    // What the window opens with, as the rule variables stand.
    void abreComAsRegrasEmVigor_data() {
        QTest::addColumn<int>("tipoJogo");
        QTest::addColumn<int>("tipoRegra");
        QTest::addColumn<int>("pontos");
        QTest::addColumn<int>("tipoInicio");
        QTest::addColumn<bool>("horario");
        QTest::addColumn<bool>("natural");
        QTest::addColumn<int>("jogo");     // option selected
        QTest::addColumn<int>("inicio");
        QTest::addColumn<QString>("texto2");
        QTest::addColumn<QString>("texto3");
        QTest::newRow("regra 1 a 7") << 1 << 1 << 7 << 1 << true << true << 1 << 1 << "7" << "100";
        QTest::newRow("regra 2 a 150") << 2 << 2 << 150 << 2 << false << false << 2 << 2 << "4" << "150";
        QTest::newRow("regra 1 a 10") << 1 << 1 << 10 << 3 << true << false << 1 << 3 << "10" << "100";
        QTest::newRow("regra 2 a 50") << 1 << 2 << 50 << 1 << false << true << 1 << 1 << "4" << "50";
        // Values only a hand-edited store could hold select the first choice.
        QTest::newRow("fora do alcance") << 7 << 1 << 4 << 0 << true << true << 1 << 1 << "4" << "100";
    }

    void abreComAsRegrasEmVigor() {
        QFETCH(int, tipoJogo);
        QFETCH(int, tipoRegra);
        QFETCH(int, pontos);
        QFETCH(int, tipoInicio);
        QFETCH(bool, horario);
        QFETCH(bool, natural);
        Jogo j = Regras(tipoJogo, tipoRegra, pontos, tipoInicio, horario, natural);
        FrmRegra f(j);
        QTEST(Marcada(f.Option1), "jogo");
        QCOMPARE(Marcada(f.Option2), tipoRegra);
        QCOMPARE(GrupoVisivel(f), tipoRegra);
        QTEST(Marcada(f.Option3), "inicio");
        QCOMPARE(Marcada(f.Option4), horario ? 0 : 1);
        QCOMPARE(f.Check1->isChecked(), natural);
        QTEST(f.Text2->text(), "texto2");
        QTEST(f.Text3->text(), "texto3");
        // Opening changes no variable.
        QCOMPARE(int(j.TipoJogo), tipoJogo);
        QCOMPARE(int(j.PontosLimit), pontos);
    }

    // The spinners: the rule-1 limit runs from 4 to 10 in steps of 1, the rule-2
    // limit from 50 to 250 in steps of 50, and a press at an end changes nothing.
    void spinners_data() {
        QTest::addColumn<int>("regra");
        QTest::addColumn<int>("pontos");
        QTest::addColumn<int>("botao");     // 0 "<", 1 ">"
        QTest::addColumn<int>("toques");
        QTest::addColumn<QString>("fica");
        QTest::newRow("1: > de 7") << 1 << 7 << 1 << 1 << "8";
        QTest::newRow("1: > em 10") << 1 << 10 << 1 << 1 << "10";
        QTest::newRow("1: < de 7") << 1 << 7 << 0 << 1 << "6";
        QTest::newRow("1: < em 4") << 1 << 4 << 0 << 1 << "4";
        QTest::newRow("1: > nove vezes de 4") << 1 << 4 << 1 << 9 << "10";
        QTest::newRow("1: < nove vezes de 10") << 1 << 10 << 0 << 9 << "4";
        QTest::newRow("2: > de 150") << 2 << 150 << 1 << 1 << "200";
        QTest::newRow("2: > em 250") << 2 << 250 << 1 << 1 << "250";
        QTest::newRow("2: < de 150") << 2 << 150 << 0 << 1 << "100";
        QTest::newRow("2: < em 50") << 2 << 50 << 0 << 1 << "50";
        QTest::newRow("2: > seis vezes de 50") << 2 << 50 << 1 << 6 << "250";
    }

    void spinners() {
        QFETCH(int, regra);
        QFETCH(int, pontos);
        QFETCH(int, botao);
        QFETCH(int, toques);
        Jogo j = Regras(1, regra, pontos, 1, true, true);
        FrmRegra f(j);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QPushButton* b = regra == 1 ? f.Command3[botao] : f.Command4[botao];
        for (int i = 0; i < toques; ++i) {
            QTest::mouseClick(b, Qt::LeftButton);
            // After each press the focus leaves the button for the box out of sight.
            QCOMPARE(QApplication::focusWidget(), f.Picture1);
        }
        QTEST((regra == 1 ? f.Text2 : f.Text3)->text(), "fica");
        QCOMPARE(int(j.PontosLimit), pontos);   // only OK sets it
    }

    // Each switch refills both boxes from the limit in force: a value set with
    // the spinners is lost, and the other rule's box shows its default.
    void trocarDeRegraRefazAsCaixas() {
        Jogo j = Regras(1, 1, 7, 1, true, true);
        FrmRegra f(j);
        f.show();
        QTest::mouseClick(f.Command3[1], Qt::LeftButton);
        QCOMPARE(f.Text2->text(), QString("8"));
        QTest::mouseClick(f.Label2, Qt::LeftButton);   // the rule-2 text selects rule 2
        QCOMPARE(Marcada(f.Option2), 2);
        QCOMPARE(GrupoVisivel(f), 2);
        QCOMPARE(f.Text3->text(), QString("100"));
        QCOMPARE(f.Text2->text(), QString("7"));
        QTest::mouseClick(f.Label1[1], Qt::LeftButton);   // any rule-1 line selects rule 1
        QCOMPARE(Marcada(f.Option2), 1);
        QCOMPARE(GrupoVisivel(f), 1);
        QCOMPARE(f.Text2->text(), QString("7"));
    }

    void okGuardaEAplica() {
        Jogo j = Regras(1, 1, 7, 1, true, true);
        FrmRegra f(j);
        f.show();
        f.Option1[2]->click();
        f.Option2[2]->click();
        QTest::mouseClick(f.Command4[1], Qt::LeftButton);   // 150
        f.Option3[3]->click();
        f.Option4[1]->click();
        f.Check1->click();
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(j.TipoJogo, int16_t(2));
        QCOMPARE(j.TipoRegra, int16_t(2));
        // Rule 2 takes its own box; the rule-1 box (7) plays no part.
        QCOMPARE(j.PontosLimit, int16_t(150));
        QCOMPARE(j.TipoInicio, int16_t(3));
        QVERIFY(!j.SentidoHorario);
        QVERIFY(!j.FecharSoNoNatural);
        QCOMPARE(Le("TipoJogo"), std::string("2"));
        QCOMPARE(Le("TipoRegra"), std::string("2"));
        QCOMPARE(Le("PontosLimit"), std::string("150"));
        QCOMPARE(Le("TipoInicio"), std::string("3"));
        QCOMPARE(Le("SentidoHorario"), std::string("False"));
        QCOMPARE(Le("FecharSoNoNatural"), std::string("False"));
    }

    void okSemMudarMantemAsRegras() {
        Jogo j = Regras(2, 1, 9, 2, false, true);
        FrmRegra f(j);
        f.show();
        QCOMPARE(f.Option4[1]->text(), QString("Anti-horário"));
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        QCOMPARE(j.TipoJogo, int16_t(2));
        QCOMPARE(j.TipoRegra, int16_t(1));
        QCOMPARE(j.PontosLimit, int16_t(9));
        QCOMPARE(j.TipoInicio, int16_t(2));
        QVERIFY(!j.SentidoHorario);
        QVERIFY(j.FecharSoNoNatural);
        QCOMPARE(Le("SentidoHorario"), std::string("False"));
        QCOMPARE(Le("FecharSoNoNatural"), std::string("True"));
        QCOMPARE(Le("PontosLimit"), std::string("9"));
    }

    // Cancel, the close box and Escape leave the variables as they were and the
    // stored files byte for byte as they were, whatever was changed.
    void cancelarNaoMudaNada_data() {
        QTest::addColumn<int>("como");
        QTest::newRow("Cancelar") << 0;
        QTest::newRow("fechar") << 1;
        QTest::newRow("Esc") << 2;
    }

    void cancelarNaoMudaNada() {
        QFETCH(int, como);
        GravaRegistro(HKEY_LOCAL_MACHINE, kRegras, "TipoJogo", "1");
        GravaRegistro(HKEY_CURRENT_USER, kRegras, "TipoRegra", "1");
        const auto antes = config_->Arquivos();
        QVERIFY(!antes.isEmpty());
        Jogo j = Regras(1, 1, 7, 1, true, true);
        FrmRegra f(j);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.Option1[2]->click();
        f.Option2[2]->click();
        QTest::mouseClick(f.Command4[1], Qt::LeftButton);
        f.Option3[2]->click();
        f.Option4[1]->click();
        f.Check1->click();
        if (como == 0)
            QTest::mouseClick(f.Command2, Qt::LeftButton);
        else if (como == 1)
            f.close();
        else
            QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
        QCOMPARE(f.result(), int(QDialog::Rejected));
        QCOMPARE(j.TipoJogo, int16_t(1));
        QCOMPARE(j.TipoRegra, int16_t(1));
        QCOMPARE(j.PontosLimit, int16_t(7));
        QCOMPARE(j.TipoInicio, int16_t(1));
        QVERIFY(j.SentidoHorario);
        QVERIFY(j.FecharSoNoNatural);
        QCOMPARE(config_->Arquivos(), antes);
    }

    // "Modificar regras" opens this window over the new-game window; its OK shows
    // at once in the summary, and "&Cancelar" afterwards keeps what OK set.
    void modificarRegrasAbreAJanela() {
        Jogo j;
        FrmNovoJogo novo(j);
        novo.Label4->setText("&Cancelar");
        novo.show();
        QString titulo;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<FrmRegra*>(QApplication::activeModalWidget());
            QVERIFY(f);
            titulo = f->windowTitle();
            f->Option1[2]->click();
            f->Option2[2]->click();
            QTest::mouseClick(f->Command1, Qt::LeftButton);
        });
        QTest::mouseClick(novo.Label5, Qt::LeftButton);
        QCOMPARE(titulo, QString("Definição das Regras"));
        QCOMPARE(novo.Label8->text(), QString("Duplas"));
        QCOMPARE(novo.Label12->text(), QString("Ganha o jogo quem primeiro fizer 100 pontos"));
        QTest::keyClick(novo.Text1, Qt::Key_Escape);
        QVERIFY(j.Cancelado);
        QCOMPARE(j.TipoJogo, int16_t(2));
        QCOMPARE(j.TipoRegra, int16_t(2));
        QCOMPARE(j.PontosLimit, int16_t(100));
        QCOMPARE(Le("TipoJogo"), std::string("2"));
    }
};

QTEST_MAIN(TstFrmRegra)
#include "tst_frm_regra.moc"
