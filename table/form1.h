#pragma once
// The table window: the program's start-up window and the game table.
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "controls/controles.h"
#include "game/jogo.h"
#include "game/tabuleiro.h"

class Form1 : public QWidget, public Tabuleiro {
public:
    // At start-up the controls are built while the splash shows (Form_Load),
    // so that the splash is drawn first; otherwise they are built at once.
    enum class Controles { Agora, DuranteOSplash };
    explicit Form1(Jogo& jogo, QWidget* pai = nullptr, Controles quando = Controles::Agora);
    ~Form1() override;

    Jogo& jogo() { return j_; }

    // ---- the face-down pile, the picks and the table's clearing (form1_montao.cpp) ----
    void ModeloMontao() override;
    void CriaMontao(int16_t k) override;
    void PoeMontao(int16_t k, float left, float top) override;
    void MostraMontao(int16_t k) override;
    void EscondeMontao(int16_t k) override;
    void HabilitaMontao(bool h) override;
    void HabilitaPedraMontao(int16_t k, bool h) override;
    void CostasMontao(int16_t k) override;
    void DestroiMontao() override;
    void ImgMontao_MouseUp(int16_t Index, int Button, int Shift, float X, float Y);
    void MostraEscolha(const std::string& texto) override;
    void EscondeEscolha() override;
    void MostraPassarVez(bool visivel) override;
    void LimpaMesa() override;
    void EscondePrimeiraPedra() override;

    // ---- window events ----
    // Runs once at program start; false when the screen is too small (the
    // program has then shown its message and must end).
    bool Form_Load();
    // Shows the splash modally, running `enquanto` while it shows; the program
    // sets it. Empty, the load goes on without a splash.
    std::function<void(const std::function<void()>& enquanto)> MostraSplash;
    void Form_Activate();
    void Form_Unload();

    // ---- title bar ----
    void Image1_Click();   // close
    void Image2_Click();   // display switch
    void Image4_Click();   // minimise
    void Image3_MouseMove(int Button, int Shift, double X, double Y);   // window drag
    void Picture2_MouseMove(int Button, int Shift, double X, double Y);

    // ---- menu labels (form1_menu.cpp) ----
    void Label2_Click();   // "Novo Jogo |"
    void Label4_Click();   // "Ajuda"

    // ---- "Opções |" and the re-skin (form1_opcoes.cpp) ----
    void Label1_Click();   // "Opções |"
    // Every tile in the racks, in the pile and on the table takes the current
    // style's pictures, each where it is; nothing of the game changes.
    void RedesenhaEstilo();

    // ---- controls (twips, children of Picture2 unless noted) ----
    CaixaFigura* Picture2 = nullptr;
    CaixaFigura *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr;
    Rotulo *Label1 = nullptr, *Label2 = nullptr, *Label4 = nullptr;   // menu captions
    Rotulo *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;   // their shadows
    std::array<Rotulo*, 2> Label3{};     // "Passar a vez" and its shadow
    Rotulo *Label8 = nullptr, *Label11 = nullptr;   // picking prompt and shadow
    Rotulo *Label9 = nullptr, *Label10 = nullptr;   // message line and shadow
    std::array<Rotulo*, 4> LbPlayer{};
    std::array<Rotulo*, 4> LbPontos{};
    std::array<CaixaFigura*, 8> PicJog{};            // 1..7
    std::array<CaixaFigura*, 8> imgjog1{}, ImgJog2{};  // pip halves inside PicJog(i)
    std::array<CaixaFigura*, 8> ImgMac1{}, ImgMac2{}, ImgMac3{};   // 1..7
    // Run-time arrays: element 0 is the design-time template; others are
    // created and destroyed as the game goes.
    std::map<int, CaixaFigura*> ImgMontao;
    std::map<int, CaixaFigura*> PicMatrisH, ImgMatrisH1, ImgMatrisH2;
    std::map<int, CaixaFigura*> PicM, ImgM1, ImgM2;
    CaixaFigura* PicMove = nullptr;
    CaixaFigura* PicMover = nullptr;
    CaixaFigura *ImgMover1 = nullptr, *ImgMover2 = nullptr;
    CaixaFigura* ImageArea = nullptr;
    QTimer TimerMsg;
    QTimer TimerPisca;

    // Destroys a run-time element: hidden, taken out of its array and deleted
    // later, so it is safe from inside the element's own handler.
    static void Descarrega(std::map<int, CaixaFigura*>& arranjo, int indice);

    // ---- racks, scoreboard, message line and reveal (form1_placar.cpp) ----
    void ExibeMac(int16_t quem);
    void MostraMacCostas(int16_t quem, int16_t i) override;
    void EscondeMac(int16_t quem, int16_t i) override;
    void ExibePlacar() override;
    void MostraJogador(int16_t quem, const std::string& nome) override;
    std::string LegendaJogador(int16_t quem) const override;
    void HabilitaJog(bool h) override;
    void HabilitaNovoJogo(bool h) override;
    void mensagem(const std::string& msg, int16_t Intervalo) override;
    void ApagaMensagem() override;
    void PiscaMensagem() override;   // enables TimerPisca
    void MostraPedrasMac() override;
    void TimerMsg_Timer();
    void TimerPisca_Timer();
    int16_t ContaPisca = 0;   // the blink's ticks so far

    // ---- the line of play, the flights and the racks' slides (form1_mesa.cpp) ----
    Retangulo CaixaMesa(int16_t idx) override;
    void CriaCaixaMesa(int16_t idx) override;
    void FrenteMesa(int16_t idx, bool emPe) override;
    void PoeCaixaMesa(int16_t idx, float left, float top) override;
    void MetadesMesa(int16_t idx, const std::string& pedra) override;
    void MostraCaixaMesa(int16_t idx) override;
    void LevantaMac(int16_t quem, int16_t qual) override;
    void PoeMove(float left, float top) override;
    void EscondeMove() override;
    Retangulo CaixaMover() override;
    void PoeMover(float left, float top) override;
    void RecolheJog(int16_t qual) override;
    void PoeJog(int16_t idx, float left) override;
    Retangulo CaixaMac(int16_t quem, int16_t i) override;
    void PoeMac(int16_t quem, int16_t i, float left, float top) override;
    void PassaVisibilidadeMac(int16_t quem, int16_t i) override;
    void CostasMesaMac(int16_t quem, int16_t i) override;
    void Repinta() override;

    // ---- the human's rack, drag and drop (form1_jogador.cpp) ----
    void ExibeJog(int16_t idx) override;
    void HabilitaPicJog(int16_t idx, bool h) override;
    void EscondeJog(int16_t idx, float top) override;
    void EscondePicMover() override;
    void PicJog_MouseMove(int16_t Index, int Button, int Shift, float X, float Y);
    void imgjog1_MouseMove(int16_t Index, int Button, int Shift, float X, float Y);
    void ImgJog2_MouseMove(int16_t Index, int Button, int Shift, float X, float Y);
    void PicMover_MouseDown(int Button, int Shift, float X, float Y);
    void PicMover_MouseMove(int Button, int Shift, float X, float Y);
    void PicMover_MouseUp(int Button, int Shift, float X, float Y);
    void ImgMover1_MouseDown(int Button, int Shift, float X, float Y);
    void ImgMover2_MouseDown(int Button, int Shift, float X, float Y);
    void ImgMover1_MouseMove(int Button, int Shift, float X, float Y);
    void ImgMover2_MouseMove(int Button, int Shift, float X, float Y);
    void ImgMover1_MouseUp(int Button, int Shift, float X, float Y);
    void ImgMover2_MouseUp(int Button, int Shift, float X, float Y);
    ArrasteJog Arraste() const override;
    void Label3_Click(int16_t Index);   // "Passar a vez" (0) and its shadow (1)
    int16_t LeftJog = 0;      // home Left of the dragged tile's slot
    int16_t Arrastando = 0;   // 1 while a drag is under way
    bool Reordenou = false;   // the rack was reordered during this drag
    float PegaX = 0, PegaY = 0;   // grab point inside PicMover
    int BotaoArraste = 0;     // the button that started the drag, 0 when none

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void CriaControles();
    void ConstroiControles();   // CriaControles unless already built
    CaixaFigura* NovaCaixa(QWidget* pai, double left, double top, double width, double height);
    void ConectaPlacar();    // timers' handlers; TimerMsg starts running
    void ConectaJogador();   // the rack's and the floating copy's mouse handlers
    std::array<CaixaFigura*, 8>& RackMac(int quem);
    QPixmap CostasMac(int quem) const;
    // The back of a computer's tile lifted from his rack to fly to the table.
    QPixmap CostasMesa(int quem) const;
    void Reordena(int16_t destino);

    Jogo& j_;
    bool ativado_ = false;
    bool iniciandoArraste_ = false;   // a press is still setting up its drag
    bool soltouAoIniciar_ = false;    // its release came meanwhile and waits
};
