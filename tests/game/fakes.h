#pragma once
// Recording fakes of the table, the dialogs, the message boxes, the clock, the sound, the settings
// and the random source. Every call lands in one shared log, in call order, so
// a test can check what was asked and when. The table fake keeps the silent
// table's model of the boxes, the pile and the prompt, so whole deals can be
// driven by "clicks".
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/jogo.h"
#include "game/novo_jogo.h"
#include "game/tabuleiro.h"
#include "support/sem_janela.h"

namespace fakes {

using Log = std::vector<std::string>;

inline std::string Num(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// Which computers moved in a stretch of the log, in order: the seat whose rack
// tile lifted or whose pass was announced under his name.
inline std::vector<int> Vezes(const Log& log, const Jogo& j) {
    std::vector<int> v;
    for (const std::string& c : log) {
        if (c.rfind("LevantaMac(", 0) == 0) v.push_back(c[11] - '0');
        for (int quem = 1; quem <= 3; ++quem)
            if (c == "mensagem(" + j.Nomes[quem] + " passou!,900)") v.push_back(quem);
    }
    return v;
}

// The silent table's model, with every call logged.
class Tabuleiro : public sem_janela::Tabuleiro {
    using Base = sem_janela::Tabuleiro;

public:
    explicit Tabuleiro(Log& log, const Jogo* jogo = nullptr) : Base(jogo), log_(log) {}

    std::vector<std::string> prompts;    // every caption shown, in order
    std::function<void(const std::string&)> aoChamar;   // runs after each logged call

    void ExibePlacar() override { Anota("ExibePlacar()"); }
    void MostraJogador(int16_t quem, const std::string& nome) override {
        Base::MostraJogador(quem, nome);
        Anota("MostraJogador(" + std::to_string(quem) + "," + nome + ")");
    }
    void MostraPedrasMac() override { Anota("MostraPedrasMac()"); }
    void HabilitaJog(bool h) override {
        Base::HabilitaJog(h);   // the rack and "Novo Jogo |" together
        Anota("HabilitaJog(" + B(h) + ")");
    }
    void HabilitaNovoJogo(bool h) override {
        Base::HabilitaNovoJogo(h);
        Anota("HabilitaNovoJogo(" + B(h) + ")");
    }
    void mensagem(const std::string& msg, int16_t Intervalo) override {
        Anota("mensagem(" + msg + "," + std::to_string(Intervalo) + ")");
    }
    void PiscaMensagem() override { Anota("PiscaMensagem()"); }
    void ApagaMensagem() override { Anota("ApagaMensagem()"); }
    void MostraPassarVez(bool v) override {
        Base::MostraPassarVez(v);
        Anota("MostraPassarVez(" + B(v) + ")");
    }
    void MostraEscolha(const std::string& texto) override {
        Base::MostraEscolha(texto);
        prompts.push_back(texto);
        Anota("MostraEscolha(" + texto + ")");
    }
    void EscondeEscolha() override {
        Base::EscondeEscolha();
        Anota("EscondeEscolha()");
    }
    void ExibeJog(int16_t idx) override { Anota("ExibeJog(" + std::to_string(idx) + ")"); }
    void HabilitaPicJog(int16_t idx, bool h) override {
        Base::HabilitaPicJog(idx, h);
        Anota("HabilitaPicJog(" + std::to_string(idx) + "," + B(h) + ")");
    }
    void EscondeJog(int16_t idx, float top) override {
        Anota("EscondeJog(" + std::to_string(idx) + "," + Num(top) + ")");
    }
    void EscondePicMover() override {
        Base::EscondePicMover();
        Anota("EscondePicMover()");
    }
    void EscondeMac(int16_t quem, int16_t i) override {
        Base::EscondeMac(quem, i);
        Anota("EscondeMac(" + std::to_string(quem) + "," + std::to_string(i) + ")");
    }
    void MostraMacCostas(int16_t quem, int16_t i) override {
        Base::MostraMacCostas(quem, i);
        Anota("MostraMacCostas(" + std::to_string(quem) + "," + std::to_string(i) + ")");
    }
    void LimpaMesa() override {
        Base::LimpaMesa();
        Anota("LimpaMesa()");
    }
    void EscondePrimeiraPedra() override {
        Base::EscondePrimeiraPedra();
        Anota("EscondePrimeiraPedra()");
    }
    void ModeloMontao() override {
        Base::ModeloMontao();
        Anota("ModeloMontao()");
    }
    void CriaMontao(int16_t k) override {
        Base::CriaMontao(k);
        Anota("CriaMontao(" + std::to_string(k) + ")");
    }
    void PoeMontao(int16_t k, float left, float top) override {
        Base::PoeMontao(k, left, top);
        Anota("PoeMontao(" + std::to_string(k) + "," + Num(left) + "," + Num(top) + ")");
    }
    void MostraMontao(int16_t k) override {
        Base::MostraMontao(k);
        Anota("MostraMontao(" + std::to_string(k) + ")");
    }
    void EscondeMontao(int16_t k) override {
        Base::EscondeMontao(k);
        Anota("EscondeMontao(" + std::to_string(k) + ")");
    }
    void HabilitaMontao(bool h) override {
        Base::HabilitaMontao(h);
        Anota("HabilitaMontao(" + B(h) + ")");
    }
    void HabilitaPedraMontao(int16_t k, bool h) override {
        Base::HabilitaPedraMontao(k, h);
        Anota("HabilitaPedraMontao(" + std::to_string(k) + "," + B(h) + ")");
    }
    void CostasMontao(int16_t k) override {
        Base::CostasMontao(k);
        Anota("CostasMontao(" + std::to_string(k) + ")");
    }
    void DestroiMontao() override {
        Base::DestroiMontao();
        Anota("DestroiMontao()");
    }
    void CriaCaixaMesa(int16_t idx) override {
        Base::CriaCaixaMesa(idx);
        Anota("CriaCaixaMesa(" + std::to_string(idx) + ")");
    }
    void FrenteMesa(int16_t idx, bool emPe) override {
        Base::FrenteMesa(idx, emPe);
        Anota("FrenteMesa(" + std::to_string(idx) + "," + B(emPe) + ")");
    }
    void PoeCaixaMesa(int16_t idx, float left, float top) override {
        Base::PoeCaixaMesa(idx, left, top);
        Anota("PoeCaixaMesa(" + std::to_string(idx) + "," + Num(left) + "," + Num(top) + ")");
    }
    void MetadesMesa(int16_t idx, const std::string& pedra) override {
        Base::MetadesMesa(idx, pedra);
        Anota("MetadesMesa(" + std::to_string(idx) + "," + pedra + ")");
    }
    void MostraCaixaMesa(int16_t idx) override {
        Base::MostraCaixaMesa(idx);
        Anota("MostraCaixaMesa(" + std::to_string(idx) + ")");
    }
    void LevantaMac(int16_t quem, int16_t qual) override {
        Base::LevantaMac(quem, qual);
        Anota("LevantaMac(" + std::to_string(quem) + "," + std::to_string(qual) + ")");
    }
    void PoeMove(float left, float top) override {
        Base::PoeMove(left, top);
        Anota("PoeMove(" + Num(left) + "," + Num(top) + ")");
    }
    void EscondeMove() override {
        Base::EscondeMove();
        Anota("EscondeMove()");
    }
    void PoeMover(float left, float top) override {
        Base::PoeMover(left, top);
        Anota("PoeMover(" + Num(left) + "," + Num(top) + ")");
    }
    void RecolheJog(int16_t qual) override { Anota("RecolheJog(" + std::to_string(qual) + ")"); }
    void PoeJog(int16_t idx, float left) override {
        Base::PoeJog(idx, left);
        Anota("PoeJog(" + std::to_string(idx) + "," + Num(left) + ")");
    }
    void PoeMac(int16_t quem, int16_t i, float left, float top) override {
        Base::PoeMac(quem, i, left, top);
        Anota("PoeMac(" + std::to_string(quem) + "," + std::to_string(i) + "," + Num(left) + "," + Num(top) + ")");
    }
    void PassaVisibilidadeMac(int16_t quem, int16_t i) override {
        Base::PassaVisibilidadeMac(quem, i);
        Anota("PassaVisibilidadeMac(" + std::to_string(quem) + "," + std::to_string(i) + ")");
    }
    void CostasMesaMac(int16_t quem, int16_t i) override {
        Base::CostasMesaMac(quem, i);
        Anota("CostasMesaMac(" + std::to_string(quem) + "," + std::to_string(i) + ")");
    }
    void Repinta() override { Anota("Repinta()"); }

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

    // The computers' racks show a back for every tile their hands hold.
    void MostraRacks() {
        for (int16_t quem = 1; quem <= 3; ++quem)
            for (int16_t i = 1; i <= 7; ++i)
                if (!j.MaoDe(quem)[i].empty()) tabuleiro.MostraMacCostas(quem, i);
    }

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

    // Runs operacao with "Novo Jogo |" clicked inside each of its pumps and
    // each message box it opens, as a player clicking meanwhile would. Nothing
    // interrupted it when it pumped, every pump found the game guarded, no click
    // reached the new-game window, and the guard was down once it returned.
    // The pumps it ran go to *bombeios when asked for. A click that gets
    // through clicks nothing more inside the game it starts.
    template <class Operacao>
    ::testing::AssertionResult NadaInterrompe(Operacao operacao, int* bombeios = nullptr) {
        int pumps = 0, desprotegidos = 0;
        bool clicando = false;
        const auto clica = [&] {
            if (clicando) return;
            clicando = true;
            NovoJogoPeloMenu(j);
            clicando = false;
        };
        relogio.aoBombear = [&] {
            ++pumps;
            if (!j.Uninterruptible) ++desprotegidos;
            clica();
        };
        avisos.aoMostrar = [&](const std::string&) { clica(); };
        operacao();
        relogio.aoBombear = nullptr;
        avisos.aoMostrar = nullptr;
        if (bombeios) *bombeios = pumps;
        if (pumps == 0) return ::testing::AssertionFailure() << "it never pumped";
        if (desprotegidos > 0)
            return ::testing::AssertionFailure() << desprotegidos << " of " << pumps << " pumps found it unguarded";
        if (Conta("TerceiroBotaoNovoJogo(&Cancelar)") > 0 || Conta("MostraNovoJogo(&Cancelar)") > 0)
            return ::testing::AssertionFailure() << "a click opened the new-game window";
        if (j.Uninterruptible) return ::testing::AssertionFailure() << "still guarded once it returned";
        return ::testing::AssertionSuccess();
    }
};

}  // namespace fakes
