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
    {"pnlTipoServPag", "04", Regra::Esconde},
    {"rgTipoServico", "05", Regra::Desabilita, 0},
    {"rgTipoServicoDup", "30,31", Regra::Desabilita},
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
    {"rgTipoServicoDup", "30,31", Regra::Desabilita},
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
    {"rgTipoServicoDup", "31", Regra::Habilita, 0},
    {"rgTipoServicoDup", "30,31", Regra::Habilita, 1},
    {"rgTipoServicoDup", "19,28", Regra::Habilita, 2},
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

// The kinds of payment a bank file groups its launch types under (FINALIDADE_DOC).
constexpr Opcao kServicosPagamento[] = {
    {"20", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento Fornecedor")},
    {"30", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento Salários")},
    {"50", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento Sinistros Segurados")},
    {"60", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento Despesas Viajante em Trânsito")},
    {"70", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento Autorizado")},
    {"75", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento Credenciados")},
    {"80", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento Representantes / Vendedores Autorizados")},
    {"90", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento Benefícios")},
    {"98", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamentos Diversos")},
};
constexpr Opcao kServicosBoleto[] = {
    {"14", QT_TRANSLATE_NOOP("PaginaBanco", "Consulta de Tributos a pagar")},
    {"22", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento de Contas, Tributos e Impostos")},
    {"90", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento Benefícios")},
    {"98", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamentos Diversos")},
};
constexpr Opcao kServicosTitulo[] = {
    {"20", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento Fornecedores")},
    {"98", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamentos Diversos")},
    {"22", QT_TRANSLATE_NOOP("PaginaBanco", "Tributos")},
};
constexpr const char *kTipoServico = QT_TRANSLATE_NOOP("PaginaBanco", "Tipo do Serviço / Tipo do Pagamento");
constexpr Grupo kGrupos[] = {
    {1, -1, 'C', "rgTipoServico", "pnlTipoServPag", kTipoServico, "FINALIDADE_DOC", kServicosPagamento},
    {1, -1, 'L', "rgTipoServicoDup", nullptr, kTipoServico, "FINALIDADE_DOC", kServicosBoleto},
    {356, -1, 'L', "rgTipoServicoDup", nullptr, kTipoServico, "FINALIDADE_DOC", kServicosBoleto},
    {341, -1, 'L', "rgTipoServicoDup", nullptr, kTipoServico, "FINALIDADE_DOC", kServicosTitulo},
    {237, 1, 'L', "rgTipoServicoDup", nullptr, kTipoServico, "FINALIDADE_DOC", kServicosTitulo},
};

} // namespace

std::span<const Grupo> grupos()
{
    return kGrupos;
}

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
