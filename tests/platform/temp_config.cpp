/*
 * TempConfig gives each test a fresh folder from mkdtemp and points XDG_CONFIG_HOME at its home
 * folder and XDG_CONFIG_DIRS at etc then etc2, saving the earlier values so TearDown can restore
 * them before deleting the tree. Escreve and Le move raw bytes to and from a path.
 * ComoUsuarioComum runs a check in place, or as root in a death-test child that has switched to an
 * unprivileged user.
 */
#include "platform/temp_config.h"

#include <grp.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The optional tells an unset variable apart from an empty one, so Restaura can unset what was
// unset before.
std::optional<std::string> Ambiente(const char* nome) {
    const char* v = std::getenv(nome);
    return v ? std::optional<std::string>(v) : std::nullopt;
}

void Restaura(const char* nome, const std::optional<std::string>& valor) {
    if (valor) setenv(nome, valor->c_str(), 1);
    else unsetenv(nome);
}

constexpr uid_t kNinguem = 65534;

// Removes a tree whose folders a test may have made read-only.
void Apaga(const fs::path& raiz) {
    std::error_code ec;
    // Owner permissions are added to the root first so its entries can be listed; errors go to ec,
    // so deleting never throws.
    fs::permissions(raiz, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(raiz, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(raiz, ec);
}

}  // namespace

void TempConfig::SetUp() {
    std::string modelo = (fs::temp_directory_path() / "quorvane-cfg-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, which is why it gets the string's own buffer.
    ASSERT_NE(mkdtemp(modelo.data()), nullptr);
    raiz = modelo;
    home = raiz / "home";
    etc = raiz / "etc";
    antigoHome_ = Ambiente("XDG_CONFIG_HOME");
    antigoDirs_ = Ambiente("XDG_CONFIG_DIRS");
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    // Two absolute entries, so the first one, etc, is where machine-level files go.
    setenv("XDG_CONFIG_DIRS", (etc.string() + ":" + (raiz / "etc2").string()).c_str(), 1);
}

void TempConfig::TearDown() {
    Restaura("XDG_CONFIG_HOME", antigoHome_);
    Restaura("XDG_CONFIG_DIRS", antigoDirs_);
    Apaga(raiz);
}

void TempConfig::Escreve(const fs::path& p, const std::string& conteudo) {
    fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << conteudo;
}

std::string TempConfig::Le(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void TempConfig::ComoUsuarioComum(const std::function<std::string()>& verifica) {
    // Without root the permission bits already apply, so the check runs in this process.
    if (geteuid() != 0) {
        EXPECT_EQ(verifica(), "");
        return;
    }
    // Hand the tree to an unprivileged user and run the check in a child that
    // has become that user.
    std::error_code ec;
    // lchown changes links themselves and not their targets, so the walk cannot reach outside the
    // tree.
    lchown(raiz.c_str(), kNinguem, kNinguem);
    for (auto it = fs::recursive_directory_iterator(raiz, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        lchown(it->path().c_str(), kNinguem, kNinguem);
    EXPECT_EXIT(
        {
            if (setgroups(0, nullptr) != 0 || setgid(kNinguem) != 0 || setuid(kNinguem) != 0) {
                std::fputs("could not drop privileges", stderr);
                std::_Exit(2);
            }
            const std::string erro = verifica();
            Apaga(raiz);  // this copy of the test never reaches TearDown
            std::fputs(erro.c_str(), stderr);
            std::fflush(stderr);
            std::_Exit(erro.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
