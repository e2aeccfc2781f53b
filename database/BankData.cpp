/*
 * Loads the demo database's reference data on banks: the banks with their cheque forms and
 * payment-file settings, barcode layouts, statement texts, financial products and payment lists.
 * The constant tables hold the data, and the methods turn each entry into rows through m_load.
 * demo() runs the inserts, with the banks first because the other tables refer to them by code.
 * finish() is a separate, later step: it links banks to current accounts, which must exist by
 * then, and moves the sequences past the ids that the shared m_next counters handed out.
 */
#include "database/BankData.h"

#include <QDate>

#include <span>
#include <utility>

using namespace Qt::StringLiterals;

namespace talix::database::demo {
namespace {

// Where a cheque printer puts each part on the bank's form: line and column
// of the first cheque; further cheques side by side, `nextCheque` columns on.
struct Position {
    int line;
    int column;
};
// Measures of one bank's cheque form. The six parts from value to year are repeated for each
// cheque across the form, while due is stored as a single line and column.
struct Cheque {
    int lines;
    int width;
    int cheques;
    // Added once for the second cheque and twice for the third; 0 where the form has one cheque
    // across, since it is then not used.
    int nextCheque;
    int printerDigit;
    int eighths;  // 1 = spacing in eighths of an inch
    Position value, words1, words2, payee, date, year, due;
    // How many digits of the year go on the form: 2 for Bradesco, 4 for the others here.
    int yearDigits;
};
const Cheque kChequeBB{22, 80, 1, 0, 1, 0, {2, 58}, {5, 12}, {7, 2}, {9, 4}, {11, 34}, {11, 70}, {14, 4}, 4};
const Cheque kChequeBradesco{24, 170, 2, 86, 2, 0, {3, 60}, {6, 14}, {8, 3}, {10, 5}, {12, 36}, {12, 72}, {15, 5}, 2};
// Three cheques of 85 columns fill the width of 255, so the value, at column 57 on the first,
// falls at 142 and 227 on the next two.
const Cheque kChequeItau{22, 255, 3, 85, 3, 0, {2, 57}, {5, 13}, {7, 2}, {9, 4}, {11, 33}, {11, 69}, {14, 4}, 4};
const Cheque kChequeCaixa{21, 80, 1, 0, 4, 1, {2, 56}, {4, 12}, {6, 2}, {8, 4}, {10, 32}, {10, 68}, {13, 4}, 4};

// The banks the banking windows know, by their clearing number, with their
// ISPB and, for those the company pays through, the payment-file settings
// (routine package, layout, file version, density, first remittance).
struct Bank {
    // The key that the other tables here use in their bank fields; a code used there needs an
    // entry in kBanks.
    int code;
    const char *name;
    // Kept as text because leading zeros count, as in 00360305.
    const char *ispb;
    const char *homePage;
    const char *pagForPackage;  // null: no electronic payment
    // Null does not leave the column empty: banks() then writes CNAB 240.
    const char *layout;
    const char *fileVersion;
    const char *density;
    int firstRemittance;
    // Points to one of the constants above; null leaves the cheque columns out of the bank's row.
    const Cheque *cheque;
};
// The entries are filled by position, so a new field in Bank has to be added at the same place in
// each of them. Codes 356, 399, 409 and 637 appear in no other table here.
const Bank kBanks[] = {
    {1, "Banco do Brasil S.A.", "00000000", "www.bb.com.br", "pkg_pagfor_bb", "CNAB 240", "084", "01600", 1, &kChequeBB},
    {33, "Banco Santander (Brasil) S.A.", "90400888", "www.santander.com.br", "pkg_pagfor_santander", "CNAB 240", "060",
     "01600", 1, nullptr},
    {41, "Banco do Estado do Rio Grande do Sul S.A.", "92702067", "www.banrisul.com.br", nullptr, nullptr, nullptr,
     nullptr, 1, nullptr},
    {104, "Caixa Econômica Federal", "00360305", "www.caixa.gov.br", "pkg_pagfor_caixa", "CNAB 240", "080", "01600", 1,
     &kChequeCaixa},
    {237, "Banco Bradesco S.A.", "60746948", "www.bradesco.com.br", "pkg_pagfor_bradesco", "CNAB 500", "001", "06250",
     120, &kChequeBradesco},
    {341, "Itaú Unibanco S.A.", "60701190", "www.itau.com.br", "pkg_sispag_itau", "CNAB 240", "081", "00000", 35,
     &kChequeItau},
    {356, "Banco Real S.A.", "33066408", nullptr, nullptr, nullptr, nullptr, nullptr, 1, nullptr},
    {399, "HSBC Bank Brasil S.A.", "01701201", nullptr, nullptr, nullptr, nullptr, nullptr, 1, nullptr},
    {409, "Unibanco S.A.", "33700394", nullptr, nullptr, nullptr, nullptr, nullptr, 1, nullptr},
    {422, "Banco Safra S.A.", "58160789", "www.safra.com.br", "pkg_pagfor_safra", "CNAB 400", "001", "01600", 1, nullptr},
    {637, "Banco Sofisa S.A.", "60889128", "www.sofisa.com.br", nullptr, nullptr, nullptr, nullptr, 1, nullptr},
    {745, "Banco Citibank S.A.", "33479023", "www.citibank.com.br", nullptr, nullptr, nullptr, nullptr, 1, nullptr},
    {756, "Banco Cooperativo do Brasil S.A. (Sicoob)", "02038232", "www.sicoob.com.br", "pkg_pagfor_sicoob", "CNAB 240",
     "087", "01600", 1, nullptr},
};

// A slice of the 44-digit barcode (kind 0) or of the 47-digit typeable line
// (kind 1) and the modality column it goes to.
struct Slice {
    // Also the index into the two order counters in barcodeTypes(), so a value other than 0 or 1
    // would write outside that array.
    int kind;
    const char *description;
    const char *column;
    // Counted from 1. In the barcode the free field takes 20 to 44; in the typeable line it takes
    // 5 to 9, 11 to 20 and 22 to 31, with check digits at 10, 21 and 32. A barcode position
    // therefore moves to the line by subtracting 15 up to 24, 14 from 25 to 34, and 13 from 35 on.
    int position;
    int length;
};

// What every FEBRABAN slip carries: bank, currency, check digit, due-date
// factor, amount (in cents) and the bank's free field, which the line
// splits into three pieces around its own check digits.
const Slice kFebraban[] = {
    {0, "Banco", "CODIGO_BANCO", 1, 3},
    {0, "Moeda", "MOEDA", 4, 1},
    {0, "Dígito Verificador", "DIGITO_CODIGO_BARRA", 5, 1},
    {0, "Fator de Vencimento", "FATOR_VENCIMENTO", 6, 4},
    {0, "Valor", "VALOR_DOCUMENTO", 10, 10},
    {0, "Campo Livre", "CAMPO_LIVRE", 20, 25},
    {1, "Banco", "CODIGO_BANCO", 1, 3},
    {1, "Moeda", "MOEDA", 4, 1},
    {1, "Campo Livre", "CAMPO_LIVRE", 5, 5},
    {1, "Campo Livre", "CAMPO_LIVRE", 11, 10},
    {1, "Campo Livre", "CAMPO_LIVRE", 22, 10},
    {1, "Dígito Verificador", "DIGITO_CODIGO_BARRA", 33, 1},
    {1, "Fator de Vencimento", "FATOR_VENCIMENTO", 34, 4},
    {1, "Valor", "VALOR_DOCUMENTO", 38, 10},
};
// Takes the first six entries, which are the barcode ones. The number must follow if a barcode
// slice is added, and the typeable-line slices must stay behind them.
const std::span<const Slice> kFebrabanBarcodeOnly(kFebraban, 6);

// The banks' free fields: where the wallet and the bank's own number sit.
const Slice kBB7[] = {  // agreement of 7 digits: zeros, agreement + number (17), wallet
    {0, "Nosso Número", "NOSSO_NUMERO", 26, 17}, {0, "Carteira", "CARTEIRA", 43, 2},
    {1, "Nosso Número", "NOSSO_NUMERO", 12, 9},  {1, "Nosso Número", "NOSSO_NUMERO", 22, 8},
    {1, "Carteira", "CARTEIRA", 30, 2},
};
// The number at 26 to 30 lies inside the second piece of the free field, so it needs just one
// slice in the line, at 12 to 16.
const Slice kBB6[] = {  // agreement of 6 digits: agreement, number (5), branch, account, wallet
    {0, "Nosso Número", "NOSSO_NUMERO", 26, 5}, {0, "Carteira", "CARTEIRA", 43, 2},
    {1, "Nosso Número", "NOSSO_NUMERO", 12, 5}, {1, "Carteira", "CARTEIRA", 30, 2},
};
// The 13 digits at 28 to 40 cross the check digit at 21 of the line, so they split there into 7
// digits at 14 and 6 at 22.
const Slice kSantander[] = {  // 9, beneficiary (7), number (13), IOF, wallet
    {0, "Nosso Número", "NOSSO_NUMERO", 28, 13}, {0, "Carteira", "CARTEIRA", 42, 3},
    {1, "Nosso Número", "NOSSO_NUMERO", 14, 7},  {1, "Nosso Número", "NOSSO_NUMERO", 22, 6},
    {1, "Carteira", "CARTEIRA", 29, 3},
};
// The three pieces of 3, 3 and 9 digits give a number of 15. Each lies within one piece of the
// line, so both kinds have the same three lengths, and no wallet is taken from this layout.
const Slice kCaixa[] = {  // beneficiary (6) + digit, number in three pieces after constants
    {0, "Nosso Número", "NOSSO_NUMERO", 27, 3}, {0, "Nosso Número", "NOSSO_NUMERO", 31, 3},
    {0, "Nosso Número", "NOSSO_NUMERO", 35, 9}, {1, "Nosso Número", "NOSSO_NUMERO", 13, 3},
    {1, "Nosso Número", "NOSSO_NUMERO", 17, 3}, {1, "Nosso Número", "NOSSO_NUMERO", 22, 9},
};
// The wallet straddles the line's first check digit: barcode positions 24 and 25 become 9 and 11,
// one digit each. The 11-digit number is split as 9 and 2 around position 21.
const Slice kBradesco[] = {  // branch, wallet (2), number (11), account (7), 0
    {0, "Carteira", "CARTEIRA", 24, 2}, {0, "Nosso Número", "NOSSO_NUMERO", 26, 11},
    {1, "Carteira", "CARTEIRA", 9, 1},  {1, "Carteira", "CARTEIRA", 11, 1},
    {1, "Nosso Número", "NOSSO_NUMERO", 12, 9}, {1, "Nosso Número", "NOSSO_NUMERO", 22, 2},
};
// The number at 23 to 30 splits around the check digit at 10: two digits at 8 and six at 11.
const Slice kItau[] = {  // wallet (3), number (8), digit, branch, account, digit, 000
    {0, "Carteira", "CARTEIRA", 20, 3}, {0, "Nosso Número", "NOSSO_NUMERO", 23, 8},
    {1, "Carteira", "CARTEIRA", 5, 3},  {1, "Nosso Número", "NOSSO_NUMERO", 8, 2},
    {1, "Nosso Número", "NOSSO_NUMERO", 11, 6},
};
// The number starts at barcode position 34, the last digit of the second piece, so the line has
// one digit at 20 and the other seven from 22.
const Slice kSicoob[] = {  // wallet (1), cooperative, modality, client, number (8), instalment
    {0, "Carteira", "CARTEIRA", 20, 1}, {0, "Nosso Número", "NOSSO_NUMERO", 34, 8},
    {1, "Carteira", "CARTEIRA", 5, 1},  {1, "Nosso Número", "NOSSO_NUMERO", 20, 1},
    {1, "Nosso Número", "NOSSO_NUMERO", 22, 7},
};

// One slip layout of a bank: the slices shared by the FEBRABAN slips, followed by those for the
// bank's own free field. The spans own nothing and point into the constant arrays above.
struct BarcodeType {
    int bank;
    const char *description;
    bool isDefault;
    std::span<const Slice> common;
    // Empty where the free field is left undivided; the type then has the common slices alone.
    std::span<const Slice> own;
};
// Each bank listed has exactly one default type, which a second layout for the same bank must
// leave as it is. The ids follow the order of this list, so a new entry in the middle renumbers
// the later ones.
const BarcodeType kTypes[] = {
    {1, "BOLETO BB - CONVÊNIO 7 DÍGITOS", true, kFebraban, kBB7},
    {1, "BOLETO BB - CONVÊNIO 6 DÍGITOS", false, kFebraban, kBB6},
    {33, "BOLETO SANTANDER", true, kFebraban, kSantander},
    {41, "BOLETO BANRISUL", true, kFebraban, {}},
    {104, "BOLETO CAIXA - SIGCB", true, kFebraban, kCaixa},
    {237, "BOLETO BRADESCO", true, kFebraban, kBradesco},
    {237, "BOLETO BRADESCO - SÓ CÓDIGO DE BARRAS", false, kFebrabanBarcodeOnly, {}},
    {341, "BOLETO ITAÚ", true, kFebraban, kItau},
    {341, "BOLETO ITAÚ - COBRANÇA DIRETA", false, kFebraban, {}},
    {422, "BOLETO SAFRA", true, kFebraban, {}},
    {756, "BOLETO SICOOB", true, kFebraban, kSicoob},
};

// Kinds of account movement and the bank histories of each.
struct Kind {
    int code;
    const char *description;
    // C for money coming into the account, D for money going out.
    const char *type;
};
const Kind kKinds[] = {{1, "DEPÓSITOS", "C"},  {2, "TRANSFERÊNCIAS RECEBIDAS", "C"}, {3, "RENDIMENTOS", "C"},
                       {4, "TARIFAS", "D"},    {5, "PAGAMENTOS", "D"},                {6, "TRANSFERÊNCIAS ENVIADAS", "D"},
                       {7, "IMPOSTOS", "D"}};
struct History {
    int code;
    const char *description;
    // The code of an entry in kKinds, not its index.
    int kind;
};
// Codes from 101 to 130 belong to credit kinds and those from 201 to 231 to debit kinds.
// kStatementTexts repeats these codes as plain numbers, so a changed code has to be changed there
// too.
const History kHistories[] = {
    {101, "DEPÓSITO EM DINHEIRO", 1},   {102, "DEPÓSITO EM CHEQUE", 1},     {110, "TED RECEBIDA", 2},
    {111, "PIX RECEBIDO", 2},           {120, "RENDIMENTO DE APLICAÇÃO", 3}, {130, "LIQUIDAÇÃO DE COBRANÇA", 1},
    {201, "TARIFA BANCÁRIA", 4},        {202, "TARIFA DE COBRANÇA", 4},     {210, "PAGAMENTO DE TÍTULO", 5},
    {211, "PAGAMENTO DE CONCESSIONÁRIA", 5}, {220, "TED ENVIADA", 6},        {221, "PIX ENVIADO", 6},
    {230, "IOF", 7},                    {231, "IRRF SOBRE APLICAÇÃO", 7},
};

// A bank's statement line, the histories it gets as a credit and as a debit
// (0: none), whether the statement is written with them and whether the
// line only starts with the text.
struct StatementText {
    int bank;
    const char *text;
    // A text may stand for both directions: Bradesco's TRANSF CC PARA CC PJ gives 110 as a credit
    // and 220 as a debit.
    int credit;
    int debit;
    // Independent of the histories: SALDO ANTERIOR has neither history and 0 here, but IOF has
    // debit history 230 and also 0.
    int updates;
    int startsWith;
};
const StatementText kStatementTexts[] = {
    {1, "TED-CREDITO EM CONTA", 110, 0, 1, 0},   {1, "PIX - RECEBIDO", 111, 0, 1, 1},
    {1, "DEPOSITO ONLINE", 101, 0, 1, 0},        {1, "TARIFA PACOTE DE SERVICOS", 0, 201, 1, 0},
    {1, "PAGAMENTO DE BOLETO", 0, 210, 1, 1},    {1, "PIX - ENVIADO", 0, 221, 1, 1},
    {1, "BB RENDE FACIL", 120, 0, 1, 0},         {1, "SALDO ANTERIOR", 0, 0, 0, 0},
    {237, "TRANSF CC PARA CC PJ", 110, 220, 1, 1}, {237, "TARIFA BANCARIA", 0, 201, 1, 1},
    {237, "PAGTO ELETRONICO COBRANCA", 0, 210, 1, 0}, {237, "RENTAB.INVEST FACILCRED", 120, 0, 1, 0},
    {237, "IRRF", 0, 231, 1, 0},
    {341, "SISPAG FORNECEDORES", 0, 210, 1, 1},  {341, "SISPAG CONCESSIONARIAS", 0, 211, 1, 1},
    {341, "TAR COBRANCA", 0, 202, 1, 1},         {341, "COBRANCA LIQUIDACAO", 130, 0, 1, 1},
    {341, "PIX TRANSF", 111, 221, 1, 1},         {341, "IOF", 0, 230, 0, 0},
};

// The place in this list is the product's id, so new products belong at the end; one inserted
// earlier would shift the ids and make kOffers point to the wrong products.
const char *const kProducts[] = {
    "CDB PÓS-FIXADO",       "CDB PRÉ-FIXADO",  "FUNDO DE RENDA FIXA DI",    "CONTA GARANTIDA",
    "CAPITAL DE GIRO",      "ANTECIPAÇÃO DE RECEBÍVEIS", "FINAME",          "ACC - ADIANTAMENTO DE CONTRATO DE CÂMBIO",
    "OPERAÇÃO COMPROMISSADA",
};
// Banks and the products (1-based in kProducts; 0 ends the list) they offer.
struct Offer {
    int bank;
    // Entries not given are set to 0 by the language, which ends the shorter lists. A full list of
    // seven needs no 0, because the loop in products() also stops at the array's size.
    int products[7];
};
// Read through kProducts, {33, {1, 5}} means that Santander offers CDB PÓS-FIXADO and CAPITAL DE
// GIRO.
const Offer kOffers[] = {
    {1, {1, 3, 4, 5, 7}}, {33, {1, 5}}, {237, {1, 4, 6}}, {341, {1, 2, 3, 5, 6, 8}}, {745, {8}}, {756, {1, 5}},
};

// The lists the payment files of the newer banks take (LISTA 'M' launch
// types, 'D' DOC purposes, 'S' service types, 'T' TED purposes).
struct ListItem {
    int bank;
    char list;
    // Text, not a number: leading zeros and letters occur, and the same code may recur across
    // lists. For bank 756, 01 is found in M, D and S, so a code identifies an entry only together
    // with its bank and list.
    const char *code;
    const char *description;
};
const ListItem kPaymentLists[] = {
    {756, 'M', "01", "Crédito em Conta Corrente"},
    {756, 'M', "03", "DOC"},
    {756, 'M', "05", "Crédito em Conta Poupança"},
    {756, 'M', "41", "TED - Outra Titularidade"},
    {756, 'M', "43", "TED - Mesma Titularidade"},
    {756, 'M', "11", "Pagamento de Contas e Tributos com Código de Barras"},
    {756, 'M', "16", "Tributo - DARF Normal"},
    {756, 'M', "17", "Tributo - GPS (Guia da Previdência Social)"},
    {756, 'M', "18", "Tributo - DARF Simples"},
    {756, 'M', "30", "Liquidação de Títulos do Próprio Banco"},
    {756, 'M', "31", "Pagamento de Títulos de Outros Bancos"},
    {756, 'D', "01", "Crédito em Conta Corrente"},
    {756, 'D', "07", "Pagamento de Fornecedores"},
    {756, 'S', "01", "Pagamento a Fornecedores"},
    {756, 'S', "03", "Pagamento de Salários"},
    {756, 'T', "5", "Pagamento de Fornecedores"},
    {756, 'T', "10", "Crédito em Conta"},
    {422, 'M', "CC", "Crédito em Conta Corrente"},
    {422, 'M', "DOC", "DOC"},
    {422, 'M', "TED", "TED"},
    {422, 'M', "CHQ", "Cheque Administrativo"},
    {422, 'M', "CAB", "Liquidação de Cobrança Safra"},
    {422, 'M', "COB", "Liquidação de Cobrança de Outros Bancos"},
};

// Payment codes of the social-security slip (GPS).
const std::pair<const char *, const char *> kGpsCodes[] = {
    {"1007", "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP"},
    {"2100", "Empresas em Geral CNPJ"},
    {"2208", "Empresas em Geral CEI"},
    {"2631", "Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ"},
    {"4006", "Pagamento de Débito DEBCAD (Preenchimento exclusivo pelo INSS)"},
    {"6009", "Pagamento de Dívida Ativa Débito - Referência (Preenchimento exclusivo pelo INSS)"},
    {"9008", "Devolução de Benefício NB (Preenchimento exclusivo pelo INSS)"},
};

// Turns a table string into a column value. A null pointer becomes an invalid QVariant, meaning no
// value, rather than an empty string; the literals are read as UTF-8 because descriptions carry
// accents.
QVariant text(const char *s)
{
    return s ? QVariant(QString::fromUtf8(s)) : QVariant();
}

} // namespace

void BankData::demo()
{
    banks();
    barcodeTypes();
    statementTexts();
    products();
    paymentLists();
}

void BankData::paymentLists()
{
    // The list letter is wrapped in a QString so that it is stored as text and not as the
    // character's numeric value.
    for (const ListItem &i : kPaymentLists)
        m_load.insert("TALIX_FIN.LISTA_PAGAMENTO_BANCO", {u"CODIGO_BANCO"_s, u"LISTA"_s, u"CODIGO"_s, u"DESCRICAO"_s},
                      {i.bank, QString(QLatin1Char(i.list)), text(i.code), text(i.description)});
    // Raised before use, so the seven codes get ids 1 to 7 in table order.
    int id = 0;
    for (const auto &[code, description] : kGpsCodes)
        m_load.insert("TALIX_RH.PARAMETRO_PAGAMENTO_INSS", {u"ID_PARAMETRO_PAGAMENTO_INSS"_s, u"CODIGO"_s, u"DESCRICAO"_s},
                      {++id, text(code), text(description)});
}

// Inserts one row per bank in one of two shapes: the ten general columns alone, or those followed
// by the cheque columns. Names and values are matched by position, so both lists must be extended
// in the same order.
void BankData::banks()
{
    const QStringList columns{u"CODIGO_BANCO"_s, u"NOME"_s, u"HOME_PAGE"_s, u"CODIGO_ISPB"_s,
                              u"REMESSA_PAGAMENTO_ELETRONICO"_s, u"RETORNO_PAGAMENTO_ELETRONICO"_s, u"LEIAUTE_PAGFOR"_s,
                              u"VERSAO_LEIAUTE_ARQUIVO_PAGFOR"_s, u"DENSIDADE_GRAVACAO_PAGFOR"_s,
                              u"NUMERO_INICIAL_REMESSA_PAGFOR"_s};
    const QStringList chequeColumns{
        u"QUANTIDADE_LINHAS"_s, u"LARGURA"_s, u"QUANTIDADE_CHEQUES"_s, u"DIGITO_IMPRESSORA_CHEQUE"_s,
        u"IMPRESSAO_OITAVOS"_s, u"ANO_QUANTIDADE_CASAS"_s, u"LINHA_VENCIMENTO"_s, u"COLUNA_VENCIMENTO"_s};
    // Each part's line, and its column on cheques 1, 2 and 3.
    const char *const parts[] = {"VALOR", "EXTENSO1", "EXTENSO2", "NOMINAL", "DATA", "ANO"};
    // The full shape has 42 columns: 10 general, 8 for the form as a whole, and 4 for each of the
    // 6 parts.
    QStringList withCheque = columns + chequeColumns;
    for (const char *part : parts) {
        const QString name = QString::fromLatin1(part);
        // VALOR, for example, yields LINHA_VALOR, COLUNA_VALOR, COLUNA_VALOR_CHEQUE2 and
        // COLUNA_VALOR_CHEQUE3.
        withCheque << u"LINHA_"_s + name << u"COLUNA_"_s + name << u"COLUNA_"_s + name + u"_CHEQUE2"_s
                   << u"COLUNA_"_s + name + u"_CHEQUE3"_s;
    }

    for (const Bank &b : kBanks) {
        // Banco do Brasil gets talix_fin.pkg_pagfor_bb.gera_remessa for sending and the same
        // package's processa_retorno for the return file; a bank without a package gets no value
        // in either column.
        const QString package = b.pagForPackage ? u"talix_fin."_s + QString::fromLatin1(b.pagForPackage) : QString();
        QVariantList values{b.code, text(b.name), text(b.homePage), text(b.ispb),
                            b.pagForPackage ? QVariant(package + u".gera_remessa"_s) : QVariant(),
                            b.pagForPackage ? QVariant(package + u".processa_retorno"_s) : QVariant(),
                            b.layout ? text(b.layout) : QVariant(u"CNAB 240"_s), text(b.fileVersion), text(b.density),
                            b.firstRemittance};
        if (!b.cheque) {
            m_load.insert("TALIX_FIN.BANCO", columns, values);
            continue;
        }
        const Cheque &c = *b.cheque;
        values << c.lines << c.width << c.cheques << c.printerDigit << c.eighths << c.yearDigits << c.due.line
               << c.due.column;
        // The parts must come in the order of the names in parts, since nothing else ties them
        // together. For the value, Bradesco, with two cheques across, gets columns 60, 146 and 0;
        // Banco do Brasil, with one, gets 58, 0 and 0.
        for (const Position &p : {c.value, c.words1, c.words2, c.payee, c.date, c.year})
            values << p.line << p.column << (c.cheques >= 2 ? p.column + c.nextCheque : 0)
                   << (c.cheques >= 3 ? p.column + 2 * c.nextCheque : 0);
        m_load.insert("TALIX_FIN.BANCO", withCheque, values);
    }
}

void BankData::barcodeTypes()
{
    const QStringList slice{u"SEQUENCIAL_CONFIG_BOLETO"_s, u"CODIGO_BANCO"_s, u"ID_TIPO_CODBAR"_s, u"TIPO"_s,
                            u"ORDEM"_s, u"DESCRICAO"_s, u"NOME_CAMPO"_s, u"POSICAO"_s, u"TAMANHO"_s};
    for (const BarcodeType &t : kTypes) {
        // Kept in a variable because the type's row and all its slices carry the same id.
        const qint64 type = m_nextType++;
        m_load.insert("TALIX_FIN.TIPO_CODBAR", {u"ID_TIPO_CODBAR"_s, u"CODIGO_BANCO"_s, u"DESCRICAO"_s,
                                                u"CODIGO_BARRA_PADRAO"_s},
                      {type, t.bank, text(t.description), t.isDefault ? 1 : 0});
        int order[2] = {0, 0};
        for (std::span<const Slice> part : {t.common, t.own})
            for (const Slice &s : part)
                m_load.insert("TALIX_FIN.CONFIG_BOLETO", slice,
                              {m_nextSlice++, t.bank, type, s.kind, ++order[s.kind], text(s.description),
                               text(s.column), s.position, s.length});
    }
}

// Goes from the referenced rows to the referring ones: kinds first, then the histories that name a
// kind, then the statement texts that name histories.
void BankData::statementTexts()
{
    for (const Kind &k : kKinds)
        m_load.insert("TALIX_FIN.ESPECIE_MOVIMENTO", {u"CODIGO_ESPECIE_MOVIMENTO"_s, u"DESCRICAO"_s, u"TIPO"_s},
                      {k.code, text(k.description), text(k.type)});
    for (const History &h : kHistories)
        m_load.insert("TALIX_FIN.HISTORICO_BANCARIO",
                      {u"CODIGO_HISTORICO_BANCARIO"_s, u"DESCRICAO"_s, u"CODIGO_ESPECIE_MOVIMENTO"_s},
                      {h.code, text(h.description), h.kind});
    // 0 in the table means no history, so it is stored as no value instead of as a code that
    // kHistories does not have.
    const auto code = [](int history) { return history ? QVariant(history) : QVariant(); };
    for (const StatementText &s : kStatementTexts)
        m_load.insert("TALIX_FIN.HISTORICO_CONCILIACAO_EXTRATO",
                      {u"ID_HISTOR_CONCILIACAO_EXTRATO"_s, u"CODIGO_BANCO"_s, u"HISTORICO_CORRESPONDENTE"_s,
                       u"CODIGO_HISTORICO_BANCARIO"_s, u"CODIGO_HISTORICO_BANCARIO_DEB"_s, u"ATUALIZA_EXTRATO"_s,
                       u"FORMA_BUSCA_HIST_BANCARIO"_s},
                      {m_nextText++, s.bank, text(s.text), code(s.credit), code(s.debit), s.updates, s.startsWith});
}

void BankData::products()
{
    // Adding 1 to the index gives the 1-based ids that kOffers uses; the products go in before the
    // links to them.
    for (int p = 0; p < static_cast<int>(std::size(kProducts)); ++p)
        m_load.insert("TALIX_FIN.PRODUTO_FINANCEIRO", {u"ID_PRODUTO_FINANCEIRO"_s, u"DESCRICAO"_s},
                      {p + 1, text(kProducts[p])});
    for (const Offer &o : kOffers)
        for (int i = 0; i < static_cast<int>(std::size(o.products)) && o.products[i] != 0; ++i)
            m_load.insert("TALIX_FIN.BANCO_PRODUTO_FINANCEIRO",
                          {u"ID_BANCO_PRODUTO_FINANCEIRO"_s, u"ID_PRODUTO_FINANCEIRO"_s, u"CODIGO_BANCO"_s},
                          {m_nextLink++, o.products[i], o.bank});
}

// The statements build on each other: the first gives each bank its account, the second copies
// Itaú's into the collection account, and the third reads that copy. A bank with no account of
// company 1 gets NULL, because min over no rows is NULL; for Itaú that NULL would carry through to
// the later two.
void BankData::finish()
{
    // Each bank's own account: the first the first company holds at one of its branches.
    m_load.execute(u"UPDATE TALIX_FIN.BANCO SET SEQUENCIAL_CONTA_CORRENTE ="
                   " (SELECT min(CC.SEQUENCIAL_CONTA_CORRENTE) FROM TALIX_FIN.CONTA_CORRENTE CC"
                   "    JOIN TALIX_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"
                   "   WHERE AG.CODIGO_BANCO = TALIX_FIN.BANCO.CODIGO_BANCO AND CC.CODIGO_EMPRESA = :1)"_s,
                   {1});
    // Itaú's account issues homologated slips and is the bank's collection
    // account, so the registry keeps Itaú's code and name as they are.
    m_load.execute(u"UPDATE TALIX_FIN.BANCO SET SEQUENCIAL_CONTA_COBRANCA = SEQUENCIAL_CONTA_CORRENTE"
                   " WHERE CODIGO_BANCO = :1"_s,
                   {341});
    // The SELECT supplies the account found above, and the filter on the bank code limits it to
    // Itaú's row. The value :1 is the bank and :2 the date, although :2 comes first in the text.
    m_load.execute(u"INSERT INTO TALIX_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, SEQUENCIAL_CONTA_CORRENTE,"
                   " CARTEIRA, CONVENIO, DATA_HOMOLOGACAO, USUARIO)"
                   " SELECT 1, SEQUENCIAL_CONTA_COBRANCA, '109', '1500.67890-1', :2, 'TALIX'"
                   "   FROM TALIX_FIN.BANCO WHERE CODIGO_BANCO = :1"_s,
                   {341, QDate(2024, 3, 11)});

    // Each counter holds the next free id, so one less is the last id used: counting from 1, the
    // eleven barcode types leave m_nextType at 12 and pass on 11. This has to follow demo(), or
    // the sequences would not cover the loaded rows and later inserts could draw ids already
    // taken.
    const std::pair<const char *, qint64> sequences[] = {
        {"TALIX_FIN.SQ_TIPO_CODBAR", m_nextType - 1},
        {"TALIX_FIN.SQ_CONFIG_BOLETO", m_nextSlice - 1},
        {"TALIX_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO", m_nextText - 1},
        {"TALIX_FIN.SQ_BANCO_PRODUTO_FINANCEIRO", m_nextLink - 1},
    };
    for (const auto &[name, last] : sequences)
        m_load.continueSequence(QString::fromLatin1(name), last);
}

} // namespace talix::database::demo
