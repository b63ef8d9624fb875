#include "game/pontuacao.h"

#include <array>

#include "game/jogo.h"
#include "game/pedras.h"

namespace {

char Caractere(int16_t n) { return static_cast<char>('0' + n); }
int16_t Digito(char c) { return static_cast<int16_t>(c - '0'); }

bool Contem(const std::string& pedra, int16_t n) { return pedra.find(Caractere(n)) != std::string::npos; }

// E, the number showing at the end played, and O, the one at the other end.
struct Pontas {
    int16_t E, O;
};
Pontas PontasDe(const Jogo& j, const std::string& lado) {
    return lado == "A" ? Pontas{j.PontaA, j.PontaB} : Pontas{j.PontaB, j.PontaA};
}

// N, the number the end shows after the play.
int16_t NovaPonta(const std::string& pedra, int16_t E) {
    if (pedra.size() != 2) return -1;
    return Digito(pedra[0]) == E ? Digito(pedra[1]) : Digito(pedra[0]);
}

int16_t NaMesa(const Jogo& j, int16_t n) {
    int16_t total = 0;
    for (int i = 1; i <= j.QtdMesa && i < static_cast<int>(j.Mesa.size()); ++i)
        if (Contem(j.Mesa[i], n)) ++total;
    return total;
}

bool Computador(int16_t quem) { return quem >= 1 && quem <= 3; }

}  // namespace

int16_t ProximoAssento(const Jogo& j, int16_t quem) {
    if (j.SentidoHorario) return quem == 3 ? 0 : static_cast<int16_t>(quem + 1);
    return quem == 0 ? 3 : static_cast<int16_t>(quem - 1);
}

int16_t Retorno(const Jogo& j, int16_t quem, int16_t qual, const std::string& lado) {
    if (!Computador(quem) || qual < 1 || qual > 7) return 0;
    if (lado != "A" && lado != "B") return 0;
    const std::string& pedra = j.MaoDe(quem)[qual];
    if (pedra.size() != 2) return 0;
    const int16_t a = Digito(pedra[0]), b = Digito(pedra[1]);
    const Pontas p = PontasDe(j, lado);
    if (a != p.E && b != p.E) return 0;

    const bool laELo = a != b && ((a == j.PontaA && b == j.PontaB) || (a == j.PontaB && b == j.PontaA));
    if (laELo) {
        const bool fechar = QuantasTem(j, std::string("mac") + Caractere(quem)) > 1 && j.FecharSoNoNatural &&
                            VaiFecharNaoNatural(j, pedra, lado);
        return fechar ? 0 : 1;
    }
    const int16_t naoTem = OProximoNaoTem(j, quem, pedra, lado);
    if (naoTem == 2) return 15;
    if (VaideixarPonta(j, quem, pedra, lado)) return 14;
    if (naoTem == 1) return 12;
    if (a == b) return 10;
    return static_cast<int16_t>(TereiPintas(j, quem, qual) + 2);
}

int16_t TereiPintas(const Jogo& j, int16_t quem, int16_t qual) {
    if (!Computador(quem)) return 0;
    const Mao& mao = j.MaoDe(quem);
    int16_t numeros = 0;
    for (int16_t n = 0; n <= 6; ++n) {
        for (int i = 1; i <= 7; ++i) {
            if (i != qual && Contem(mao[i], n)) {
                ++numeros;
                break;
            }
        }
    }
    if (numeros > 0 && qual >= 1 && qual <= 7 && Bucha(mao[qual])) ++numeros;
    return numeros;
}

int16_t OProximoNaoTem(const Jogo& j, int16_t quem, const std::string& pedra, const std::string& lado) {
    if (quem < 0 || quem > 3) return 0;
    const std::string& naoTem = j.NaoTem[ProximoAssento(j, quem)];
    if (naoTem.empty()) return 0;
    const Pontas p = PontasDe(j, lado);
    const int16_t N = NovaPonta(pedra, p.E);
    int16_t total = 0;
    if (Contem(naoTem, p.O)) ++total;
    if (N >= 0 && Contem(naoTem, N)) ++total;
    return total;
}

bool VaideixarPonta(const Jogo& j, int16_t quem, const std::string& pedra, const std::string& lado) {
    if (!Computador(quem)) return false;
    const Mao& mao = j.MaoDe(quem);
    auto conta = [&](int16_t n) {
        int16_t total = NaMesa(j, n);
        for (int i = 1; i <= 7; ++i)
            if (Contem(mao[i], n)) ++total;
        return total;
    };
    const Pontas p = PontasDe(j, lado);
    if (conta(p.O) == 7) return true;
    const int16_t N = NovaPonta(pedra, p.E);
    return N >= 0 && conta(N) == 7;
}

bool VaiFecharNaoNatural(const Jogo& j, const std::string& pedra, const std::string& lado) {
    (void)pedra;
    const Pontas p = PontasDe(j, lado);
    if (NaMesa(j, p.O) < 6) return false;
    return NaMesa(j, p.E) < 6;
}

Jogada EscolhaJogada(const Jogo& j, int16_t quem) {
    Jogada melhor;
    if (!Computador(quem)) return melhor;
    const std::array<const char*, 2> ordem =
        j.QtdLadoA < j.QtdLadoB ? std::array<const char*, 2>{"A", "B"} : std::array<const char*, 2>{"B", "A"};
    const Mao& mao = j.MaoDe(quem);
    int16_t maior = 0;
    for (const char* lado : ordem) {
        for (int16_t qual = 1; qual <= 7; ++qual) {
            if (mao[qual].empty()) continue;
            const int16_t pontos = Retorno(j, quem, qual, lado);
            if (pontos > maior) {
                maior = pontos;
                melhor = {qual, lado};
            }
        }
    }
    return melhor;
}

int16_t EscolhaAbertura(const Jogo& j, int16_t quem) {
    if (!Computador(quem)) return 0;
    const Mao& mao = j.MaoDe(quem);
    if (j.PrimeiraRodada || j.TipoInicio == 2) {
        for (int16_t qual = 1; qual <= 7; ++qual)
            if (mao[qual] == "66") return qual;
        // The opener always holds the 6:6 then; were it missing he would open
        // as under the other rules rather than lay an empty slot.
    }
    int16_t escolhida = 0, maior = 0;
    for (int16_t qual = 1; qual <= 7; ++qual) {
        if (mao[qual].empty()) continue;   // an opener holds seven; an empty slot is no tile
        const int16_t valor = TereiPintas(j, quem, qual);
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
