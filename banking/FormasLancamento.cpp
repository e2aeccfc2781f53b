// The fixed launch-type lists of the older bank pages, one table per bank.
// The lists are matched by position, so each table keeps the order its list
// shows.
#include "banking/FormasLancamento.h"

namespace formas_lancamento {

namespace {

// Banco do Brasil (1). Bills with barcode ("11") show the slip sheet here.
constexpr Item kBancoDoBrasil[] = {
    {"Crédito em Conta Corrente", "01", 'C'},
    {"Crédito Administrativo", "02", 'C'},
    {"DOC/TED - Documento de Crédito", "03", 'C'},
    {"Cartão Salário", "04", 'C'},
    {"Crédito em Conta Poupança", "05", 'C'},
    {"OP à disposição", "10", 'C'},
    {"Liquidação de Títulos do próprio Banco", "30", 'L'},
    {"Pagamento de Títulos de outros Bancos", "31", 'L'},
    {"Pagamento de Contas e Tributos com Código de Barras", "11", 'L'},
    {"Tributo - DARF Normal", "16", 'T'},
    {"Tributo - GPS (Guia da Previdência Social)", "17", 'T'},
    {"Tributo - DARF Simples", "18", 'T'},
    {"Tributo - DARJ", "21", 'T'},
    {"Tributo - GARE-SP ICMS", "22", 'T'},
    {"Tributo - GARE-SP DR", "23", 'T'},
    {"Tributo - GARE-SP ITCMD", "24", 'T'},
};

// Banco Real (356). Bills with barcode ("11") show the slip sheet here too.
constexpr Item kReal[] = {
    {"Crédito em Conta Corrente", "01", 'C'},
    {"Cheque Pagamento / Administrativo", "02", 'C'},
    {"DOC / TED", "03", 'C'},
    {"Recibo (OP à Disposição)", "10", 'C'},
    {"Pagamento de Contas e Tributos com Código de Barras", "11", 'L'},
    {"Tributo - DARF Normal", "16", 'T'},
    {"Tributo - GPS (Guia da Previdência Social)", "17", 'T'},
    {"Tributo - DARF Simples", "18", 'T'},
    {"Pagamento com Autenticação", "20", 'C'},
    {"Tributo - GARE SP ICMS", "22", 'T'},
    {"Tributo - GARE SP DR", "23", 'T'},
    {"Tributo - GARE SP ITCMD", "24", 'T'},
    {"Tributo - IPVA SP", "25", 'I'},
    {"Tributo - Licenciamento SP", "26", 'I'},
    {"Tributo - DPVAT SP", "27", 'I'},
    {"Liquidação de Títulos do Próprio Banco", "30", 'L'},
    {"Pagamento de Títulos de Outros Bancos", "31", 'L'},
    {"TED - Outra Titularidade", "41", 'C'},
    {"TED - Mesma Titularidade", "43", 'C'},
};

// Itaú (341). The PIX items come last, after "60", as the list shows them.
constexpr Item kItau[] = {
    {"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01", 'C'},
    {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02", 'C'},
    {"DOC \"C\"", "03", 'C'},
    {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05", 'C'},
    {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06", 'C'},
    {"DOC \"D\"", "07", 'C'},
    {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10", 'C'},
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
    {"PIX TRANSFERÊNCIA", "45", 'P'},
    {"PIX QR-CODE", "47", 'P'},
};

// Santander (33). Bills with barcode have a sheet of their own here.
constexpr Item kSantander[] = {
    {"Crédito em Conta Corrente", "01", 'C'},
    {"Transferências para outros bancos (DOC, TED CIP e TED STR)", "03", 'C'},
    {"Crédito em Conta Poupança", "05", 'C'},
    {"Ordem de Pagamento/Recibo", "10", 'C'},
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
    {"Cheque Pagamento / Administrativo", "02", 'C'},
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
    {"Pix QR-CODE", "47", 'P'},
    {"Pix Transferência", "45", 'P'},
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
    {"Crédito Conta Corrente", "01", 'C'},
    {"Cheque OP - Ordem Pagamento", "02", 'O'},
    {"DOC - Documento Ordem de Crédito", "03", 'X'},
    {"Crédito Conta Corrente Real Time", "05", 'C'},
    {"TED CIP", "07", 'X'},
    {"TED STR", "08", 'X'},
    {"Título de Terceiro (Boleto Bancário)", "31", 'L'},
    {"Rastreamento de Titulo (DDA)", "30", 'D'},
};

// HSBC (399): one sheet for account items, another for slips.
constexpr Item kHsbc[] = {
    {"Crédito Conta Corrente", "01", 'C'},
    {"Crédito Administrativo", "02", 'C'},
    {"DOC - Documento de Crédito", "03", 'C'},
    {"Crédito em Conta Poupança", "05", 'C'},
    {"Emissão de Cheque Salário", "07", 'C'},
    {"Arrecadação de Tributos Federais", "34", 'C'},
    {"Liquidação de Títulos em Carteira de Cobrança no HSBC", "30", 'L'},
    {"Liquidação de Títulos em Carteira em outros Bancos", "31", 'L'},
};

// Unibanco (409): codes of its own, not the CNAB 240 ones.
constexpr Item kUnibanco[] = {
    {"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01", 'C'},
    {"Crédito em Conta Corrente do Unibanco", "02", 'C'},
    {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03", 'C'},
    {"Ordem Pagamento/Cheque Administrativo", "04", 'C'},
    {"Liquidação de Títulos do Próprio Banco", "30", 'L'},
    {"Pagamento de Títulos de Outros Bancos", "31", 'L'},
    {"Tributo - DARF Simples", "05", 'T'},
    {"Tributo - DARF Normal", "06", 'T'},
    {"Tributo - GPS (Guia da Previdência Social)", "07", 'T'},
};

// Citibank (745): three-digit codes of its own.
constexpr Item kCitibank[] = {
    {"DOC COMPE", "071", 'C'},
    {"Transf. de fundos de uma conta Citibank para outra conta Citibank", "072", 'C'},
    {"Cheque administrativo", "073", 'C'},
    {"Pagamento de título bancário (Ficha de Compensação)", "081", 'L'},
    {"TED (novo)", "083", 'C'},
};

}  // namespace

std::span<const Item> itensDoBanco(int codigoBanco, bool bradescoCnab240)
{
    switch (codigoBanco) {
    case 1:
        return kBancoDoBrasil;
    case 33:
        return kSantander;
    case 237:
        if (bradescoCnab240)
            return kBradescoCnab240;
        return kBradescoAntigo;
    case 341:
        return kItau;
    case 356:
        return kReal;
    case 399:
        return kHsbc;
    case 409:
        return kUnibanco;
    case 745:
        return kCitibank;
    default:
        return {};
    }
}

}  // namespace formas_lancamento
