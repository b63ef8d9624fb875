#include "game/pontuacao.h"

#include <array>

#include "game/jogo.h"
#include "game/pedras.h"

namespace {

// E, the number showing at the end played, and O, the one at the other end.
struct Pontas {
    int16_t E, O;
};
bool E(const std::string& lado, char nome) { return lado.size() == 1 && lado[0] == nome; }

Pontas PontasDe(const Jogo& j, const std::string& lado) {
    return E(lado, 'A') ? Pontas{j.PontaA, j.PontaB} : Pontas{j.PontaB, j.PontaA};
}

// N, the number the end shows after the play.
int16_t NovaPonta(const std::string& pedra, int16_t E) {
    if (pedra.size() != 2) return -1;
    return Digito(pedra[0]) == E ? Digito(pedra[1]) : Digito(pedra[0]);
}

// A seat whose own hand counts: the computers', and the human's when the
// computers' logic plays him too (a developer tool's headless hands). The game
// itself only asks for seats 1 to 3.
bool Computador(int16_t quem) { return quem >= 0 && quem <= 3; }

// What every candidate of one computer's turn reads, counted once for the
// turn: for each number, the tiles holding it on the table and in his hand.
// A number outside the digits is on no tile.
struct Contagem {
    std::array<int16_t, 10> naMesa{};
    std::array<int16_t, 10> naMao{};
    int16_t pedras = 0;   // tiles in his hand

    int16_t Mesa(int16_t n) const { return n >= 0 && n <= 9 ? naMesa[n] : 0; }
    int16_t Mao(int16_t n) const { return n >= 0 && n <= 9 ? naMao[n] : 0; }
};

// Each tile counts once for each number it holds (a double once).
void Soma(std::array<int16_t, 10>& contagem, const std::string& pedra) {
    for (size_t i = 0; i < pedra.size(); ++i) {
        const char c = pedra[i];
        if (c < '0' || c > '9') continue;
        bool visto = false;
        for (size_t k = 0; k < i; ++k) visto = visto || pedra[k] == c;
        if (!visto) ++contagem[Digito(c)];
    }
}

// The table alone; with a seat, his own hand as well.
Contagem Conta(const Jogo& j, int16_t quem = -1) {
    Contagem c;
    for (int i = 1; i <= j.QtdMesa && i < static_cast<int>(j.Mesa.size()); ++i) Soma(c.naMesa, j.Mesa[i]);
    if (Computador(quem)) {
        const Mao& mao = j.MaoDe(quem);
        for (int i = 1; i <= 7; ++i) {
            if (mao[i].empty()) continue;
            Soma(c.naMao, mao[i]);
            ++c.pedras;
        }
    }
    return c;
}

int16_t TereiPintasCom(const Jogo& j, const Contagem& c, int16_t quem, int16_t qual) {
    if (!Computador(quem)) return 0;
    const Mao& mao = j.MaoDe(quem);
    const std::string vazia;
    const std::string& propria = qual >= 1 && qual <= 7 ? mao[qual] : vazia;
    int16_t numeros = 0;
    // A number counts when a tile other than the one in slot qual holds it.
    for (int16_t n = 0; n <= 6; ++n)
        if (c.Mao(n) - (Contem(propria, n) ? 1 : 0) > 0) ++numeros;
    if (numeros > 0 && qual >= 1 && qual <= 7 && Bucha(mao[qual])) ++numeros;
    return numeros;
}

bool VaideixarPontaCom(const Jogo& j, const Contagem& c, int16_t quem, const std::string& pedra,
                       const std::string& lado) {
    if (!Computador(quem)) return false;
    const auto conta = [&](int16_t n) { return c.Mesa(n) + c.Mao(n); };
    const Pontas p = PontasDe(j, lado);
    if (conta(p.O) == 7) return true;
    const int16_t N = NovaPonta(pedra, p.E);
    return N >= 0 && conta(N) == 7;
}

bool VaiFecharNaoNaturalCom(const Jogo& j, const Contagem& c, const std::string& lado) {
    const Pontas p = PontasDe(j, lado);
    if (c.Mesa(p.O) < 6) return false;
    return c.Mesa(p.E) < 6;
}

int16_t RetornoCom(const Jogo& j, const Contagem& c, int16_t quem, int16_t qual, const std::string& lado) {
    if (!Computador(quem) || qual < 1 || qual > 7) return 0;
    if (!E(lado, 'A') && !E(lado, 'B')) return 0;
    const std::string& pedra = j.MaoDe(quem)[qual];
    if (pedra.size() != 2) return 0;
    const int16_t a = Digito(pedra[0]), b = Digito(pedra[1]);
    const Pontas p = PontasDe(j, lado);
    if (a != p.E && b != p.E) return 0;

    const bool laELo = a != b && ((a == j.PontaA && b == j.PontaB) || (a == j.PontaB && b == j.PontaA));
    if (laELo) {
        const bool fechar = c.pedras > 1 && j.FecharSoNoNatural && VaiFecharNaoNaturalCom(j, c, lado);
        return fechar ? 0 : 1;
    }
    const int16_t naoTem = OProximoNaoTem(j, quem, pedra, lado);
    if (naoTem == 2) return 15;
    if (VaideixarPontaCom(j, c, quem, pedra, lado)) return 14;
    if (naoTem == 1) return 12;
    if (a == b) return 10;
    return static_cast<int16_t>(TereiPintasCom(j, c, quem, qual) + 2);
}

}  // namespace

int16_t Retorno(const Jogo& j, int16_t quem, int16_t qual, const std::string& lado) {
    return RetornoCom(j, Conta(j, quem), quem, qual, lado);
}

int16_t TereiPintas(const Jogo& j, int16_t quem, int16_t qual) {
    return TereiPintasCom(j, Conta(j, quem), quem, qual);
}

int16_t OProximoNaoTem(const Jogo& j, int16_t quem, const std::string& pedra, const std::string& lado) {
    if (quem < 0 || quem > 3) return 0;
    const std::string& naoTem = j.NaoTem[ProximoAssento(quem, j.SentidoHorario)];
    if (naoTem.empty()) return 0;
    const Pontas p = PontasDe(j, lado);
    const int16_t N = NovaPonta(pedra, p.E);
    int16_t total = 0;
    if (Contem(naoTem, p.O)) ++total;
    if (N >= 0 && Contem(naoTem, N)) ++total;
    return total;
}

bool VaideixarPonta(const Jogo& j, int16_t quem, const std::string& pedra, const std::string& lado) {
    return VaideixarPontaCom(j, Conta(j, quem), quem, pedra, lado);
}

bool VaiFecharNaoNatural(const Jogo& j, const std::string& pedra, const std::string& lado) {
    (void)pedra;
    return VaiFecharNaoNaturalCom(j, Conta(j), lado);
}

Jogada EscolhaJogada(const Jogo& j, int16_t quem) {
    Jogada melhor;
    if (!Computador(quem)) return melhor;
    const std::array<const char*, 2> ordem =
        j.QtdLadoA < j.QtdLadoB ? std::array<const char*, 2>{"A", "B"} : std::array<const char*, 2>{"B", "A"};
    const Mao& mao = j.MaoDe(quem);
    // The hand and the table do not change while the candidates are scored.
    const Contagem contagem = Conta(j, quem);
    const std::string lados[2] = {ordem[0], ordem[1]};
    int16_t maior = 0;
    for (const std::string& lado : lados) {
        for (int16_t qual = 1; qual <= 7; ++qual) {
            if (mao[qual].empty()) continue;
            const int16_t pontos = RetornoCom(j, contagem, quem, qual, lado);
            if (pontos > maior) {
                maior = pontos;
                melhor = {qual, lado};
            }
        }
    }
    return melhor;
}

bool SenaDuplaExigida(const Jogo& j) { return j.PrimeiraRodada || j.TipoInicio == 2; }

int16_t EscolhaAbertura(const Jogo& j, int16_t quem) {
    if (!Computador(quem)) return 0;
    const Mao& mao = j.MaoDe(quem);
    if (SenaDuplaExigida(j)) {
        for (int16_t qual = 1; qual <= 7; ++qual)
            if (mao[qual] == "66") return qual;
        // The opener always holds the 6:6 then; were it missing he would open
        // as under the other rules rather than lay an empty slot.
    }
    const Contagem contagem = Conta(j, quem);
    int16_t escolhida = 0, maior = 0;
    for (int16_t qual = 1; qual <= 7; ++qual) {
        if (mao[qual].empty()) continue;   // an opener holds seven; an empty slot is no tile
        const int16_t valor = TereiPintasCom(j, contagem, quem, qual);
        if (valor > maior) {
            maior = valor;
            escolhida = qual;
        }
    }
    // A lone tile counts no other numbers; it still opens.
    if (escolhida == 0)
        for (int16_t qual = 1; qual <= 7 && escolhida == 0; ++qual)
            if (!mao[qual].empty()) escolhida = qual;
    return escolhida;
}
