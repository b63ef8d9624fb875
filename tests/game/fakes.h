#pragma once
// Recording fakes of the table, the dialogs, the clock, the sound, the settings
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
    explicit Tabuleiro(Log& log) : log_(log) {}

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
    std::function<void(const std::string&)> aoChamar;   // runs after each logged call

    void ExibePlacar() override { Anota("ExibePlacar()"); }
    void MostraJogador(int16_t quem, const std::string& nome) override {
        Anota("MostraJogador(" + std::to_string(quem) + "," + nome + ")");
    }
    void HabilitaJog(bool h) override { Anota("HabilitaJog(" + B(h) + ")"); }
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
        Anota("EscondeMac(" + std::to_string(quem) + "," + std::to_string(i) + ")");
    }
    void MostraMacCostas(int16_t quem, int16_t i) override {
        macVisivel.at(quem).at(i) = true;
        Anota("MostraMacCostas(" + std::to_string(quem) + "," + std::to_string(i) + ")");
    }
    void LimpaMesa() override {
        for (auto& p : montao) p = {};
        Anota("LimpaMesa()");
    }
    void EscondePrimeiraPedra() override { Anota("EscondePrimeiraPedra()"); }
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

    // A position the human could click now: on the table and enabled.
    bool Clicavel(int k) const { return montao.at(k).existe && montao[k].visivel && montao[k].habilitada; }

private:
    static std::string B(bool b) { return b ? "true" : "false"; }
    void Anota(const std::string& chamada) {
        log_.push_back(chamada);
        if (aoChamar) aoChamar(chamada);
    }
    Log& log_;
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

private:
    Log& log_;
    Jogo& j_;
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
    Tabuleiro tabuleiro{log};
    Dialogos dialogos{log, j};
    Relogio relogio{log};
    Som som{log};
    Registro registro{log};
    AleatorioRoteiro roteiro;

    explicit Mesa(::Aleatorio* aleatorio = nullptr) {
        j.s.tabuleiro = &tabuleiro;
        j.s.dialogos = &dialogos;
        j.s.relogio = &relogio;
        j.s.som = &som;
        j.s.registro = &registro;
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
