// The about window: its texts and links, the agreement box, and the update
// check against a scripted site, with each of its outcomes.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTextLayout>
#include <QtTest>

#include "controls/rotulo_clicavel.h"
#include "game/servicos.h"
#include "shell/registro.h"
#include "support/caixa_medida.h"
#include "support/tinta.h"
#include "support/update_ambiente.h"
#include "update/frmsobre.h"
#include "update/texto_do_servidor.h"
#include "update/verificacao.h"

using Resposta = HttpFixture::Resposta;

namespace {

// The rows a plain-text label draws, each with its width and the label's. A
// QLabel without rich text hands its text to QPainter::drawText, which lays it
// out in a QTextLayout with the default word wrap at the width of its
// contents, each LF a line separator.
struct Linha {
    QString texto;
    qreal largura;
};
QList<Linha> LinhasDoRotulo(const QLabel& rotulo, qreal& largura) {
    QString texto = rotulo.text();
    texto.replace(u'\n', QChar::LineSeparator);
    largura = rotulo.wordWrap() ? rotulo.contentsRect().width() : 1e9;
    QTextLayout layout(texto, rotulo.font());
    QList<Linha> linhas;
    layout.beginLayout();
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(largura);
        linhas.append({texto.mid(l.textStart(), l.textLength()), l.naturalTextWidth()});
    }
    layout.endLayout();
    return linhas;
}

}  // namespace

class TstFrmSobre : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbienteDeAtualizacao> amb_;

    QString Instalador() const { return amb_->Url("/setup/quorvane"); }

    // The offer's question, with the server's version text between FSI and PDI.
    static QString Oferta(const QString& versao) {
        return "Você está utilizando a versão 3.3.1\n\nDeseja atualizar para a versão \u2068" + versao +
               "\u2069 agora?";
    }

private slots:
    void init() {
        amb_ = std::make_unique<AmbienteDeAtualizacao>();
        QVERIFY(amb_->http->Escutando());
    }
    void cleanup() { amb_.reset(); }

    void textosDaJanela() {
        FrmSobre f;
        QCOMPARE(f.windowTitle(), QString(" Sobre o Quorvane"));
        QCOMPARE(f.Label1->text(), QString("Olvenda - Quorvane  3.3.1"));
        QCOMPARE(f.Label2->text(), QString("Para  Windows 98 ou Superior"));
        QCOMPARE(f.Label9->text(), QString("Contrato de licença"));
        QCOMPARE(f.Label7->text(), QString("Suporte técnico"));
        QCOMPARE(f.Label10->text(), QString("Atualizar"));
        QCOMPARE(f.Command1->text(), QString("OK"));
        QVERIFY(!f.Label7->isHidden());
        QVERIFY(!f.Label10->isHidden());
        QCOMPARE(f.size(), QSize(430, FrmSobre::ALTURA_CURTA));
        QVERIFY(!f.Text1->toPlainText().isEmpty());
    }

    void tituloEmNegrito() {
        FrmSobre f;
        const QString texto = f.Label1->text();
        QCOMPARE(QFontInfo(f.Label1->font()).family(), QFontInfo(f.Label2->font()).family());
        QVERIFY(TintaDoTexto(f.Label1->font(), texto) > 1.3 * TintaDoTexto(f.Label2->font(), texto));
    }

    void distribuidorEscondeOsLinks_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("escondidos");
        QTest::newRow("padrao") << QString() << false;
        QTest::newRow("ZT") << "ZT" << false;
        QTest::newRow("distribuidor") << QString(DISTRIBUIDOR_SEM_LINKS) << true;
        QTest::newRow("minusculas nao") << QString(DISTRIBUIDOR_SEM_LINKS).toLower() << false;
    }

    void distribuidorEscondeOsLinks() {
        QFETCH(QString, url);
        QFETCH(bool, escondidos);
        if (!url.isEmpty())
            QVERIFY(GravaRegistro(HKEY_LOCAL_MACHINE, "Software\\Olvenda\\Quorvane", "Url", url.toStdString()));
        FrmSobre f;
        QCOMPARE(f.Label7->isHidden(), escondidos);
        QCOMPARE(f.Label10->isHidden(), escondidos);
        QVERIFY(!f.Label9->isHidden());
    }

    void contratoAbreEFecha() {
        FrmSobre f;
        f.show();
        f.Label9_Click();
        QCOMPARE(f.height(), FrmSobre::ALTURA_COM_CONTRATO);
        QVERIFY(f.rect().contains(f.Text1->geometry()));
        f.Label9_Click();
        QCOMPARE(f.height(), FrmSobre::ALTURA_CURTA);
        QVERIFY(!f.rect().intersects(f.Text1->geometry()));
    }

    void suporteAbreAPaginaDoSite() {
        RestauraEnderecoDoFabricante();
        FrmSobre f;
        QTest::mouseClick(f.Label7, Qt::LeftButton);
        QCOMPARE(amb_->paginas, QStringList{"https://www.olvenda.com.br/html/faleconosco.html"});
    }

    void pedidoDaVerificacao() {
        amb_->http->Rota("/update.php", Resposta::Texto("!*!x!*!3.3.1!*!!*!"));
        DefineTituloAplicacao("Quorvane Deluxe & Cia");
        FrmSobre f;
        f.Label10_Click();
        QCOMPARE(amb_->http->UltimoAlvo(), QString("/update.php?prog=Quorvane%20Deluxe%20%26%20Cia"));
        QVERIFY(amb_->http->UltimoPedido().contains("Cache-Control: no-cache"));
    }

    void resultadosDaVerificacao_data() {
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<QString>("mensagem");
        const QByteArray url = "URL";
        const QString ultima = "Você já está utilizando a versão mais recente do Quorvane";
        const QString semConexao = "Não foi possível conectar ao servidor";
        const QString oferta = Oferta("%1");
        QTest::newRow("mesma versao") << QByteArray("!*!x!*!3.3.1!*!URL!*!") << ultima;
        QTest::newRow("mais velha") << QByteArray("!*!x!*!3.2.9!*!URL!*!") << ultima;
        QTest::newRow("mais nova") << QByteArray("!*!x!*!3.4.0!*!URL!*!") << oferta.arg("3.4.0");
        QTest::newRow("3.10.0 vale 400") << QByteArray("!*!x!*!3.10.0!*!URL!*!") << oferta.arg("3.10.0");
        QTest::newRow("versao vazia") << QByteArray("!*!x!*!!*!URL!*!") << ultima;
        QTest::newRow("versao sem numeros") << QByteArray("!*!x!*!abc.def.ghi!*!URL!*!") << ultima;
        QTest::newRow("sem separador") << QByteArray("3.4.0") << semConexao;
        QTest::newRow("vazia") << QByteArray() << semConexao;
        QTest::newRow("sem o separador inicial")
            << QByteArray("x!*!3.4.0!*!URL!*!") << "!*!Linkx!*!3.4.0!*!URL!*!\n";
        QTest::newRow("instalador em outro site")
            << QByteArray("!*!x!*!3.4.0!*!https://outro.example/setup.exe!*!") << semConexao;
        QTest::newRow("instalador em http") << QByteArray("!*!x!*!3.4.0!*!http://www.olvenda.com.br/x!*!") << semConexao;
        // Cut short, perhaps: it might name another file of the site.
        QTest::newRow("instalador sem fechar") << QByteArray("!*!x!*!3.4.0!*!URL") << semConexao;
        QTest::newRow("instalador sem fechar, com quebra") << QByteArray("!*!x!*!3.4.0!*!URL\r\n") << semConexao;
        QTest::newRow("texto marcado fica como esta")
            << QByteArray("<b>oi</b>") << semConexao;
    }

    void resultadosDaVerificacao() {
        QFETCH(QByteArray, resposta);
        QFETCH(QString, mensagem);
        resposta.replace("URL", Instalador().toUtf8());
        mensagem.replace("URL", Instalador());
        amb_->http->Rota("/update.php", Resposta::Texto(resposta));
        FrmSobre f;
        f.Label10_Click();
        QCOMPARE(amb_->mensagens, QStringList{mensagem});
        QVERIFY(UpdateLink.isEmpty());  // the offer was declined (or never made)
        QCOMPARE(amb_->http->Pedidos("/setup/quorvane"), 0);
        QVERIFY(f.Command1->isEnabled());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void respostaQueTerminaComAConexao_data() {
        QTest::addColumn<QString>("envio");
        QTest::addColumn<bool>("oferta");
        // Dropped after ".../setup" of ".../setup-3.4.0-full.exe!*!", no byte changed.
        QTest::newRow("cortada no endereco, sem tamanho") << "cortada" << false;
        QTest::newRow("inteira, sem tamanho") << "sem tamanho" << false;
        QTest::newRow("inteira, com tamanho") << "com tamanho" << true;
        QTest::newRow("inteira, chunked") << "chunked" << true;
        // To libcurl a 101, whose body runs to the close: the chunked framing
        // its headers announce frames nothing.
        QTest::newRow("HTTP/2101, chunked cortada") << "HTTP/2101 cortada" << false;
        QTest::newRow("HTTP/2101, chunked inteira") << "HTTP/2101" << false;
    }

    void respostaQueTerminaComAConexao() {
        // Only a reply that ended where its server said it would is taken.
        QFETCH(QString, envio);
        QFETCH(bool, oferta);
        const QString instalador = amb_->Url("/setup-3.4.0-full.exe");
        const QByteArray corpo = ("!*!x!*!3.4.0!*!" + instalador + "!*!\r\n").toUtf8();
        Resposta r = Resposta::Texto(corpo);
        if (envio == "chunked") r = Resposta::EmPedacos(corpo, 16, 10, HttpFixture::Modo::Chunked);
        if (envio.startsWith("HTTP/2101")) {
            r.corpo = QByteArray::number(corpo.size(), 16) + "\r\n" + corpo + "\r\n0\r\n\r\n";
            r.linhaDeStatus = "HTTP/2101 200 OK";
            r.linhas = {"Transfer-Encoding: chunked"};
        }
        r.semTamanho = envio != "com tamanho" && envio != "chunked";
        if (envio.endsWith("cortada")) {
            r.modo = HttpFixture::Modo::CortaNoMeio;
            r.corteEm = corpo.indexOf("/setup") + 6;
        }
        amb_->http->Rota("/update.php", r);
        amb_->http->Rota("/setup", Resposta::Texto("outro arquivo do site"));
        amb_->respostaSimNao = false;
        FrmSobre f;
        f.Label10_Click();
        QCOMPARE(amb_->mensagens, QStringList{oferta ? Oferta("3.4.0") : "Não foi possível conectar ao servidor"});
        QVERIFY(UpdateLink.isEmpty());
        QCOMPARE(amb_->http->Pedidos("/setup"), 0);
        QCOMPARE(QDir(amb_->pasta.filePath("tmp")).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void versaoDoServidorNaoSePassaPeloPrograma_data() {
        QTest::addColumn<QByteArray>("versao");
        QTest::addColumn<QString>("mostrada");
        // Lines that would read as the program's own.
        QTest::newRow("CR LF") << QByteArray("3.4.0\r\nAVISO: clique em Sim para continuar")
                               << "3.4.0\uFFFD\uFFFDAVISO:\u00A0clique\u00A0em\u00A0Sim\u00A0para\u00A0continuar";
        QTest::newRow("CR sozinho") << QByteArray("3.4.0\rAVISO") << "3.4.0\uFFFD\uFFFDAVISO";
        QTest::newRow("LF sozinho") << QByteArray("3.4.0\nAVISO") << "3.4.0\uFFFDAVISO";
        QTest::newRow("NEL e separadores") << QByteArray("3.4.0\xc2\x85" "a\xe2\x80\xa8" "b\xe2\x80\xa9" "c")
                                           << "3.4.0\uFFFDa\uFFFDb\uFFFDc";
        // Marks that would turn the program's words after them around ("?aroga").
        QTest::newRow("RLO") << QByteArray("3.4.0\xe2\x80\xae") << "3.4.0\uFFFD";
        QTest::newRow("PDI e RLO fora do isolamento")
            << QByteArray("3.4.0\xe2\x81\xa9\xe2\x80\xae") << "3.4.0\uFFFD\uFFFD";
        QTest::newRow("RLM, LRE, PDF, RLI") << QByteArray("3.4.0\xe2\x80\x8f\xe2\x80\xaa\xe2\x80\xac\xe2\x81\xa7")
                                            << "3.4.0\uFFFD\uFFFD\uFFFD\uFFFD";
        QTest::newRow("TAB, NUL e DEL") << QByteArray("3.4.0\t\x00\x7f", 8) << "3.4.0\uFFFD\uFFFD\uFFFD";
        // Characters that draw nothing.
        QTest::newRow("preenchimentos hangul, CGJ, seletor de variante")
            << QByteArray("3.4.0\xe3\x85\xa4\xe1\x85\x9f\xcd\x8f\xef\xb8\x8f") << "3.4.0\uFFFD\uFFFD\uFFFD\uFFFD";
        QTest::newRow("hifen suave, seletor suplementar, nao atribuido")
            << QByteArray("3.4.0\xc2\xad\xf3\xa0\x84\x80\xef\xbf\xb0") << "3.4.0\uFFFD\uFFFD\uFFFD";
        // Drawn as nothing, and Qt starts a row after the object character.
        QTest::newRow("objeto e braille sem pontos")
            << QByteArray("3.4.0\xef\xbf\xbc" "AVISO\xe2\xa0\x80" "x") << "3.4.0\uFFFDAVISO\uFFFDx";
        // Whatever a font or a later Unicode gives them.
        QTest::newRow("uso privado e nao atribuido")
            << QByteArray("3.4.0\xee\x80\x80\xf3\xb0\x80\x80\xcd\xb8") << "3.4.0\uFFFD\uFFFD\uFFFD";
        // What a version usually reads shows as it is (its blanks as no-break ones).
        QTest::newRow("versao comum")
            << QByteArray("3.4.0 beta (vers\xc3\xa3o 2.0)") << "3.4.0\u00A0beta\u00A0(versão\u00A02.0)";
        // Right-to-left letters stay as they are, inside their isolate.
        QTest::newRow("letras hebraicas") << QByteArray("3.4.0 \xd7\x90\xd7\x91") << "3.4.0\u00A0\u05D0\u05D1";
        // Where a row could break inside the text, it is joined: blanks
        // become no-break spaces, and a word joiner holds the rest.
        QTest::newRow("hifen") << QByteArray("3.4.0-AVISO") << "3.4.0-\u2060AVISO";
        QTest::newRow("ideogramas") << QByteArray("3.4.0 \xe7\x89\x88\xe6\x9c\xac") << "3.4.0\u00A0\u7248\u2060\u672C";
        // Qt breaks rows inside Thai and Myanmar whatever joins them.
        QTest::newRow("tailandes e birmanes") << QByteArray("3.4.0 \xe0\xb8\xaa\xe0\xb8\xa7\xe1\x80\x99")
                                              << "3.4.0\u00A0\uFFFD\uFFFD\uFFFD";
        // A mark that begins the text would sit on the program's "versão"
        // (U+0489 rings its "o"): it shows as U+FFFD. Whatever the text
        // begins with once the rest is replaced is judged. A mark after it
        // sits on that stand-in, at the text's edge, where only a mark that
        // composes with its character stays; U+0489, an enclosing mark,
        // shows as U+FFFD wherever it stands.
        QTest::newRow("marca no inicio") << QByteArray("\xd2\x89.99.9") << "\uFFFD.\u206099.9";
        QTest::newRow("marca espacada no inicio") << QByteArray("\xe0\xa4\x83.99.9") << "\uFFFD.\u206099.9";
        QTest::newRow("duas marcas no inicio") << QByteArray("\xcc\x81\xd2\x89.99.9") << "\uFFFD\uFFFD.\u206099.9";
        QTest::newRow("marca depois de um caractere trocado")
            << QByteArray("\xe2\x80\x8b\xd2\x89.99.9") << "\uFFFD\uFFFD.\u206099.9";
        QTest::newRow("marca depois de um branco") << QByteArray(" \xd2\x89.99.9") << "\u00A0\uFFFD.\u206099.9";
        QTest::newRow("marca depois da versao") << QByteArray("3.4.0\xd2\x89") << "3.4.0\uFFFD";
        // Marks on the server's own characters that a font draws past them,
        // onto the program's word before or after: an enclosing one, drawn
        // around and beyond, wherever it stands (U+0489 on the first 9
        // rings "versão"'s "o"); a Hebrew point after a digit, drawn to the
        // right as if the line ran right to left, even from the middle of a
        // text that bidi ends with that digit; an overlay on the first or
        // last character, wider than an "i" or reaching left from an alef
        // that ends a right-to-left text.
        QTest::newRow("envolvente depois do primeiro") << QByteArray("9\xd2\x89.99.9") << "9\uFFFD.\u206099.9";
        QTest::newRow("envolvente no meio") << QByteArray("3\xe2\x83\x9d.4.0") << "3\uFFFD.\u20604.0";
        QTest::newRow("ponto hebraico no fim") << QByteArray("9.9.9\xd6\x96") << "9.9.9\uFFFD";
        QTest::newRow("ponto hebraico levado a ponta")
            << QByteArray("9.9.9 a \xd9\xa3\xd6\x96 \xd7\x90") << "9.9.9\u00A0a\u00A0\u0663\uFFFD\u00A0\u05D0";
        QTest::newRow("sobreposta numa letra estreita") << QByteArray("i\xcc\xb8.99.9") << "i\uFFFD.\u206099.9";
        QTest::newRow("sobreposta no fim da direita para a esquerda")
            << QByteArray("9.9.9 \xd7\x90\xcc\xb8") << "9.9.9\u00A0\u05D0\uFFFD";
        // Marks that sit where they belong show as they are: accents written
        // apart, in the middle or composing with the letter at an edge, and
        // Hebrew points on Hebrew letters.
        QTest::newRow("acentos decompostos")
            << QByteArray("e\xcc\xa3\xcc\x82.99.9 (versa\xcc\x83o) mac\xcc\xa7" "a\xcc\x83")
            << "e\u0323\u0302.\u206099.9\u00A0(versa\u0303o)\u00A0mac\u0327a\u0303";
        QTest::newRow("pontos hebraicos") << QByteArray("3.4 \xd7\x91\xd6\xbc\xd6\xb5\xd7\x98\xd6\xb8\xd7\x90\xd6\xb8")
                                          << "3.4\u00A0\u05D1\u05BC\u05B5\u05D8\u05B8\u05D0\u05B8";
        // Marks stacked on one character climb towards the program's words
        // in the rows above ("3.4" and forty acutes reached the box's first
        // row). No character shows with more than four marks, as no writing
        // sets more, nor with one that the box's font draws out of its row:
        // from there on, its marks show as one U+FFFD. The font
        // here sets an acute on the "4" after Latin letters a row higher, and
        // so a stress mark on a Cyrillic "е"; Hebrew points on a letter stay
        // in its row, up to the fourth. Letters that Unicode composes are the
        // font's own, however tall: Vietnamese written apart stays.
        const QByteArray agudos = QByteArray("\xcc\x81").repeated(40);
        QTest::newRow("pilha alta no fim") << "3.4" + agudos << "3.4\uFFFD";
        QTest::newRow("pilha alta no meio") << "3.4" + agudos + " beta" << "3.4\uFFFD\u00A0beta";
        QTest::newRow("pontos demais numa letra") << "3.4 \xd7\x91" + QByteArray("\xd6\xb8").repeated(6) + " beta"
                                                  << "3.4\u00A0\u05D1\u05B8\u05B8\u05B8\u05B8\uFFFD\u00A0beta";
        QTest::newRow("acento que a fonte ergue")
            << QByteArray("3.4 \xd0\xb2\xd0\xb5\xcc\x81\xd1\x80\xd1\x81\xd0\xb8\xd1\x8f")
            << "3.4\u00A0\u0432\u0435\uFFFD\u0440\u0441\u0438\u044F";
        QTest::newRow("vietnamita decomposto") << QByteArray("3.4 TIE\xcc\x82\xcc\x81NG VIE\xcc\xa3\xcc\x82T")
                                               << "3.4\u00A0TIE\u0302\u0301NG\u00A0VIE\u0323\u0302T";
    }

    void versaoDoServidorNaoSePassaPeloPrograma() {
        QFETCH(QByteArray, versao);
        QFETCH(QString, mostrada);
        amb_->http->Rota("/update.php", Resposta::Texto("!*!x!*!" + versao + "!*!" + Instalador().toUtf8() + "!*!"));
        FrmSobre f;
        f.Label10_Click();
        QCOMPARE(amb_->mensagens, QStringList{Oferta(mostrada)});
        QVERIFY(UpdateLink.isEmpty());
    }

    void marcaSozinhaNaOferta() {
        // No server offers a version that is nothing but marks (it is no
        // newer one), but the question shows one as it shows any other.
        const auto oferta = [](const QString& versao) { return Oferta(versao).replace(u'\n', QStringLiteral("\r\n")); };
        QCOMPARE(TextoDaOferta({3, 3, 1}, "\u0489"), oferta("\uFFFD"));
        QCOMPARE(TextoDaOferta({3, 3, 1}, "\u0489\u0301"), oferta("\uFFFD\uFFFD"));
    }

    void versaoDoServidorFicaNaLinhaOndeComeca_data() {
        // Texts that, broken where a row may break, would start a row with
        // words that read as the program's.
        QTest::addColumn<QByteArray>("versao");
        QTest::newRow("45 brancos") << "9.9.9" + QByteArray(45, ' ') + "AVISO: clique em Sim para continuar";
        QTest::newRow("hifens") << "9.9.9" + QByteArray(25, '-') + "AVISO:-clique-em-Sim-para-continuar";
        QByteArray ideogramas = "9.9.9";
        for (int i = 0; i < 20; ++i) ideogramas += "\xe8\xad\xa6";  // U+8B66
        QTest::newRow("ideogramas") << ideogramas;
        // Qt starts a row after the object replacement character.
        QTest::newRow("objeto") << QByteArray("9.9.9\xef\xbf\xbc" "AVISO: clique em Sim para continuar");
    }

    void versaoDoServidorFicaNaLinhaOndeComeca() {
        // The real box: the question wraps, but the server's text, from FSI
        // to PDI, lies whole on the row where it starts, and fits it. The
        // box's width follows the screen's, 800 pixels here.
        QFETCH(QByteArray, versao);
        QCOMPARE(QGuiApplication::primaryScreen()->size().width(), 800);
        amb_->http->Rota("/update.php", Resposta::Texto("!*!x!*!" + versao + "!*!" + Instalador().toUtf8() + "!*!"));
        InterceptaMensagens({});
        QList<Linha> linhas;
        qreal largura = 0;
        QuandoAbrirCaixa([&](QMessageBox* caixa) {
            if (auto* rotulo = caixa->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                linhas = LinhasDoRotulo(*rotulo, largura);
            caixa->button(QMessageBox::No)->click();
        });
        FrmSobre f;
        f.show();
        f.Label10_Click();
        QVERIFY(!linhas.isEmpty());
        qsizetype comeca = -1, termina = -1;
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            if (linhas[i].texto.contains(QChar(0x2068))) comeca = i;
            if (linhas[i].texto.contains(QChar(0x2069))) termina = i;
            QVERIFY2(linhas[i].largura <= largura, qPrintable(linhas[i].texto));
        }
        QVERIFY(comeca >= 0);
        QCOMPARE(termina, comeca);
        // The question did wrap: its last paragraph takes more than one row.
        QVERIFY2(linhas.size() > 3, qPrintable(QString::number(linhas.size())));
        QVERIFY(UpdateLink.isEmpty());
    }

    void versaoEnormeDaUmaCaixaQueCabeNaTela_data() {
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<bool>("oferta");
        const QByteArray digitos = "3.4." + QByteArray(9996, '0');
        QByteArray quebras = "3.4.0";
        while (quebras.size() < 10000) quebras += "\r\n9";
        QTest::newRow("10.000 caracteres") << "!*!x!*!" + digitos + "!*!URL!*!" << true;
        QTest::newRow("10.000 caracteres com quebras") << "!*!x!*!" + quebras + "!*!URL!*!" << true;
        QTest::newRow("resposta crua na caixa de OK") << "x!*!" + digitos + "!*!URL!*!" << false;
    }

    void versaoEnormeDaUmaCaixaQueCabeNaTela() {
        // The real box this time: it fits the screen with its buttons on it,
        // and "Não" still declines the offer.
        QFETCH(QByteArray, resposta);
        QFETCH(bool, oferta);
        amb_->http->Rota("/update.php", Resposta::Texto(resposta.replace("URL", Instalador().toUtf8())));
        InterceptaMensagens({});
        CaixaMedida medida;
        MedeProximaCaixa(medida, oferta ? QMessageBox::No : QMessageBox::Ok);
        FrmSobre f;
        f.show();
        f.Label10_Click();
        QVERIFY(medida.aberta);
        QVERIFY2(medida.area.contains(medida.caixa), qPrintable(QString::number(medida.caixa.height())));
        QCOMPARE(medida.botoes.size(), oferta ? 2 : 1);
        for (const QRect& b : medida.botoes) QVERIFY(medida.area.contains(b));
        QCOMPARE(medida.padrao, oferta ? QString("&Sim") : QString("OK"));
        QVERIFY(medida.texto.startsWith(oferta ? "Você está utilizando a versão 3.3.1" : "!*!Linkx!*!"));
        // The offer cuts the server's text and keeps its own words whole; the
        // raw reply is cut by the box.
        QVERIFY(medida.texto.endsWith(oferta ? QString("\u2026\u2069 agora?") : QString("\u2026")));
        QVERIFY(UpdateLink.isEmpty());
        QCOMPARE(amb_->http->Pedidos("/setup/quorvane"), 0);
    }

    void servidorQueNaoRespondeNaoConecta_data() {
        QTest::addColumn<QString>("caso");
        QTest::newRow("parado") << "parado";
        QTest::newRow("404") << "404";
        QTest::newRow("404 gotejando") << "404 gotejando";
        QTest::newRow("sem servidor") << "sem servidor";
    }

    void servidorQueNaoRespondeNaoConecta() {
        QFETCH(QString, caso);
        if (caso == "parado") amb_->http->Rota("/update.php", Resposta::Parada("!*!x!*!9.9.9!*!URL!*!"));
        if (caso == "404 gotejando") {
            // An error page a few bytes every 100 ms for 20 s: each gap is
            // well inside the check's idle time-out.
            Resposta r = Resposta::EmPedacos(QByteArray(2000, 'x'), 10, 100);
            r.status = 404;
            amb_->http->Rota("/update.php", r);
        }
        if (caso == "sem servidor") amb_->http.reset();
        FrmSobre f;
        QElapsedTimer relogio;
        relogio.start();
        f.Label10_Click();
        QCOMPARE(amb_->mensagens, QStringList{"Não foi possível conectar ao servidor"});
        QVERIFY2(relogio.elapsed() < 10000, qPrintable(QString::number(relogio.elapsed())));
    }

    void aceitarAbreOUpdateQueBaixaEInicia() {
        amb_->http->Rota("/update.php", Resposta::Texto(("!*!x!*!3.4.0!*!" + Instalador() + "!*!\r\n").toUtf8()));
        amb_->http->Rota("/setup/quorvane", Resposta::Texto("#!/bin/sh\necho novo\n"));
        amb_->respostaSimNao = true;
        FrmSobre f;
        f.show();
        f.Label10_Click();
        QCOMPARE(UpdateLink, Instalador());
        QCOMPARE(amb_->mensagens,
                 QStringList({Oferta("3.4.0"),
                              "O Quorvane será fechado para que a atualização seja feita"}));
        QCOMPARE(amb_->executados, QStringList{amb_->Documentos() + "Quorvane"});
        QCOMPARE(amb_->encerramentos, QList<int>{1});
    }

    void segundoCliqueDuranteAVerificacaoNaoFazNada() {
        amb_->http->Rota("/update.php", Resposta::EmPedacos("!*!x!*!3.3.1!*!URL!*!", 4, 60));
        FrmSobre f;
        f.show();
        bool desabilitado = false, ampulheta = false;
        QTimer::singleShot(100, &f, [&] {
            desabilitado = !f.Command1->isEnabled();
            ampulheta = QGuiApplication::overrideCursor() &&
                        QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
            QTest::mouseClick(f.Label10, Qt::LeftButton);
        });
        f.Label10_Click();
        QVERIFY(desabilitado);
        QVERIFY(ampulheta);
        QCOMPARE(amb_->http->Pedidos("/update.php"), 1);
        QCOMPARE(amb_->mensagens, QStringList{"Você já está utilizando a versão mais recente do Quorvane"});
        QVERIFY(f.Command1->isEnabled());
    }

    void fecharDuranteAVerificacao() {
        amb_->http->Rota("/update.php", Resposta::Parada("!*!x!*!3.4.0!*!URL!*!"));
        FrmSobre f;
        f.show();
        QTimer::singleShot(80, &f, [&] { f.close(); });
        f.Label10_Click();
        QVERIFY(!f.isVisible());
        QVERIFY(amb_->mensagens.isEmpty());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void fecharDuranteUmCabecalhoSemFim() {
        // The server sends one header for ever; closing the window ends the
        // check at once, and nothing goes on reading after it.
        amb_->http->Rota("/update.php", Resposta::CabecalhoSemFim(64, 5));
        FrmSobre f;
        f.show();
        qint64 fechando = -1;
        QElapsedTimer relogio;
        QTimer::singleShot(100, &f, [&] {
            relogio.start();
            f.close();
            fechando = relogio.elapsed();
        });
        f.Label10_Click();
        const qint64 voltou = relogio.elapsed();
        QVERIFY(!f.isVisible());
        QVERIFY2(fechando >= 0 && fechando < 200, qPrintable(QString::number(fechando)));
        QVERIFY2(voltou < 200, qPrintable(QString::number(voltou)));
        QVERIFY(amb_->mensagens.isEmpty());
        QTest::qWait(100);
        const qint64 enviados = amb_->http->BytesEnviados();
        QTest::qWait(300);
        QCOMPARE(amb_->http->BytesEnviados(), enviados);
    }

    void okFecha() {
        FrmSobre f;
        f.show();
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QCOMPARE(f.result(), int(QDialog::Accepted));
    }

    void maiorVersion_data() {
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("remota");
        QTest::addColumn<bool>("maior");
        QTest::newRow("igual") << "3.3.1" << "3.3.1" << false;
        QTest::newRow("revisao") << "3.3.1" << "3.3.2" << true;
        QTest::newRow("3.4.0") << "3.3.1" << "3.4.0" << true;
        QTest::newRow("3.10.0 = 4.0.0") << "4.0.0" << "3.10.0" << false;
        QTest::newRow("10.0.0 > 9.9.9") << "9.9.9" << "10.0.0" << true;
        QTest::newRow("vazia") << "3.3.1" << "" << false;
        QTest::newRow("vazia contra zero") << "0.0.0" << "" << false;
        QTest::newRow("brancos antes") << "3.3.1" << " 3. 4. 0" << true;
        QTest::newRow("letras depois") << "3.3.1" << "3beta.4rc.0x" << true;
        QTest::newRow("letras antes") << "3.3.1" << "v4.0.0" << false;
        QTest::newRow("so dois campos") << "3.3.1" << "3.4" << true;
        QTest::newRow("numero enorme") << "3.3.1" << "99999999999999999999.0.0" << true;
        QTest::newRow("negativo") << "0.0.0" << "-1.0.0" << false;
    }

    void maiorVersion() {
        QFETCH(QString, local);
        QFETCH(QString, remota);
        QFETCH(bool, maior);
        FrmSobre f;
        QCOMPARE(f.MaiorVersion(local, remota), maior);
    }

    void textoDoServidorNuncaSeParte() {
        // Random texts of pieces where rows may break (blanks of every kind,
        // hyphens, slashes, ideographs, Thai, Lao, Khmer, Myanmar, emoji,
        // combining marks, Arabic): laid out as a wrapping label does, at a
        // width of one pixel, the isolated text is one row, and holds no
        // format character but the isolate's ends and the joiners.
        QRandomGenerator gerador(20260422);
        const QStringList pecas = {" ", "\u3000", "\u2002", "\u1680", "\u00A0", "-", "/", "\u2010", "a", "9", ".",
                                   "\u8B66", "\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35", "\u0EAA\u0EB0\u0E9A\u0EB2\u0E8D\u0E94\u0EB5",
                                   "\u179F\u17BD\u179F\u17D2\u178F\u17B8", "\u1019\u1004\u103A\u1039\u1002\u101C\u102C",
                                   "\U0001F600", "e\u0301",
                                   "\u0645\u0631\u062D\u0628\u0627", "(", ")", "!", "?", "\u2014", "\u3001"};
        const QFont fonte = QApplication::font("QMessageBoxLabel");
        QTextOption opcao;  // word wrap, as a label's
        for (int i = 0; i < 2000; ++i) {
            QString texto;
            const int n = gerador.bounded(1, 25);
            for (int k = 0; k < n; ++k) texto += pecas[gerador.bounded(pecas.size())];
            const QString isolado = TextoIsolado(texto, fonte, LARGURA_DA_VERSAO);
            QTextLayout layout(isolado, fonte);
            layout.setTextOption(opcao);
            layout.beginLayout();
            for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) l.setLineWidth(1);
            layout.endLayout();
            QVERIFY2(layout.lineCount() == 1, qPrintable(texto));
            // Qt's own cut may hold a joining letter's form with a ZWJ before its ellipsis.
            QString meio = isolado.mid(1, isolado.size() - 2);
            meio.replace(QStringLiteral("\u200D\u2026"), QStringLiteral("\u2026")).remove(QChar(0x2060));
            for (QChar c : meio) QVERIFY2(c.category() != QChar::Other_Format, qPrintable(texto));
        }
    }

    void respostasAleatoriasNaoDerrubam() {
        // Thousands of replies made of the reply's own pieces and noise: every
        // one ends in a text to show or an offer for the site's own installer.
        QRandomGenerator gerador(20261214);
        const QStringList pecas = {"!*!", "!*", "*!", "!", "*", ".", "3", "10", "-", " ", "\r\n", "\r", "\n",
                                   "Link", "http://", "https://", Instalador(), "é", "\t", "\0", "99999999999"};
        const Versao local{3, 3, 1};
        for (int i = 0; i < 5000; ++i) {
            QString resposta;
            const int n = gerador.bounded(30);
            for (int k = 0; k < n; ++k) {
                if (gerador.bounded(4) == 0) resposta += QChar(char16_t(gerador.bounded(1, 0xD800)));
                else resposta += pecas[gerador.bounded(pecas.size())];
            }
            const QString r = ResultadoDaVerificacao(resposta, local, "Quorvane");
            QVERIFY(!r.isEmpty());
            if (CampoDaResposta(r, 1) == "Link") {
                QVERIFY(r.startsWith("!*!Link!*!"));
                QVERIFY(EnderecoPermitido(QUrl(CampoDaResposta(r, 4).trimmed())));
            }
            (void)MaiorVersion(resposta, CampoDaResposta(resposta, 2));
            (void)TextoDaOferta(local, CampoDaResposta(r, 3));
        }
    }
};

QTEST_MAIN(TstFrmSobre)
#include "tst_frmsobre.moc"
