#pragma once
// The table window: the program's start-up window and the game table.
#include <QTimer>
#include <QWidget>
#include <array>
#include <map>
#include <memory>

#include "game/jogo.h"
#include "game/tabuleiro.h"
#include "table/controles.h"

class Form1 : public QWidget, public Tabuleiro {
public:
    explicit Form1(Jogo& jogo, QWidget* pai = nullptr);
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
    void Form_Activate();
    void Form_Unload();

    // ---- title bar ----
    void Image1_Click();   // close
    void Image2_Click();   // display switch
    void Image4_Click();   // minimise
    void Image3_MouseMove(int Button, int Shift, double X, double Y);   // window drag
    void Picture2_MouseMove(int Button, int Shift, double X, double Y);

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

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void CriaControles();
    CaixaFigura* NovaCaixa(QWidget* pai, double left, double top, double width, double height);

    Jogo& j_;
    bool ativado_ = false;
};
