/*
 * Builds and runs the borderless modal window shown before a new game. The constructor sets the
 * exit hook and fixed size, and CriaControles creates the labels, the name box and three clickable
 * labels used as buttons. Form_Load then places the window over the table, GetConfig reads and
 * clamps the rule values from the registry into the shared Jogo, and ExibirRegras writes the
 * summary. Enter and Escape reach Form_KeyDown through an event filter on every child; closing the
 * window or rejecting it goes to the third button. Jogar stores the name and rules and closes
 * through Descarrega, whose flag lets the base close run.
 */
#include "shell/frm_novo_jogo.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <cmath>

#include "controls/caixa_texto.h"
#include "controls/fundo.h"
#include "controls/rotulo_clicavel.h"
#include "game/jogo.h"
#include "platform/fonts.h"
#include "platform/nao_minimiza.h"
#include "platform/program_exit.h"
#include "platform/window_drag.h"
#include "shell/frm_regra.h"
#include "shell/registro.h"

namespace {

// Twips per pixel, used to turn pixel positions into the design's twip units and back.
constexpr double kTwips = 15.0;
const QColor kCorTexto(224, 224, 224);

// Turns a design rectangle given in twips into pixels by integer division by 15, truncating; for
// example a width of 7125 becomes 475 and 795 becomes 53.
QRect EmPixels(int left, int top, int width, int height) {
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// A transparent label in the window's text colour; fixed-size labels wrap as the
// window's design lets them.
template <typename Rotulo>
Rotulo* NovoRotulo(QWidget* pai, const QString& texto, const QFont& fonte) {
    auto* r = new Rotulo(pai);
    r->setTextFormat(Qt::PlainText);
    r->setAttribute(Qt::WA_TranslucentBackground);
    r->setFont(fonte);
    QPalette p = r->palette();
    p.setColor(QPalette::WindowText, kCorTexto);
    r->setPalette(p);
    r->setText(texto);
    return r;
}

// True when a bold font falls on a face that has no bold and that the toolkit
// cannot embolden (a bitmap face, as MS Sans Serif is).
bool NegritoPorSobreposicao(const QFont& fonte) {
    // A regular font is drawn normally, so only bold fonts go on to the face checks.
    if (!fonte.bold()) return false;
    const QString familia = QFontInfo(fonte).family();
    // A scalable face can be emboldened by the toolkit, so it needs no overdraw.
    if (QFontDatabase::isSmoothlyScalable(familia)) return false;
    for (const QString& estilo : QFontDatabase::styles(familia))
        if (QFontDatabase::weight(familia, estilo) >= QFont::Bold) return false;
    // Reached only for a non-scalable family that has no style of bold weight or more.
    return true;
}

// A label that draws such a bold as the system does: each character twice, the
// second one pixel to the right, and one pixel wider.
class RotuloNegrito : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* e) override {
        // Fonts that the toolkit can make bold on its own get the usual label painting.
        if (!NegritoPorSobreposicao(font())) {
            QLabel::paintEvent(e);
            return;
        }
        QPainter p(this);
        QFont largo = font();
        // One pixel of extra spacing after each character leaves room for the copy drawn one pixel
        // to the right.
        largo.setLetterSpacing(QFont::AbsoluteSpacing, 1);
        p.setFont(largo);
        int alinhamento = int(QStyle::visualAlignment(layoutDirection(), alignment()));
        // drawItemText does not read the label's own wrap setting, so the flag is added here to
        // keep wrapped text wrapping.
        if (wordWrap()) alinhamento |= Qt::TextWordWrap;
        // Two passes at offsets 0 and 1 draw the same text twice, which thickens each stroke by a
        // pixel.
        for (int dx : {0, 1})
            style()->drawItemText(&p, contentsRect().translated(dx, 0), alinhamento, palette(), isEnabled(), text(),
                                  foregroundRole());
    }
};

// Fixed-size summary label: it uses RotuloNegrito, so the bold value labels are overdrawn when
// needed, and it wraps inside the given rectangle starting at the top left.
QLabel* RotuloFixo(QWidget* pai, QRect onde, const QFont& fonte, const QString& texto = {}) {
    auto* r = NovoRotulo<RotuloNegrito>(pai, texto, fonte);
    r->setWordWrap(true);
    r->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    r->setGeometry(onde);
    return r;
}

// A clickable label used as a button, always in 9-point bold Arial and centred across its
// rectangle.
RotuloClicavel* Botao(QWidget* pai, QRect onde, const QString& texto) {
    auto* r = NovoRotulo<RotuloClicavel>(pai, texto, FonteVB(QStringLiteral("Arial"), 9, true));
    r->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    r->setGeometry(onde);
    return r;
}

// Shrinks or grows a label to its text; it must run after setText, as ExibirRegras does for
// Label12.
void AjustaAoTexto(QLabel* r) {
    r->resize(r->sizeHint());
}

}  // namespace

// Holds the rules-window function in a static, so assigning through the returned reference changes
// it for every later instance; it starts as MostraFrmRegra.
std::function<void(Jogo&, QWidget*)>& FrmNovoJogo::JanelaRegras() {
    static std::function<void(Jogo&, QWidget*)> janela = MostraFrmRegra;
    return janela;
}

FrmNovoJogo::FrmNovoJogo(Jogo& j, QWidget* tabela)
    : QDialog(tabela, Qt::Dialog | Qt::FramelessWindowHint), j_(j), tabela_(tabela) {
    // The default exit ends the program with code 0; Label4_Click calls it when the third button
    // reads "Sair".
    Encerra = [] { EncerraPrograma(0); };
    setWindowTitle(QStringLiteral("Quorvane - Novo jogo"));
    setModal(true);
    // The size matches the design's pixel size; the background painting and all control positions
    // assume it.
    setFixedSize(479, 298);
    NaoFicaMinimizada(*this);
    // Controls must exist before Form_Load, because it fills Text1 and the summary labels.
    CriaControles();
    Form_Load();
}

void FrmNovoJogo::CriaControles() {
    const QFont padrao = FonteVB(QStringLiteral("MS Sans Serif"), 8.25, false);
    const QFont negrito = FonteVB(QStringLiteral("MS Sans Serif"), 8.25, true);

    Image1 = new QWidget(this);
    // Covers the banner strip at the top, 475 by 53 pixels; mouse tracking lets moves reach the
    // filter and start a drag.
    Image1->setGeometry(EmPixels(0, 0, 7125, 795));
    Image1->setMouseTracking(true);

    Label2 = NovoRotulo<QLabel>(this, QStringLiteral("Seu nome:"),
                                FonteVB(QStringLiteral("Verdana"), 9, true));
    // Label2 has no fixed size: it is moved to the design position and then sized to its text.
    Label2->move(435 / 15, 975 / 15);
    AjustaAoTexto(Label2);

    Text1 = new CaixaTexto(this);
    Text1->setGeometry(EmPixels(1620, 945, 4815, 315));
    // A longer name stored by hand shows, and is stored back, whole.
    Text1->SetLimiteDigitacao(12);
    Text1->setFont(padrao);
    Text1->setFrame(false);
    Text1->setStyleSheet(QStringLiteral(
        "QLineEdit { border: 1px solid black; background: white; color: black; padding: 0 2px; }"));

    Label7 = RotuloFixo(this, EmPixels(405, 1455, 1365, 195), padrao, QStringLiteral("Tipo de jogo:"));
    Label8 = RotuloFixo(this, EmPixels(1755, 1455, 3270, 195), negrito);
    Label3 = RotuloFixo(this, EmPixels(405, 1695, 1335, 195), padrao, QStringLiteral("Sentido do jogo:"));
    Label6 = RotuloFixo(this, EmPixels(1755, 1695, 3255, 195), negrito);
    Label9 = RotuloFixo(this, EmPixels(405, 2130, 6300, 435), padrao);
    Label12 = NovoRotulo<QLabel>(this, QString(), padrao);
    // Label12 only gets its position here; ExibirRegras sets its text and sizes it to fit.
    Label12->move(405 / 15, 2610 / 15);
    // The opener line keeps this designed text when the rule has no text of its own.
    Label10 = RotuloFixo(this, EmPixels(405, 2895, 6195, 435), padrao,
                         QStringLiteral("Na primeira rodada iniciará quem possuir o 6:6, depois iniciará "
                                        "quem for o vencedor da rodada anterior"));
    Label11 = RotuloFixo(this, EmPixels(405, 3420, 4530, 195), padrao);

    Label5 = Botao(this, EmPixels(195, 4035, 2565, 255), QStringLiteral("Modificar regras"));
    Label4 = Botao(this, EmPixels(3495, 4035, 1665, 255), QStringLiteral("Sair"));
    Label1 = Botao(this, EmPixels(5295, 4035, 1665, 255), QStringLiteral("Jogar"));
    // With a buddy the label draws "&Cancelar" as an underlined C, and its Alt key
    // takes the focus to the name box.
    Label4->setBuddy(Text1);

    connect(Label1, &RotuloClicavel::Click, this, &FrmNovoJogo::Label1_Click);
    connect(Label4, &RotuloClicavel::Click, this, &FrmNovoJogo::Label4_Click);
    connect(Label5, &RotuloClicavel::Click, this, &FrmNovoJogo::Label5_Click);

    // Key preview: the window sees Enter and Escape before the focused control.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    // The name box starts with the focus so typing goes straight into the name.
    Text1->setFocus();
}

void FrmNovoJogo::Form_Load() {
    // With no table window the dialog stays where the toolkit puts it.
    if (tabela_) {
        const QRect t = tabela_->frameGeometry();
        // Centres vertically over the table's frame and then moves down by 280 twips; for a table
        // at top 100 and height 600, top = 1500 + 4500 - 2235 + 280 = 4045 twips, which rounds to
        // 270 pixels.
        const double top = t.top() * kTwips + t.height() * kTwips / 2 - height() * kTwips / 2 + 280;
        // Horizontal centring in twips, turned back to pixels with rounding; a table at left 40
        // and width 801 gives 600 + 6007.5 - 3592.5 = 3015 twips, or 201 pixels.
        const double left = t.left() * kTwips + t.width() * kTwips / 2 - width() * kTwips / 2;
        move(int(std::nearbyint(left / kTwips)), int(std::nearbyint(top / kTwips)));
    }
    // The values must be read and clamped before ExibirRegras, which shows them.
    GetConfig();
    ExibirRegras();
}

void FrmNovoJogo::GetConfig() {
    const std::string chave = ChaveRegras(j_);
    // Reads one value under the rules key, passing the name and a default text.
    auto le = [&](const char* nome, const std::string& padrao) {
        return LeRegistro(HKEY_LOCAL_MACHINE, chave, nome, padrao);
    };
    auto leNumero = [&](const char* nome, const std::string& padrao, int16_t& variavel) {
        // The variable changes only when the text converts to a number; otherwise it keeps
        // whatever value it already had.
        if (auto n = ConverteNumero(le(nome, padrao))) variavel = *n;
    };

    j_.FecharSoNoNatural = TextoVerdadeiro(le("FecharSoNoNatural", "true"));
    j_.SentidoHorario = TextoVerdadeiro(le("SentidoHorario", "true"));

    // Hand-edited values are brought into what the rules offer, so that the summary
    // shows, and the game plays, one of the rules the rules window can set.
    leNumero("TipoRegra", "1", j_.TipoRegra);
    // Anything other than 2 is treated as scoring rule 1.
    if (j_.TipoRegra != 2) j_.TipoRegra = 1;

    // TipoRegra is clamped first because it picks the default and range used for PontosLimit.
    const bool pelasPintas = j_.TipoRegra == 2;
    leNumero("PontosLimit", pelasPintas ? "100" : "4", j_.PontosLimit);
    const int16_t minimo = pelasPintas ? 50 : 4, maximo = pelasPintas ? 250 : 10;
    // Out-of-range limits fall back to the rule's default: under rule 2 a stored 300 or 7 becomes
    // 100; under rule 1 a stored 7 stays 7 and 12 becomes 4.
    if (j_.PontosLimit < minimo || j_.PontosLimit > maximo) j_.PontosLimit = pelasPintas ? 100 : 4;

    leNumero("TipoJogo", "1", j_.TipoJogo);
    if (j_.TipoJogo != 2) j_.TipoJogo = 1;

    leNumero("TipoInicio", "1", j_.TipoInicio);
    // Only openers 1 to 3 have a text in the summary; any other value becomes 1.
    if (j_.TipoInicio < 1 || j_.TipoInicio > 3) j_.TipoInicio = 1;
}

void FrmNovoJogo::ExibirRegras() {
    // The name comes from the "jog" value under the base key, the same place Label1_Click stores
    // it.
    Text1->setText(QString::fromStdString(LeRegistro(HKEY_LOCAL_MACHINE, ChaveBase(j_), "jog", "")));
    Label8->setText(j_.TipoJogo == 2 ? QStringLiteral("Duplas") : QStringLiteral("Individual"));
    Label6->setText(j_.SentidoHorario ? QStringLiteral("Sentido horário")
                                      : QStringLiteral("Sentido Anti-horário"));
    // Any value other than 2 is set back to 1 here, so the summary and the game always agree on
    // one of the two rules.
    if (j_.TipoRegra != 2) {
        j_.TipoRegra = 1;
        Label9->setText(QStringLiteral(
            "Batida simples vale 1 ponto, batida dupla ou carroção vale 2 pontos, batida dupla 'e' "
            "carroção vale 4 pontos."));
    } else {
        Label9->setText(QStringLiteral(
            "Cada pinta nas peças que restaram dos adversários valerá um ponto para a dupla ou "
            "jogador que bateu"));
    }
    Label12->setText(QStringLiteral("Ganha o jogo quem primeiro fizer ") +
                     QString::number(j_.PontosLimit) + QStringLiteral(" pontos"));
    // Label12 is sized to its new text because its length depends on the number.
    AjustaAoTexto(Label12);
    switch (j_.TipoInicio) {
        case 1:
            Label10->setText(QStringLiteral("Na primeira rodada iniciará quem possuir o 6:6, depois "
                                            "iniciará quem for o vencedor da rodada anterior"));
            break;
        case 2:
            Label10->setText(QStringLiteral("Sempre iniciará quem possuir o 6:6"));
            break;
        case 3:
            Label10->setText(QStringLiteral(
                "Na primeira rodada iniciará quem possuir o 6:6, depois será feito um rodízio"));
            break;
        default:
            break;
    }
    // The closing rule adds the "natural" wording only when FecharSoNoNatural is set.
    Label11->setText(QStringLiteral("Permitir fechar o jogo") +
                     (j_.FecharSoNoNatural ? QStringLiteral(" somente no natural") : QString()));
}

void FrmNovoJogo::Form_Activate() {
    // Selects the whole name each time the window becomes active, so typing replaces it.
    Text1->setSelection(0, Text1->text().length());
}

void FrmNovoJogo::Form_KeyDown(int KeyCode, int) {
    // 13 is Enter and 27 is Escape, as eventFilter passes them.
    if (KeyCode == 13)
        Label1_Click();
    else if (KeyCode == 27)
        Label4_Click();
}

void FrmNovoJogo::Image1_MouseMove(int Button, int, float, float) {
    // Button is a mask, so the window is dragged only while the left button alone is held; left
    // and right together give 3 and do not drag.
    if (Button == 1) ArrastaJanela(this);
}

void FrmNovoJogo::Label1_Click() {
    const QString nome = Text1->text();
    // An empty box plays and is stored as "Jogador".
    j_.Nomes[0] = nome.isEmpty() ? std::string("Jogador") : nome.toStdString();
    GravaRegistro(HKEY_LOCAL_MACHINE, ChaveBase(j_), "jog", j_.Nomes[0]);

    const std::string regras = ChaveRegras(j_);
    // All six rule values are written back, so values clamped by GetConfig are stored in their
    // clamped form.
    GravaRegistro(HKEY_LOCAL_MACHINE, regras, "FecharSoNoNatural", TextoDeFlag(j_.FecharSoNoNatural));
    GravaRegistro(HKEY_LOCAL_MACHINE, regras, "SentidoHorario", TextoDeFlag(j_.SentidoHorario));
    GravaRegistro(HKEY_LOCAL_MACHINE, regras, "PontosLimit", std::to_string(j_.PontosLimit));
    GravaRegistro(HKEY_LOCAL_MACHINE, regras, "TipoJogo", std::to_string(j_.TipoJogo));
    GravaRegistro(HKEY_LOCAL_MACHINE, regras, "TipoRegra", std::to_string(j_.TipoRegra));
    GravaRegistro(HKEY_LOCAL_MACHINE, regras, "TipoInicio", std::to_string(j_.TipoInicio));
    // Closes as accepted through Descarrega, so closeEvent and reject let the base close run.
    Descarrega(QDialog::Accepted);
}

void FrmNovoJogo::Label4_Click() {
    if (Label4->text() == QStringLiteral("Sair")) {
        // Restores a switched display (registered by the table) and ends at once.
        Encerra();
        return;
    }
    // Marks the game as cancelled for the caller before closing as rejected.
    j_.Cancelado = true;
    Descarrega(QDialog::Rejected);
}

void FrmNovoJogo::Label5_Click() {
    // The function may have been emptied, so it is called only when it holds a target.
    if (JanelaRegras()) JanelaRegras()(j_, this);
    // The rules window may have changed the shared Jogo, so the summary is rebuilt afterwards.
    ExibirRegras();
}

void FrmNovoJogo::Descarrega(int resultado) {
    // The flag must be set before done, so that closeEvent and reject, if reached while closing,
    // go to QDialog instead of back to Label4_Click.
    descarregando_ = true;
    done(resultado);
}

bool FrmNovoJogo::eventFilter(QObject* alvo, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        // Both Enter keys are taken and not passed on, so no child acts on them; the main key and
        // the keypad key both play.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            Form_KeyDown(13, 0);
            return true;
        }
        if (tecla == Qt::Key_Escape) {
            Form_KeyDown(27, 0);
            return true;
        }
    }
    // Mouse moves over the banner are turned into a button mask and twip coordinates, then passed
    // on unconsumed.
    if (alvo == Image1 && e->type() == QEvent::MouseMove) {
        auto* m = static_cast<QMouseEvent*>(e);
        const QPointF p = m->position();
        Image1_MouseMove(int(m->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)), 0,
                         float(p.x() * kTwips), float(p.y() * kTwips));
    }
    return QDialog::eventFilter(alvo, e);
}

bool FrmNovoJogo::event(QEvent* e) {
    // The filter is installed only on children, so key presses on the dialog itself are sent
    // through it here.
    if (e->type() == QEvent::KeyPress && eventFilter(this, e)) return true;
    // Activation runs Form_Activate and is still passed to QDialog.
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return QDialog::event(e);
}

void FrmNovoJogo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Paints the background first; the two separators are drawn over it in the text colour.
    PintaFundo(p, *this, QStringLiteral("novojogo"));
    p.setPen(kCorTexto);
    // The separators run from x 27 to 440 at y 92 and 134, between the rule lines of the summary.
    p.drawLine(405 / 15, 1380 / 15, 6600 / 15, 1380 / 15);
    p.drawLine(405 / 15, 2010 / 15, 6600 / 15, 2010 / 15);
}

void FrmNovoJogo::closeEvent(QCloseEvent* e) {
    // A close started by Descarrega goes ahead as normal.
    if (descarregando_) {
        QDialog::closeEvent(e);
        return;
    }
    // The window manager's close does what the third button does.
    e->ignore();
    Label4_Click();
}

void FrmNovoJogo::reject() {
    // Once Descarrega has run, rejection is left to QDialog; before that, any reject goes to the
    // third button, as Escape does.
    if (descarregando_) {
        QDialog::reject();
        return;
    }
    Label4_Click();
}
