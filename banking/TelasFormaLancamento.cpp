#include "banking/TelasFormaLancamento.h"

#include <QtGlobal>

namespace telas_forma_lancamento {

namespace {

constexpr const char *kContaDoFornecedor = "edtAgencia edtDigitoAgencia edtConta edtDigitoConta";
constexpr const char *kCodigosTributo = "16,17,18,19,21,22,23,24";

// Banco do Brasil: no favoured party on its tax sheet; an order at disposal names no bank.
constexpr Controle kControlesBB[] = {
    {"pnlDataExercicio", "16,17,18,21,22,23,24"},
    {"pnlValorOutrasEntidades", "16,17,18,22,23,24"},
    {"pnlReceitaTributo", "18"},
    {"pnlIeTributo", "21,22,23,24"},
    {"pnlParcelaTributo", "22,23,24"},
    {"pnlDividaAtivaTributo", "22,23,24"},
    {"pnlHonorarioTributo pnlReferenciaTributo rgTipoServicoTributo pnlFavorecidoBBT", ""},
    {kContaDoFornecedor, "02,10", Regra::Desabilita},
    {"edtBancoFornecedorBBC edtBancoFornecedorBBL", "10", Regra::Desabilita},
};
constexpr Legenda kLegendasBB[] = {
    {"lblExercicio", "16", QT_TRANSLATE_NOOP("PaginaBanco", "Exercício (DDMMAAAA)")},
    {"lblExercicio", "21", QT_TRANSLATE_NOOP("PaginaBanco", "Exercício (MMAAAA) / N° Parcela")},
    {"lblExercicio", "*", QT_TRANSLATE_NOOP("PaginaBanco", "Exercício (MMAAAA)")},
};

// Banco Real, and Santander after it: the tax service type on every tax sheet.
constexpr Controle kControlesReal[] = {
    {"rgTipoServicoTributo", kCodigosTributo},
    {"pnlDataExercicio", "16,17,18,22,23,24"},
    {"pnlValorOutrasEntidades", "16,17,18"},
    {"pnlReceitaTributo", "18"},
    {"pnlParcelaTributo pnlIeTributo pnlDividaAtivaTributo", "22,23,24"},
    {"pnlHonorarioTributo pnlReferenciaTributo", ""},
};
constexpr Legenda kLegendasReal[] = {
    {"lblExercicio", "16,18", QT_TRANSLATE_NOOP("PaginaBanco", "Exercício (\"DDMMAAAA\")")},
    {"lblExercicio", "*", QT_TRANSLATE_NOOP("PaginaBanco", "Exercício (\"MMAAAA\")")},
};

// Itaú and Bradesco CNAB 240: the federal and state tax sheets; a cheque or an
// order at disposal is paid to no account.
constexpr Controle kControlesItau[] = {
    {"pnlDataExercicio rgTipoServicoTributo", "16,17,18,22"},
    {"pnlParcelaTributo pnlIeTributo pnlDividaAtivaTributo pnlHonorarioTributo", "22"},
    {"pnlReceitaTributo", "18"},
    {"pnlValorOutrasEntidades", "16,17,18"},
    {"pnlCodigoPagamento pnlReferenciaTributo", "16"},
    {kContaDoFornecedor, "02,10", Regra::Desabilita},
    {"rgTipoChave memoChave DBM_chave_pix", "45", Regra::Habilita},
    {"memoQrCode", "47", Regra::Habilita},
};
constexpr Legenda kLegendasItau[] = {
    {"lblExercicio", "16,18", QT_TRANSLATE_NOOP("PaginaBanco", "Exercício (DDMMAAAA)")},
    {"lblExercicio", "*", QT_TRANSLATE_NOOP("PaginaBanco", "Exercício (MMAAAA)")},
};

// Unibanco: federal taxes only; the GPS is found by its payment code and document type.
constexpr Controle kControlesUnibanco[] = {
    {"pnlReceitaTributo", "05"},
    {"pnlTipoDocumento psqCodPagGPS", "07"},
    {"pnlValorOutrasEntidades pnlParcelaTributo pnlIeTributo pnlDividaAtivaTributo pnlHonorarioTributo "
     "pnlReferenciaTributo rgTipoServicoTributo",
     ""},
};
constexpr Legenda kLegendasUnibanco[] = {
    {"lblExercicio", "07", QT_TRANSLATE_NOOP("PaginaBanco", "Exercício (AAAAMM)")},
    {"lblExercicio", "*", QT_TRANSLATE_NOOP("PaginaBanco", "Exercício (AAAAMMDD)")},
};

// Citibank: only the administrative cheque names a branch.
constexpr Controle kControlesCitibank[] = {
    {"pnlFilialCC", "073"},
};

constexpr Tela kBB = {kControlesBB, kLegendasBB};
constexpr Tela kReal = {kControlesReal, kLegendasReal};
constexpr Tela kSantander = {kControlesReal, kLegendasReal,
                             QT_TRANSLATE_NOOP("PaginaBanco", "Tributos e Impostos SEM código de barras - ")};
constexpr Tela kItau = {kControlesItau, kLegendasItau};
constexpr Tela kUnibanco = {kControlesUnibanco, kLegendasUnibanco};
constexpr Tela kCitibank = {kControlesCitibank, {}};
constexpr Tela kNenhuma = {};

} // namespace

const Tela &telaDoBanco(int banco, bool cnab240)
{
    switch (banco) {
    case 1:
        return kBB;
    case 33:
        return kSantander;
    case 237:
        return cnab240 ? kItau : kNenhuma;
    case 341:
        return kItau;
    case 356:
        return kReal;
    case 409:
        return kUnibanco;
    case 745:
        return kCitibank;
    default:
        return kNenhuma;
    }
}

} // namespace telas_forma_lancamento
