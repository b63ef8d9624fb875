/*
 * Checks the file-backed settings store from fileSettingsStore, which keeps HKEY_LOCAL_MACHINE
 * values, HKEY_CURRENT_USER values and per-program values in three separate INI-style files whose
 * locations come from the environment. Every test derives from TempConfig, so it starts with an
 * empty temporary tree and config variables that point into it. Values go in through writeHive and
 * writeProgram and come back through readHive and readProgram, while Le compares the exact bytes
 * left in ArquivoMaquina, ArquivoUsuario and ArquivoPrograma. A table-driven suite feeds hand-made
 * files to the reader, and SettingsFileParses counts parses to check when a file is parsed again.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "game/servicos.h"
#include "platform/settings_store.h"
#include "platform/temp_config.h"

namespace fs = std::filesystem;
using std::optional;
using std::string;

namespace {

// kBase is the key path most tests use; kOpc is a child of it, used to show that a child key gets
// its own section and that its names are not visible from the parent.
const string kBase = "Software\\Olvenda\\Quorvane";
const string kOpc = "Software\\Olvenda\\Quorvane\\Opc";

// Called afresh in every check and lambda below, so each call works with the environment
// TempConfig has set up at that moment.
SettingsStore& S() { return fileSettingsStore(); }

}  // namespace

// Empty on purpose: the temporary tree and the XDG variables come from TempConfig's SetUp and
// TearDown.
class SettingsStoreTest : public TempConfig {};

// The same name at the three levels keeps three different values, one per file; the program level
// puts the program name in front of the key path in its section header.
TEST_F(SettingsStoreTest, EachLevelHasItsOwnFileInThePlacesTheEnvironmentNames) {
    ASSERT_TRUE(S().writeHive(HKEY_LOCAL_MACHINE, kBase, "Veloc", "10"));
    ASSERT_TRUE(S().writeHive(HKEY_CURRENT_USER, kBase, "Veloc", "20"));
    ASSERT_TRUE(S().writeProgram("Quorvane", kBase, "Veloc", "30"));

    EXPECT_EQ(S().readHive(HKEY_LOCAL_MACHINE, kBase, "Veloc"), optional<string>("10"));
    EXPECT_EQ(S().readHive(HKEY_CURRENT_USER, kBase, "Veloc"), optional<string>("20"));
    EXPECT_EQ(S().readProgram("Quorvane", kBase, "Veloc"), optional<string>("30"));

    // Comparing whole files pins the format: a bracketed header line, then name=value with no
    // spaces around '=', each line ending in a single newline.
    EXPECT_EQ(Le(ArquivoMaquina()), "[Software\\Olvenda\\Quorvane]\nVeloc=10\n");
    EXPECT_EQ(Le(ArquivoUsuario()), "[Software\\Olvenda\\Quorvane]\nVeloc=20\n");
    EXPECT_EQ(Le(ArquivoPrograma()), "[Quorvane\\Software\\Olvenda\\Quorvane]\nVeloc=30\n");
}

// cpu2 is written after a second section exists, yet it lands under the first header next to cpu1
// rather than opening a repeated [kBase] section; sections are separated by one blank line.
TEST_F(SettingsStoreTest, TwoKeysInOneFileAndNewNamesJoinTheirKey) {
    ASSERT_TRUE(S().writeHive(HKEY_CURRENT_USER, kBase, "cpu1", "Tavio"));
    ASSERT_TRUE(S().writeHive(HKEY_CURRENT_USER, kOpc, "TipoJogo", "2"));
    ASSERT_TRUE(S().writeHive(HKEY_CURRENT_USER, kBase, "cpu2", "Nerla"));
    EXPECT_EQ(Le(ArquivoUsuario()),
              "[Software\\Olvenda\\Quorvane]\ncpu1=Tavio\ncpu2=Nerla\n\n"
              "[Software\\Olvenda\\Quorvane\\Opc]\nTipoJogo=2\n");
    EXPECT_EQ(S().readHive(HKEY_CURRENT_USER, kOpc, "TipoJogo"), optional<string>("2"));
    // Lookups match the whole key path, so TipoJogo stored under kOpc is not found under its
    // parent kBase.
    EXPECT_EQ(S().readHive(HKEY_CURRENT_USER, kBase, "TipoJogo"), std::nullopt);
}

// Reads made before any file exists return nullopt rather than failing.
TEST_F(SettingsStoreTest, MissingFileKeyValueOrRootReadsAsNothing) {
    EXPECT_EQ(S().readHive(HKEY_CURRENT_USER, kBase, "Veloc"), std::nullopt);
    EXPECT_EQ(S().readProgram("Quorvane", kBase, "Veloc"), std::nullopt);
    ASSERT_TRUE(S().writeHive(HKEY_CURRENT_USER, kBase, "Veloc", "15"));
    EXPECT_EQ(S().readHive(HKEY_CURRENT_USER, kOpc, "Veloc"), std::nullopt);
    EXPECT_EQ(S().readHive(HKEY_CURRENT_USER, kBase, "Velocidade"), std::nullopt);
    EXPECT_EQ(S().readHive(HKEY_LOCAL_MACHINE, kBase, "Veloc"), std::nullopt);
    // 0x80000000u is a root the store does not map to any file: reads give nothing and writes are
    // refused.
    EXPECT_EQ(S().readHive(0x80000000u, kBase, "Veloc"), std::nullopt);
    EXPECT_FALSE(S().writeHive(0x80000000u, kBase, "Veloc", "1"));
}

// Key paths, value names and program names all match without regard to case. An overwrite in
// another case changes the value in place and keeps the spelling first written (PedraX, Jog and
// the section header).
TEST_F(SettingsStoreTest, NamesAndKeysMatchWhateverTheirCaseAndAreNeverDuplicated) {
    ASSERT_TRUE(S().writeHive(HKEY_CURRENT_USER, kBase, "PedraX", "1"));
    EXPECT_EQ(S().readHive(HKEY_CURRENT_USER, kBase, "Pedrax"), optional<string>("1"));
    EXPECT_EQ(S().readHive(HKEY_CURRENT_USER, "SOFTWARE\\olvenda\\QUORVANE", "PEDRAX"), optional<string>("1"));
    ASSERT_TRUE(S().writeHive(HKEY_CURRENT_USER, "software\\olvenda\\quorvane", "pedrax", "0"));
    EXPECT_EQ(Le(ArquivoUsuario()), "[Software\\Olvenda\\Quorvane]\nPedraX=0\n");

    ASSERT_TRUE(S().writeProgram("Quorvane", kBase, "Jog", "a"));
    ASSERT_TRUE(S().writeProgram("QUORVANE", kBase, "JOG", "b"));
    EXPECT_EQ(S().readProgram("quorvane", kBase, "jog"), optional<string>("b"));
    EXPECT_EQ(Le(ArquivoPrograma()), "[Quorvane\\Software\\Olvenda\\Quorvane]\nJog=b\n");
}

// Each value could clash with the line format: blanks at the ends, '=', tabs and control bytes,
// newlines and carriage returns, backslashes, text shaped like a header or a comment, and bytes
// that are not valid UTF-8.
TEST_F(SettingsStoreTest, ValuesComeBackExactlyAsWritten) {
    const string valores[] = {
        "",
        " 15 ",
        "a=b=c",
        "tab\there",
        "duas\nlinhas",
        "cr\r\nlf\r",
        "barra\\no fim\\",
        "\\n escrito",
        "Opções, ação, João",
        "[Software\\Olvenda\\Quorvane]",
        "; não é comentário",
        string("\x01\x1f\x7f", 3),
        "\xff\xfe latin-1 \xe3",
        "\\x41 não é A",
    };
    // Every pass overwrites the same name v, so after the loop the file holds only the last value,
    // its backslash written doubled; that escaping is what keeps multi-line values on one line and
    // lets them read back unchanged.
    for (const string& v : valores) {
        SCOPED_TRACE(v);
        ASSERT_TRUE(S().writeHive(HKEY_CURRENT_USER, kBase, "v", v));
        ASSERT_TRUE(S().writeProgram("Quorvane", kBase, "v", v));
        EXPECT_EQ(S().readHive(HKEY_CURRENT_USER, kBase, "v"), optional<string>(v));
        EXPECT_EQ(S().readProgram("Quorvane", kBase, "v"), optional<string>(v));
    }
    // The file stays one line per value.
    EXPECT_EQ(Le(ArquivoUsuario()), "[Software\\Olvenda\\Quorvane]\nv=\\\\x41 não é A\n");
}

// comZero is 12 bytes with a zero byte at index 5, so the hive read returns only the five bytes
// before it, while readProgram returns all 12.
TEST_F(SettingsStoreTest, AHiveValueEndsAtItsFirstZeroByteTheProgramStoreKeepsIt) {
    const string comZero("antes\0depois", 12);
    ASSERT_TRUE(S().writeHive(HKEY_CURRENT_USER, kBase, "v", comZero));
    ASSERT_TRUE(S().writeProgram("Quorvane", kBase, "v", comZero));
    EXPECT_EQ(S().readHive(HKEY_CURRENT_USER, kBase, "v"), optional<string>("antes"));
    EXPECT_EQ(S().readProgram("Quorvane", kBase, "v"), optional<string>(comZero));
}

// The limit counts bytes, not characters: "é" takes two bytes in UTF-8, so 1021 x plus é is 1023
// bytes and fits, while 1022 x plus é is 1024 bytes and reads as missing.
TEST_F(SettingsStoreTest, AHiveValueOver1023BytesReadsAsMissing) {
    struct Caso { string valor; bool cabe; };
    const Caso casos[] = {
        {string(1023, 'x'), true},
        {string(1024, 'x'), false},
        {string(1021, 'x') + "é", true},    // 1023 bytes, 1022 characters
        {string(1022, 'x') + "é", false},   // 1024 bytes
        {string(5000, 'y'), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor.size());
        // The write succeeds for every size; only the hive read turns an oversized value into
        // nullopt.
        ASSERT_TRUE(S().writeHive(HKEY_CURRENT_USER, kBase, "Nome", c.valor));
        EXPECT_EQ(S().readHive(HKEY_CURRENT_USER, kBase, "Nome").has_value(), c.cabe);
        // The program store has no such limit.
        ASSERT_TRUE(S().writeProgram("Quorvane", kBase, "Nome", c.valor));
        EXPECT_EQ(S().readProgram("Quorvane", kBase, "Nome"), optional<string>(c.valor));
    }
}

// Rejected names are empty, contain '=' or a newline, have blanks at either end, start with '[',
// ';' or '#', or are not valid UTF-8; rejected key paths are empty, contain ']' or a newline, or
// start with a blank.
TEST_F(SettingsStoreTest, NamesAndKeyPathsThatCannotBeStoredAreRefused) {
    struct Caso { string chave, nome; };
    const Caso casos[] = {
        {kBase, ""}, {kBase, "a=b"}, {kBase, "duas\nlinhas"}, {kBase, " Veloc"}, {kBase, "Veloc "},
        {kBase, "[Veloc"}, {kBase, ";Veloc"}, {kBase, "#Veloc"}, {kBase, "\xff"},
        {"", "Veloc"}, {"a]b", "Veloc"}, {"a\nb", "Veloc"}, {" " + kBase, "Veloc"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave + "|" + c.nome);
        EXPECT_FALSE(S().writeHive(HKEY_CURRENT_USER, c.chave, c.nome, "1"));
        EXPECT_FALSE(S().writeProgram("Quorvane", c.chave, c.nome, "1"));
    }
    // A refused write creates no file at all, not even an empty one.
    EXPECT_FALSE(fs::exists(ArquivoUsuario()));
    EXPECT_FALSE(fs::exists(ArquivoPrograma()));
}

// What a file found on disk reads as, and whether a write may replace it.
struct ArquivoEstranho {
    // Becomes the instance's test name through the lambda passed to INSTANTIATE_TEST_SUITE_P.
    const char* nome;
    // Raw bytes written to the user file before the store touches it.
    string conteudo;
    optional<string> leitura;   // of Veloc in the base key
    bool aceitaEscrita;         // false: the file must be left exactly as it was
};

// Parameterised form of the same fixture, so every table row gets its own fresh temporary tree.
class ArquivosEstranhos : public TempConfig, public testing::WithParamInterface<ArquivoEstranho> {};

// The reader either accepts a file and returns the first matching value, or rejects the whole
// file, and a rejected file is never overwritten.
TEST_P(ArquivosEstranhos, ReadAndWriteAsExpected) {
    const ArquivoEstranho& c = GetParam();
    Escreve(ArquivoUsuario(), c.conteudo);
    EXPECT_EQ(S().readHive(HKEY_CURRENT_USER, kBase, "Veloc"), c.leitura);
    // The write is accepted exactly when the file parsed, even for rows where Veloc was absent,
    // such as an empty file or one with only blank lines.
    EXPECT_EQ(S().writeHive(HKEY_CURRENT_USER, kBase, "Veloc", "9"), c.aceitaEscrita);
    if (c.aceitaEscrita) {
        EXPECT_EQ(S().readHive(HKEY_CURRENT_USER, kBase, "Veloc"), optional<string>("9"));
    } else {
        EXPECT_EQ(Le(ArquivoUsuario()), c.conteudo);
        // After a refused write the file is unchanged, so it still fails to parse and the value
        // still reads as missing.
        EXPECT_EQ(S().readHive(HKEY_CURRENT_USER, kBase, "Veloc"), std::nullopt);
    }
    // Nothing is left behind in the folder but the file itself.
    int arquivos = 0;
    // Counts every entry in the folder; a temporary or backup file left behind by the write would
    // push the count above 1.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(ArquivoUsuario().parent_path())) ++arquivos;
    EXPECT_EQ(arquivos, 1);
}

// Header line of kBase, 28 bytes including its newline.
const string kCabecalho = "[Software\\Olvenda\\Quorvane]\n";

// Rows worth noting: blanks around a name are dropped, but the value keeps the blank after '=' ("
// 15"); with a repeated name the first one wins whatever its case; a repeated header is still
// searched. Any stray line, a name before any header, an empty header, a cut-off last line, a zero
// byte, non-UTF-8 bytes or a file over the size limit (2 << 20 filler bytes) makes the whole file
// unreadable.
INSTANTIATE_TEST_SUITE_P(
    Tabela, ArquivosEstranhos,
    testing::Values(
        ArquivoEstranho{"vazio", "", std::nullopt, true},
        ArquivoEstranho{"so_linhas_em_branco", "\n\n  \n", std::nullopt, true},
        ArquivoEstranho{"normal", kCabecalho + "Veloc=15\n", "15", true},
        ArquivoEstranho{"fim_de_linha_crlf", "[Software\\Olvenda\\Quorvane]\r\nVeloc=15\r\n", "15", true},
        ArquivoEstranho{"sem_quebra_final", kCabecalho + "Veloc=15", "15", true},
        ArquivoEstranho{"marca_de_ordem_utf8", "\xEF\xBB\xBF" + kCabecalho + "Veloc=15\n", "15", true},
        ArquivoEstranho{"bloco_de_notas", "\xEF\xBB\xBF[Software\\Olvenda\\Quorvane]\r\nVeloc=15\r\n", "15", true},
        ArquivoEstranho{"brancos_no_nome", kCabecalho + "  Veloc = 15\n", " 15", true},
        ArquivoEstranho{"nome_repetido", kCabecalho + "Veloc=1\nveloc=2\n", "1", true},
        ArquivoEstranho{"chave_repetida", kCabecalho + "a=1\n[Outra]\nb=2\n" + kCabecalho + "Veloc=3\n", "3",
                        true},
        ArquivoEstranho{"comentarios", "; comentário\n# outro\n" + kCabecalho + "Veloc=4\n", "4", true},
        ArquivoEstranho{"numero_enorme", kCabecalho + "Veloc=99999999999999999999\n",
                        "99999999999999999999", true},
        ArquivoEstranho{"cabecalho_cortado", "[Software\\Olvenda\\Quo", std::nullopt, false},
        ArquivoEstranho{"cortado_no_nome", kCabecalho + "Veloc=15\ncpu", std::nullopt, false},
        ArquivoEstranho{"binario", string("\x7f" "ELF\x02\x01\x01\0\0\0", 10), std::nullopt, false},
        ArquivoEstranho{"zero_no_meio", kCabecalho + string("Veloc=1\0" "5\n", 10), std::nullopt, false},
        ArquivoEstranho{"latin1", kCabecalho + "Veloc=15\njog=Jo\xe3o\n", std::nullopt, false},
        ArquivoEstranho{"valor_sem_chave", "Veloc=15\n" + kCabecalho, std::nullopt, false},
        ArquivoEstranho{"linha_solta", kCabecalho + "Veloc=15\nisto nao e um valor\n", std::nullopt, false},
        ArquivoEstranho{"chave_vazia", "[]\nVeloc=15\n", std::nullopt, false},
        ArquivoEstranho{"grande_demais", kCabecalho + "Veloc=15\n;" + string(2 << 20, 'x') + "\n", std::nullopt,
                        false}),
    [](const testing::TestParamInfo<ArquivoEstranho>& i) { return string(i.param.nome); });

// Every read reads the file, but parses it only when its bytes have changed
// since the last read or write at that path, whoever changed them.
TEST_F(SettingsStoreTest, AFileIsParsedOncePerChangeOfItsContent) {
    // The parse counter spans the whole process, so the test keeps a baseline and counts only the
    // parses it causes.
    const std::uint64_t antes = SettingsFileParses();
    const auto parses = [antes] { return SettingsFileParses() - antes; };
    const auto veloc = [] { return S().readHive(HKEY_CURRENT_USER, kBase, "Veloc"); };

    Escreve(ArquivoUsuario(), kCabecalho + "Veloc=15\n");
    // Five reads of unchanged bytes cost a single parse.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(veloc(), optional<string>("15"));
    EXPECT_EQ(parses(), 1u);

    // Another writer rewrites it in place between two reads, to the same size
    // and most likely within the same tick of the file's clock.
    Escreve(ArquivoUsuario(), kCabecalho + "Veloc=25\n");
    // The new file has the same size and most likely the same timestamp, yet the change is seen,
    // so detection cannot rest on size or time alone.
    EXPECT_EQ(veloc(), optional<string>("25"));
    EXPECT_EQ(veloc(), optional<string>("25"));
    EXPECT_EQ(parses(), 2u);

    // Our own write reads the file's parsed form and leaves the new one behind.
    ASSERT_TRUE(S().writeHive(HKEY_CURRENT_USER, kBase, "cpu1", "Ana"));
    // The store keeps the parsed form its own writes produce, so the reads that follow find it
    // current and the count stays at 2.
    ASSERT_TRUE(S().writeHive(HKEY_CURRENT_USER, kBase, "Veloc", "7"));
    EXPECT_EQ(veloc(), optional<string>("7"));
    EXPECT_EQ(S().readHive(HKEY_CURRENT_USER, kBase, "cpu1"), optional<string>("Ana"));
    EXPECT_EQ(parses(), 2u);

    // Another program replaces it through a rename; its value is not lost by our next write.
    const fs::path novo = ArquivoUsuario().parent_path() / "novo.conf";
    Escreve(novo, kCabecalho + "Veloc=8\ncpu2=Bia\n");
    // The rename swaps in a different file at the same path with new content.
    fs::rename(novo, ArquivoUsuario());
    EXPECT_EQ(veloc(), optional<string>("8"));
    EXPECT_EQ(parses(), 3u);
    ASSERT_TRUE(S().writeHive(HKEY_CURRENT_USER, kBase, "Veloc", "9"));
    // The write starts from the renamed file's content, so cpu2 survives and cpu1, which was only
    // in the replaced file, is gone.
    EXPECT_EQ(Le(ArquivoUsuario()), kCabecalho + "Veloc=9\ncpu2=Bia\n");
    EXPECT_EQ(parses(), 3u);

    // A file that does not parse is parsed once, and stays as it is.
    const string estranho = kCabecalho + "isto nao e um valor\n";
    // An unparseable file is remembered too: three reads and one refused write add a single parse
    // between them.
    Escreve(ArquivoUsuario(), estranho);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(veloc(), std::nullopt);
    EXPECT_FALSE(S().writeHive(HKEY_CURRENT_USER, kBase, "Veloc", "1"));
    EXPECT_EQ(Le(ArquivoUsuario()), estranho);
    EXPECT_EQ(parses(), 4u);
}

// A megabyte of blank lines, the most a settings file may hold, is parsed once
// however many values are looked up in it. A write that would make it larger
// is refused, since the file would no longer read back.
TEST_F(SettingsStoreTest, AFileOfAMegabyteOfBlankLinesIsParsedOnce) {
    // Exactly 1 << 20 = 1048576 newline bytes, the largest size a settings file may have.
    const string brancos(std::size_t{1} << 20, '\n');
    Escreve(ArquivoUsuario(), brancos);
    Escreve(ArquivoPrograma(), "[Quorvane\\" + kBase + "]\ncpu1=Tavio\n");
    const std::uint64_t antes = SettingsFileParses();
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(S().readHive(HKEY_CURRENT_USER, kBase, "cpu1"), std::nullopt);
        EXPECT_EQ(S().readProgram("Quorvane", kBase, "cpu1"), optional<string>("Tavio"));
    }
    // Sixty reads across two files cost one parse per file.
    EXPECT_EQ(SettingsFileParses() - antes, 2u);

    // Adding the 28-byte header and the 8-byte line Veloc=7 would take the file past the limit, so
    // the write is refused and the file keeps every byte.
    EXPECT_FALSE(S().writeHive(HKEY_CURRENT_USER, kBase, "Veloc", "7"));
    EXPECT_EQ(Le(ArquivoUsuario()), brancos);

    // Dropping 100 bytes leaves room for those 36 bytes, so the same write now fits, and the new
    // section follows the blank lines directly.
    const string menor = brancos.substr(0, brancos.size() - 100);
    Escreve(ArquivoUsuario(), menor);
    ASSERT_TRUE(S().writeHive(HKEY_CURRENT_USER, kBase, "Veloc", "7"));
    EXPECT_EQ(Le(ArquivoUsuario()), menor + kCabecalho + "Veloc=7\n");
    EXPECT_EQ(S().readHive(HKEY_CURRENT_USER, kBase, "Veloc"), optional<string>("7"));
}

// The new name goes at the end of its own section, after cpu1 and before the blank line and [Fim];
// the comment and the other sections stay byte for byte.
TEST_F(SettingsStoreTest, AWriteKeepsCommentsOtherKeysAndTheFilesMode) {
    const string antes = "; feito à mão\n[Outro\\Programa]\nx=1\n\n" + kCabecalho + "cpu1=Ana\n\n[Fim]\ny=2\n";
    Escreve(ArquivoUsuario(), antes);
    // Mode 0640, so a write that rebuilt the file with default permissions would show up in the
    // check below.
    fs::permissions(ArquivoUsuario(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(S().writeHive(HKEY_CURRENT_USER, kBase, "Veloc", "7"));
    EXPECT_EQ(Le(ArquivoUsuario()),
              "; feito à mão\n[Outro\\Programa]\nx=1\n\n" + kCabecalho + "cpu1=Ana\nVeloc=7\n\n[Fim]\ny=2\n");
    EXPECT_EQ(fs::status(ArquivoUsuario()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A file that starts with the UTF-8 byte order mark keeps it after a write, and a value with
// non-ASCII text next to it still reads back.
TEST_F(SettingsStoreTest, AWriteKeepsTheByteOrderMarkOfAFileSavedWithOne) {
    Escreve(ArquivoUsuario(), "\xEF\xBB\xBF" + kCabecalho + "cpu1=Zé\n");
    ASSERT_TRUE(S().writeHive(HKEY_CURRENT_USER, kBase, "Veloc", "7"));
    EXPECT_EQ(Le(ArquivoUsuario()), "\xEF\xBB\xBF" + kCabecalho + "cpu1=Zé\nVeloc=7\n");
    EXPECT_EQ(S().readHive(HKEY_CURRENT_USER, kBase, "cpu1"), optional<string>("Zé"));
}

// raiz is the fixture's temporary root; the user file is made a symbolic link to a file outside
// the config folder.
TEST_F(SettingsStoreTest, AWriteGoesThroughALinkToTheFile) {
    const fs::path real = raiz / "real.conf";
    Escreve(real, kCabecalho + "Veloc=1\n");
    fs::create_directories(ArquivoUsuario().parent_path());
    fs::create_symlink(real, ArquivoUsuario());
    // The write updates the link's target in place; the link itself stays a link.
    ASSERT_TRUE(S().writeHive(HKEY_CURRENT_USER, kBase, "Veloc", "2"));
    EXPECT_TRUE(fs::is_symlink(ArquivoUsuario()));
    EXPECT_EQ(Le(real), kCabecalho + "Veloc=2\n");
}

// A directory at the file's path reads as missing and refuses writes without being removed or
// replaced.
TEST_F(SettingsStoreTest, SomethingOtherThanAFileAtThePathIsRefused) {
    fs::create_directories(ArquivoUsuario());
    EXPECT_EQ(S().readHive(HKEY_CURRENT_USER, kBase, "Veloc"), std::nullopt);
    EXPECT_FALSE(S().writeHive(HKEY_CURRENT_USER, kBase, "Veloc", "1"));
    EXPECT_TRUE(fs::is_directory(ArquivoUsuario()));

    // A FIFO would block a plain open forever.
    fs::create_directories(ArquivoPrograma().parent_path());
    // The program file's path is a FIFO with no writer; if the store opened it the plain way, the
    // read below would hang the test instead of returning nullopt.
    ASSERT_EQ(mkfifo(ArquivoPrograma().c_str(), 0600), 0);
    EXPECT_EQ(S().readProgram("Quorvane", kBase, "Veloc"), std::nullopt);
    EXPECT_FALSE(S().writeProgram("Quorvane", kBase, "Veloc", "1"));
}

// None of the three nested folders exist before the write; the file appears under the deepest one.
TEST_F(SettingsStoreTest, MissingFoldersAreCreatedOnWrite) {
    const fs::path fundo = raiz / "a" / "b" / "c";
    setenv("XDG_CONFIG_HOME", fundo.c_str(), 1);
    ASSERT_TRUE(S().writeHive(HKEY_CURRENT_USER, kBase, "Veloc", "5"));
    EXPECT_TRUE(fs::is_regular_file(fundo / "Olvenda" / "quorvane.conf"));
}

// After XDG_CONFIG_HOME moves, the value written a moment earlier is no longer found, so no path
// is kept from one call to the next.
TEST_F(SettingsStoreTest, TheEnvironmentIsReadOnEveryCall) {
    ASSERT_TRUE(S().writeHive(HKEY_CURRENT_USER, kBase, "Veloc", "5"));
    const fs::path outro = raiz / "outro";
    setenv("XDG_CONFIG_HOME", outro.c_str(), 1);
    EXPECT_EQ(S().readHive(HKEY_CURRENT_USER, kBase, "Veloc"), std::nullopt);

    // Relative entries are not config folders: the first absolute one counts.
    const fs::path primeira = raiz / "dirs1";
    // The list starts with an empty entry and a relative one; the machine-level write skips both
    // and lands in primeira, the first absolute entry, not in dirs2.
    setenv("XDG_CONFIG_DIRS", (":relativa:" + primeira.string() + ":" + (raiz / "dirs2").string()).c_str(), 1);
    ASSERT_TRUE(S().writeHive(HKEY_LOCAL_MACHINE, kBase, "Veloc", "6"));
    EXPECT_TRUE(fs::exists(primeira / "Olvenda" / "quorvane.conf"));

    // With no XDG_CONFIG_HOME, the user's file is under $HOME/.config.
    const char* velhoHome = std::getenv("HOME");
    // Copied into a string before HOME is changed, since the pointer from getenv may not stay
    // valid after setenv.
    const string guardado = velhoHome ? velhoHome : "";
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", (raiz / "casa").c_str(), 1);
    const bool gravou = S().writeHive(HKEY_CURRENT_USER, kBase, "Veloc", "8");
    // HOME is put back right after the write and before any check, so nothing that follows runs
    // with HOME inside the tree TearDown deletes.
    if (velhoHome) setenv("HOME", guardado.c_str(), 1);
    else unsetenv("HOME");
    EXPECT_TRUE(gravou);
    EXPECT_TRUE(fs::exists(raiz / "casa" / ".config" / "Olvenda" / "quorvane.conf"));
}

// Both files become mode 0400: readable by their owner, not writable.
TEST_F(SettingsStoreTest, AReadOnlyFileCountsAsMissingForTheHiveButStillReadsForThePrograms) {
    Escreve(ArquivoUsuario(), kCabecalho + "Veloc=15\n");
    Escreve(ArquivoPrograma(), "[Quorvane\\" + kBase + "]\nVeloc=16\n");
    fs::permissions(ArquivoUsuario(), fs::perms::owner_read);
    fs::permissions(ArquivoPrograma(), fs::perms::owner_read);
    // Root would ignore the permission bits, so ComoUsuarioComum runs this as an unprivileged user
    // when needed; each failed check returns a message, and an empty string means every check
    // passed.
    ComoUsuarioComum([this]() -> string {
        if (S().readHive(HKEY_CURRENT_USER, kBase, "Veloc")) return "read-only hive file was read";
        if (S().writeHive(HKEY_CURRENT_USER, kBase, "Veloc", "1")) return "read-only hive file was written";
        if (Le(ArquivoUsuario()) != kCabecalho + "Veloc=15\n") return "read-only hive file changed";
        if (S().readProgram("Quorvane", kBase, "Veloc") != optional<string>("16"))
            return "read-only program file did not read";
        if (S().writeProgram("Quorvane", kBase, "Veloc", "1")) return "read-only program file was written";
        return "";
    });
}

// Mode 0500 on the folder: its files can be listed and read but not created, replaced or removed,
// and the hive then treats the file as missing.
TEST_F(SettingsStoreTest, AFileInAReadOnlyFolderCountsAsMissing) {
    Escreve(ArquivoUsuario(), kCabecalho + "Veloc=15\n");
    fs::permissions(ArquivoUsuario().parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    ComoUsuarioComum([this]() -> string {
        if (S().readHive(HKEY_CURRENT_USER, kBase, "Veloc")) return "file in read-only folder was read";
        if (S().writeHive(HKEY_CURRENT_USER, kBase, "Veloc", "1")) return "file in read-only folder was written";
        if (Le(ArquivoUsuario()) != kCabecalho + "Veloc=15\n") return "file changed";
        return "";
    });
}

// The config home's parent is made 0500, so the folders under it cannot be created; both kinds of
// write must fail and no value may appear.
TEST_F(SettingsStoreTest, AFolderThatCannotBeCreatedRefusesTheWrite) {
    fs::create_directories(home);
    fs::permissions(home, fs::perms::owner_read | fs::perms::owner_exec);
    ComoUsuarioComum([this]() -> string {
        if (S().writeHive(HKEY_CURRENT_USER, kBase, "Veloc", "1")) return "write reported success";
        if (S().writeProgram("Quorvane", kBase, "Veloc", "1")) return "program write reported success";
        if (S().readHive(HKEY_CURRENT_USER, kBase, "Veloc")) return "a value appeared";
        return "";
    });
}
