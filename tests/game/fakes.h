#pragma once
// Recording fakes of the table, the dialogs, the message boxes, the clock, the sound, the settings
// and the random source. Every call lands in one shared log, in call order, so
// a test can check what was asked and when. The table fake also keeps a small
// model of the pile and the prompt, so whole deals can be driven by "clicks".
#include <array>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/jogo.h"
#include "game/tabuleiro.h"

namespace fakes {

using Log = std::vector<std::string>;

inline std::string Num(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

class Tabuleiro : public ::Tabuleiro {
public:
    // With the game, the table's pictures take the sizes of its tile style.
    explicit Tabuleiro(Log& log, const Jogo* jogo = nullptr) : log_(log), jogo_(jogo) {
        mesa[0] = {true, false, 5835, 4575, 405, 810, ""};   // the opening tile's box as designed
        for (int quem = 1; quem <= 3; ++quem)
            for (int i = 1; i <= 7; ++i) {
                const float n = static_cast<float>(i - 1);
                const float left[4] = {0, 105, 4215 + 510 * n, 11070};
                const float top[4] = {0, 6135 - 495 * n, 1095, 3255 + 495 * n};
                mac[quem][i] = {true, false, left[quem], top[quem], 870, 465, ""};
            }
    }

    // A control's model: whether it exists and shows, its place and size in
    // twips, and for a table box the tile its halves show.
    struct Caixa {
        bool existe = false, visivel = false;
        float left = 0, top = 0, width = 0, height = 0;
        std::string metades;
    };
    std::map<int, Caixa> mesa;                   // PicMatrisH
    std::array<std::array<Caixa, 8>, 4> mac{};   // ImgMac1..3 (seat, slot)
    Caixa move;                                  // PicMove
    Caixa mover{true, false, 11430, 7995, 405, 810, ""};   // PicMover
    std::array<float, 8> leftJog{};              // PicJog(i).Left when moved

    struct PedraMontao {
        bool existe = false, visivel = false, habilitada = false, costas = false;
        float left = 0, top = 0;
    };
    std::array<PedraMontao, 29> montao{};
    std::string escolha;                 // the prompt's caption
    bool escolhaVisivel = false;
    bool novoJogoHabilitado = true;
    std::vector<std::string> prompts;    // every caption shown, in order
    std::array<bool, 8> picJogHabilitado{};
    std::array<std::array<bool, 8>, 4> macVisivel{};
    int modelosMontao = 0;
    int limpezas = 0;                    // LimpaMesa calls
    std::function<void(const std::string&)> aoChamar;   // runs after each logged call
    std::array<std::string, 4> legendas{};   // the captions of LbPlayer(0..3)

    void ExibePlacar() override { Anota("ExibePlacar()"); }
    void MostraJogador(int16_t quem, const std::string& nome) override {
        legendas.at(quem) = nome;
        Anota("MostraJogador(" + std::to_string(quem) + "," + nome + ")");
    }
    std::string LegendaJogador(int16_t quem) const override {
        return quem >= 0 && quem <= 3 ? legendas[quem] : std::string();
    }
    void MostraPedrasMac() override { Anota("MostraPedrasMac()"); }
    void HabilitaJog(bool h) override {
        novoJogoHabilitado = h;   // the rack and "Novo Jogo |" together
        Anota("HabilitaJog(" + B(h) + ")");
    }
    void HabilitaNovoJogo(bool h) override {
        novoJogoHabilitado = h;
        Anota("HabilitaNovoJogo(" + B(h) + ")");
    }
    void mensagem(const std::string& msg, int16_t Intervalo) override {
        Anota("mensagem(" + msg + "," + std::to_string(Intervalo) + ")");
    }
    void ApagaMensagem() override { Anota("ApagaMensagem()"); }
    void MostraPassarVez(bool v) override { Anota("MostraPassarVez(" + B(v) + ")"); }
    void MostraEscolha(const std::string& texto) override {
        escolha = texto;
        escolhaVisivel = true;
        prompts.push_back(texto);
        Anota("MostraEscolha(" + texto + ")");
    }
    void EscondeEscolha() override {
        escolhaVisivel = false;
        Anota("EscondeEscolha()");
    }
    void ExibeJog(int16_t idx) override { Anota("ExibeJog(" + std::to_string(idx) + ")"); }
    void HabilitaPicJog(int16_t idx, bool h) override {
        if (idx >= 1 && idx <= 7) picJogHabilitado[idx] = h;
        Anota("HabilitaPicJog(" + std::to_string(idx) + "," + B(h) + ")");
    }
    void EscondeJog(int16_t idx, float top) override {
        Anota("EscondeJog(" + std::to_string(idx) + "," + Num(top) + ")");
    }
    void EscondePicMover() override { Anota("EscondePicMover()"); }
    void EscondeMac(int16_t quem, int16_t i) override {
        macVisivel.at(quem).at(i) = false;
        mac.at(quem).at(i).visivel = false;
        Anota("EscondeMac(" + std::to_string(quem) + "," + std::to_string(i) + ")");
    }
    void MostraMacCostas(int16_t quem, int16_t i) override {
        macVisivel.at(quem).at(i) = true;
        Caixa& c = mac.at(quem).at(i);
        c.visivel = true;
        // PedraH upright at the top rack, PedraW lying at the sides, by style.
        const bool marfim = Estilo() == 0;
        c.width = quem == 2 ? (marfim ? 525 : 480) : (marfim ? 885 : 870);
        c.height = quem == 2 ? (marfim ? 915 : 870) : (marfim ? 495 : 465);
        Anota("MostraMacCostas(" + std::to_string(quem) + "," + std::to_string(i) + ")");
    }
    void LimpaMesa() override {
        for (auto& p : montao) p = {};
        for (auto it = mesa.begin(); it != mesa.end();) it = it->first == 0 ? std::next(it) : mesa.erase(it);
        ++limpezas;
        Anota("LimpaMesa()");
    }
    void EscondePrimeiraPedra() override {
        mesa[0].visivel = false;
        Anota("EscondePrimeiraPedra()");
    }
    void ModeloMontao() override {
        ++modelosMontao;
        Anota("ModeloMontao()");
    }
    void CriaMontao(int16_t k) override {
        montao.at(k) = {true, false, false, false, 0, 0};
        Anota("CriaMontao(" + std::to_string(k) + ")");
    }
    void PoeMontao(int16_t k, float left, float top) override {
        montao.at(k).left = left;
        montao.at(k).top = top;
        Anota("PoeMontao(" + std::to_string(k) + "," + Num(left) + "," + Num(top) + ")");
    }
    void MostraMontao(int16_t k) override {
        montao.at(k).visivel = true;
        Anota("MostraMontao(" + std::to_string(k) + ")");
    }
    void EscondeMontao(int16_t k) override {
        montao.at(k).visivel = false;
        Anota("EscondeMontao(" + std::to_string(k) + ")");
    }
    void HabilitaMontao(bool h) override {
        for (int k = 1; k <= 28; ++k)
            if (montao[k].existe) montao[k].habilitada = h;
        Anota("HabilitaMontao(" + B(h) + ")");
    }
    void HabilitaPedraMontao(int16_t k, bool h) override {
        montao.at(k).habilitada = h;
        Anota("HabilitaPedraMontao(" + std::to_string(k) + "," + B(h) + ")");
    }
    void CostasMontao(int16_t k) override {
        montao.at(k).costas = true;
        Anota("CostasMontao(" + std::to_string(k) + ")");
    }
    void DestroiMontao() override {
        for (auto& p : montao) p = {};
        Anota("DestroiMontao()");
    }

    Retangulo CaixaMesa(int16_t idx) override {
        auto it = mesa.find(idx);
        if (it == mesa.end()) return {};
        return {it->second.left, it->second.top, it->second.width, it->second.height};
    }
    void CriaCaixaMesa(int16_t idx) override {
        mesa[idx] = {true, false, mesa[0].left, mesa[0].top, 0, 0, ""};
        Anota("CriaCaixaMesa(" + std::to_string(idx) + ")");
    }
    void FrenteMesa(int16_t idx, bool emPe) override {
        Caixa& c = mesa.at(idx);
        c.width = emPe ? 435 : 840;
        c.height = emPe ? 840 : 435;
        Anota("FrenteMesa(" + std::to_string(idx) + "," + B(emPe) + ")");
    }
    void PoeCaixaMesa(int16_t idx, float left, float top) override {
        mesa.at(idx).left = left;
        mesa.at(idx).top = top;
        Anota("PoeCaixaMesa(" + std::to_string(idx) + "," + Num(left) + "," + Num(top) + ")");
    }
    void MetadesMesa(int16_t idx, const std::string& pedra) override {
        mesa.at(idx).metades = pedra;
        Anota("MetadesMesa(" + std::to_string(idx) + "," + pedra + ")");
    }
    void MostraCaixaMesa(int16_t idx) override {
        mesa.at(idx).visivel = true;
        Anota("MostraCaixaMesa(" + std::to_string(idx) + ")");
    }
    void LevantaMac(int16_t quem, int16_t qual) override {
        Caixa& img = mac.at(quem).at(qual);
        move = {true, true, img.left, img.top, quem == 2 ? 405.0f : 810.0f, quem == 2 ? 810.0f : 405.0f, ""};
        img.visivel = false;
        macVisivel.at(quem).at(qual) = false;
        Anota("LevantaMac(" + std::to_string(quem) + "," + std::to_string(qual) + ")");
    }
    void PoeMove(float left, float top) override {
        move.left = left;
        move.top = top;
        Anota("PoeMove(" + Num(left) + "," + Num(top) + ")");
    }
    void EscondeMove() override {
        move.visivel = false;
        Anota("EscondeMove()");
    }
    Retangulo CaixaMover() override { return {mover.left, mover.top, mover.width, mover.height}; }
    void PoeMover(float left, float top) override {
        mover.left = left;
        mover.top = top;
        Anota("PoeMover(" + Num(left) + "," + Num(top) + ")");
    }
    void RecolheJog(int16_t qual) override { Anota("RecolheJog(" + std::to_string(qual) + ")"); }
    void PoeJog(int16_t idx, float left) override {
        leftJog.at(idx) = left;
        Anota("PoeJog(" + std::to_string(idx) + "," + Num(left) + ")");
    }
    Retangulo CaixaMac(int16_t quem, int16_t i) override {
        const Caixa& c = mac.at(quem).at(i);
        return {c.left, c.top, c.width, c.height};
    }
    void PoeMac(int16_t quem, int16_t i, float left, float top) override {
        mac.at(quem).at(i).left = left;
        mac.at(quem).at(i).top = top;
        Anota("PoeMac(" + std::to_string(quem) + "," + std::to_string(i) + "," + Num(left) + "," + Num(top) + ")");
    }
    void PassaVisibilidadeMac(int16_t quem, int16_t i) override {
        mac.at(quem).at(i - 1).visivel = mac.at(quem).at(i).visivel;
        macVisivel.at(quem).at(i - 1) = mac.at(quem).at(i).visivel;
        Anota("PassaVisibilidadeMac(" + std::to_string(quem) + "," + std::to_string(i) + ")");
    }
    void CostasMesaMac(int16_t quem, int16_t i) override {
        mac.at(quem).at(i).width = quem == 2 ? 405 : 810;
        mac.at(quem).at(i).height = quem == 2 ? 810 : 405;
        Anota("CostasMesaMac(" + std::to_string(quem) + "," + std::to_string(i) + ")");
    }
    void Repinta() override { Anota("Repinta()"); }

    // A position the human could click now: on the table and enabled.
    bool Clicavel(int k) const { return montao.at(k).existe && montao[k].visivel && montao[k].habilitada; }

private:
    static std::string B(bool b) { return b ? "true" : "false"; }
    int Estilo() const { return jogo_ && jogo_->Pedrax != 0 ? 1 : 0; }
    void Anota(const std::string& chamada) {
        log_.push_back(chamada);
        if (aoChamar) aoChamar(chamada);
    }
    Log& log_;
    const Jogo* jogo_;
};

// The new-game window. Its answer is scripted; "Sair" ends the program, which a
// test sees as the exception FimDoPrograma thrown out of the call.
struct FimDoPrograma {};

class Dialogos : public ::Dialogos {
public:
    enum class Resposta { Jogar, TerceiroBotao };
    Dialogos(Log& log, Jogo& j) : log_(log), j_(j) {}

    Resposta resposta = Resposta::Jogar;
    std::string nome = "Ana";
    std::string legenda = "Sair";   // the design caption, back at each load
    // What the last end-of-game window showed.
    std::string vencedor;
    std::array<LinhaFimDeJogo, 4> linhas{};
    int fimDeJogo = 0;              // how many times it was shown

    void TerceiroBotaoNovoJogo(const std::string& l) override {
        legenda = l;
        log_.push_back("TerceiroBotaoNovoJogo(" + l + ")");
    }
    void MostraNovoJogo() override {
        log_.push_back("MostraNovoJogo(" + legenda + ")");
        const std::string usada = legenda;
        legenda = "Sair";   // the window unloads when it closes
        if (resposta == Resposta::Jogar) {
            j_.Nomes[0] = nome;
        } else if (usada == "Sair") {
            throw FimDoPrograma{};
        } else {
            j_.Cancelado = true;
        }
    }

    void MostraFimDeJogo(const std::string& v, const std::array<LinhaFimDeJogo, 4>& l) override {
        vencedor = v;
        linhas = l;
        ++fimDeJogo;
        log_.push_back("MostraFimDeJogo(" + v + ")");
    }

private:
    Log& log_;
    Jogo& j_;
};

// Message boxes: each text lands in the log as "MsgBox(text)", CRs and all.
class Avisos : public ::Avisos {
public:
    explicit Avisos(Log& log) : log_(log) {}
    std::vector<std::string> textos;
    bool respostaSimNao = true;
    std::function<void(const std::string&)> aoMostrar;   // runs while the box is open

    void MsgBox(const std::string& texto) override {
        textos.push_back(texto);
        log_.push_back("MsgBox(" + texto + ")");
        if (aoMostrar) aoMostrar(texto);
    }
    bool MsgBoxSimNao(const std::string& texto) override {
        textos.push_back(texto);
        log_.push_back("MsgBoxSimNao(" + texto + ")");
        return respostaSimNao;
    }

private:
    Log& log_;
};

class Relogio : public ::Relogio {
public:
    explicit Relogio(Log& log) : log_(log) {}
    int bombeios = 0;
    std::vector<int> pausas;
    bool anotaNoLog = true;
    std::function<void()> aoBombear;   // runs inside a pump, as a window handler would

    void Pausa(int ms) override {
        pausas.push_back(ms);
        if (anotaNoLog) log_.push_back("Pausa(" + std::to_string(ms) + ")");
    }
    void Bombeia() override {
        ++bombeios;
        if (anotaNoLog) log_.push_back("Bombeia()");
        if (aoBombear) {
            auto f = aoBombear;
            f();
        }
    }

private:
    Log& log_;
};

class Som : public ::Som {
public:
    explicit Som(Log& log) : log_(log) {}
    void Toca(const std::string& arquivo) override { log_.push_back("Toca(" + arquivo + ")"); }

private:
    Log& log_;
};

class Registro : public ::Registro {
public:
    explicit Registro(Log& log) : log_(log) {}
    std::map<std::string, std::string> valores;   // "chave|nome" -> text

    std::string LeRegistro(std::uint32_t raiz, const std::string& chave, const std::string& nome,
                           const std::string& padrao) override {
        log_.push_back("LeRegistro(" + std::to_string(raiz) + "," + chave + "," + nome + "," + padrao + ")");
        auto it = valores.find(chave + "|" + nome);
        return it == valores.end() ? padrao : it->second;
    }
    bool GravaRegistro(std::uint32_t, const std::string& chave, const std::string& nome,
                       const std::string& texto) override {
        valores[chave + "|" + nome] = texto;
        return true;
    }

private:
    Log& log_;
};

// A random source that answers a script of numbers, starting over at its end.
class AleatorioRoteiro : public ::Aleatorio {
public:
    std::vector<float> roteiro{0.0f};
    size_t proximo = 0;
    int randomizes = 0;
    int sorteios = 0;
    void Randomize() override { ++randomizes; }
    float Rnd() override {
        ++sorteios;
        const float r = roteiro[proximo % roteiro.size()];
        ++proximo;
        return r;
    }
};

// A game wired to all the fakes.
struct Mesa {
    Log log;
    Jogo j;
    Tabuleiro tabuleiro{log, &j};
    Dialogos dialogos{log, j};
    Relogio relogio{log};
    Som som{log};
    Registro registro{log};
    Avisos avisos{log};
    AleatorioRoteiro roteiro;

    explicit Mesa(::Aleatorio* aleatorio = nullptr) {
        j.s.tabuleiro = &tabuleiro;
        j.s.dialogos = &dialogos;
        j.s.relogio = &relogio;
        j.s.som = &som;
        j.s.registro = &registro;
        j.s.avisos = &avisos;
        j.s.aleatorio = aleatorio ? aleatorio : &roteiro;
        j.TocarSom = true;
        j.Veloc = 15;
        j.TopJog = 8010;
        j.TipoInicio = 1;
        j.SentidoHorario = true;
    }
    Mesa(const Mesa&) = delete;

    int Conta(const std::string& chamada) const {
        int n = 0;
        for (const auto& c : log)
            if (c == chamada) ++n;
        return n;
    }
    int ContaPrefixo(const std::string& prefixo) const {
        int n = 0;
        for (const auto& c : log)
            if (c.rfind(prefixo, 0) == 0) ++n;
        return n;
    }
};

}  // namespace fakes
