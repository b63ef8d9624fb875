#pragma once
// A private configuration tree for a test: XDG_CONFIG_HOME and XDG_CONFIG_DIRS
// point into a fresh temporary folder, restored and removed afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class TempConfig : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path raiz;     // the temporary folder
    std::filesystem::path home;     // $XDG_CONFIG_HOME
    std::filesystem::path etc;      // first entry of $XDG_CONFIG_DIRS

    std::filesystem::path ArquivoUsuario() const { return home / "Olvenda" / "quorvane.conf"; }
    std::filesystem::path ArquivoMaquina() const { return etc / "Olvenda" / "quorvane.conf"; }
    std::filesystem::path ArquivoPrograma() const { return home / "Olvenda" / "quorvane-programa.conf"; }

    static void Escreve(const std::filesystem::path& p, const std::string& conteudo);
    static std::string Le(const std::filesystem::path& p);

    // Runs the check as an ordinary user, since root ignores file permissions.
    // The check returns an empty text when it passes, else what went wrong.
    void ComoUsuarioComum(const std::function<std::string()>& verifica);

private:
    std::optional<std::string> antigoHome_, antigoDirs_;
};
