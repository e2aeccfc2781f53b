// The fixed launch-type lists of the older bank pages, one table per bank,
// with what each item sets or clears in the row. The lists are matched by
// position, so each table keeps the order its list shows.
#include "banking/FormasLancamento.h"

#include "banking/PaginasBanco.h"

namespace formas_lancamento {

namespace {

using Q = Quando;

// Columns the items set or clear together.
constexpr const char *kConta = "CONTA_CORRENTE_FORNECEDOR DIGITO_CONTA_FORNECEDOR";
constexpr const char *kAgenciaEConta = "CODIGO_AGENCIA_FORNECEDOR CONTA_CORRENTE_FORNECEDOR";
constexpr const char *kContaInteira = "CODIGO_BANCO_FORNECEDOR BANCO_CREDITO CODIGO_AGENCIA_FORNECEDOR "
                                      "DIGITO_AGENCIA_FORNECEDOR CONTA_CORRENTE_FORNECEDOR DIGITO_CONTA_FORNECEDOR";
constexpr const char *kFavorecido = "RAZAO_SOCIAL_FAVORECIDO TIPO_PESSOA_FAVORECIDO";
// PIX pays a key, not an account.
constexpr const char *kContaDoPix = "CODIGO_BANCO_FORNECEDOR BANCO_CREDITO CODIGO_AGENCIA_FORNECEDOR CONTA_CORRENTE_FORNECEDOR";
constexpr Efeitos kPixTransferencia = {{{kContaDoPix}, {"PIX_QRCODE"}, {"CHAVE_PIX TIPO_CHAVE", nullptr, Q::DoFornecedor}}};
constexpr Efeitos kPixQrCode = {{{kContaDoPix}, {"TIPO_CHAVE CHAVE_PIX"}}};

constexpr Efeito kContribuinteLimpo = {kContribuinte};
constexpr Efeito kGpsLimpo = {kGps};
constexpr Efeito kDiversosNaInclusao = {"FINALIDADE_DOC", "98", Q::NaInclusao};
constexpr Efeito kTributoNaInclusao = {"FINALIDADE_DOC", "22", Q::NaInclusao};
constexpr Efeito kReceitaSimples = {"CODIGO_RECEITA_TRIBUTO", "6106", Q::NaInclusao};
constexpr Efeito kSemReceitaBruta = {"VALOR_RECEITA_BRUTA_ACUMULADA", "0", Q::NaInclusao};
constexpr Efeito kSemFavorecido = {kFavorecido};

// Banco do Brasil (1). Bills with barcode ("11") show the slip sheet here.
constexpr Item kBancoDoBrasil[] = {
    {"Crédito em Conta Corrente", "01", 'C', {{{"CODIGO_BANCO_FORNECEDOR", "1"}, kContribuinteLimpo}}},
    {"Crédito Administrativo", "02", 'C', {{{kConta}, kContribuinteLimpo}}},
    {"DOC/TED - Documento de Crédito", "03", 'C', {{kContribuinteLimpo}}},
    {"Cartão Salário", "04", 'C', {{{"FINALIDADE_DOC", "30"}, kContribuinteLimpo}}},
    {"Crédito em Conta Poupança", "05", 'C', {{{"FINALIDADE_DOC", "20", Q::NaInclusao}}}},
    {"OP à disposição", "10", 'C', {{{kContaInteira}}}},
    {"Liquidação de Títulos do próprio Banco", "30", 'L', {{kDiversosNaInclusao}}},
    {"Pagamento de Títulos de outros Bancos", "31", 'L', {{kDiversosNaInclusao}}},
    {"Pagamento de Contas e Tributos com Código de Barras", "11", 'L', {{kDiversosNaInclusao}}},
    {"Tributo - DARF Normal", "16", 'T', {{kDiversosNaInclusao}}},
    {"Tributo - GPS (Guia da Previdência Social)", "17", 'T', {{kDiversosNaInclusao}}},
    {"Tributo - DARF Simples", "18", 'T', {{kDiversosNaInclusao, kReceitaSimples, kSemReceitaBruta}}},
    {"Tributo - DARJ", "21", 'T', {{kDiversosNaInclusao}}},
    {"Tributo - GARE-SP ICMS", "22", 'T', {{kDiversosNaInclusao}}},
    {"Tributo - GARE-SP DR", "23", 'T', {{kDiversosNaInclusao}}},
    {"Tributo - GARE-SP ITCMD", "24", 'T', {{kDiversosNaInclusao}}},
};

// Banco Real (356). Bills with barcode ("11") show the slip sheet here too; the
// tax items leave no favoured party behind.
constexpr Item kReal[] = {
    {"Crédito em Conta Corrente", "01", 'C', {{{"CODIGO_BANCO_FORNECEDOR", "356"}, kContribuinteLimpo}}},
    {"Cheque Pagamento / Administrativo", "02", 'C', {{{kConta}, kContribuinteLimpo}}},
    {"DOC / TED", "03", 'C', {{kContribuinteLimpo}}},
    {"Recibo (OP à Disposição)", "10", 'C', {{{"CODIGO_BANCO_FORNECEDOR", "356"}, {kConta}, kContribuinteLimpo}}},
    {"Pagamento de Contas e Tributos com Código de Barras", "11", 'L',
     {{{"FINALIDADE_DOC", "22", Q::NaInclusaoComFgts}, {"FINALIDADE_DOC", "98", Q::NaInclusaoSemFgts}}}},
    {"Tributo - DARF Normal", "16", 'T', {{kTributoNaInclusao, kSemFavorecido}}},
    {"Tributo - GPS (Guia da Previdência Social)", "17", 'T', {{kTributoNaInclusao, kSemFavorecido}}},
    {"Tributo - DARF Simples", "18", 'T', {{kTributoNaInclusao, kReceitaSimples, kSemReceitaBruta, kSemFavorecido}}},
    {"Pagamento com Autenticação", "20", 'C', {{kSemFavorecido}}},
    {"Tributo - GARE SP ICMS", "22", 'T', {{kTributoNaInclusao, kSemFavorecido}}},
    {"Tributo - GARE SP DR", "23", 'T', {{kTributoNaInclusao, kSemFavorecido}}},
    {"Tributo - GARE SP ITCMD", "24", 'T', {{kTributoNaInclusao, kSemFavorecido}}},
    {"Tributo - IPVA SP", "25", 'I', {{kTributoNaInclusao, kSemFavorecido}}},
    {"Tributo - Licenciamento SP", "26", 'I', {{{"FINALIDADE_DOC", "22"}, kSemFavorecido}}},
    {"Tributo - DPVAT SP", "27", 'I',
     {{{"FINALIDADE_DOC", "22"}, {"NUMERO_PARCELA_NOTIFICACAO", "5"}, kSemFavorecido}}},
    {"Liquidação de Títulos do Próprio Banco", "30", 'L', {{{"FINALIDADE_DOC", "98"}}}},
    {"Pagamento de Títulos de Outros Bancos", "31", 'L', {{{"FINALIDADE_DOC", "98"}, kContribuinteLimpo}}},
    {"TED - Outra Titularidade", "41", 'C', {{kContribuinteLimpo}}},
    {"TED - Mesma Titularidade", "43", 'C', {{kContribuinteLimpo}}},
};

// Itaú (341). The PIX items come last, after "60", as the list shows them.
constexpr Item kItau[] = {
    {"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01", 'C'},
    {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02", 'C', {{{kAgenciaEConta}}}},
    {"DOC \"C\"", "03", 'C'},
    {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05", 'C'},
    {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06", 'C'},
    {"DOC \"D\"", "07", 'C'},
    {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10", 'C', {{{kAgenciaEConta}}}},
    {"PAGAMENTO DE CONCESSIONÁRIAS", "13", 'L'},
    {"DARF NORMAL", "16", 'T'},
    {"GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17", 'T'},
    {"DARF SIMPLES", "18", 'T'},
    {"IPTU", "19", 'L'},
    {"GARE - SP ICMS", "22", 'T'},
    {"IPVA", "25", 'I'},
    {"DPVAT", "27", 'I'},
    {"GR-PR - COM CÓDIGO DE BARRAS", "28", 'L'},
    {"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30", 'L'},
    {"PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31", 'L'},
    {"TED - OUTRO TITULAR", "41", 'C'},
    {"TED - MESMO TITULAR", "43", 'C'},
    {"CARTÃO SALÁRIO", "60", 'C'},
    {"PIX TRANSFERÊNCIA", "45", 'P', kPixTransferencia},
    {"PIX QR-CODE", "47", 'P', kPixQrCode},
};

// Santander (33). Bills with barcode have a sheet of their own here.
constexpr Item kSantander[] = {
    {"Crédito em Conta Corrente", "01", 'C', {{{"CODIGO_COMPENSACAO", "000"}}}},
    {"Transferências para outros bancos (DOC, TED CIP e TED STR)", "03", 'C', {{{"CODIGO_COMPENSACAO", "700"}}}},
    {"Crédito em Conta Poupança", "05", 'C'},
    {"Ordem de Pagamento/Recibo", "10", 'C', {{{kAgenciaEConta}}}},
    {"Pagamento de Contas e Tributos com Código de Barras", "11", 'U'},
    {"Tributo - DARF Normal", "16", 'T'},
    {"Tributo - GPS (Guia da Previdência Social)", "17", 'T'},
    {"Tributo - DARF Simples", "18", 'T'},
    {"Caixa \"Autenticação\"", "20", 'C'},
    {"Tributo - GARE SP ICMS", "22", 'T'},
    {"Tributo - GARE SP DR", "23", 'T'},
    {"Tributo - GARE SP ITCMD", "24", 'T'},
    {"Tributo - IPVA SP, RS e MG", "25", 'I'},
    {"Tributo - LICENCIAMENTO SP, RS e MG", "26", 'I'},
    {"Tributo - DPVAT SP, RS e MG", "27", 'I'},
    {"Liquidação de Títulos do Próprio Banco", "30", 'L'},
    {"Liquidação de Títulos outros Bancos", "31", 'L'},
    {"Ordem de Crédito por Teleprocessamento - OCT", "35", 'C'},
};

// Bradesco, CNAB 240 layout (237). The list is shown sorted, so the table is in
// alphabetical order of the texts; the stored texts carry a trailing tab, left
// out here because the list is matched by position.
constexpr Item kBradescoCnab240[] = {
    {"Cadastro de favorecidos", "99", 0},
    {"Cartão Salário", "04", 'C'},
    {"Cheque Pagamento / Administrativo", "02", 'C', {{{kAgenciaEConta}}}},
    {"Crédito em Conta Corrente", "01", 'C'},
    {"Crédito em Conta Poupança", "05", 'C'},
    {"Débito em Conta Corrente", "50", 0},
    {"Depósito Judicial em Conta Corrente", "71", 0},
    {"Depósito Judicial em Poupança", "72", 0},
    {"DOC/TED", "03", 'C'},
    {"Extrato de Conta Corrente", "40", 0},
    {"Extrato de Conta Investimento", "73", 0},
    {"Extrato para Gestão de Caixa", "70", 0},
    {"Liquidação de Títulos do Próprio Banco", "30", 'L'},
    {"OP à Disposição", "10", 'C'},
    {"Pagamento com Autenticação", "20", 0},
    {"Pagamento de Contas e Tributos com Código de Barras", "11", 'U'},
    {"Pagamento de Títulos de Outros Bancos", "31", 'L'},
    {"Pix QR-CODE", "47", 'P', kPixQrCode},
    {"Pix Transferência", "45", 'P', kPixTransferencia},
    {"TED - Mesma Titularidade", "43", 'C'},
    {"TED - Outra Titularidade", "41", 'C'},
    {"TED para Transferência de Conta Investimento", "44", 0},
    {"Tributo - DARF Normal", "16", 'T'},
    {"Tributo - DARF Simples", "18", 'T'},
    {"Tributo - DARJ", "21", 0},
    {"Tributo - DPVAT", "27", 'I'},
    {"Tributo - GARE-SP DR", "23", 0},
    {"Tributo - GARE-SP ICMS", "22", 'T'},
    {"Tributo - GARE-SP ITCMD", "24", 0},
    {"Tributo - GPS (Guia da Previdência Social)", "17", 'T'},
    {"Tributo - IPTU - Prefeituras", "19", 'L'},
    {"Tributo - IPVA", "25", 'I'},
    {"Tributo - Licenciamento", "26", 0},
};

// Bradesco, older layout (237): sheets of its own page control.
constexpr Item kBradescoAntigo[] = {
    {"Crédito Conta Corrente", "01", 'C', {{{"INSTRUCAO"}, {"TIPO_DOCUMENTO", "05", Q::NaInclusao}}}},
    {"Cheque OP - Ordem Pagamento", "02", 'O'},
    {"DOC - Documento Ordem de Crédito", "03", 'X'},
    {"Crédito Conta Corrente Real Time", "05", 'C'},
    {"TED CIP", "07", 'X', {{{"CAMPO_LIVRE", "C", Q::NaInclusao}}}},
    {"TED STR", "08", 'X'},
    {"Título de Terceiro (Boleto Bancário)", "31", 'L'},
    {"Rastreamento de Titulo (DDA)", "30", 'D'},
};

// HSBC (399): one sheet for account items, another for slips. Its own accounts
// are the default; only the federal-tax item keeps a GPS code.
constexpr Efeito kHsbcSeVazio = {"CODIGO_BANCO_FORNECEDOR", "399", Q::SeVazio};
constexpr Item kHsbc[] = {
    {"Crédito Conta Corrente", "01", 'C', {{{"TIPO_CONTA", "1", Q::NaInclusao}, kHsbcSeVazio, kGpsLimpo}}},
    {"Crédito Administrativo", "02", 'C', {{kHsbcSeVazio, kGpsLimpo}}},
    {"DOC - Documento de Crédito", "03", 'C', {{kGpsLimpo}}},
    {"Crédito em Conta Poupança", "05", 'C', {{{"TIPO_CONTA", "2"}, kHsbcSeVazio, kGpsLimpo}}},
    {"Emissão de Cheque Salário", "07", 'C', {{kHsbcSeVazio, kGpsLimpo}}},
    {"Arrecadação de Tributos Federais", "34", 'C', {{{"FINALIDADE_DOC", "95"}, kHsbcSeVazio}}},
    {"Liquidação de Títulos em Carteira de Cobrança no HSBC", "30", 'L',
     {{{"TIPO_CONTA", "1"}, {"FINALIDADE_DOC", "1"}, kHsbcSeVazio}}},
    {"Liquidação de Títulos em Carteira em outros Bancos", "31", 'L',
     {{{"CODIGO_BANCO_FORNECEDOR", "399", Q::SeIgual}, {"TIPO_CONTA", "1"}, {"FINALIDADE_DOC", "1"}}}},
};

// Unibanco (409): codes of its own, not the CNAB 240 ones.
constexpr Efeito kContaUnibanco = {"CODIGO_BANCO_FORNECEDOR", "409"};
constexpr Efeito kContribuinteFederal = {"TIPO_CONTRIBUINTE", "1"};
constexpr Efeito kFinalidadeTributo = {"FINALIDADE_DOC", "6"};
constexpr Item kUnibanco[] = {
    {"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01", 'C',
     {{kContribuinteLimpo, {"FINALIDADE_DOC", "2", Q::NaInclusao}}}},
    {"Crédito em Conta Corrente do Unibanco", "02", 'C',
     {{kContribuinteLimpo, {"FINALIDADE_DOC", "2", Q::NaInclusao}, {"CODIGO_COMPENSACAO", "5", Q::NaInclusao}, kContaUnibanco}}},
    {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03", 'C',
     {{kContribuinteLimpo, {"FINALIDADE_DOC"}, kContaUnibanco}}},
    {"Ordem Pagamento/Cheque Administrativo", "04", 'C',
     {{kContribuinteLimpo, kContaUnibanco, {"FINALIDADE_DOC", "7", Q::NaInclusao}}}},
    {"Liquidação de Títulos do Próprio Banco", "30", 'L', {{kContribuinteLimpo}}},
    {"Pagamento de Títulos de Outros Bancos", "31", 'L', {{kContribuinteLimpo, {"FINALIDADE_DOC", "9"}}}},
    {"Tributo - DARF Simples", "05", 'T', {{kContribuinteFederal, kFinalidadeTributo, kReceitaSimples}}},
    {"Tributo - DARF Normal", "06", 'T', {{kContribuinteFederal, kFinalidadeTributo}}},
    {"Tributo - GPS (Guia da Previdência Social)", "07", 'T', {{kContribuinteFederal, kFinalidadeTributo}}},
};

// Citibank (745): three-digit codes of its own; only the administrative cheque
// names a branch.
constexpr Efeito kSemFilial = {"CODIGO_FILIAL"};
constexpr Item kCitibank[] = {
    {"DOC COMPE", "071", 'C', {{kSemFilial}}},
    {"Transf. de fundos de uma conta Citibank para outra conta Citibank", "072", 'C', {{kSemFilial}}},
    {"Cheque administrativo", "073", 'C'},
    {"Pagamento de título bancário (Ficha de Compensação)", "081", 'L', {{kSemFilial}}},
    {"TED (novo)", "083", 'C', {{kSemFilial}}},
};

// ---- the newer banks: what a new row sheds when its launch type changes family

constexpr const char *kBoleto = "CODIGO_BARRA_BOLETO LINHA_DIGITAVEL_BLOCO1 LINHA_DIGITAVEL_BLOCO2 "
                                "LINHA_DIGITAVEL_BLOCO3 LINHA_DIGITAVEL_BLOCO4 DATA_VENCIMENTO_BOLETO DATA_PAGAMENTO_BOLETO";
constexpr const char *kBlocosEDatas = "LINHA_DIGITAVEL_BLOCO1 LINHA_DIGITAVEL_BLOCO2 LINHA_DIGITAVEL_BLOCO3 "
                                      "LINHA_DIGITAVEL_BLOCO4 DATA_VENCIMENTO_BOLETO DATA_PAGAMENTO_BOLETO";
constexpr const char *kFgts = "ID_FGTS NUMERO_LACRE_CONECT_SOCIAL DIGITO_LACRE_CONECT_SOCIAL";
constexpr const char *kTributos = "CODIGO_RECEITA_TRIBUTO NUMERO_REFERENCIA_TRIBUTO TIPO_CONTRIBUINTE ID_CONTRIBUINTE "
                                  "NOME_CONTRIBUINTE EXERCICIO VALOR_OUTRAS_ENTIDADES";
constexpr const char *kServicos = "CODIGO_COMPENSACAO COMP_TIPO_SERVICO FINALIDADE_TED INDICATIVO_FORMA_PAGAMENTO";

constexpr Efeito kLimpaConta[] = {
    {kBoleto}, {kFgts}, {"INDICATIVO_FORMA_PAGAMENTO"}, {kTributos}, {kGps}, {"VALOR_DOCUMENTO"},
    {"FINALIDADE_TED", "5", Q::SeVazio}, {"FINALIDADE_DOC", "20", Q::SeVazio}, {"COMP_TIPO_SERVICO", "01", Q::SeVazio},
    {"INDICATIVO_FORMA_PAGAMENTO", "01", Q::SeVazio},
};
constexpr Efeito kDoc[] = {{"CODIGO_COMPENSACAO", "700"}};
constexpr Efeito kTed[] = {{"CODIGO_COMPENSACAO", "018"}};
constexpr Efeito kSemCompensacao[] = {{"CODIGO_COMPENSACAO"}};
constexpr Efeito kPixBanrisul[] = {{"CODIGO_COMPENSACAO", "009"}};
constexpr Efeito kPixPorChaveBanrisul[] = {{kContaDoPix}, {"TIPO_CHAVE CHAVE_PIX PIX_QRCODE"}, {kBlocosEDatas},
                                           {"CHAVE_PIX TIPO_CHAVE", nullptr, Q::DoFornecedor}};
constexpr Efeito kLimpaPix[] = {{kContaDoPix}, {"TIPO_CHAVE CHAVE_PIX PIX_QRCODE"}, {kBlocosEDatas}};
constexpr Efeito kLimpaTitulos[] = {{kServicos}, {kFgts}, {kTributos}, {kGps}, {kBoleto}, {"FINALIDADE_DOC", "3"}};
constexpr Efeito kLimpaTributo[] = {{kServicos}, {kBoleto}, {"ID_TIPO_CODBAR VALOR_DOCUMENTO"}, {"FINALIDADE_DOC", "3"}};
constexpr Efeito kLimpaOutroTributo[] = {{kServicos}, {kBoleto}, {"ID_TIPO_CODBAR VALOR_DOCUMENTO"},
                                         {"NUMERO_REFERENCIA_TRIBUTO"}, {kGps}, {"FINALIDADE_DOC", "3"}};

// Families: codes, their effects, those of the codes alone, those of a PIX by key, remembered, slip emptied,
// slip type dropped after another family.
constexpr Familia kFamiliasBanrisul[] = {
    {"03", kLimpaConta, kDoc, {}, true, true, true},
    {"41,43,10", kLimpaConta, kTed, {}, true, true, true},
    {"01", kLimpaConta, kSemCompensacao, {}, true, true, true},
    {"45", kLimpaConta, kPixBanrisul, kPixPorChaveBanrisul, true, true, true},
    {"20,30,31", kLimpaTitulos, {}, {}, true},
    {"16", kLimpaTributo, {}, {}, true, true},
    {"17,18", kLimpaOutroTributo, {}, {}, true, true},
};
constexpr Familia kFamiliasSofisa[] = {
    {"03", kLimpaConta, kDoc, {}, true, true, true},
    {"41,43,44", kLimpaConta, kTed, {}, true, true, true},
    {"01,05,50,70", kLimpaConta, kSemCompensacao, {}, true, true, true},
    {"45,47", kLimpaPix},
    {"30,31", kLimpaTitulos, {}, {}, true},
    {"16", kLimpaTributo, {}, {}, true, true},
    {"17,18,19,20,21,22,23,24,25,26,27", kLimpaOutroTributo, {}, {}, true, true},
};
constexpr Familia kFamiliasSicoob[] = {
    {"03", kLimpaConta, kDoc, {}, true, true, true},
    {"41,43", kLimpaConta, kTed, {}, true, true, true},
    {"01,05", kLimpaConta, kSemCompensacao, {}, true, true, true},
    {"30,31", kLimpaTitulos, {}, {}, true},
    {"16", kLimpaTributo, {}, {}, true, true},
    {"17,18", kLimpaOutroTributo, {}, {}, true, true},
};
constexpr Efeito kSafraConta[] = {{kBoleto}, {kFgts}, {kTributos}, {kGps}, {"VALOR_DOCUMENTO FINALIDADE_DOC"}};
constexpr Efeito kSafraCobranca[] = {{"CODIGO_COMPENSACAO COMP_TIPO_SERVICO FINALIDADE_TED"}, {kFgts}, {kTributos},
                                     {kGps}, {kBoleto}, {"FINALIDADE_DOC ID_TIPO_CODBAR"}};
constexpr Familia kFamiliasSafra[] = {
    {"CC,DOC,TED,CHQ", kSafraConta, {}, {}, false, true},
    {"CAB,COB", kSafraCobranca},
};
// A new row is paid to a person; a supplier bank of 0 is none.
constexpr Efeito kNovaLinha[] = {{"TIPO_PESSOA_FAVORECIDO", "F"}, {"TIPO_CONTRIBUINTE", "2"},
                                 {"CODIGO_BANCO_FORNECEDOR", "0", Q::SeIgual}};
constexpr Efeito kNovaLinhaSafra[] = {{"TIPO_PESSOA_FAVORECIDO", "F"}, {"TIPO_CONTRIBUINTE", "2"},
                                      {"CODIGO_BANCO_FORNECEDOR", "0", Q::SeIgual},
                                      {"INDICATIVO_FORMA_PAGAMENTO", "01"}, {"TIPO_DOCUMENTO", "OUT"}};
// The clearing code a transfer takes, whenever its sheet shows.
constexpr Familia kCompensacaoBanrisul[] = {{"03,05", kDoc}, {"41,43", kTed}, {"45", kPixBanrisul}};
constexpr Familia kCompensacaoSofisa[] = {{"03", kDoc}, {"41,43,44", kTed}};
constexpr Efeito kDocSafra[] = {{"CODIGO_COMPENSACAO", "01"}};
constexpr Efeito kTedSafra[] = {{"CODIGO_COMPENSACAO", "02"}};
constexpr Efeito kContaSafra[] = {{"CODIGO_COMPENSACAO", "03"}};
constexpr Efeito kCobrancaSafra[] = {{"TIPO_DOCUMENTO", "OUT", Q::SeVazio}, {"INDICATIVO_FORMA_PAGAMENTO", "01", Q::SeVazio}};
constexpr Familia kCompensacaoSafra[] = {
    {"DOC", kDocSafra}, {"TED", kTedSafra}, {"CC", kContaSafra}, {"CC,DOC,TED,CHQ,CAB,COB", kCobrancaSafra}};
// Banrisul and Safra start a new row without a clearing code or a key type.
constexpr Efeito kNovaLinhaBanrisul[] = {{"CODIGO_COMPENSACAO TIPO_CHAVE"}, kNovaLinha[0], kNovaLinha[1], kNovaLinha[2]};
constexpr Efeito kNovaLinhaSafraSemChave[] = {{"CODIGO_COMPENSACAO TIPO_CHAVE"}, kNovaLinhaSafra[0], kNovaLinhaSafra[1],
                                              kNovaLinhaSafra[2], kNovaLinhaSafra[3], kNovaLinhaSafra[4]};
struct LimpezaDoBanco {
    int banco;
    int cnab240;
    Limpeza limpeza;
};
constexpr LimpezaDoBanco kLimpezas[] = {
    {41, -1, {kNovaLinhaBanrisul, kFamiliasBanrisul, kCompensacaoBanrisul}},
    {422, -1, {kNovaLinhaSafraSemChave, kFamiliasSafra, kCompensacaoSafra}},
    {637, -1, {kNovaLinha, kFamiliasSofisa, {}, kCompensacaoSofisa}},
    {756, -1, {kNovaLinha, kFamiliasSicoob, {}, kCompensacaoSofisa}},
};
constexpr Limpeza kSemLimpeza = {};

// The common steps: a new row is paid to a person, as a supplier payment.
constexpr Efeito kPessoaFisica = {"TIPO_PESSOA_FAVORECIDO", "F", Q::NaInclusao};
constexpr Efeito kContribuinteNaInclusao = {"TIPO_CONTRIBUINTE", "2", Q::NaInclusao};
constexpr Regras kComuns = {{{kPessoaFisica, kContribuinteNaInclusao, {"FINALIDADE_DOC", "20", Q::NaInclusao}}}};
constexpr Regras kRegrasBancoDoBrasil = {{{kPessoaFisica, {"FINALIDADE_DOC", "20", Q::NaInclusao}}}};
constexpr Regras kRegrasItau = {kComuns.naInclusao, LimpaGps::ExcetoDarf};
constexpr Regras kRegrasSantander = {kComuns.naInclusao, LimpaGps::Sempre, nullptr, true};
constexpr Regras kRegrasBradescoCnab240 = {
    {{kPessoaFisica, kContribuinteNaInclusao, {"FINALIDADE_DOC", "01", Q::NaInclusao}}}, LimpaGps::ExcetoDarf};
constexpr Regras kRegrasHsbc = {kComuns.naInclusao, LimpaGps::PorItem};
constexpr Regras kRegrasUnibanco = {{{kPessoaFisica, {"CODIGO_COMPENSACAO", "5", Q::NaInclusao}}}};
constexpr Regras kRegrasCitibank = {{{kPessoaFisica}}, LimpaGps::Sempre, "FINALIDADE_DOC CODIGO_COMPENSACAO"};

// Each bank's list and its common steps; the Bradesco layouts list apart.
struct Lista {
    int banco;
    int cnab240;
    std::span<const Item> itens;
    const Regras *regras;
};
constexpr Lista kListas[] = {
    {1, -1, kBancoDoBrasil, &kRegrasBancoDoBrasil}, {33, -1, kSantander, &kRegrasSantander},
    {237, 1, kBradescoCnab240, &kRegrasBradescoCnab240}, {237, 0, kBradescoAntigo, &kComuns},
    {341, -1, kItau, &kRegrasItau}, {356, -1, kReal, &kComuns}, {399, -1, kHsbc, &kRegrasHsbc},
    {409, -1, kUnibanco, &kRegrasUnibanco}, {745, -1, kCitibank, &kRegrasCitibank},
};

}  // namespace

std::span<const Item> itensDoBanco(int codigoBanco, bool bradescoCnab240)
{
    const Lista *lista = paginas_banco::doBanco(kListas, codigoBanco, bradescoCnab240);
    return lista ? lista->itens : std::span<const Item>();
}

const Regras &regrasDoBanco(int codigoBanco, bool bradescoCnab240)
{
    const Lista *lista = paginas_banco::doBanco(kListas, codigoBanco, bradescoCnab240);
    return lista ? *lista->regras : kComuns;
}

const Limpeza &limpezaDoBanco(int codigoBanco)
{
    const LimpezaDoBanco *limpeza = paginas_banco::doBanco(kLimpezas, codigoBanco, false);
    return limpeza ? limpeza->limpeza : kSemLimpeza;
}

}  // namespace formas_lancamento
