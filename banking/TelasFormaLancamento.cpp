#include "banking/TelasFormaLancamento.h"

#include "banking/PaginasBanco.h"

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
    {"pnlParcelaIpva", "27", Regra::Esconde},
    {"rgTipoServicoDup", "30,31", Regra::Desabilita},
    // Santander's transfers to other banks name the account type and clearing.
    {"pnlTipoContaCompensacao", "03"},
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
    {"pnlPagador", "30,31"},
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

// Bradesco, older layout: each sheet is captioned by the launch type it serves.
constexpr Controle kControlesBradescoAntigo[] = {
    {"pnlTipoDocumento", "01"},
    {"pnlHoraConsulta", "05,07,08"},
};
constexpr Legenda kLegendasBradescoAntigo[] = {
    {"#C", "01", QT_TRANSLATE_NOOP("PaginaBanco", "Crédito em Conta Corrente")},
    {"#C", "05", QT_TRANSLATE_NOOP("PaginaBanco", "Crédito em Conta Corrente Real Time")},
    {"#X", "03", QT_TRANSLATE_NOOP("PaginaBanco", "DOC - Documento de Ordem de Crédito")},
    {"#X", "07", QT_TRANSLATE_NOOP("PaginaBanco", "TED CIP")},
    {"#X", "08", QT_TRANSLATE_NOOP("PaginaBanco", "TED STR")},
};

// HSBC: a federal tax payment has a fixed purpose and its GPS payment code.
constexpr Controle kControlesHsbc[] = {
    {"rgFinalidade", "34", Regra::Desabilita},
    {"pnlCodigoGps", "34"},
};
constexpr Legenda kLegendasHsbc[] = {
    {"#C", "01", QT_TRANSLATE_NOOP("PaginaBanco", "Crédito em Conta Corrente")},
    {"#C", "02", QT_TRANSLATE_NOOP("PaginaBanco", "Crédito Administrativo")},
    {"#C", "03", QT_TRANSLATE_NOOP("PaginaBanco", "DOC - Documento de Ordem de Crédito")},
    {"#C", "05", QT_TRANSLATE_NOOP("PaginaBanco", "Crédito em Conta Poupança")},
    {"#C", "07", QT_TRANSLATE_NOOP("PaginaBanco", "Emissão de Cheque Salário")},
    {"#C", "34", QT_TRANSLATE_NOOP("PaginaBanco", "Arrecadação de Tributos Federeais")},
    {"#L", "30", QT_TRANSLATE_NOOP("PaginaBanco", "Liquidação de Títulos em Carteira de Cobrança no HSBC")},
    {"#L", "31", QT_TRANSLATE_NOOP("PaginaBanco", "Liquidação de Títulos em Carteira de Cobrança em outros Bancos")},
};

// Citibank: only the administrative cheque names a branch.
constexpr Controle kControlesCitibank[] = {
    {"pnlFilialCC", "073"},
};

// The newer pages: a transfer's clearing is the launch type's; the tax sheet
// asks for a reference and a payment code only for DARF.
constexpr Legenda kLegendasNovas[] = {
    {"lblExercicio", "16,18", QT_TRANSLATE_NOOP("PaginaBanco", "Exercício (DDMMAAAA)")},
    {"lblExercicio", "*", QT_TRANSLATE_NOOP("PaginaBanco", "Exercício (MMAAAA)")},
};
constexpr Controle kControlesBanrisul[] = {
    {"rgpCamaraCompensacao", "03,05,41,43,45", Regra::Desabilita},
    {"pnlPix", "45", Regra::Habilita},
    {"pnlCodigoPagamento pnlReferenciaTributo", "16"},
    {"edtExercicio", "*", Regra::Comprimento, 6},
    {"edtExercicio", "16,18", Regra::Comprimento, 8},
};
constexpr Controle kControlesSofisa[] = {
    {"rgpCamaraCompensacao", "03,41,43,44", Regra::Desabilita},
    {"edtExercicio", "*", Regra::Comprimento, 6},
    {"edtExercicio", "16,18", Regra::Comprimento, 8},
    {"rgTipoChave edt_Sofisa_chave_pix", "45", Regra::Habilita},
    {"memoQrCode", "47", Regra::Habilita},
    {"pnlCodigoPagamento pnlReferenciaTributo", "16"},
};
constexpr Controle kControlesSafra[] = {
    {"pnlCamaraCompensacao", "CHQ", Regra::Esconde},
    {"rgpCamaraCompensacao", "*", Regra::Desabilita},
};
constexpr Legenda kLegendasSafra[] = {
    {"#C", "CHQ", QT_TRANSLATE_NOOP("PaginaBanco", "Cheque Administrativo")},
    {"#C", "*", QT_TRANSLATE_NOOP("PaginaBanco", "DOC / TED / Crédito em Conta")},
    {"#L", "*", QT_TRANSLATE_NOOP("PaginaBanco", "Liquidação de cobrança")},
};

constexpr Tela kBB = {kControlesBB, kLegendasBB};
constexpr Tela kReal = {kControlesReal, kLegendasReal};
constexpr Tela kSantander = {kControlesReal, kLegendasReal,
                             QT_TRANSLATE_NOOP("PaginaBanco", "Tributos e Impostos SEM código de barras - ")};
constexpr Tela kItau = {kControlesItau, kLegendasItau};
constexpr Tela kUnibanco = {kControlesUnibanco, kLegendasUnibanco};
constexpr Tela kCitibank = {kControlesCitibank, {}};
constexpr Tela kBradescoAntigo = {kControlesBradescoAntigo, kLegendasBradescoAntigo, nullptr, "02,07,31"};
constexpr Tela kHsbc = {kControlesHsbc, kLegendasHsbc};
constexpr Tela kBanrisul = {kControlesBanrisul, kLegendasNovas};
constexpr Tela kSofisa = {kControlesSofisa, kLegendasNovas};
constexpr Tela kSafra = {kControlesSafra, kLegendasSafra};
constexpr Tela kNenhuma = {};

struct TelaDoBanco {
    int banco;
    int cnab240;
    const Tela *tela;
};
constexpr TelaDoBanco kTelas[] = {
    {1, -1, &kBB},         {33, -1, &kSantander}, {237, 1, &kItau},       {237, 0, &kBradescoAntigo},
    {341, -1, &kItau},     {356, -1, &kReal},     {399, -1, &kHsbc},      {409, -1, &kUnibanco},
    {41, -1, &kBanrisul},  {422, -1, &kSafra},    {637, -1, &kSofisa},    {756, -1, &kSofisa},
    {745, -1, &kCitibank},
};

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
// What a DOC pays, the kind of DOC/TED and of account, on the older Bradesco layout.
constexpr Opcao kFinalidadesDoc[] = {
    {"1", QT_TRANSLATE_NOOP("PaginaBanco", "Crédito em Conta")},
    {"2", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento de Aluguel")},
    {"3", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento de Duplicatas e Títulos")},
    {"4", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento de Dividendos")},
    {"5", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento de Mensalidades Escolares")},
    {"6", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento de Salários")},
    {"7", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento a Fornecedores")},
    {"8", QT_TRANSLATE_NOOP("PaginaBanco", "Operações de Câmbio / Fundos")},
    {"9", QT_TRANSLATE_NOOP("PaginaBanco", "Repasse de Arrecadação / Pagamento de Tributos")},
    {"10", QT_TRANSLATE_NOOP("PaginaBanco", "Transferência Internacional em Reais")},
    {"11", QT_TRANSLATE_NOOP("PaginaBanco", "DOC/TED para Poupança")},
    {"12", QT_TRANSLATE_NOOP("PaginaBanco", "DOC/TED para Depósito Judicial")},
    {"13", QT_TRANSLATE_NOOP("PaginaBanco", "Pensão Alimentícia")},
    {"14", QT_TRANSLATE_NOOP("PaginaBanco", "Restituição de Imposto de Renda")},
    {"99", QT_TRANSLATE_NOOP("PaginaBanco", "Outros")},
};
constexpr Opcao kTiposDocTed[] = {
    {"C", QT_TRANSLATE_NOOP("PaginaBanco", "Outra Titularidade")},
    {"D", QT_TRANSLATE_NOOP("PaginaBanco", "Mesma Titularidade")},
};
constexpr Opcao kTiposConta[] = {
    {"01", QT_TRANSLATE_NOOP("PaginaBanco", "Conta Corrente Individual")},
    {"02", QT_TRANSLATE_NOOP("PaginaBanco", "Conta Poupança Individual")},
    {"03", QT_TRANSLATE_NOOP("PaginaBanco", "Depósito Judicial Individual")},
    {"11", QT_TRANSLATE_NOOP("PaginaBanco", "Conta Corrente Conjunta")},
    {"12", QT_TRANSLATE_NOOP("PaginaBanco", "Conta Poupança Conjunta")},
    {"13", QT_TRANSLATE_NOOP("PaginaBanco", "Depósito Judicial Conjunto")},
};
// What an HSBC payment is for.
constexpr Opcao kFinalidadesHsbc[] = {
    {"10", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento de Dividendos")},
    {"20", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento de Fornecedores")},
    {"22", QT_TRANSLATE_NOOP("PaginaBanco", "Paramento de Tributos de Impostos")},
    {"34", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento de Empréstimos")},
    {"36", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento de Comissões")},
    {"40", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento de Lojistas ")},
    {"60", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento Despesas Viajante em Trânsito")},
    {"61", QT_TRANSLATE_NOOP("PaginaBanco", "Pag. Adiantamento/Acerto despesa de Viagens")},
    {"62", QT_TRANSLATE_NOOP("PaginaBanco", "Reembolso de Despesas")},
    {"70", QT_TRANSLATE_NOOP("PaginaBanco", "Reembolso Autorizado")},
    {"90", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento de Benefícios (Complementação Aposentaria/Pensão)")},
    {"91", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento Assistência Médica/Odontológica")},
    {"92", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento PIS/PASEP")},
    {"95", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento da Guia da Previdência Social")},
    {"30", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento Salário")},
    {"31", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento Adiantamento Salário")},
    {"32", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento Décimo Terceiro")},
    {"33", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento de Férias")},
    {"39", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento Aposentadoria/Outras")},
};
// The clearing house of a transfer (CODIGO_COMPENSACAO).
constexpr Opcao kCamaras[] = {
    {"700", QT_TRANSLATE_NOOP("PaginaBanco", "DOC")},
    {"018", QT_TRANSLATE_NOOP("PaginaBanco", "TED")},
};
constexpr Opcao kCamarasComPix[] = {
    {"700", QT_TRANSLATE_NOOP("PaginaBanco", "DOC")},
    {"018", QT_TRANSLATE_NOOP("PaginaBanco", "TED")},
    {"009", QT_TRANSLATE_NOOP("PaginaBanco", "PIX")},
};
constexpr Opcao kCamarasSafra[] = {
    {"01", QT_TRANSLATE_NOOP("PaginaBanco", "DOC")},
    {"02", QT_TRANSLATE_NOOP("PaginaBanco", "TED")},
    {"03", QT_TRANSLATE_NOOP("PaginaBanco", "CC")},
};
constexpr Opcao kTiposDocumentoSafra[] = {
    {"DUP", QT_TRANSLATE_NOOP("PaginaBanco", "Duplicata")},
    {"NF", QT_TRANSLATE_NOOP("PaginaBanco", "Nota Fiscal")},
    {"REC", QT_TRANSLATE_NOOP("PaginaBanco", "Recibo")},
    {"NFF", QT_TRANSLATE_NOOP("PaginaBanco", "Nota Fiscal Fatura")},
    {"BLQ", QT_TRANSLATE_NOOP("PaginaBanco", "Bloqueto")},
    {"OUT", QT_TRANSLATE_NOOP("PaginaBanco", "Outros")},
    {"NP", QT_TRANSLATE_NOOP("PaginaBanco", "Nota Promissória")},
};
constexpr Opcao kOcorrenciasSafra[] = {
    {"01", QT_TRANSLATE_NOOP("PaginaBanco", "Inclusão")},
    {"02", QT_TRANSLATE_NOOP("PaginaBanco", "Alteração")},
    {"03", QT_TRANSLATE_NOOP("PaginaBanco", "Exclusão")},
    {"04", QT_TRANSLATE_NOOP("PaginaBanco", "Pagamento")},
    {"05", QT_TRANSLATE_NOOP("PaginaBanco", "Bloqueio")},
    {"06", QT_TRANSLATE_NOOP("PaginaBanco", "Desbloqueio")},
};
constexpr const char *kCamara = QT_TRANSLATE_NOOP("PaginaBanco", "Câmara de Compensação");
constexpr const char *kFinalidade = QT_TRANSLATE_NOOP("PaginaBanco", "Finalidade");
constexpr const char *kTipoServico = QT_TRANSLATE_NOOP("PaginaBanco", "Tipo do Serviço / Tipo do Pagamento");
constexpr Grupo kGrupos[] = {
    {1, -1, 'C', "rgTipoServico", "pnlTipoServPag", kTipoServico, "FINALIDADE_DOC", kServicosPagamento},
    {1, -1, 'L', "rgTipoServicoDup", nullptr, kTipoServico, "FINALIDADE_DOC", kServicosBoleto},
    {356, -1, 'L', "rgTipoServicoDup", nullptr, kTipoServico, "FINALIDADE_DOC", kServicosBoleto},
    {341, -1, 'L', "rgTipoServicoDup", nullptr, kTipoServico, "FINALIDADE_DOC", kServicosTitulo},
    {237, 1, 'L', "rgTipoServicoDup", nullptr, kTipoServico, "FINALIDADE_DOC", kServicosTitulo},
    {237, 0, 'C', "rgTipoConta", nullptr, QT_TRANSLATE_NOOP("PaginaBanco", "Tipo de Conta"), "TIPO_CONTA", kTiposConta},
    {237, 0, 'X', "rgTipoDocTed", nullptr, QT_TRANSLATE_NOOP("PaginaBanco", "DOC / TED"), "CAMPO_LIVRE", kTiposDocTed},
    {237, 0, 'X', "rgFinalidadeDoc", nullptr, kFinalidade, "FINALIDADE_DOC", kFinalidadesDoc},
    {399, -1, 'C', "rgFinalidade", nullptr, kFinalidade, "FINALIDADE_DOC", kFinalidadesHsbc},
    {41, -1, 'C', "rgpCamaraCompensacao", nullptr, kCamara, "CODIGO_COMPENSACAO", kCamarasComPix},
    {637, -1, 'C', "rgpCamaraCompensacao", nullptr, kCamara, "CODIGO_COMPENSACAO", kCamaras},
    {756, -1, 'C', "rgpCamaraCompensacao", nullptr, kCamara, "CODIGO_COMPENSACAO", kCamaras},
    {422, -1, 'C', "rgpCamaraCompensacao", "pnlCamaraCompensacao", kCamara, "CODIGO_COMPENSACAO", kCamarasSafra},
    {422, -1, 'C', "rgTipoDocumento", nullptr, QT_TRANSLATE_NOOP("PaginaBanco", "Tipo de Documento"), "TIPO_DOCUMENTO",
     kTiposDocumentoSafra},
    {422, -1, 'C', "rgCodigoOcorrencia", nullptr, QT_TRANSLATE_NOOP("PaginaBanco", "Ocorrência"),
     "INDICATIVO_FORMA_PAGAMENTO", kOcorrenciasSafra},
    {422, -1, 'L', "rgTipoDocumentoCobranca", nullptr, QT_TRANSLATE_NOOP("PaginaBanco", "Tipo de Documento"),
     "TIPO_DOCUMENTO", kTiposDocumentoSafra},
    {422, -1, 'L', "rgCodigoOcorrenciaCobranca", nullptr, QT_TRANSLATE_NOOP("PaginaBanco", "Ocorrência"),
     "INDICATIVO_FORMA_PAGAMENTO", kOcorrenciasSafra},
};

constexpr Campo kCampos[] = {
    {237, 0, 'C', "pnlTipoDocumento", QT_TRANSLATE_NOOP("PaginaBanco", "Tipo Documento"), "TIPO_DOCUMENTO"},
    {237, 0, 'C', "pnlInstrucao", QT_TRANSLATE_NOOP("PaginaBanco", "Instrução"), "INSTRUCAO"},
    {237, 0, 'C', "pnlHoraConsulta", QT_TRANSLATE_NOOP("PaginaBanco", "Horário Consulta Saldo"), "HORA_CONSULTA_SALDO"},
    {237, 0, 'X', "pnlHoraConsulta", QT_TRANSLATE_NOOP("PaginaBanco", "Horário Consulta Saldo"), "HORA_CONSULTA_SALDO"},
    {33, -1, 'C', "pnlTipoContaCompensacao", QT_TRANSLATE_NOOP("PaginaBanco", "Tipo de Conta"), "TIPO_CONTA"},
    {33, -1, 'C', "pnlTipoContaCompensacao", QT_TRANSLATE_NOOP("PaginaBanco", "Compensação"), "CODIGO_COMPENSACAO"},
    {341, -1, 'L', "pnlPagador", QT_TRANSLATE_NOOP("PaginaBanco", "Pagador"), "RAZAO_SOCIAL_PAGADOR"},
    {341, -1, 'L', "pnlPagador", QT_TRANSLATE_NOOP("PaginaBanco", "CNPJ/CPF"), "CNPJ_CPF_PAGADOR"},
    {341, -1, 'L', "pnlPagador", QT_TRANSLATE_NOOP("PaginaBanco", "Tipo Pessoa"), "TIPO_PESSOA_PAGADOR"},
};

constexpr FolhaFgts kFgts[] = {{1, -1, 'L', true}, {356, -1, 'L', false}, {33, -1, 'U', false}, {756, -1, 'U', false}};

} // namespace

const FolhaFgts *folhaFgts(int banco)
{
    return paginas_banco::doBanco(kFgts, banco, false);
}

std::span<const Campo> campos()
{
    return kCampos;
}

std::span<const Opcao> servicosTributo()
{
    return kServicosBoleto;
}

std::span<const Grupo> grupos()
{
    return kGrupos;
}

const Tela &telaDoBanco(int banco, bool cnab240)
{
    const TelaDoBanco *tela = paginas_banco::doBanco(kTelas, banco, cnab240);
    return tela ? *tela->tela : kNenhuma;
}

} // namespace telas_forma_lancamento
