/*
 * Tests layered settings access, LeRegistro and GravaRegistro, first against StoreEmMemoria (an
 * in-memory SettingsStore installed with UsaSettingsStore) and then against the real file store
 * under a temporary XDG tree. Reads try the machine hive, then the user hive, then a program store
 * named by the application title. Writes go to the first layer that accepts them, and they skip
 * any write whose text the next layer already holds. CarregaConfig tests feed texts through those
 * layers into a Jogo to check conversion, clamping and the keeping of earlier values.
 * TextoVerdadeiro and ConverteNumero are checked on their own.
 */
#include <gtest/gtest.h>

#include <QString>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <tuple>

#include "game/jogo.h"
#include "platform/app_info.h"
#include "platform/settings_store.h"
#include "shell/registro.h"

namespace {

// The fake lowercases both the path and the value name when storing and when looking up, so
// "PedraX" and "Pedrax" reach the same entry.
const std::string BASE = "Software\\Olvenda\\Quorvane";
constexpr std::uint32_t HKLM = HKEY_LOCAL_MACHINE;
constexpr std::uint32_t HKCU = HKEY_CURRENT_USER;
constexpr std::uint32_t PROGRAMA = 0;  // the program store's slot in the fake

// Goes through unsigned char so bytes above 127, as in UTF-8 names, reach tolower without
// undefined behaviour.
std::string Minusculas(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Three layers in memory. A refused hive can be neither opened nor written,
// as a key the user may read but not write is refused by the real store.
class StoreEmMemoria : public SettingsStore {
public:
    // Keyed by layer, lowercased key path and lowercased name. The program store sits at slot 0
    // and uses its section as the path.
    std::map<std::tuple<std::uint32_t, std::string, std::string>, std::string> valores;
    // Refused layers: hive reads give nullopt, and hive or program writes give false without being
    // counted.
    std::set<std::uint32_t> recusadas;
    // Counts only accepted writes, so a test can prove that a write was skipped.
    int escritas = 0;
    // The app name last passed to either program-store call.
    std::string appLida;

    void Poe(std::uint32_t camada, const std::string& nome, const std::string& texto,
             const std::string& chave = BASE) {
        valores[{camada, Minusculas(chave), Minusculas(nome)}] = texto;
    }
    std::optional<std::string> Valor(std::uint32_t camada, const std::string& nome,
                                     const std::string& chave = BASE) const {
        auto it = valores.find({camada, Minusculas(chave), Minusculas(nome)});
        if (it == valores.end()) return std::nullopt;
        return it->second;
    }

    std::optional<std::string> readHive(std::uint32_t root, const std::string& keyPath,
                                        const std::string& name) override {
        if (recusadas.count(root)) return std::nullopt;
        return Valor(root, name, keyPath);
    }
    bool writeHive(std::uint32_t root, const std::string& keyPath, const std::string& name,
                   const std::string& text) override {
        if (recusadas.count(root)) return false;
        ++escritas;
        Poe(root, name, text, keyPath);
        return true;
    }
    std::optional<std::string> readProgram(const std::string& app, const std::string& section,
                                           const std::string& key) override {
        // Reading the program store ignores recusadas, so even a refused slot 0 can still be read;
        // only writing to it is blocked.
        appLida = app;
        return Valor(PROGRAMA, key, section);
    }
    bool writeProgram(const std::string& app, const std::string& section, const std::string& key,
                      const std::string& text) override {
        appLida = app;
        if (recusadas.count(PROGRAMA)) return false;
        ++escritas;
        Poe(PROGRAMA, key, text, section);
        return true;
    }
};

// Every test runs with the fake installed and the title set. TearDown uninstalls the fake so later
// suites get the default store.
class RegistroTest : public ::testing::Test {
protected:
    StoreEmMemoria store;
    void SetUp() override {
        DefineTituloAplicacao("Quorvane");
        UsaSettingsStore(&store);
    }
    void TearDown() override { UsaSettingsStore(nullptr); }
};

// ---- reading ----

struct CasoLeitura {
    // nome names the test instance. The hklm, hkcu and programa fields hold each layer's stored
    // text, or nullopt for nothing stored.
    const char* nome;
    std::optional<std::string> hklm, hkcu, programa;
    std::set<std::uint32_t> recusadas;
    std::string padrao;
    std::string esperado;
};

class LeRegistroTest : public RegistroTest, public ::testing::WithParamInterface<CasoLeitura> {};

// Every case reads starting at the machine hive, so the case's layers decide the fallback.
TEST_P(LeRegistroTest, FallsBackLayerByLayer) {
    const CasoLeitura& c = GetParam();
    if (c.hklm) store.Poe(HKLM, "Valor", *c.hklm);
    if (c.hkcu) store.Poe(HKCU, "Valor", *c.hkcu);
    if (c.programa) store.Poe(PROGRAMA, "Valor", *c.programa);
    store.recusadas = c.recusadas;
    EXPECT_EQ(LeRegistro(HKLM, BASE, "Valor", c.padrao), c.esperado);
}

// An empty text in the first hive that holds the value ends the search with the default, while an
// empty text in the program store is returned as stored. A default of True in any case becomes
// "1", but one with a leading blank is kept as given. Stored text stops at its first NUL: "ab\0cd"
// reads as "ab", and a leading NUL counts as empty, so the default wins without the user hive
// being read.
INSTANTIATE_TEST_SUITE_P(
    Casos, LeRegistroTest,
    ::testing::Values(
        CasoLeitura{"NadaGuardadoDaOPadrao", {}, {}, {}, {}, "Tavio", "Tavio"},
        CasoLeitura{"PadraoTrueViraUm", {}, {}, {}, {}, "True", "1"},
        CasoLeitura{"PadraoTrueMinusculoViraUm", {}, {}, {}, {}, "true", "1"},
        CasoLeitura{"PadraoTrueMaiusculoViraUm", {}, {}, {}, {}, "TRUE", "1"},
        CasoLeitura{"PadraoComEspacosNaoMuda", {}, {}, {}, {}, " True", " True"},
        CasoLeitura{"PadraoFalseFica", {}, {}, {}, {}, "False", "False"},
        CasoLeitura{"MaquinaPrimeiro", "7", "8", "9", {}, "0", "7"},
        CasoLeitura{"MaquinaVaziaDaOPadraoSemOlharUsuario", "", "8", "9", {}, "15", "15"},
        CasoLeitura{"UsuarioQuandoMaquinaNaoTem", {}, "8", "9", {}, "0", "8"},
        CasoLeitura{"UsuarioVazioDaOPadrao", {}, "", "9", {}, "15", "15"},
        CasoLeitura{"MaquinaRecusadaLeUsuario", "5", "8", {}, {HKLM}, "0", "8"},
        CasoLeitura{"ProgramaQuandoHivesNaoTem", {}, {}, "3", {}, "0", "3"},
        CasoLeitura{"ProgramaVazioComoGuardado", {}, {}, "", {}, "15", ""},
        CasoLeitura{"HivesRecusadasLeProgram", "5", "6", "3", {HKLM, HKCU}, "0", "3"},
        CasoLeitura{"NadaEmLugarNenhumComPadraoTrue", {}, {}, {}, {HKLM, HKCU}, "True", "1"},
        CasoLeitura{"TextoTerminaNoPrimeiroZero", std::string("ab\0cd", 5), {}, {}, {}, "x", "ab"},
        CasoLeitura{"ZeroNoInicioDaOPadrao", std::string("\0cd", 3), "8", {}, {}, "x", "x"},
        CasoLeitura{"TextoComEspacosComoGuardado", " 7 ", {}, {}, {}, "0", " 7 "}),
    [](const auto& info) { return std::string(info.param.nome); });

// The program store is addressed by the title set in SetUp, even when the read finds nothing.
TEST_F(RegistroTest, NamesTheProgramStoreByTheApplicationTitle) {
    LeRegistro(HKLM, BASE, "cpu1", "Tavio");
    EXPECT_EQ(store.appLida, "Quorvane");
}

// A read rooted at the user hive never consults the machine hive. The machine value is ignored and
// the default comes back until the user hive holds a value.
TEST_F(RegistroTest, AReadStartingAtTheUserHiveTriesItTwice) {
    store.Poe(HKLM, "Url", "maquina");
    EXPECT_EQ(LeRegistro(HKCU, BASE, "Url", "ZT"), "ZT");
    store.Poe(HKCU, "Url", "usuario");
    EXPECT_EQ(LeRegistro(HKCU, BASE, "Url", "ZT"), "usuario");
}

// ---- writing ----

TEST_F(RegistroTest, WritesToTheMachineHiveWhenItAccepts) {
    EXPECT_TRUE(GravaRegistro(HKLM, BASE, "Veloc", "20"));
    EXPECT_EQ(store.Valor(HKLM, "Veloc"), "20");
    EXPECT_EQ(store.Valor(HKCU, "Veloc"), std::nullopt);
}

// With the machine hive refused, the write lands in the user hive, and a later machine-rooted read
// finds it there by the same fallback.
TEST_F(RegistroTest, RefusedMachineHiveSendsReadsAndWritesToTheUserHive) {
    store.recusadas = {HKLM};
    EXPECT_TRUE(GravaRegistro(HKLM, BASE, "cpu1", "Zeca"));
    EXPECT_EQ(store.Valor(HKCU, "cpu1"), "Zeca");
    EXPECT_EQ(store.Valor(HKLM, "cpu1"), std::nullopt);
    EXPECT_EQ(LeRegistro(HKLM, BASE, "cpu1", "Tavio"), "Zeca");
}

// A write that passes a refusal first compares its text with what the next layer holds. Identical
// text means no write and a false result, even though the stored value already matches.
TEST_F(RegistroTest, RefusedWriteWritesNothingWhenTheNextLayerHoldsTheSameText) {
    store.recusadas = {HKLM};
    store.Poe(HKCU, "cpu2", "Nerla");
    EXPECT_FALSE(GravaRegistro(HKLM, BASE, "cpu2", "Nerla"));
    EXPECT_EQ(store.escritas, 0);
}

TEST_F(RegistroTest, RefusedWriteStillWritesWhenTheNextLayerHoldsAnotherText) {
    store.recusadas = {HKLM};
    store.Poe(HKCU, "cpu2", "Nerla");
    EXPECT_TRUE(GravaRegistro(HKLM, BASE, "cpu2", "Nina"));
    EXPECT_EQ(store.Valor(HKCU, "cpu2"), "Nina");
}

// Only when both hives refuse does the write reach the program store, which is named by the title.
TEST_F(RegistroTest, BothHivesRefusedWritesToTheProgramStore) {
    store.recusadas = {HKLM, HKCU};
    EXPECT_TRUE(GravaRegistro(HKLM, BASE, "TocarSom", "False"));
    EXPECT_EQ(store.Valor(PROGRAMA, "TocarSom"), "False");
    EXPECT_EQ(store.appLida, "Quorvane");
    EXPECT_EQ(LeRegistro(HKLM, BASE, "TocarSom", "True"), "False");
}

TEST_F(RegistroTest, ProgramStoreHoldingTheSameTextIsNotWrittenAgain) {
    store.recusadas = {HKLM, HKCU};
    store.Poe(PROGRAMA, "Veloc", "10");
    EXPECT_FALSE(GravaRegistro(HKLM, BASE, "Veloc", "10"));
    EXPECT_EQ(store.escritas, 0);
}

TEST_F(RegistroTest, NoLayerAcceptingTheWriteReportsFalse) {
    store.recusadas = {HKLM, HKCU, PROGRAMA};
    EXPECT_FALSE(GravaRegistro(HKLM, BASE, "Veloc", "10"));
    EXPECT_EQ(LeRegistro(HKLM, BASE, "Veloc", "15"), "15");
}

// Empty text counts as matching a layer with nothing stored, so after the refusal nothing is
// written and false comes back.
TEST_F(RegistroTest, EmptyTextMatchingNothingStoredIsNotWrittenPastARefusal) {
    store.recusadas = {HKLM};
    EXPECT_FALSE(GravaRegistro(HKLM, BASE, "jog", ""));
    EXPECT_EQ(store.escritas, 0);
}

// RegistroReal reaches the same store and keeps the same True-to-"1" rule for defaults.
TEST_F(RegistroTest, TheGameServiceGoesThroughTheSameStore) {
    RegistroReal registro;
    EXPECT_TRUE(registro.GravaRegistro(HKLM, BASE + "\\Opc", "TipoJogo", "2"));
    EXPECT_EQ(store.Valor(HKLM, "TipoJogo", BASE + "\\Opc"), "2");
    EXPECT_EQ(registro.LeRegistro(HKLM, BASE + "\\Opc", "TipoJogo", "1"), "2");
    EXPECT_EQ(registro.LeRegistro(HKLM, BASE + "\\Opc", "SentidoHorario", "true"), "1");
}

// ---- conversions ----

TEST(TextoVerdadeiro, AcceptsTrueVerdadeiroAndOne) {
    // Case and surrounding blanks are ignored. Only true, verdadeiro and the digit 1 count as
    // true, so "01", "1.0" and "yes" are false.
    struct Caso { std::string texto; bool esperado; };
    const Caso casos[] = {
        {"True", true}, {"TRUE", true}, {"true", true}, {"  Verdadeiro  ", true},
        {"VERDADEIRO", true}, {"1", true}, {" 1 ", true},
        {"0", false}, {"", false}, {"   ", false}, {"False", false}, {"sim", false},
        {"yes", false}, {"2", false}, {"1.0", false}, {"01", false},
    };
    for (const auto& c : casos) EXPECT_EQ(TextoVerdadeiro(c.texto), c.esperado) << '"' << c.texto << '"';
}

// The leading number, decimal point and exponent included, is rounded half to even: 2.5 gives 2,
// 3.5 gives 4, -2.5 gives -2. Unparsable text gives 0, and a comma ends the number, so "1,5" gives
// 1. A result outside int16 after rounding gives nullopt: 32767.5 rounds to 32768 and overflows,
// while -32768.5 rounds to -32768 and fits.
TEST(ConverteNumero, TakesTheLeadingNumberRoundedHalfToEven) {
    struct Caso { std::string texto; std::optional<int16_t> esperado; };
    const Caso casos[] = {
        {"15", 15}, {" 7 ", 7}, {"12abc", 12}, {"-3", -3}, {"", 0}, {"abc", 0},
        {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"-0.4", 0}, {"1e2", 100},
        {"32767", 32767}, {"-32768", -32768}, {"32767.5", std::nullopt},
        {"-32768.5", -32768}, {"-32768.6", std::nullopt},
        {"32768", std::nullopt}, {"-32769", std::nullopt}, {"1e9", std::nullopt},
        {"99999999999999999999", std::nullopt}, {"1e999", std::nullopt},
        {"&H10", 0}, {"1,5", 1},
    };
    for (const auto& c : casos) EXPECT_EQ(ConverteNumero(c.texto), c.esperado) << '"' << c.texto << '"';
}

// ---- the start-up load ----

class CarregaConfigTest : public RegistroTest {
protected:
    Jogo j;

    // Loads a fresh game with one value kept only in the program store, where even
    // the empty text reaches the conversion.
    Jogo CarregaSoComPrograma(const std::string& nome, const std::string& texto, Jogo jogo = {}) {
        // With both hives refused, the value can come only from the program store, which returns
        // empty text as stored instead of the default.
        store.Poe(PROGRAMA, nome, texto);
        store.recusadas = {HKLM, HKCU};
        CarregaConfig(jogo);
        return jogo;
    }
};

// Defaults: names for slots 1 to 3 with slot 0 empty, speed 15, points limit 4, tile style 0 and
// all three flags true.
TEST_F(CarregaConfigTest, NothingStoredGivesTheDefaults) {
    CarregaConfig(j);
    EXPECT_EQ(j.Pedrax, 0);
    EXPECT_EQ(j.BasePintas, 0);
    EXPECT_EQ(j.Nomes[1], "Tavio");
    EXPECT_EQ(j.Nomes[2], "Nerla");
    EXPECT_EQ(j.Nomes[3], "Osmo");
    EXPECT_EQ(j.Nomes[0], "");
    EXPECT_EQ(j.Veloc, 15);
    EXPECT_TRUE(j.TocarSom);
    EXPECT_TRUE(j.FecharSoNoNatural);
    EXPECT_TRUE(j.SentidoHorario);
    EXPECT_EQ(j.PontosLimit, 4);
}

// Names keep their blanks and markup as stored, and the value name's case does not matter. The
// empty machine text stops the search with the default, so the user hive's text for cpu1 is never
// reached.
TEST_F(CarregaConfigTest, NamesAreTakenAsStored) {
    store.Poe(HKLM, "cpu1", "");          // empty in the first hive: the default
    store.Poe(HKCU, "cpu1", "Zeca");
    store.Poe(HKCU, "CPU2", " <b>Ana</b> ");
    store.Poe(PROGRAMA, "cpu3", "Lia");
    CarregaConfig(j);
    EXPECT_EQ(j.Nomes[1], "Tavio");
    EXPECT_EQ(j.Nomes[2], " <b>Ana</b> ");
    EXPECT_EQ(j.Nomes[3], "Lia");
}

// A nonzero tile style also sets BasePintas to 7.
TEST_F(CarregaConfigTest, TheOptionsWindowsTileStyleIsRead) {
    store.Poe(HKLM, "PedraX", "1");
    CarregaConfig(j);
    EXPECT_EQ(j.Pedrax, 1);
    EXPECT_EQ(j.BasePintas, 7);
}

struct CasoNumero {
    std::string texto;
    int16_t esperado;
};

// Any nonzero rounded number gives 1, while unparsable, empty and overflowing text give 0. For
// example, "0.4" rounds to 0 and "-1" gives 1.
TEST_F(CarregaConfigTest, TileStyleIsZeroOrOne) {
    const CasoNumero casos[] = {
        {"0", 0}, {"1", 1}, {"2", 1}, {"-1", 1}, {" 1 ", 1}, {"0.4", 0}, {"0.6", 1},
        {"abc", 0}, {"", 0}, {"1e9", 0}, {"Coloridas", 0},
    };
    for (const auto& c : casos) {
        const Jogo jogo = CarregaSoComPrograma("Pedrax", c.texto);
        EXPECT_EQ(jogo.Pedrax, c.esperado) << '"' << c.texto << '"';
        EXPECT_EQ(jogo.BasePintas, c.esperado == 0 ? 0 : 7) << '"' << c.texto << '"';
    }
}

// Numbers below 5 rise to 5 and those above 25 fall to 25. Zero, unparsable text and overflow give
// the default 15 instead, and 7.5 and 8.5 both round to 8 by half-to-even.
TEST_F(CarregaConfigTest, SpeedIsBroughtIntoTheSpeedBarsRange) {
    const CasoNumero casos[] = {
        {"15", 15}, {"5", 5}, {"25", 25}, {"12", 12}, {" 7 ", 7}, {"12abc", 12},
        {"4", 5}, {"1", 5}, {"-3", 5}, {"26", 25}, {"32767", 25},
        {"0", 15}, {"", 15}, {"abc", 15}, {"rapido", 15},
        {"1e9", 15}, {"99999999999", 15}, {"-40000", 15}, {"7.5", 8}, {"8.5", 8},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CarregaSoComPrograma("Veloc", c.texto).Veloc, c.esperado) << '"' << c.texto << '"';
}

// Clamped to 4..10. The 0 from empty or unparsable text is raised to 4, and 6.5 rounds to 6.
TEST_F(CarregaConfigTest, PointsLimitIsClampedToFourToTen) {
    const CasoNumero casos[] = {
        {"50", 10}, {"2", 4}, {"abc", 4}, {"7", 7}, {"4", 4}, {"10", 10}, {"-3", 4},
        {"", 4}, {" 6 ", 6}, {"6.5", 6},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CarregaSoComPrograma("PontosLimit", c.texto).PontosLimit, c.esperado) << '"' << c.texto << '"';
}

// An overflowing number leaves PontosLimit as the Jogo already held it, here its initial 0, which
// lies outside the clamped range.
TEST_F(CarregaConfigTest, AnOverflowingPointsLimitKeepsThePreviousValue) {
    store.Poe(HKLM, "PontosLimit", "1e9");
    CarregaConfig(j);
    EXPECT_EQ(j.PontosLimit, 0);
}

// A number gives true when it is nonzero ("1.5", "-1", "1e3"), and True or False convert in any
// case. Any other text leaves the earlier value, including empty, "12abc", "Verdadeiro" and an
// overflowing "1e999", so the whole text must parse, unlike ConverteNumero.
TEST_F(CarregaConfigTest, SoundSwitchConvertsLikeABoolean) {
    struct Caso { std::string texto; bool esperadoDeFalso, esperadoDeVerdadeiro; };
    // The last two columns: the result when TocarSom was false, and when it was true
    // before the load (a text that converts to neither keeps the previous value).
    const Caso casos[] = {
        {"True", true, true}, {"FALSE", false, false}, {"tRuE", true, true},
        {"1", true, true}, {"0", false, false}, {"-1", true, true}, {"2", true, true},
        {"1.5", true, true}, {"0.0", false, false}, {" True ", true, true},
        {"\t0\t", false, false}, {"1e3", true, true},
        {"yes", false, true}, {"sim", false, true}, {"", false, true},
        {"12abc", false, true}, {"Verdadeiro", false, true}, {"1e999", false, true},
        {".", false, true}, {"+", false, true},
    };
    for (const auto& c : casos) {
        for (bool antes : {false, true}) {
            Jogo anterior;
            anterior.TocarSom = antes;
            const Jogo jogo = CarregaSoComPrograma("TocarSom", c.texto, anterior);
            EXPECT_EQ(jogo.TocarSom, antes ? c.esperadoDeVerdadeiro : c.esperadoDeFalso)
                << '"' << c.texto << "\" from " << antes;
        }
    }
}

// Unlike TocarSom, these two flags go through TextoVerdadeiro, so " verdadeiro " is true.
TEST_F(CarregaConfigTest, RuleFlagsUseTextoVerdadeiro) {
    store.Poe(HKLM, "FecharSoNoNatural", "False");
    store.Poe(HKLM, "SentidoHorario", " verdadeiro ");
    CarregaConfig(j);
    EXPECT_FALSE(j.FecharSoNoNatural);
    EXPECT_TRUE(j.SentidoHorario);
}

// A failure in one setting does not stop the others. Overflowing Pedrax and Veloc give 0 and 15,
// the unconvertible TocarSom keeps the Jogo's earlier false, and the later names and flags still
// load.
TEST_F(CarregaConfigTest, AFailingStepLeavesTheOthersLoading) {
    store.Poe(HKLM, "Pedrax", "99999");
    store.Poe(HKLM, "Veloc", "1e9");
    store.Poe(HKLM, "PontosLimit", "1e9");
    store.Poe(HKLM, "TocarSom", "talvez");
    store.Poe(HKLM, "cpu1", "Zeca");
    store.Poe(HKLM, "SentidoHorario", "False");
    CarregaConfig(j);
    EXPECT_EQ(j.Pedrax, 0);
    EXPECT_EQ(j.BasePintas, 0);
    EXPECT_EQ(j.Veloc, 15);
    EXPECT_FALSE(j.TocarSom);
    EXPECT_EQ(j.Nomes[1], "Zeca");
    EXPECT_FALSE(j.SentidoHorario);
    EXPECT_TRUE(j.FecharSoNoNatural);
}

// ---- on the real file store ----

class RegistroEmArquivosTest : public ::testing::Test {
protected:
    // The temporary root plus each XDG variable's earlier value and whether it was set, so
    // TearDown can restore or unset it.
    std::filesystem::path raiz;
    std::string antigoHome, antigoDirs;
    bool tinhaHome = false, tinhaDirs = false;

    // Uninstalls any fake so the file store is used, and points the user and machine XDG folders
    // at fresh directories under a mkdtemp root.
    void SetUp() override {
        DefineTituloAplicacao("Quorvane");
        UsaSettingsStore(nullptr);
        char modelo[] = "/tmp/quorvane-registro-XXXXXX";
        ASSERT_NE(::mkdtemp(modelo), nullptr);
        raiz = modelo;
        std::filesystem::create_directories(raiz / "home");
        std::filesystem::create_directories(raiz / "etc");
        Guarda("XDG_CONFIG_HOME", antigoHome, tinhaHome);
        Guarda("XDG_CONFIG_DIRS", antigoDirs, tinhaDirs);
        ::setenv("XDG_CONFIG_HOME", (raiz / "home").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (raiz / "etc").c_str(), 1);
    }
    void TearDown() override {
        Restaura("XDG_CONFIG_HOME", antigoHome, tinhaHome);
        Restaura("XDG_CONFIG_DIRS", antigoDirs, tinhaDirs);
        std::filesystem::remove_all(raiz);
    }
    static void Guarda(const char* nome, std::string& valor, bool& tinha) {
        const char* v = std::getenv(nome);
        tinha = v != nullptr;
        if (v) valor = v;
    }
    static void Restaura(const char* nome, const std::string& valor, bool tinha) {
        if (tinha) ::setenv(nome, valor.c_str(), 1);
        else ::unsetenv(nome);
    }
    // The machine folder made unusable even for root: its path runs through a plain file.
    void RecusaMaquina() {
        std::ofstream(raiz / "arquivo") << "x";
        ::setenv("XDG_CONFIG_DIRS", (raiz / "arquivo" / "xdg").c_str(), 1);
    }
};

// Values written through a machine-rooted path come back at the next CarregaConfig, a UTF-8 name
// included. Names that were never written keep their defaults.
TEST_F(RegistroEmArquivosTest, OptionsWrittenAreLoadedAtTheNextStart) {
    EXPECT_TRUE(GravaRegistro(HKLM, BASE, "PedraX", "1"));
    EXPECT_TRUE(GravaRegistro(HKLM, BASE, "Veloc", "20"));
    EXPECT_TRUE(GravaRegistro(HKLM, BASE, "TocarSom", "False"));
    EXPECT_TRUE(GravaRegistro(HKLM, BASE, "cpu3", "Zé"));
    Jogo j;
    CarregaConfig(j);
    EXPECT_EQ(j.Pedrax, 1);
    EXPECT_EQ(j.BasePintas, 7);
    EXPECT_EQ(j.Veloc, 20);
    EXPECT_FALSE(j.TocarSom);
    EXPECT_EQ(j.Nomes[3], "Zé");
    EXPECT_EQ(j.Nomes[1], "Tavio");
}

// The second identical write returns false because the user folder already holds that text.
TEST_F(RegistroEmArquivosTest, AnUnusableMachineFolderSendsEverythingToTheUser) {
    RecusaMaquina();
    EXPECT_TRUE(GravaRegistro(HKLM, BASE, "Veloc", "9"));
    EXPECT_EQ(LeRegistro(HKLM, BASE, "Veloc", "15"), "9");
    EXPECT_FALSE(GravaRegistro(HKLM, BASE, "Veloc", "9"));
    Jogo j;
    CarregaConfig(j);
    EXPECT_EQ(j.Veloc, 9);
}

// In a hand-written file in the user folder, the section and names match without regard to case
// and blanks around a number are ignored. Out-of-range values are clamped, "yes" leaves TocarSom
// at the Jogo's earlier false, and an empty name gives the default.
TEST_F(RegistroEmArquivosTest, HandEditedValuesLoadIntoRange) {
    std::filesystem::create_directories(raiz / "home" / "Olvenda");
    std::ofstream(raiz / "home" / "Olvenda" / "quorvane.conf")
        << "[software\\olvenda\\quorvane]\n"
           "VELOC= 40 \n"
           "pedrax=3\n"
           "PontosLimit=50\n"
           "TocarSom=yes\n"
           "cpu2=\n";
    Jogo j;
    CarregaConfig(j);
    EXPECT_EQ(j.Veloc, 25);
    EXPECT_EQ(j.Pedrax, 1);
    EXPECT_EQ(j.BasePintas, 7);
    EXPECT_EQ(j.PontosLimit, 10);
    EXPECT_FALSE(j.TocarSom);
    EXPECT_EQ(j.Nomes[2], "Nerla");
}

}  // namespace
