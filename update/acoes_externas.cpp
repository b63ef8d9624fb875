/*
 * Holds one shared set of external actions, filled with the platform's calls; assignments persist
 * until RestauraAcoesDaAtualizacao rebuilds them.
 */
#include "update/acoes_externas.h"

#include "platform/program_exit.h"
#include "platform/shell_open.h"

namespace {

AcoesExternas Reais() {
    return {[](const QString& alvo) { return AbreComShell(alvo); },
            [](const QString& programa) { return ExecutaPrograma(programa); },
            [](int status) { EncerraPrograma(status); }};
}

}  // namespace

AcoesExternas& AcoesDaAtualizacao() {
    // Built on the first call, then shared by every caller.
    static AcoesExternas acoes = Reais();
    return acoes;
}

void RestauraAcoesDaAtualizacao() { AcoesDaAtualizacao() = Reais(); }
