// The new-game window: its summary of the stored rules (with hand-edited values
// brought into range), its keys and buttons, and what it stores.
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "controls/caixa_texto.h"
#include "controls/rotulo_clicavel.h"
#include "game/jogo.h"
#include "shell/dialogos_qt.h"
#include "shell/frm_novo_jogo.h"
#include "shell/registro.h"
#include "support/config_temporaria.h"

namespace {

// Key under which the player's name is stored as the value "jog"; the rules live in its "Opc"
// subkey, kRegras.
const std::string kBase = "Software\\Olvenda\\Quorvane";
const std::string kRegras = kBase + "\\Opc";

// Writes a text value the way a hand edit would. Tests call it before building FrmNovoJogo,
// because the window reads the stored values as it is constructed.
void Grava(const std::string& chave, const std::string& nome, const std::string& texto) {
    GravaRegistro(HKEY_LOCAL_MACHINE, chave, nome, texto);
}

// A value that was never stored comes back as "<nada>", so tests can tell "nothing written" apart
// from an empty string.
std::string Le(const std::string& chave, const std::string& nome) {
    return LeRegistro(HKEY_LOCAL_MACHINE, chave, nome, "<nada>");
}

}  // namespace

// Each test builds its own FrmNovoJogo over j_ and checks the labels, the fields of j_ and what
// ends up stored.
class TstFrmNovoJogo : public QObject {
    Q_OBJECT

    std::unique_ptr<ConfigTemporaria> config_;
    Jogo j_;

private slots:
    // Runs before every test: a new ConfigTemporaria, whose folder must be valid, j_ back to its
    // defaults, and no rules-window hook. Clearing the hook matters because a test's lambda
    // captures locals by reference and would dangle in later tests; it also makes the rules button
    // inert unless a test sets the hook.
    void init() {
        config_ = std::make_unique<ConfigTemporaria>();
        QVERIFY(config_->pasta.isValid());
        j_ = Jogo{};
        FrmNovoJogo::JanelaRegras() = nullptr;
    }

    // With nothing stored, the constructor fills j_ with the default rules (1, 1, 1, 4, clockwise,
    // close only on natural) as well as showing them.
    void nadaGuardadoMostraAsRegrasPadrao() {
        FrmNovoJogo f(j_);
        QCOMPARE(f.Text1->text(), QString());
        QCOMPARE(f.Label8->text(), QString("Individual"));
        QCOMPARE(f.Label6->text(), QString("Sentido horário"));
        QCOMPARE(f.Label9->text(),
                 QString("Batida simples vale 1 ponto, batida dupla ou carroção vale 2 pontos, "
                         "batida dupla 'e' carroção vale 4 pontos."));
        QCOMPARE(f.Label12->text(), QString("Ganha o jogo quem primeiro fizer 4 pontos"));
        QCOMPARE(f.Label10->text(),
                 QString("Na primeira rodada iniciará quem possuir o 6:6, depois iniciará quem for "
                         "o vencedor da rodada anterior"));
        QCOMPARE(f.Label11->text(), QString("Permitir fechar o jogo somente no natural"));
        QCOMPARE(f.Label4->text(), QString("Sair"));
        QCOMPARE(f.Text1->LimiteDigitacao(), 12);
        QCOMPARE(f.size(), QSize(479, 298));
        QCOMPARE(j_.TipoJogo, int16_t(1));
        QCOMPARE(j_.TipoRegra, int16_t(1));
        QCOMPARE(j_.TipoInicio, int16_t(1));
        QCOMPARE(j_.PontosLimit, int16_t(4));
        QVERIFY(j_.SentidoHorario);
        QVERIFY(j_.FecharSoNoNatural);
    }

    // The stored name goes into the field verbatim, markup included. The summary labels are
    // checked as plain text, so stored text is never read as rich text.
    void regrasGuardadasNoResumo() {
        Grava(kRegras, "TipoJogo", "2");
        Grava(kRegras, "TipoRegra", "2");
        Grava(kRegras, "PontosLimit", "150");
        Grava(kRegras, "TipoInicio", "3");
        Grava(kRegras, "SentidoHorario", "False");
        Grava(kRegras, "FecharSoNoNatural", "False");
        Grava(kBase, "jog", "<b>x</b>");
        FrmNovoJogo f(j_);
        QCOMPARE(f.Text1->text(), QString("<b>x</b>"));
        QCOMPARE(f.Label8->text(), QString("Duplas"));
        QCOMPARE(f.Label6->text(), QString("Sentido Anti-horário"));
        QCOMPARE(f.Label9->text(),
                 QString("Cada pinta nas peças que restaram dos adversários valerá um ponto para a "
                         "dupla ou jogador que bateu"));
        QCOMPARE(f.Label12->text(), QString("Ganha o jogo quem primeiro fizer 150 pontos"));
        QCOMPARE(f.Label10->text(),
                 QString("Na primeira rodada iniciará quem possuir o 6:6, depois será feito um rodízio"));
        QCOMPARE(f.Label11->text(), QString("Permitir fechar o jogo"));
        for (QLabel* l : {f.Label8, f.Label9, f.Label12, f.Label10, f.Label11})
            QCOMPARE(l->textFormat(), Qt::PlainText);
    }

    // The game type and the direction are bold, even in a face that has no bold of
    // its own: they carry more ink than the same text in the regular weight.
    void tipoESentidoEmNegrito() {
        // Counts the pixels of the widget's grab whose alpha is above zero.
        FrmNovoJogo f(j_);
        auto tinta = [](QWidget* w) {
            const QImage img = w->grab().toImage();
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 0;
            return n;
        };
        for (QLabel* negrito : {f.Label8, f.Label6}) {
            QVERIFY(negrito->font().bold());
            // Same parent, geometry, text and font, bold cleared, over a translucent background:
            // the weight is the only difference, so the bold label must cover more pixels.
            QLabel comum(&f);
            comum.setAttribute(Qt::WA_TranslucentBackground);
            QFont fonte = negrito->font();
            fonte.setBold(false);
            comum.setFont(fonte);
            comum.setGeometry(negrito->geometry());
            comum.setText(negrito->text());
            QVERIFY2(tinta(negrito) > tinta(&comum), qPrintable(negrito->text()));
        }
    }

    // Each row gives stored texts (an empty one means nothing is written) and the values j_ should
    // hold afterwards. For example, "regra 2 abaixo": rule 2 with 49 points becomes 100, game type
    // 7 becomes 1, start 4 becomes 1. Rule 3 falls back to rule 1 with 4 points.
    void valoresForaDeAlcanceSaoTrazidosAoAlcance_data() {
        QTest::addColumn<QString>("tipoRegra");
        QTest::addColumn<QString>("pontos");
        QTest::addColumn<QString>("tipoJogo");
        QTest::addColumn<QString>("tipoInicio");
        QTest::addColumn<int>("regra");
        QTest::addColumn<int>("limite");
        QTest::addColumn<int>("jogo");
        QTest::addColumn<int>("inicio");
        QTest::newRow("regra 3 com 100 pontos") << "3" << "100" << "1" << "1" << 1 << 4 << 1 << 1;
        QTest::newRow("regra 1, limites nas pontas") << "1" << "10" << "2" << "2" << 1 << 10 << 2 << 2;
        QTest::newRow("regra 1 abaixo") << "1" << "3" << "0" << "0" << 1 << 4 << 1 << 1;
        QTest::newRow("regra 2 abaixo") << "2" << "49" << "7" << "4" << 2 << 100 << 1 << 1;
        QTest::newRow("regra 2 acima") << "2" << "300" << "abc" << "-1" << 2 << 100 << 1 << 1;
        QTest::newRow("regra 2 no minimo") << "2" << "50" << "2" << "3" << 2 << 50 << 2 << 3;
        QTest::newRow("regra 2, limite 10 da regra 1") << "2" << "10" << "1" << "1" << 2 << 100 << 1 << 1;
        QTest::newRow("textos vazios") << "" << "" << "" << "" << 1 << 4 << 1 << 1;
    }

    void valoresForaDeAlcanceSaoTrazidosAoAlcance() {
        QFETCH(QString, tipoRegra);
        QFETCH(QString, pontos);
        QFETCH(QString, tipoJogo);
        QFETCH(QString, tipoInicio);
        if (!tipoRegra.isEmpty()) Grava(kRegras, "TipoRegra", tipoRegra.toStdString());
        if (!pontos.isEmpty()) Grava(kRegras, "PontosLimit", pontos.toStdString());
        if (!tipoJogo.isEmpty()) Grava(kRegras, "TipoJogo", tipoJogo.toStdString());
        if (!tipoInicio.isEmpty()) Grava(kRegras, "TipoInicio", tipoInicio.toStdString());
        FrmNovoJogo f(j_);
        // QTEST compares against the column of the same name in the current row.
        QTEST(int(j_.TipoRegra), "regra");
        QTEST(int(j_.PontosLimit), "limite");
        QTEST(int(j_.TipoJogo), "jogo");
        QTEST(int(j_.TipoInicio), "inicio");
        // The summary must show the corrected limit, not the stored text: for "regra 1 abaixo", 4
        // rather than 3.
        QFETCH(int, limite);
        QCOMPARE(f.Label12->text(), QString("Ganha o jogo quem primeiro fizer %1 pontos").arg(limite));
    }

    // 99999 and 70000 do not fit in int16_t. The earlier values 2 and 200 then stay, whereas
    // numbers that fit but are out of range are replaced.
    void numeroQueNaoCabeMantemOValorAnterior() {
        j_.TipoRegra = 2;
        j_.PontosLimit = 200;
        Grava(kRegras, "TipoRegra", "99999");
        Grava(kRegras, "PontosLimit", "70000");
        FrmNovoJogo f(j_);
        QCOMPARE(j_.TipoRegra, int16_t(2));
        QCOMPARE(j_.PontosLimit, int16_t(200));
    }

    // Return in the name field accepts and writes back every rule. Note the stored rule "3" comes
    // back as "1", the corrected value.
    void enterJogaEGuardaNomeERegras() {
        Grava(kRegras, "TipoRegra", "3");
        FrmNovoJogo f(j_);
        f.show();
        QTest::keyClicks(f.Text1, "Ana Maria");
        QTest::keyClick(f.Text1, Qt::Key_Return);
        QVERIFY(!f.isVisible());
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(j_.Nomes[0], std::string("Ana Maria"));
        QCOMPARE(Le(kBase, "jog"), std::string("Ana Maria"));
        QCOMPARE(Le(kRegras, "FecharSoNoNatural"), std::string("True"));
        QCOMPARE(Le(kRegras, "SentidoHorario"), std::string("True"));
        QCOMPARE(Le(kRegras, "PontosLimit"), std::string("4"));
        QCOMPARE(Le(kRegras, "TipoJogo"), std::string("1"));
        QCOMPARE(Le(kRegras, "TipoRegra"), std::string("1"));
        QCOMPARE(Le(kRegras, "TipoInicio"), std::string("1"));
        QVERIFY(!j_.Cancelado);
    }

    // An emptied name plays as "Jogador" and overwrites the stored "Velho". Label1 is the drawn
    // "Jogar" button.
    void nomeVazioJogaComoJogador() {
        Grava(kBase, "jog", "Velho");
        FrmNovoJogo f(j_);
        f.show();
        f.Text1->clear();
        QTest::mouseClick(f.Label1, Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QCOMPARE(j_.Nomes[0], std::string("Jogador"));
        QCOMPARE(Le(kBase, "jog"), std::string("Jogador"));
    }

    // Enter sent to the dialog itself rather than to the name field accepts just the same.
    void enterNaPropriaJanelaTambemJoga() {
        FrmNovoJogo f(j_);
        f.show();
        QTest::keyClick(&f, Qt::Key_Enter);
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(j_.Nomes[0], std::string("Jogador"));
    }

    // Escape, the third button and the window manager's close all do what the
    // button's caption says; none of them stores anything.
    void terceiroBotao_data() {
        // Two captions times three ways of pressing gives six rows.
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<int>("como");  // 0 Escape, 1 click, 2 close
        for (const char* legenda : {"Sair", "&Cancelar"}) {
            QTest::addRow("%s esc", legenda) << QString(legenda) << 0;
            QTest::addRow("%s clique", legenda) << QString(legenda) << 1;
            QTest::addRow("%s fechar", legenda) << QString(legenda) << 2;
        }
    }

    void terceiroBotao() {
        QFETCH(QString, legenda);
        QFETCH(int, como);
        FrmNovoJogo f(j_);
        int encerrou = 0;
        // Counts exits instead of running the window's own exit action.
        f.Encerra = [&] { ++encerrou; };
        f.Label4->setText(legenda);
        f.show();
        QTest::keyClicks(f.Text1, "Bia");
        if (como == 0)
            QTest::keyClick(f.Text1, Qt::Key_Escape);
        else if (como == 1)
            QTest::mouseClick(f.Label4, Qt::LeftButton);
        else
            f.close();

        // "Sair" calls Encerra once, leaves Cancelado false and does not hide the window.
        // "&Cancelar" sets Cancelado and hides it. Either way, nothing is stored and the name
        // stays empty.
        const bool sair = legenda == "Sair";
        QCOMPARE(encerrou, sair ? 1 : 0);
        QCOMPARE(j_.Cancelado, !sair);
        QCOMPARE(f.isVisible(), sair);   // a real exit never comes back
        QCOMPARE(j_.Nomes[0], std::string());
        QCOMPARE(Le(kBase, "jog"), std::string("<nada>"));
        QCOMPARE(Le(kRegras, "TipoJogo"), std::string("<nada>"));
    }

    // The 12-character limit holds for typing only: a longer stored name shows
    // whole and "Jogar" stores it back whole.
    void nomeLongoGuardadoFicaInteiro() {
        // This name is 26 characters, over the 12 allowed for typing.
        const std::string longo = "Maria Eduarda da Conceição";
        Grava(kBase, "jog", longo);
        FrmNovoJogo f(j_);
        f.show();
        QCOMPARE(f.Text1->text(), QString::fromStdString(longo));
        // Moves the cursor to the end without selecting, so the "x" would be appended. It is
        // refused because the text is already past the limit.
        f.Text1->end(false);
        QTest::keyClicks(f.Text1, "x");
        QCOMPARE(f.Text1->text(), QString::fromStdString(longo));
        QTest::mouseClick(f.Label1, Qt::LeftButton);
        QCOMPARE(j_.Nomes[0], longo);
        QCOMPARE(Le(kBase, "jog"), longo);
    }

    // Of 20 typed characters only the first 12 are kept, and that cut text is what gets stored.
    void digitarParaEm12() {
        FrmNovoJogo f(j_);
        f.show();
        QTest::keyClicks(f.Text1, "Bartolomeu de Gusmao");
        QCOMPARE(f.Text1->text(), QString("Bartolomeu d"));
        QTest::keyClick(f.Text1, Qt::Key_Return);
        QCOMPARE(Le(kBase, "jog"), std::string("Bartolomeu d"));
    }

    // The three drawn buttons keep the ordinary pointer.
    void botoesComOPonteiroComum() {
        FrmNovoJogo f(j_);
        for (QWidget* b : {static_cast<QWidget*>(f.Label1), static_cast<QWidget*>(f.Label4),
                           static_cast<QWidget*>(f.Label5)}) {
            // WA_SetCursor unset means no cursor was set on the button, so it inherits the
            // ordinary arrow.
            QVERIFY(!b->testAttribute(Qt::WA_SetCursor));
            QCOMPARE(b->cursor().shape(), Qt::ArrowCursor);
        }
    }

    // The rules button calls the JanelaRegras hook. Afterwards the summary is rebuilt from j_
    // (Duplas, 7 points), not from storage. The name field, however, goes back to the stored
    // "Guardado", dropping the typed text, and the window stays open.
    void modificarRegrasReexibeSemRecarregar() {
        Grava(kBase, "jog", "Guardado");
        Grava(kRegras, "TipoJogo", "1");
        int aberturas = 0;
        FrmNovoJogo::JanelaRegras() = [&](Jogo& j, QWidget*) {
            ++aberturas;
            j.TipoJogo = 2;   // the rules window sets the variables at its OK
            j.PontosLimit = 7;
        };
        FrmNovoJogo f(j_);
        f.show();
        f.Text1->setText("Digitado");
        QTest::mouseClick(f.Label5, Qt::LeftButton);
        QCOMPARE(aberturas, 1);
        QCOMPARE(f.Text1->text(), QString("Guardado"));
        QCOMPARE(f.Label8->text(), QString("Duplas"));
        QCOMPARE(f.Label12->text(), QString("Ganha o jogo quem primeiro fizer 7 pontos"));
        QVERIFY(f.isVisible());
    }

    // With the hook cleared by init, clicking does nothing and the summary keeps its defaults.
    void semJanelaDeRegrasOBotaoNaoFazNada() {
        FrmNovoJogo f(j_);
        f.show();
        QTest::mouseClick(f.Label5, Qt::LeftButton);
        QVERIFY(f.isVisible());
        QCOMPARE(f.Label8->text(), QString("Individual"));
    }

    // Activation selects the whole stored name, so typing replaces it.
    void ativarSelecionaONome() {
        Grava(kBase, "jog", "Carlos");
        FrmNovoJogo f(j_);
        f.Form_Activate();
        QCOMPARE(f.Text1->selectedText(), QString("Carlos"));
    }

    void ficaSobreAMesa() {
        QWidget mesa(nullptr, Qt::FramelessWindowHint);
        mesa.setGeometry(100, 40, 800, 600);
        // The table is passed as parent, so the position is already worked out at construction,
        // before any show.
        FrmNovoJogo f(j_, &mesa);
        // Centred across the table and 280 twips lower: 160.5 px across (half to
        // even) and 169.7 px down.
        QCOMPARE(f.pos(), QPoint(100 + 160, 40 + 170));
    }

    // The caption set from outside lasts one opening: the window is loaded afresh
    // each time it is shown.
    void legendaDeForaValeUmaAbertura() {
        // Each MostraNovoJogo runs the window modally; TerceiroBotaoNovoJogo sets the third
        // button's caption.
        DialogosQt d(j_, nullptr);
        QStringList legendas;
        auto fechaComEsc = [&] {
            // A zero timer fires inside the modal loop, where the new window is the active modal
            // widget. With "Sair" it presses Return instead of Escape, because Escape would exit.
            QTimer::singleShot(0, [&] {
                auto* f = qobject_cast<FrmNovoJogo*>(QApplication::activeModalWidget());
                QVERIFY(f);
                legendas << f->Label4->text();
                if (f->Label4->text() == "Sair")
                    QTest::keyClick(f->Text1, Qt::Key_Return);
                else
                    QTest::keyClick(f->Text1, Qt::Key_Escape);
            });
        };
        d.TerceiroBotaoNovoJogo("&Cancelar");
        fechaComEsc();
        d.MostraNovoJogo();
        // Escape under "&Cancelar" marks the game cancelled.
        QVERIFY(j_.Cancelado);
        j_.Cancelado = false;
        fechaComEsc();
        d.MostraNovoJogo();
        // The second opening shows "Sair" again: the caption set from outside did not carry over.
        QCOMPARE(legendas, QStringList({"&Cancelar", "Sair"}));
        QVERIFY(!j_.Cancelado);
        QCOMPARE(j_.Nomes[0], std::string("Jogador"));
    }
};

QTEST_MAIN(TstFrmNovoJogo)
#include "tst_frm_novo_jogo.moc"
