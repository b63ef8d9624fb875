#include "replay.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "game/aleatorio.h"
#include "game/end_game.h"
#include "game/fim_de_mao.h"
#include "game/jogo.h"
#include "game/montao.h"
#include "game/novo_jogo.h"
#include "game/pedras.h"
#include "game/pontuacao.h"
#include "game/textos.h"
#include "json.h"
#include "support/sem_janela.h"

namespace replay {

namespace {

using json::Valor;

// The animations' speed, the fastest the options window allows: it sets how
// many steps a flight or a slide takes, never where a tile goes.
constexpr int16_t VELOC = 5;

// Scores stop at 32767 and a hand adds at most the 168 pips of the set: below
// this every gain shows in the scores.
constexpr int PLACAR_MAXIMO = 32767 - 168;

using Maos = std::array<std::array<std::string, 7>, 4>;

struct Deal {
    sem_janela::Regras regras;
    Maos maos;
    int16_t QuemInicia = NINGUEM;
    bool PrimeiraRodada = true;
    int16_t ProximoInicio = 0;
    std::array<int16_t, 4> Placar{};
    std::array<std::string, 4> Nomes{"Jogador", "Tavio", "Nerla", "Osmo"};
};

// ---- reading a deal ----

// The 28 codes in the set's order, as the game lists them.
const std::vector<std::string>& Conjunto() {
    static const std::vector<std::string> conjunto = [] {
        std::vector<std::string> c;
        for (int k = 1; k <= 28; ++k) c.push_back(PegaCampo(LISTA_PEDRAS, ",", k));
        return c;
    }();
    return conjunto;
}

// The code with its smaller digit first, as the set lists it.
std::string Normal(const std::string& pedra) {
    if (pedra.size() == 2 && pedra[0] > pedra[1]) return {pedra[1], pedra[0]};
    return pedra;
}

int IndiceNoConjunto(const std::string& pedra) {
    const auto& c = Conjunto();
    const auto it = std::find(c.begin(), c.end(), Normal(pedra));
    return it == c.end() ? -1 : static_cast<int>(it - c.begin());
}

std::string SemMembrosDesconhecidos(const Valor& v, const char* onde, std::initializer_list<std::string_view> nomes) {
    for (const auto& m : v.objeto)
        if (std::find(nomes.begin(), nomes.end(), m.nome) == nomes.end())
            return std::string(onde) + "unknown member " + json::Citado(m.nome);
    return {};
}

std::string LeInteiro(const Valor* v, const std::string& nome, long long minimo, long long maximo,
                      int16_t& saida) {
    if (!v || v->tipo != Valor::Tipo::Numero || !v->inteiro || *v->inteiro < minimo || *v->inteiro > maximo)
        return nome + " must be a whole number from " + std::to_string(minimo) + " to " + std::to_string(maximo);
    saida = static_cast<int16_t>(*v->inteiro);
    return {};
}

std::string LeBooleano(const Valor* v, const std::string& nome, bool& saida) {
    if (!v || v->tipo != Valor::Tipo::Booleano) return nome + " must be true or false";
    saida = v->booleano;
    return {};
}

std::string LeRegras(const Valor* v, sem_janela::Regras& r) {
    if (!v) return "rules is missing";
    if (v->tipo != Valor::Tipo::Objeto) return "rules must be an object";
    if (auto e = SemMembrosDesconhecidos(*v, "rules: ", {"TipoJogo", "TipoRegra", "TipoInicio", "PontosLimit",
                                                          "SentidoHorario", "FecharSoNoNatural"});
        !e.empty())
        return e;
    std::string e;
    if (e.empty()) e = LeInteiro(v->Membro("TipoJogo"), "rules.TipoJogo", 1, 2, r.TipoJogo);
    if (e.empty()) e = LeInteiro(v->Membro("TipoRegra"), "rules.TipoRegra", 1, 2, r.TipoRegra);
    if (e.empty()) e = LeInteiro(v->Membro("TipoInicio"), "rules.TipoInicio", 1, 3, r.TipoInicio);
    // The ranges the rules window offers for each scoring rule.
    if (e.empty())
        e = r.TipoRegra == 1 ? LeInteiro(v->Membro("PontosLimit"), "rules.PontosLimit under TipoRegra 1", 4, 10, r.PontosLimit)
                             : LeInteiro(v->Membro("PontosLimit"), "rules.PontosLimit under TipoRegra 2", 50, 250, r.PontosLimit);
    if (e.empty()) e = LeBooleano(v->Membro("SentidoHorario"), "rules.SentidoHorario", r.SentidoHorario);
    if (e.empty()) e = LeBooleano(v->Membro("FecharSoNoNatural"), "rules.FecharSoNoNatural", r.FecharSoNoNatural);
    return e;
}

std::string LeMaos(const Valor* v, Maos& maos) {
    const char* const FORMA = "hands must be 4 lists of 7 tile codes";
    if (!v) return "hands is missing";
    if (v->tipo != Valor::Tipo::Lista || v->lista.size() != 4) return FORMA;
    std::array<bool, 28> vistas{};
    for (size_t s = 0; s < 4; ++s) {
        const Valor& mao = v->lista[s];
        if (mao.tipo != Valor::Tipo::Lista || mao.lista.size() != 7) return FORMA;
        for (size_t i = 0; i < 7; ++i) {
            const Valor& pedra = mao.lista[i];
            if (pedra.tipo != Valor::Tipo::Texto) return FORMA;
            const int k = IndiceNoConjunto(pedra.texto);
            if (pedra.texto.size() != 2 || k < 0)
                return "hands[" + std::to_string(s) + "]: " + json::Citado(pedra.texto) + " is not a tile code";
            if (vistas[static_cast<size_t>(k)])
                return "hands[" + std::to_string(s) + "]: " + json::Citado(pedra.texto) + " is dealt twice";
            vistas[static_cast<size_t>(k)] = true;
            maos[s][i] = pedra.texto;
        }
    }
    return {};   // 28 different codes of the set: the whole set
}

std::string LeDeal(const Valor& v, Deal& d) {
    if (v.tipo != Valor::Tipo::Objeto) return "a deal must be a JSON object";
    if (auto e = SemMembrosDesconhecidos(v, "", {"rules", "hands", "QuemInicia", "PrimeiraRodada", "ProximoInicio",
                                                  "Placar", "Nomes"});
        !e.empty())
        return e;
    if (auto e = LeRegras(v.Membro("rules"), d.regras); !e.empty()) return e;
    if (auto e = LeMaos(v.Membro("hands"), d.maos); !e.empty()) return e;
    if (const Valor* q = v.Membro("QuemInicia")) {
        if (auto e = LeInteiro(q, "QuemInicia", 0, 5, d.QuemInicia); !e.empty() || d.QuemInicia == 4)
            return "QuemInicia must be 0, 1, 2, 3 or 5";
    }
    if (const Valor* p = v.Membro("PrimeiraRodada"))
        if (auto e = LeBooleano(p, "PrimeiraRodada", d.PrimeiraRodada); !e.empty()) return e;
    // A game's first hand (a new game or a re-deal) always starts with no opener:
    // the picker of the 6:6 becomes it.
    if (d.PrimeiraRodada && d.QuemInicia != NINGUEM) return "PrimeiraRodada true needs QuemInicia 5";
    if (const Valor* p = v.Membro("ProximoInicio"))
        if (auto e = LeInteiro(p, "ProximoInicio", 0, 3, d.ProximoInicio); !e.empty()) return e;
    if (const Valor* p = v.Membro("Placar")) {
        const std::string forma = "Placar must be a list of 4 whole numbers from 0 to " + std::to_string(PLACAR_MAXIMO);
        if (p->tipo != Valor::Tipo::Lista || p->lista.size() != 4) return forma;
        for (size_t q = 0; q < 4; ++q)
            if (!LeInteiro(&p->lista[q], "", 0, PLACAR_MAXIMO, d.Placar[q]).empty()) return forma;
    }
    if (const Valor* n = v.Membro("Nomes")) {
        const char* const forma = "Nomes must be a list of 4 texts";
        if (n->tipo != Valor::Tipo::Lista || n->lista.size() != 4) return forma;
        for (size_t q = 0; q < 4; ++q) {
            if (n->lista[q].tipo != Valor::Tipo::Texto) return forma;
            d.Nomes[q] = n->lista[q].texto;
        }
    }
    return {};
}

// ---- the deal, picked through the game's own shuffle and picks ----

// The deal's randomness as a script, so that the game's shuffle lays the pile
// and its random picks take the tiles the deal names: first the shuffle's 28
// draws, then each random pick in picking order. After the script, a seeded
// source (the next deal, the landing sounds), which decides nothing traced.
class Roteiro : public Aleatorio {
public:
    std::vector<float> sorteios;
    void Randomize() override {
        if (proximo_ >= sorteios.size()) resto_.Randomize();
    }
    float Rnd() override { return proximo_ < sorteios.size() ? sorteios[proximo_++] : resto_.Rnd(); }

private:
    size_t proximo_ = 0;
    AleatorioVB resto_{1};
};

// The draw r for which Int(r x n) + 1 is k.
float Sorteio(int k, int n) { return (static_cast<float>(k) - 0.5f) / static_cast<float>(n); }

// The pile position from which the picker in place i (1..4) of the picking
// order takes the tile of his slot s: each picker takes seven in a row.
int16_t Posicao(int i, int s) { return static_cast<int16_t>((i - 1) * 7 + s); }

std::vector<float> Sorteios(const Deal& d, const std::array<int16_t, 5>& ordem) {
    std::vector<float> r;
    // The shuffle fills positions 1 to 28 in turn, each with the k-th of the codes left.
    std::vector<int> restantes(28);
    for (int i = 0; i < 28; ++i) restantes[static_cast<size_t>(i)] = i;
    for (int i = 1; i <= 4; ++i)
        for (int s = 1; s <= 7; ++s) {
            const int alvo = IndiceNoConjunto(d.maos[static_cast<size_t>(ordem[i])][static_cast<size_t>(s - 1)]);
            const auto it = std::find(restantes.begin(), restantes.end(), alvo);
            r.push_back(Sorteio(static_cast<int>(it - restantes.begin()) + 1, static_cast<int>(restantes.size())));
            restantes.erase(it);
        }
    // A computer draws his seven; the human clicks his, but as the last picker
    // only his first, and the other six are drawn.
    for (int i = 1; i <= 4; ++i) {
        const bool humano = ordem[i] == JOGADOR;
        for (int s = humano ? 2 : 1; s <= 7; ++s)
            if (!humano || i == 4) r.push_back(Sorteio(Posicao(i, s), 28));
    }
    return r;
}

// ---- what the runner traces ----

struct Lance {
    int16_t seat = 0;
    bool passe = false;
    int16_t slot = 0;
    std::string tile, end;
    int16_t box = 0;
    float left = 0, top = 0;
    bool vertical = false;
    std::optional<int16_t> dir;
    int16_t pontaA = 0, pontaB = 0;
    std::optional<int16_t> score;
};

struct Estado {
    int16_t QuemInicia = 0;
    bool PrimeiraRodada = false;
    int16_t ProximoInicio = 0;
    std::array<int16_t, 4> Placar{};
};

Estado EstadoDe(const Jogo& j) { return {j.QuemInicia, j.PrimeiraRodada, j.ProximoInicio, j.Placar}; }

// Follows the hand through the silent table's hooks: each turn begins with the
// rack locked (the move before it is then complete), the hand's end shows its
// message box, a finished game shows the end-of-game window, and the next deal
// begins with the pile's template.
class Relator {
public:
    Relator(sem_janela::Partida& p, const Deal& d) : p_(p), j_(p.j), d_(d) {
        p_.tabuleiro.aoTravarRack = [this] { VezComeca(); };
        p_.avisos.aoMostrar = [this](const std::string& texto) { Caixa(texto); };
        p_.dialogos.aoFimDeJogo = [this] { FimDeJogo(); };
        p_.tabuleiro.aoNovaMao = [this] { NovaMao(); };
    }
    Relator(const Relator&) = delete;
    Relator& operator=(const Relator&) = delete;

    void Falha(const std::string& porque) {
        if (fase_ != Fase::Falhou) erro_ = "internal: " + porque;
        fase_ = Fase::Falhou;
    }
    std::string Saida() const;

private:
    enum class Fase { Distribuindo, Jogando, Encerrada, Pronta, Redistribuida, Falhou };

    // The hands as picked hold each tile smaller digit first, as the pile does;
    // false when they are not the deal's.
    bool MaosDoDeal() {
        for (int16_t s = 0; s <= 3; ++s)
            for (int i = 1; i <= 7; ++i)
                if (j_.MaoDe(s)[static_cast<size_t>(i)] != Normal(d_.maos[static_cast<size_t>(s)][static_cast<size_t>(i - 1)]))
                    return false;
        return true;
    }

    void VezComeca() {
        if (fase_ == Fase::Distribuindo) {
            if (!MaosDoDeal()) return Falha("the picks did not give the deal's hands");
            // Each tile held the way round the deal gives it (the human turns
            // his in the rack with the right button); only the opening tile
            // and the tiles as held read which half comes first.
            for (int16_t s = 0; s <= 3; ++s)
                for (int i = 1; i <= 7; ++i)
                    j_.MaoDe(s)[static_cast<size_t>(i)] = d_.maos[static_cast<size_t>(s)][static_cast<size_t>(i - 1)];
            abridor_ = vez_ = j_.QuemInicia;
            fase_ = Fase::Jogando;
        } else if (fase_ == Fase::Jogando) {
            Fecha();
            vez_ = ProximoAssento(vez_, j_.SentidoHorario);
        } else {
            return Falha("a turn outside the hand");
        }
        Abre();
    }

    // The turn's choice, scored as the computers score it, before it is played.
    void Abre() {
        antes_ = j_.MaoDe(vez_);
        naoTemAntes_ = j_.NaoTem[static_cast<size_t>(vez_)].size();
        abertura_ = j_.QtdMesa == 0;
        score_.reset();
        if (abertura_) {
            qual_ = EscolhaAbertura(j_, vez_);
            lado_.clear();
            if (!SenaDuplaExigida(j_)) score_ = TereiPintas(j_, vez_, qual_);
        } else {
            const Jogada jogada = EscolhaJogada(j_, vez_);
            qual_ = jogada.qual;
            lado_ = jogada.lado;
            if (qual_ > 0) score_ = Retorno(j_, vez_, qual_, lado_);
        }
    }

    // The turn just played, as the game left it.
    void Fecha() {
        const Mao& mao = j_.MaoDe(vez_);
        Lance l;
        l.seat = vez_;
        if (qual_ <= 0) {
            l.passe = true;
            if (mao != antes_ || j_.NaoTem[static_cast<size_t>(vez_)].size() != naoTemAntes_ + 2)
                return Falha("seat " + std::to_string(vez_) + "'s pass was not the one chosen");
            lances_.push_back(l);
            return;
        }
        for (int i = 1; i <= 7; ++i)
            if (mao[static_cast<size_t>(i)] != antes_[static_cast<size_t>(i < qual_ ? i : i + 1)])
                return Falha("seat " + std::to_string(vez_) + "'s play was not the one chosen");
        l.slot = qual_;
        l.box = abertura_ ? 0 : j_.QtdMesa;
        l.tile = j_.Mesa[static_cast<size_t>(abertura_ ? 1 : j_.QtdMesa)];
        if (Normal(l.tile) != Normal(antes_[static_cast<size_t>(qual_)]))
            return Falha("the line does not end with seat " + std::to_string(vez_) + "'s tile");
        l.end = lado_;
        const auto caixa = p_.tabuleiro.mesa.find(l.box);
        if (caixa == p_.tabuleiro.mesa.end()) return Falha("no box for the tile played");
        l.left = caixa->second.left;
        l.top = caixa->second.top;
        l.vertical = caixa->second.height > caixa->second.width;
        if (!abertura_) l.dir = lado_ == "A" ? j_.DirecaoA : j_.DirecaoB;
        l.pontaA = j_.PontaA;
        l.pontaB = j_.PontaB;
        l.score = score_;
        lances_.push_back(l);
    }

    void Caixa(const std::string& texto) {
        if (fase_ == Fase::Distribuindo) {
            if (!MaosDoDeal()) return Falha("the picks did not give the deal's hands");
            mensagem_ = texto;
            fase_ = Fase::Redistribuida;
            return;
        }
        if (fase_ != Fase::Jogando) return Falha("a message box outside the hand: " + texto);
        Fecha();
        if (fase_ == Fase::Falhou) return;
        mensagem_ = texto;
        bateu_ = QuantasTem(j_, vez_) == 0;
        for (int16_t s = 0; s <= 3; ++s) {
            for (int i = 1; i <= 7; ++i) {
                const std::string& pedra = j_.MaoDe(s)[static_cast<size_t>(i)];
                if (!pedra.empty()) restantes_[static_cast<size_t>(s)].push_back(pedra);
            }
            totais_[static_cast<size_t>(s)] = TotalPintas(j_, s == 0, s == 1, s == 2, s == 3);
        }
        ultima_ = j_.UltimaJogada;
        fase_ = Fase::Encerrada;
    }

    void FimDeJogo() {
        if (fase_ != Fase::Encerrada) return Falha("the end-of-game window outside a hand's end");
        fimDeJogo_ = true;
        vencedor_ = Classificacao(j_)[0];
        fim_ = EstadoDe(j_);
    }

    void NovaMao() {
        // The runner's own deal, and a re-deal's new deal, are not traced.
        if (fase_ != Fase::Encerrada) return;
        if (!fimDeJogo_) fim_ = EstadoDe(j_);
        proxima_ = EstadoDe(j_);
        fase_ = Fase::Pronta;
    }

    void EscreveLance(json::Escritor& w, const Lance& l) const;
    void EscreveResultado(json::Escritor& w) const;

    sem_janela::Partida& p_;
    Jogo& j_;
    const Deal& d_;
    Fase fase_ = Fase::Distribuindo;
    std::string erro_;

    int16_t abridor_ = 0, vez_ = 0;
    Mao antes_{};
    size_t naoTemAntes_ = 0;
    bool abertura_ = false;
    int16_t qual_ = 0;
    std::string lado_;
    std::optional<int16_t> score_;
    std::vector<Lance> lances_;

    std::string mensagem_;
    bool bateu_ = false;
    std::array<std::vector<std::string>, 4> restantes_;
    std::array<int16_t, 4> totais_{};
    std::string ultima_;
    bool fimDeJogo_ = false;
    int16_t vencedor_ = 0;
    Estado fim_, proxima_;
};

void Lista(json::Escritor& w, const std::array<int16_t, 4>& v) {
    w.AbreLista();
    for (int16_t x : v) w.Inteiro(x);
    w.FechaLista();
}

void Relator::EscreveLance(json::Escritor& w, const Lance& l) const {
    w.AbreObjeto().Nome("seat").Inteiro(l.seat);
    if (l.passe) {
        w.Nome("pass").Booleano(true).FechaObjeto();
        return;
    }
    w.Nome("slot").Inteiro(l.slot).Nome("tile").Texto(l.tile).Nome("end").Texto(l.end);
    w.Nome("box").Inteiro(l.box).Nome("left").Numero(l.left).Nome("top").Numero(l.top);
    w.Nome("vertical").Booleano(l.vertical).Nome("dir");
    if (l.dir) w.Inteiro(*l.dir);
    else w.Nulo();
    w.Nome("ends_after").AbreLista().Inteiro(l.pontaA).Inteiro(l.pontaB).FechaLista();
    w.Nome("score");
    if (l.score) w.Inteiro(*l.score);
    else w.Nulo();
    w.FechaObjeto();
}

void Relator::EscreveResultado(json::Escritor& w) const {
    std::array<int16_t, 4> ganhos{};
    for (size_t q = 0; q < 4; ++q) ganhos[q] = static_cast<int16_t>(fim_.Placar[q] - d_.Placar[q]);
    w.AbreObjeto().Nome("kind").Texto(bateu_ ? "out" : "blocked").Nome("seat_or_team");
    if (bateu_) {
        w.Inteiro(vez_);
    } else if (d_.regras.TipoJogo == 2 && (ganhos[0] > 0 || ganhos[1] > 0)) {
        const int primeiro = ganhos[0] > 0 ? 0 : 1;
        w.AbreLista().Inteiro(primeiro).Inteiro(primeiro + 2).FechaLista();
    } else if (d_.regras.TipoJogo == 1 && std::count_if(ganhos.begin(), ganhos.end(), [](int16_t g) { return g > 0; }) == 1) {
        w.Inteiro(std::find_if(ganhos.begin(), ganhos.end(), [](int16_t g) { return g > 0; }) - ganhos.begin());
    } else {
        w.Nulo();   // a tie: nobody scores
    }
    w.Nome("points");
    Lista(w, ganhos);
    w.Nome("message").Texto(mensagem_).Nome("QuemInicia").Inteiro(fim_.QuemInicia).Nome("Placar");
    Lista(w, fim_.Placar);
    if (bateu_ && d_.regras.TipoRegra == 1) w.Nome("batida").Texto(Batida(CalculaPontos(ultima_), ultima_));
    if (bateu_) w.Nome("UltimaJogada").Texto(ultima_);
    if (!bateu_) {
        w.Nome("totals");
        Lista(w, totais_);
    }
    w.Nome("hands_left").AbreLista();
    for (const auto& mao : restantes_) {
        w.AbreLista();
        for (const auto& pedra : mao) w.Texto(pedra);
        w.FechaLista();
    }
    w.FechaLista();
    w.Nome("ProximoInicio").Inteiro(fim_.ProximoInicio).Nome("game_over").Booleano(fimDeJogo_);
    if (fimDeJogo_) {
        w.Nome("endgame").AbreObjeto().Nome("winner").Inteiro(vencedor_);
        w.Nome("line").Texto(p_.dialogos.vencedor).Nome("rows").AbreLista();
        for (const LinhaFimDeJogo& linha : p_.dialogos.linhas)
            w.AbreLista().Texto(linha.nome).Texto(linha.pontos).FechaLista();
        w.FechaLista().FechaObjeto();
    }
    w.Nome("next").AbreObjeto().Nome("QuemInicia").Inteiro(proxima_.QuemInicia);
    w.Nome("PrimeiraRodada").Booleano(proxima_.PrimeiraRodada).Nome("ProximoInicio").Inteiro(proxima_.ProximoInicio);
    w.Nome("Placar");
    Lista(w, proxima_.Placar);
    w.FechaObjeto().FechaObjeto();
}

std::string Erro(const std::string& porque) {
    json::Escritor w;
    w.AbreObjeto().Nome("error").Texto(porque).FechaObjeto();
    return w.Resultado();
}

std::string Relator::Saida() const {
    json::Escritor w;
    switch (fase_) {
        case Fase::Falhou: return Erro(erro_);
        case Fase::Redistribuida:
            w.AbreObjeto().Nome("redeal").Booleano(true).Nome("message").Texto(mensagem_).FechaObjeto();
            return w.Resultado();
        case Fase::Pronta: break;
        default: return Erro("internal: the hand did not end");
    }
    w.AbreObjeto().Nome("redeal").Booleano(false).Nome("opener").Inteiro(abridor_).Nome("moves").AbreLista();
    for (const Lance& l : lances_) EscreveLance(w, l);
    w.FechaLista().Nome("result");
    EscreveResultado(w);
    w.FechaObjeto();
    return w.Resultado();
}

std::string JogaDeal(const Deal& d) {
    sem_janela::Regras regras = d.regras;
    regras.Veloc = VELOC;
    sem_janela::Partida p(1, regras);
    Jogo& j = p.j;
    j.ComputerPlaysSeatZero = true;
    j.Nomes = d.Nomes;
    // A finished game's new-game window and re-read names seat the same players.
    p.dialogos.nome = d.Nomes[0];
    for (int q = 1; q <= 3; ++q)
        p.registro.GravaRegistro(HKEY_LOCAL_MACHINE, ChaveBase(j), "cpu" + std::to_string(q), d.Nomes[static_cast<size_t>(q)]);
    InitGame(j);   // the names on the table
    j.QuemInicia = d.QuemInicia;
    j.PrimeiraRodada = d.PrimeiraRodada;
    j.ProximoInicio = d.ProximoInicio;
    j.Placar = d.Placar;

    const std::array<int16_t, 5> ordem = OrdemDeEscolha(j.QuemInicia, j.SentidoHorario);
    Roteiro roteiro;
    roteiro.sorteios = Sorteios(d, ordem);
    j.s.aleatorio = &roteiro;
    Relator relator(p, d);

    // The deal as the game runs it: the shuffle, the computers who pick before
    // the human, then his clicks (all seven, or as the last picker only the
    // first); the hand plays inside the last pick.
    NovoJogo(j);
    int lugar = 1;
    while (ordem[static_cast<size_t>(lugar)] != JOGADOR) ++lugar;
    for (int s = 1; s <= (lugar == 4 ? 1 : 7); ++s) {
        const int16_t k = Posicao(lugar, s);
        if (!p.tabuleiro.Clicavel(k)) {
            relator.Falha("pile position " + std::to_string(k) + " cannot be picked");
            break;
        }
        sem_janela::ClicaMontao(j, k);
    }
    return relator.Saida();
}

}  // namespace

std::string Joga(const std::string& linha) {
    std::string erro;
    const std::optional<Valor> v = json::Le(linha, erro);
    if (!v) return Erro("not valid JSON: " + erro);
    Deal d;
    if (std::string e = LeDeal(*v, d); !e.empty()) return Erro(e);
    return JogaDeal(d);
}

std::string DealAleatorio(std::mt19937_64& rng) {
    const auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    const int tipoJogo = entre(1, 2), tipoRegra = entre(1, 2);
    const int limite = tipoRegra == 1 ? entre(4, 10) : entre(50, 250);
    std::vector<std::string> pedras = Conjunto();
    std::shuffle(pedras.begin(), pedras.end(), rng);
    for (auto& p : pedras)
        if (entre(0, 1) == 1) std::swap(p[0], p[1]);
    const int quem = std::array<int, 5>{0, 1, 2, 3, NINGUEM}[static_cast<size_t>(entre(0, 4))];

    json::Escritor w;
    w.AbreObjeto().Nome("rules").AbreObjeto();
    w.Nome("TipoJogo").Inteiro(tipoJogo).Nome("TipoRegra").Inteiro(tipoRegra);
    w.Nome("TipoInicio").Inteiro(entre(1, 3)).Nome("PontosLimit").Inteiro(limite);
    w.Nome("SentidoHorario").Booleano(entre(0, 1) == 1).Nome("FecharSoNoNatural").Booleano(entre(0, 1) == 1);
    w.FechaObjeto().Nome("hands").AbreLista();
    for (size_t s = 0; s < 4; ++s) {
        w.AbreLista();
        for (size_t i = 0; i < 7; ++i) w.Texto(pedras[s * 7 + i]);
        w.FechaLista();
    }
    w.FechaLista();
    // A new game or a re-deal (no opener, first hand), a tied hand (no opener),
    // or a decided hand; the scores below the limit, partners level.
    w.Nome("QuemInicia").Inteiro(quem).Nome("PrimeiraRodada").Booleano(quem == NINGUEM && entre(0, 1) == 1);
    w.Nome("ProximoInicio").Inteiro(entre(0, 3)).Nome("Placar").AbreLista();
    std::array<int, 4> placar{};
    for (size_t q = 0; q < 4; ++q) placar[q] = tipoJogo == 2 && q >= 2 ? placar[q - 2] : entre(0, limite - 1);
    for (int x : placar) w.Inteiro(x);
    w.FechaLista().FechaObjeto();
    return w.Resultado();
}

}  // namespace replay
