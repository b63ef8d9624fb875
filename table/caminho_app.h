#pragma once
#include <string>

// The program's folder without a trailing separator ("/" alone, the root, becomes "").
inline std::string CaminhoSemBarraFinal(std::string pasta) {
    if (!pasta.empty() && (pasta.back() == '/' || pasta.back() == '\\')) pasta.pop_back();
    return pasta;
}
