/*
 * Fills the receivables side of a demo database with made-up rows, and scales it up to a requested
 * number of bulletins. A run writes the reference rows first, then customers, orders with their
 * invoices and titles, and last the return bulletins and the instructions that settle them. Keys
 * come from in-memory counters, and small maps remember the items, orders and titles that later
 * rows refer to, so few queries are needed. Bank and payable data are written through the same
 * loader inside one transaction, and take over the counters once the bulletins are done. Dates
 * hang on the given day and choices on the seed.
 */
#include "database/DemoData.h"
#include "database/BankData.h"
#include "database/DemoLoader.h"
#include "database/PayableData.h"
#include "database/TalixDatabase.h"

#include "platform/Errors.h"
#include "platform/db/DateConv.h"
#include "platform/db/Driver.h"

#include <QHash>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace talix::database {
namespace {

using demo::Loader;
using demo::Rng;

// 1234.5 becomes "1234,50". QString::number groups no thousands and writes a point whatever the
// locale, so replacing that one character is enough.
QString money(double value)
{
    return QString::number(value, 'f', 2).replace(u'.', u',');  // as the module writes COMPLEMENTO
}

// Legal name and trade name, in UTF-8. The row's position fixes the customer code (first row is
// code 1), and demoBulletins picks customers 1 to 9 by number for its special cases, so inserting
// or reordering rows moves those cases to other names.
const char *const kCustomers[][2] = {
    {"Mercado Bom Preço Ltda", "Bom Preço"},           {"Supermercados Serra Azul S.A.", "Serra Azul"},
    {"Comercial Rio Claro Importadora Ltda", "Rio Claro Import"}, {"Padaria Trigo de Ouro Ltda", "Trigo de Ouro"},
    {"Empório Vila Rica Ltda", "Vila Rica"},            {"Atacadão Nordeste Distribuidora Ltda", "Atacadão Nordeste"},
    {"Rede Economia Popular Ltda", "Economia Popular"}, {"Mercearia Santa Luzia ME", "Santa Luzia"},
    {"Casa do Sabor Alimentos Ltda", "Casa do Sabor"},  {"Supermercado Horizonte Ltda", "Horizonte"},
    {"Distribuidora Vale Verde Ltda", "Vale Verde"},    {"Restaurante Fogo Alto Ltda", "Fogo Alto"},
    {"Hortifruti Campo Limpo Ltda", "Campo Limpo"},     {"Mini Mercado Estrela ME", "Estrela"},
    {"Cooperativa Agro Sul", "Agro Sul"},               {"Armazém Central Paulista Ltda", "Armazém Central"},
    {"Sacolão Boa Vista Ltda", "Boa Vista"},            {"Comercial Lagoa Dourada Ltda", "Lagoa Dourada"},
    {"Supermercado Pinheiral Ltda", "Pinheiral"},       {"Hotel Mirante do Lago Ltda", "Mirante do Lago"},
    {"Cantina Dona Benta Ltda", "Dona Benta"},          {"Mercado Três Irmãos Ltda", "Três Irmãos"},
    {"Confeitaria Doce Lar Ltda", "Doce Lar"},          {"Rede Max Atacarejo S.A.", "Max Atacarejo"},
};
// Counted from the table, so a new row is picked up by itself. demoBulletins reaches up to
// customer 9, so the table must not shrink below that.
constexpr int kDemoCustomers = sizeof(kCustomers) / sizeof(kCustomers[0]);

// Description and unit of measure. The position plus one is the product's key, and the unit steers
// newBulletin: "KG" items are returned by weight, the others by count.
const char *const kProducts[][2] = {
    {"Arroz tipo 1", "KG"},        {"Feijão carioca", "KG"},     {"Açúcar cristal", "KG"},  {"Café torrado", "KG"},
    {"Farinha de trigo", "KG"},    {"Óleo de soja 900 ml", "UN"}, {"Leite UHT 1 l", "UN"},  {"Macarrão espaguete", "UN"},
    {"Molho de tomate 340 g", "UN"}, {"Queijo muçarela", "KG"},   {"Presunto cozido", "KG"}, {"Manteiga 200 g", "UN"},
    {"Sal refinado", "KG"},        {"Biscoito de polvilho", "UN"}, {"Azeite extra virgem 500 ml", "UN"},
};
// Upper bound of the product drawn in newOrder, which keeps each drawn key within the rows
// referenceData inserts.
constexpr int kProductCount = sizeof(kProducts) / sizeof(kProducts[0]);

// The banks that collect the receivable titles.
const int kCollectingBanks[] = {1, 33, 41, 237, 341};

// Instruction codes: abatements that reverse the commission (devolution side),
// that do not (GNRE side), one nobody may use, the agreement cancellation, and
// others that do not abate.
enum Instruction { Entrada = 1, Abatimento = 4, CancelaAbatimento = 5, Prorrogacao = 6, AbatimentoGnre = 20,
                   // AbatimentoRestrito gets no grant row in referenceData, which is what makes it
                   // unusable. CancelaAcordo is also the cancellation instruction written to each
                   // company's sales parameters.
                   AbatimentoRestrito = 21, CancelaAcordo = 30 };

// What is remembered of a receivable title row, so that an instruction can find its title without
// a query. The value is the full instalment as written; instructions do not lower it, and open
// means the row was inserted without a settlement date.
struct Title {
    qint64 key;
    int customer;
    double value;
    bool open;
};

// Holds the counters, the random source and the memory of what was written. The random draws are
// taken in call order, so adding, removing or moving one changes the data that follows it for the
// same seed.
class Generator {
public:
    // Key counters start at 1 without looking at what the tables hold, so this expects tables that
    // do not already use those keys.
    Generator(db::Connection &connection, QDate today, quint32 seed)
        : m_load(connection), m_rng(seed), m_today(today)
    {
    }


    // Comes first: orders, titles and bulletins use the currency, company, product and instruction
    // codes written here.
    void referenceData();
    void customers(int count);
    void demoBulletins();
    void scaleBulletins(qint64 count, qint64 onToday);
    // Call after the last instruction is written, because the sequence is set from the instruction
    // counter.
    void finish();

    // Lent to the bank and payable data so that they write over the same connection; the generator
    // must outlive them.
    Loader &loader() { return m_load; }
    // Where the payable data's keys start, after the bulletins' rows.
    demo::PayableKeys payableKeys() const
    {
        // Suppliers share the customers' codes, so the first free supplier code is one past the
        // last customer. Read this after any scaling, which raises these counters. After the demo
        // alone it gives supplier 25 and payable 7, since six reimbursements were written.
        return {m_customerCount + 1, m_nextEntity, m_nextPayable, m_nextIncoming};
    }

private:
    int newCustomer(int index);
    // An invoiceTo of 0 bills the customer itself; another code changes the invoice's customer but
    // leaves the order and its titles with the ordering customer.
    qint64 newOrder(int customer, int company, QDate date, bool agreement, bool invoiced, int invoiceTo = 0);
    qint64 newBulletin(int customer, qint64 order, QDate date, int variant);
    void titlesOf(qint64 order, qint64 invoice, int customer, int company, QDate date, double total, int index);
    // Returns the new key, or 0 with nothing written when the customer has no open title that
    // covers the amount.
    qint64 instruction(qint64 bulletin, int customer, int code, double amount, QDate date, bool sent);
    // The pointer leads into the customer's list in m_customerTitles, so use it before a title is
    // appended or removed there.
    const Title *openTitleOf(int customer, double atLeast);
    double balanceOf(qint64 bulletin);

    Loader m_load;
    Rng m_rng;
    QDate m_today;
    // The next free key of each table. Numbers printed on documents are derived from them, such as
    // 10000 plus the invoice key.
    qint64 m_nextEntity = 1, m_nextOrder = 1, m_nextInvoice = 1, m_nextTitle = 1, m_nextRelation = 1;
    qint64 m_nextBulletin = 1, m_nextIncoming = 1, m_nextInstruction = 1, m_nextPayable = 1, m_nextRemessa = 1;
    // By order key. A bulletin returns products of its order at the price they were sold for.
    QHash<qint64, QList<std::pair<int, double>>> m_orderItems;  // product, unit price
    QHash<qint64, int> m_orderCompany;
    // In order of creation. demoBulletins relies on the first entry being the customer's first
    // order, and scaling relies on the last being the newest.
    QHash<int, QList<qint64>> m_customerOrders;
    // Title candidates for instructions, oldest first. Scaling drops old entries from this list,
    // not from the database.
    QHash<int, QList<Title>> m_customerTitles;
    // Codes 1 up to this count exist without gaps, so a customer can be chosen by a modulo plus
    // one.
    int m_customerCount = 0;
    // The customer whose titles are in currency 2, and whose bulletin of today is written with
    // that currency and an exchange rate.
    int m_foreignCustomer = 3;
};

// Writes the fixed rows that the rest refers to by literal code, so a code changed here must also
// change where it is used: currency 1 or 2 in titlesOf, species 3 in the reimbursements, companies
// 1 and 2 in the orders.
void Generator::referenceData()
{
    const QStringList idx{u"CODIGO_INDICE"_s, u"DESCRICAO"_s, u"CIFRA"_s, u"MASCARA"_s};
    m_load.insert("TALIX_FIN.INDICE", idx, {1, u"REAL"_s, u"R$"_s, u",0.00"_s});
    m_load.insert("TALIX_FIN.INDICE", idx, {2, u"DÓLAR AMERICANO"_s, u"US$"_s, u",0.00"_s});
    m_load.insert("TALIX_FIN.INDICE", idx, {3, u"EURO"_s, u"€"_s, u",0.00"_s});
    // Daily quotations for the last months; the euro has none for the last three days.
    for (int d = -120; d <= 1; ++d) {
        // Runs from 120 days back to tomorrow, so a lookup for the next day finds a dollar rate
        // too.
        const QDate day = m_today.addDays(d);
        // A slow wave between 5.05 and 5.35, with no random draw, so quotations depend on the
        // distance from today alone. Today, d = 0, gives exactly 5.20; rates are rounded to four
        // places when written.
        const double dollar = 5.20 + 0.15 * std::sin(d / 9.0);
        m_load.insert("TALIX_FIN.COTACAO_INDICE", {u"CODIGO_INDICE"_s, u"DATA"_s, u"VALOR"_s},
                      {2, day, std::round(dollar * 10000) / 10000});
        // The last euro row is at d = -3; the days -2, -1, 0 and 1 have a dollar rate alone. The
        // euro is 1.08 times the unrounded dollar, 5.616 for a dollar at 5.20.
        if (d < -2)
            m_load.insert("TALIX_FIN.COTACAO_INDICE", {u"CODIGO_INDICE"_s, u"DATA"_s, u"VALOR"_s},
                          {3, day, std::round((dollar * 1.08) * 10000) / 10000});
    }
    const QStringList emp{u"CODIGO_EMPRESA"_s, u"RAZAO_SOCIAL"_s, u"NOME_FANTASIA"_s, u"CGC"_s, u"CODIGO_INDICE"_s,
                          u"TIPO_PESSOA"_s, u"INSCRICAO_ESTADUAL"_s, u"ENDERECO"_s, u"NUMERO"_s, u"CIDADE"_s, u"UF"_s,
                          u"CEP"_s, u"FONE"_s};
    m_load.insert("TALIX_FIS.EMPRESA", emp,
                  {1, u"Talix Distribuidora de Alimentos Ltda"_s, u"Talix Distribuidora"_s, u"12.345.678/0001-95"_s, 1,
                   u"J"_s, u"110042490114"_s, u"Avenida dos Estados"_s, u"4500"_s, u"São Paulo"_s, u"SP"_s,
                   u"04207-000"_s, u"(11) 2030-4000"_s});
    m_load.insert("TALIX_FIS.EMPRESA", emp,
                  {2, u"Talix Comércio Exterior S.A."_s, u"Talix Exterior"_s, u"98.765.432/0001-98"_s, 1, u"J"_s,
                   u"633001245110"_s, u"Avenida Conselheiro Nébias"_s, u"300"_s, u"Santos"_s, u"SP"_s, u"11015-002"_s,
                   u"(13) 3211-5000"_s});

    // Users: TALIX and MARIA may do everything, JOAO may not remove discounts
    // (his employee row says so), VISITANTE has no employee row and may only look.
    const QStringList usr{u"CODIGO_USUARIO"_s, u"USERNAME"_s, u"NOME"_s};
    m_load.insert("TALIX.USUARIO", usr, {1, u"TALIX"_s, u"Administrador TALIX"_s});
    m_load.insert("TALIX.USUARIO", usr, {2, u"MARIA"_s, u"Maria Aparecida Souza"_s});
    m_load.insert("TALIX.USUARIO", usr, {3, u"JOAO"_s, u"João Carlos Pereira"_s});
    m_load.insert("TALIX.USUARIO", usr, {4, u"VISITANTE"_s, u"Consulta"_s});
    // The three flags deny insert, update and delete. The other users have no row in this table.
    m_load.insert("TALIX.USUARIO_PERMISSAO", {u"USUARIO"_s, u"NO_INSERT"_s, u"NO_UPDATE"_s, u"NO_DELETE"_s},
                  {u"VISITANTE"_s, 1, 1, 1});
    // Each user gets both companies, VISITANTE included, so what he may do is limited by the
    // permission row and not by company.
    for (const char *user : {"TALIX", "MARIA", "JOAO", "VISITANTE"})
        for (int company : {1, 2})
            m_load.insert("TALIX.EMPRESA_USUARIO", {u"USUARIO"_s, u"CODIGO_EMPRESA"_s},
                          {QString::fromLatin1(user), company});
    const QStringList fun{u"CODIGO_FUNCIONARIO"_s, u"NOME"_s, u"USERNAME"_s, u"ATIVO"_s, u"VISUALIZAR_TITULO_PAGAR"_s,
                          u"VISUALIZAR_TITULO_RECEBER"_s, u"PERMITE_EXCLUIR_OCORRENCIA"_s};
    // The four flags follow the column order above: active, view payables, view receivables,
    // remove occurrences. JOAO's row has the last three at 0.
    m_load.insert("TALIX_RH.FUNCIONARIO", fun, {1, u"Administrador TALIX"_s, u"TALIX"_s, 1, 1, 1, 1});
    m_load.insert("TALIX_RH.FUNCIONARIO", fun, {2, u"Maria Aparecida Souza"_s, u"MARIA"_s, 1, 1, 1, 0});
    m_load.insert("TALIX_RH.FUNCIONARIO", fun, {3, u"João Carlos Pereira"_s, u"JOAO"_s, 1, 0, 0, 0});

    m_load.insert("TALIX_FIN.ESPECIE_COBRANCA", {u"ID_ESPECIE_COBRANCA"_s, u"DESCRICAO"_s, u"CODIGO_BANCO"_s},
                  {1, u"CARTEIRA"_s, QVariant()});
    // Kind 2 is the one titlesOf writes on its titles; kind 1 belongs to no bank.
    m_load.insert("TALIX_FIN.ESPECIE_COBRANCA", {u"ID_ESPECIE_COBRANCA"_s, u"DESCRICAO"_s, u"CODIGO_BANCO"_s},
                  {2, u"COBRANÇA SIMPLES"_s, 341});
    const QStringList esp{u"SEQUENCIAL_ESPECIE_TITULO"_s, u"CODIGO_ESPECIE"_s, u"DESCRICAO"_s};
    m_load.insert("TALIX_FIN.ESPECIE_TITULO", esp, {1, u"DUP"_s, u"DUPLICATA"_s});
    m_load.insert("TALIX_FIN.ESPECIE_TITULO", esp, {2, u"TIT"_s, u"TÍTULO"_s});
    // Species 3 is used by the payable reimbursements that demoBulletins writes.
    m_load.insert("TALIX_FIN.ESPECIE_TITULO", esp, {3, u"REC"_s, u"RECIBO"_s});
    m_load.insert("TALIX_FIN.ESPECIE_TITULO", esp, {4, u"NF"_s, u"NOTA FISCAL"_s});
    // JOAO and VISITANTE get no title species.
    for (const char *user : {"TALIX", "MARIA"})
        for (int species = 1; species <= 4; ++species)
            m_load.insert("TALIX_FIN.ESPECIE_TITULO_USUARIO", {u"ID_ESPECIE_TITULO"_s, u"USUARIO"_s},
                          {species, QString::fromLatin1(user)});

    // Key 1 is the payable occurrence that the sales parameters below name for a cancellation.
    m_load.insert("TALIX_FIN.OCORRENCIA_PAGAR", {u"ID_OCORRENCIA_PAGAR"_s, u"DESCRICAO"_s, u"CAMPO_MODIFICACAO"_s,
                                                 u"TIPO_MODIFICACAO"_s, u"TIPO_COMPLEMENTO"_s, u"ATUALIZA_TITULO"_s},
                  {1, u"CANC REF ACORDO COMERCIAL"_s, u"A"_s, u"A"_s, u"V"_s, 1});

    // The flags after the two modification columns say whether the instruction reverses the
    // commission and whether it goes to the bank in a payment file. Abatimento and AbatimentoGnre
    // differ in the first flag; CancelaAcordo reverses it but produces no file.
    const QStringList ins{u"CODIGO_INSTRUCAO_COBRANCA"_s, u"DESCRICAO"_s, u"CAMPO_MODIFICACAO"_s, u"TIPO_MODIFICACAO"_s,
                          u"GERA_ESTORNO_COMISSAO"_s, u"GERA_REMESSA"_s, u"TIPO_COMPLEMENTO"_s, u"COMPLEMENTO"_s};
    m_load.insert("TALIX_FIN.INSTRUCAO_COBRANCA", ins, {Entrada, u"ENTRADA DE TÍTULO"_s, u"X"_s, u"X"_s, 0, 1, QVariant(), 0});
    m_load.insert("TALIX_FIN.INSTRUCAO_COBRANCA", ins,
                  {Abatimento, u"CONCESSÃO DE ABATIMENTO - DEVOLUÇÃO"_s, u"A"_s, u"A"_s, 1, 1, u"V"_s, 1});
    m_load.insert("TALIX_FIN.INSTRUCAO_COBRANCA", ins,
                  {CancelaAbatimento, u"CANCELAMENTO DE ABATIMENTO"_s, u"A"_s, u"C"_s, 0, 1, u"V"_s, 1});
    m_load.insert("TALIX_FIN.INSTRUCAO_COBRANCA", ins,
                  {Prorrogacao, u"ALTERAÇÃO DE VENCIMENTO"_s, u"V"_s, u"A"_s, 0, 1, u"D"_s, 1});
    m_load.insert("TALIX_FIN.INSTRUCAO_COBRANCA", ins,
                  {AbatimentoGnre, u"ABATIMENTO DEVOLUÇÃO GNRE"_s, u"A"_s, u"A"_s, 0, 1, u"V"_s, 1});
    m_load.insert("TALIX_FIN.INSTRUCAO_COBRANCA", ins,
                  {AbatimentoRestrito, u"ABATIMENTO ESPECIAL (DIRETORIA)"_s, u"A"_s, u"A"_s, 1, 1, u"V"_s, 1});
    m_load.insert("TALIX_FIN.INSTRUCAO_COBRANCA", ins,
                  {CancelaAcordo, u"CANC REF A ACORDO COMERCIAL"_s, u"A"_s, u"A"_s, 1, 0, u"V"_s, 1});
    const QStringList grant{u"CODIGO_INSTRUCAO_COBRANCA"_s, u"USUARIO"_s};
    // Four codes for the two full users. Entrada, CancelaAbatimento and AbatimentoRestrito are
    // granted to nobody, and JOAO gets Abatimento alone on the line after the loop.
    for (const char *user : {"TALIX", "MARIA"})
        for (int code : {Abatimento, AbatimentoGnre, CancelaAcordo, Prorrogacao})
            m_load.insert("TALIX_FIN.INSTRUCAO_COBRANCA_USUARIO", grant, {code, QString::fromLatin1(user)});
    m_load.insert("TALIX_FIN.INSTRUCAO_COBRANCA_USUARIO", grant, {Abatimento, u"JOAO"_s});

    for (int company : {1, 2}) {
        // Ties a cancelled agreement to its codes: instruction CancelaAcordo on the receivable
        // side, occurrence 1 on the payable side. Both companies get the same settings.
        m_load.insert("TALIX_VEN.PARAMETROS",
                      {u"CODIGO_EMPRESA"_s, u"DESC_CLIENTE_ICMSST_DEVOLVIDO"_s, u"INSTRUCAO_COB_CANCELAMENTO"_s,
                       u"OCORRENCIA_PAGAR_CANCELAMENTO"_s, u"ESPECIE_COMISSAO_CANCELAMENTO"_s},
                      {company, 0, CancelaAcordo, 1, 9});
        m_load.insert("TALIX_FIN.PARAMETROS", {u"CODIGO_EMPRESA"_s, u"ALTERA_TITULO_PAGAR"_s}, {company, 1});
    }
    // Keys run from 1 to match the draw in newOrder, while the table is indexed from 0. The code
    // is padded to four digits: product 7 is "P0007".
    for (int p = 0; p < kProductCount; ++p)
        m_load.insert("TALIX_VEN.PRODUTO",
                      {u"SEQUENCIAL_PRODUTO"_s, u"CODIGO_PRODUTO"_s, u"DESCRICAO"_s, u"CODIGO_UNIDADE_MEDIDA"_s},
                      {p + 1, u"P%1"_s.arg(p + 1, 4, 10, QChar(u'0')), QString::fromUtf8(kProducts[p][0]),
                       QString::fromLatin1(kProducts[p][1])});
}

// Writes one party three times: as entity, as customer and as supplier. Customer and supplier get
// the same code, which lets a reimbursement use the customer code as its supplier. Past the end of
// kCustomers the names are numbered instead, as in "Cliente Atacadista 000025 Ltda".
int Generator::newCustomer(int index)
{
    const int code = index + 1;
    const qint64 entity = m_nextEntity++;
    const bool demo = index < kDemoCustomers;
    const QString name = demo ? QString::fromUtf8(kCustomers[index][0])
                              : u"Cliente Atacadista %1 Ltda"_s.arg(code, 6, 10, QChar(u'0'));
    const QString fantasy = demo ? QString::fromUtf8(kCustomers[index][1]) : u"Atacadista %1"_s.arg(code);
    // Built from the code to have the right shape and width: code 1 gives 11.101.107/0001-11. The
    // last two digits are not computed check digits. Since 89 and 900 share no factor, a number
    // repeats only after 80100 customers.
    const QString cnpj = u"%1.%2.%3/0001-%4"_s.arg(10 + code % 89, 2, 10, QChar(u'0'))
                             .arg(100 + code % 900)
                             .arg(100 + (code * 7) % 900)
                             .arg(10 + code % 89);
    // Customer 14 is the one inactive entity, so screens have such a case to show.
    m_load.insert("TALIX_VEN.ENTIDADE", {u"ID_ENTIDADE"_s, u"NOME"_s, u"TIPO_PESSOA"_s, u"CNPJ_CPF"_s, u"ATIVA"_s},
                  {entity, name, u"J"_s, cnpj, code == 14 ? 0 : 1});
    static const std::pair<const char *, const char *> kCities[] = {
        {"São Paulo", "SP"}, {"Campinas", "SP"}, {"Belo Horizonte", "MG"}, {"Curitiba", "PR"},
        {"Porto Alegre", "RS"}, {"Rio de Janeiro", "RJ"}, {"Goiânia", "GO"}};
    // Cities rotate with the code: customer 1 is in Campinas, customer 7 in São Paulo.
    const auto &[city, state] = kCities[code % std::size(kCities)];
    const QString street = u"Rua do Comércio, %1"_s.arg(100 + code % 900);
    m_load.insert("TALIX_FIN.CLIENTE",
                  {u"CODIGO_CLIENTE"_s, u"ID_ENTIDADE"_s, u"RAZAO_SOCIAL"_s, u"NOME_FANTAZIA"_s, u"CGC"_s, u"TIPO_PESSOA"_s,
                   u"ENDERECO"_s, u"CIDADE"_s, u"UF"_s},
                  {code, entity, name, fantasy, cnpj, u"J"_s, street, QString::fromUtf8(city), QString::fromLatin1(state)});
    // The customer is reimbursed as the supplier of the same entity.
    m_load.insert("TALIX_MAT.FORNECEDOR", {u"CODIGO_FORNECEDOR"_s, u"RAZAO_SOCIAL"_s, u"NOME_FANTASIA"_s,
                                               u"ID_ENTIDADE"_s, u"CGC"_s, u"TIPO_PESSOA"_s, u"SITUACAO"_s, u"ENDERECO"_s,
                                               u"CIDADE"_s, u"UF"_s},
                      {code, name, fantasy, entity, cnpj, u"J"_s, u"A"_s, street, QString::fromUtf8(city),
                       QString::fromLatin1(state)});
    return code;
}

void Generator::customers(int count)
{
    for (int i = 0; i < count; ++i)
        newCustomer(i);
    // Set once the rows are written; demoBulletins and payableKeys read it.
    m_customerCount = count;
}

// Writes an order with one to three items, its invoice if it has one, and its titles, then
// remembers the items and company for bulletins. The date is the invoicing date; the order itself
// is dated two days earlier.
qint64 Generator::newOrder(int customer, int company, QDate date, bool agreement, bool invoiced, int invoiceTo)
{
    const qint64 order = m_nextOrder++;
    m_load.insert("TALIX_VEN.PEDIDO", {u"SEQUENCIAL_PEDIDO"_s, u"CODIGO_EMPRESA"_s, u"CODIGO_CLIENTE"_s,
                                       u"DATA_PEDIDO"_s, u"DATA_FATURAMENTO"_s},
                  {order, company, customer, date.addDays(-2), invoiced ? QVariant(date) : QVariant()});
    // The same product may be drawn twice in one order; each draw is its own line.
    const int itemCount = m_rng.between(1, 3);
    double total = 0;
    for (int i = 1; i <= itemCount; ++i) {
        const int product = m_rng.between(1, kProductCount);
        const double price = m_rng.amount(4, 60);
        const double quantity = m_rng.between(10, 200);
        total += price * quantity;
        m_orderItems[order].append({product, price});
        // An agreement order differs from a normal one in two columns: the quantity to invoice
        // equals the ordered quantity instead of 0, and a contractual discount of 10 is set
        // instead of null.
        m_load.insert("TALIX_VEN.ITEM_PEDIDO",
                      {u"SEQUENCIAL_PEDIDO"_s, u"SEQUENCIAL_ITEM"_s, u"SEQUENCIAL_PRODUTO"_s, u"QUANTIDADE"_s,
                       u"QUANTIDADE_FATURAR"_s, u"VALOR_UNITARIO"_s, u"DESCONTO_CONTRATUAL"_s},
                      {order, i, product, quantity, agreement ? quantity : 0, price,
                       agreement ? QVariant(10.0) : QVariant()});
    }
    m_orderCompany[order] = company;
    m_customerOrders[customer].append(order);
    // Stays 0 for an order that is not invoiced, which titlesOf takes as "no invoice".
    qint64 invoice = 0;
    if (invoiced) {
        invoice = m_nextInvoice++;
        m_load.insert("TALIX_MAT.NOTA_SAIDA", {u"SEQUENCIAL_NOTA_SAIDA"_s, u"NOTA_SAIDA"_s, u"SEQUENCIAL_PEDIDO"_s,
                                               u"CODIGO_CLIENTE"_s, u"CODIGO_EMPRESA"_s, u"DATA_EMISSAO"_s},
                      {invoice, 10000 + invoice, order, invoiceTo ? invoiceTo : customer, company, date});
    }
    // Titles are written for orders without invoice as well. The total is rounded to cents first,
    // and the last argument is the currency code.
    titlesOf(order, invoice, customer, company, date, std::round(total * 100) / 100, customer == m_foreignCustomer ? 2 : 1);
    return order;
}

// Splits the total into one to three instalments, 30 days apart, and links each to its order and,
// if there is one, its invoice.
void Generator::titlesOf(qint64 order, qint64 invoice, int customer, int company, QDate date, double total, int index)
{
    const int installments = m_rng.between(1, 3);
    for (int n = 1; n <= installments; ++n) {
        const qint64 key = m_nextTitle++;
        // Each instalment is rounded by itself: 100.00 in three gives 33.33 each time.
        const double value = std::round(total / installments * 100) / 100;
        // An order of 110 days ago has instalments due 80, 50 and 20 days ago. The first two are
        // paid by the date test; the third is not past the 20-day limit and depends on the draw.
        // The draw is taken only when the date test fails, so the random sequence also depends on
        // today.
        const QDate due = date.addDays(30 * n);
        // Titles due long ago are paid; a few recent ones too.
        const bool paid = due < m_today.addDays(-20) || m_rng.chance(10);
        // The bounds are the indexes of the five entries in kCollectingBanks; change them
        // together.
        const int bank = kCollectingBanks[m_rng.between(0, 4)];
        // The number is the invoice number, or the order key without invoice, and the instalment:
        // invoice key 12 gives "10012/2" for its second. The bank's number is 900000 plus the key
        // in ten digits, "0000900007" for title 7. Second instalments carry a correspondent bank.
        m_load.insert("TALIX_FIN.TITULO_RECEBER",
                      {u"SEQUENCIAL_TITULO_RECEBER"_s, u"NUMERO_TITULO"_s, u"NUMERO_TITULO_BANCO"_s, u"CODIGO_EMPRESA"_s,
                       u"CODIGO_CLIENTE"_s, u"DATA_EMISSAO"_s, u"DATA_VENCIMENTO"_s, u"DATA_BAIXA"_s, u"VALOR"_s,
                       u"VALOR_PAGO"_s, u"CODIGO_INDICE"_s, u"CODIGO_BANCO"_s, u"BANCO_CORRESPONDENTE"_s,
                       u"ID_ESPECIE_COBRANCA"_s},
                      {key, u"%1/%2"_s.arg(invoice ? 10000 + invoice : order).arg(n),
                       u"%1"_s.arg(900000 + key, 10, 10, QChar(u'0')), company, customer, date, due,
                       paid ? QVariant(due) : QVariant(), value, paid ? value : 0.0, index, bank,
                       n == 2 ? QVariant(756) : QVariant(0), 2});
        m_load.insert("TALIX_FIN.RELACIONAMENTO_TITULO_RECEBER",
                      {u"ID_RELACIONAMENTO_TITULO"_s, u"SEQUENCIAL_TITULO_RECEBER"_s, u"SEQUENCIAL_NOTA_SAIDA"_s,
                       u"SEQUENCIAL_PEDIDO"_s},
                      {m_nextRelation++, key, invoice ? QVariant(invoice) : QVariant(), order});
        // Paid titles are kept as well: demoBulletins looks for one to convert.
        m_customerTitles[customer].append({key, customer, value, !paid});
    }
}

// Takes the first match, so the oldest suitable title wins. Only a single title large enough
// counts; two smaller ones are not combined.
const Title *Generator::openTitleOf(int customer, double atLeast)
{
    for (const Title &t : m_customerTitles[customer])
        if (t.open && t.value >= atLeast)
            return &t;
    return nullptr;
}

// Puts a discount of a bulletin on one of the customer's open titles. The title is not marked as
// used, so several instructions may land on the same one.
qint64 Generator::instruction(qint64 bulletin, int customer, int code, double amount, QDate date, bool sent)
{
    const Title *title = openTitleOf(customer, amount);
    if (!title)
        return 0;
    const qint64 key = m_nextInstruction++;
    // A sent instruction takes the next file number; an unsent one has null there and uses up no
    // number.
    m_load.insert("TALIX_FIN.INSTRUCAO_TITULO",
                  {u"SEQUENCIAL_INSTRUCAO_RECEBER"_s, u"CODIGO_INSTRUCAO_COBRANCA"_s, u"SEQUENCIAL_TITULO_RECEBER"_s,
                   u"DATA"_s, u"USUARIO"_s, u"COMPLEMENTO"_s, u"ID_BOLETIM_OCORRENCIA_DEV"_s, u"SEQUENCIAL_REMESSA"_s},
                  {key, code, title->key, date, 1, money(amount), bulletin, sent ? QVariant(m_nextRemessa++) : QVariant()});
    return key;
}

// Asks the database's own package function, so the amounts derived from it agree with the balance
// the database reports. Call it after the bulletin's items are inserted and before the instruction
// that is to be measured against it.
double Generator::balanceOf(qint64 bulletin)
{
    return m_load.scalar(u"SELECT TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_SALDO(:1, 'D')"_s, {bulletin}).toDouble();
}

// variant: 0 normal, 1 no incoming invoice, 2 incoming invoice not closed, 3 foreign currency
qint64 Generator::newBulletin(int customer, qint64 order, QDate date, int variant)
{
    const qint64 id = m_nextBulletin++;
    const int company = m_orderCompany.value(order, 1);
    qint64 incoming = 0;
    // With variant 1 the key stays 0, and that decides the rest: the bulletin gets invoice number
    // 0 and a null key, and no incoming items are written.
    if (variant != 1) {
        incoming = m_nextIncoming++;
        // Situation "A" marks the invoice that is not closed, variant 2; the others get "F". It is
        // issued three days and received one day before the bulletin.
        m_load.insert("TALIX_MAT.NOTA_ENTRADA",
                      {u"SEQUENCIAL_NOTA_ENTRADA"_s, u"NOTA_ENTRADA"_s, u"CODIGO_EMPRESA"_s, u"CODIGO_FORNECEDOR"_s,
                       u"DATA_EMISSAO"_s, u"DATA_ENTRADA"_s, u"SITUACAO"_s, u"ORIGEM"_s},
                      {incoming, 50000 + incoming, company, QVariant(), date.addDays(-3), date.addDays(-1),
                       variant == 2 ? u"A"_s : u"F"_s, u"D"_s});
    }
    // Currency and exchange rate go together: both are set for variant 3 and both are null
    // otherwise.
    const bool foreign = variant == 3;
    m_load.insert("TALIX_VEN.BOLETIM_OCORRENCIA_DEV",
                  {u"ID_BOLETIM_OCORRENCIA_DEV"_s, u"DATA"_s, u"OPERACAO"_s, u"SEQUENCIAL_PEDIDO"_s, u"NOTA_ENTRADA"_s,
                   u"SEQUENCIAL_NOTA_ENTRADA"_s, u"CODIGO_CLIENTE"_s, u"CODIGO_EMPRESA"_s, u"CODIGO_INDICE"_s,
                   u"TAXA_CAMBIO"_s, u"VALOR_ADICIONAL"_s},
                  {id, date, m_rng.chance(30) ? u"I"_s : u"P"_s, order, incoming ? 50000 + incoming : 0,
                   incoming ? QVariant(incoming) : QVariant(), customer, company, foreign ? QVariant(2) : QVariant(),
                   foreign ? QVariant(5.25) : QVariant(), m_rng.chance(10) ? QVariant(m_rng.amount(5, 40)) : QVariant()});
    // An order key of 0, the fallback when a customer has no order, finds no items here and gives
    // a bulletin without lines.
    const auto &items = m_orderItems[order];
    int n = 0;
    for (const auto &[product, price] : items) {
        // The first item is kept without a draw, so an order with items gives at least one line.
        // Because n counts written lines, skipping the second of three items still numbers the
        // rest 1 and 2.
        if (n > 0 && m_rng.chance(40))
            continue;
        ++n;
        // Product keys start at 1, the table at 0.
        const bool byWeight = QString::fromLatin1(kProducts[product - 1][1]) == u"KG"_s;
        const double quantity = m_rng.between(1, 12);
        // One of weight and quantity is filled and the other is 0. A draw of 4 gives weight 20 and
        // no unit for a "KG" product, or quantity 4 and unit "UN" for the others.
        m_load.insert("TALIX_VEN.BOLETIM_OCORRENCIA_DEV_ITEM",
                      {u"ID_BOLETIM_OCORRENCIA_DEV"_s, u"SEQUENCIAL_ITEM"_s, u"SEQUENCIAL_PRODUTO"_s,
                       u"SEQUENCIAL_PEDIDO"_s, u"CODIGO_UNIDADE_MEDIDA"_s, u"PESO"_s, u"QUANTIDADE"_s,
                       u"VALOR_UNITARIO"_s},
                      {id, n, product, order, byWeight ? QVariant() : QVariant(u"UN"_s),
                       byWeight ? quantity * 5 : 0.0, byWeight ? 0.0 : quantity, price});
        // Uses the same line number, product and price as the bulletin's item, so the two can be
        // matched line by line.
        if (incoming)
            m_load.insert("TALIX_MAT.ITEM_ENTRADA",
                          {u"SEQUENCIAL_NOTA_ENTRADA"_s, u"SEQUENCIAL_ITEM"_s, u"SEQUENCIAL_PRODUTO"_s, u"QUANTIDADE"_s,
                           u"VALOR_UNITARIO"_s, u"VALOR_ICMS_ST"_s, u"DESPESAS_ACESSORIAS"_s, u"VALOR_FRETE"_s},
                          {incoming, n, product, quantity, price, m_rng.chance(60) ? QVariant(m_rng.amount(1, 30)) : QVariant(),
                           m_rng.chance(30) ? QVariant(m_rng.amount(1, 15)) : QVariant(), m_rng.amount(0, 20)});
    }
    return id;
}

// Writes orders for the customers, one title conversion, today's bulletins for each special case,
// and 36 older ones in varied states of settlement. The orders come first because bulletins take
// their items and instructions their titles from them.
void Generator::demoBulletins()
{
    // Orders over the last months; customer 6's order number 2 is invoiced to customer 7.
    for (int c = 1; c <= m_customerCount; ++c) {
        // At least two, because customer 6 needs a second order and customers with an uninvoiced
        // last order need an invoiced one before it.
        const int orders = m_rng.between(2, 4);
        for (int o = 0; o < orders; ++o) {
            const QDate date = m_today.addDays(-m_rng.between(5, 110));
            // Customer 5's first order is the agreement, which its bulletin below finds again as
            // the first in the list.
            const bool agreement = c == 5 && o == 0;
            // The last order of customers 4, 8, 12 and so on stays without invoice.
            const bool invoiced = !(o == orders - 1 && c % 4 == 0);
            // Customers whose code is a multiple of five order from company 2, the others from
            // company 1.
            newOrder(c, c % 5 == 0 ? 2 : 1, date, agreement, invoiced, (c == 6 && o == 1) ? 7 : 0);
        }
    }
    // A paid title of customer 8 converted into a new title.
    for (const Title &t : m_customerTitles[8]) {
        if (t.open)
            continue;
        const qint64 destination = m_nextTitle++;
        m_load.insert("TALIX_FIN.TITULO_RECEBER",
                      {u"SEQUENCIAL_TITULO_RECEBER"_s, u"NUMERO_TITULO"_s, u"CODIGO_EMPRESA"_s, u"CODIGO_CLIENTE"_s,
                       u"DATA_EMISSAO"_s, u"DATA_VENCIMENTO"_s, u"VALOR"_s, u"CODIGO_INDICE"_s, u"CODIGO_BANCO"_s},
                      {destination, u"CONV-%1"_s.arg(destination), 1, 8, m_today.addDays(-10), m_today.addDays(20),
                       t.value, 1, 237});
        m_load.insert("TALIX_FIN.ITEM_CONVERSAO_RECEBER",
                      {u"SEQUENCIAL_CONVERSAO"_s, u"SEQUENCIAL_ITEM"_s, u"SEQUENCIAL_TITULO_ORIGEM"_s,
                       u"SEQUENCIAL_TITULO_DESTINO"_s},
                      {1, 1, t.key, QVariant()});
        m_load.insert("TALIX_FIN.ITEM_CONVERSAO_RECEBER",
                      {u"SEQUENCIAL_CONVERSAO"_s, u"SEQUENCIAL_ITEM"_s, u"SEQUENCIAL_TITULO_ORIGEM"_s,
                       u"SEQUENCIAL_TITULO_DESTINO"_s},
                      {1, 2, QVariant(), destination});
        // Remembered as open, so a later discount for customer 8 may fall on the converted title.
        m_customerTitles[8].append({destination, 8, t.value, true});
        // Must follow the append directly: it may move the list this loop runs over, and t with
        // it. It also keeps the conversion to one title.
        break;
    }

    // Finds the customer's oldest invoiced order by asking the database, as the maps do not record
    // invoices. Without one it falls back to the first order, or 0 if there is none.
    auto invoicedOrder = [this](int customer) -> qint64 {
        for (qint64 order : m_customerOrders[customer])
            if (!m_load.scalar(u"SELECT 1 FROM TALIX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :1"_s, {order}).isNull())
                return order;
        return m_customerOrders[customer].value(0);
    };

    // Today's bulletins: one of each situation the list and detail tell apart.
    newBulletin(1, invoicedOrder(1), m_today, 0);                       // pending
    newBulletin(2, invoicedOrder(2), m_today, 1);                       // no incoming invoice: red, cannot open
    newBulletin(4, invoicedOrder(4), m_today, 2);                       // incoming invoice not closed
    newBulletin(m_foreignCustomer, invoicedOrder(m_foreignCustomer), m_today, 3);
    newBulletin(5, m_customerOrders[5].value(0), m_today, 0);           // commercial agreement
    const qint64 partial = newBulletin(9, invoicedOrder(9), m_today, 0);
    // Partly settled: one discount already sent to the bank, one not yet.
    const double partialBalance = balanceOf(partial);
    // Multiplying by 30 and dividing by 100 after rounding gives 30 percent in whole cents: 412.37
    // becomes 123.71. Both discounts are shares of the balance read before either, so about half
    // stays open when both find a title.
    instruction(partial, 9, Abatimento, std::round(partialBalance * 30) / 100, m_today.addDays(-1), true);
    instruction(partial, 9, Abatimento, std::round(partialBalance * 20) / 100, m_today, false);

    // Older bulletins: settled exactly, over-settled, reimbursed, and a mix.
    for (int k = 0; k < 36; ++k) {
        // 7 shares no factor with the 24 demo customers, so the first 24 bulletins reach each
        // customer once and the other 12 start the round again.
        const int customer = 1 + (k * 7) % m_customerCount;
        const QDate date = m_today.addDays(-m_rng.between(1, 45));
        const qint64 order = invoicedOrder(customer);
        // Bulletins 5 and 22 get no incoming invoice. Both fall in the groups left unsettled
        // below, where k % 6 is 4 or 5.
        const qint64 bulletin = newBulletin(customer, order, date, k % 17 == 5 ? 1 : 0);
        const double open = balanceOf(bulletin);
        if (k % 6 == 0) {
            // Every second one of this group, k = 0, 12 and 24, is marked as sent. A bulletin
            // whose customer has no open title for the full balance stays open, since instruction
            // then writes nothing.
            instruction(bulletin, customer, Abatimento, open, date.addDays(1), k % 12 == 0);  // balance 0: "Fechada"
        } else if (k % 6 == 1) {
            instruction(bulletin, customer, Abatimento, open + 15.5, date.addDays(1), true);  // negative balance
        } else if (k % 6 == 2) {
            instruction(bulletin, customer, AbatimentoGnre, std::round(open * 40) / 100, date.addDays(1), false);
        } else if (k % 6 == 3) {
            // A reimbursement, to the customer as the supplier of its entity, in the payable list too.
            const qint64 payable = m_nextPayable++;
            const int company = m_orderCompany.value(order, 1);
            // Half the balance, due in ten days. The customer code serves as supplier code because
            // newCustomer gives both the same number, and the title leads back to its bulletin by
            // key and by a number such as "BO-12".
            m_load.insert("TALIX_FIN.TITULO_PAGAR",
                          {u"SEQUENCIAL_TITULO_PAGAR"_s, u"CODIGO_FORNECEDOR"_s, u"DATA_EMISSAO"_s,
                           u"DATA_VENCIMENTO_ORIGINAL"_s, u"DATA_VENCIMENTO"_s, u"VALOR"_s, u"NUMERO_TITULO"_s,
                           u"ORIGEM"_s, u"ID_BOLETIM_OCORRENCIA_GNRE"_s, u"CODIGO_EMPRESA"_s, u"CODIGO_EMPRESA_LOCAL"_s,
                           u"CODIGO_INDICE"_s, u"SEQUENCIAL_ESPECIE_TITULO"_s, u"USUARIO_CRIACAO"_s, u"CODIGO_USUARIO"_s,
                           u"DATA_CRIACAO"_s},
                          {payable, customer, date, date.addDays(10), date.addDays(10), std::round(open * 50) / 100,
                           u"BO-%1"_s.arg(bulletin), u"D"_s, bulletin, company, company, 1, 3, u"TALIX"_s, 1, date});
        }
    }
}

// Adds count bulletins to the demo ones, of which onToday are dated today; they are part of count
// and not on top of it. 100000 bulletins give 2500 customers, while a small count keeps the 24
// demo customers.
void Generator::scaleBulletins(qint64 count, qint64 onToday)
{
    // About forty bulletins per customer, two per order, spread over the last year.
    const int customers = static_cast<int>(std::max<qint64>(kDemoCustomers, count / 40));
    // Continues after the existing customers; the lower bound of kDemoCustomers keeps the total
    // from falling below them.
    for (int c = m_customerCount; c < customers; ++c)
        newCustomer(c);
    m_customerCount = customers;
    // Keys follow dates, as in a file that grew day by day: the year before
    // today first, today's bulletins last.
    const qint64 history = count - std::min(count, onToday);
    // With 1000 bulletins and 50 for today, history is 950. If onToday covers the whole count,
    // history is 0 and the division below is not reached.
    for (qint64 b = 0; b < count; ++b) {
        // Halving b gives neighbours the same customer: bulletins 0 and 1 go to customer 1, 2 and
        // 3 to customer 2.
        const int customer = 1 + static_cast<int>((b / 2) % customers);
        // Spreads history evenly in whole days: b = 0 falls 365 days back and the last one at
        // least a day before today, so dates do not go backwards as keys grow.
        const QDate date = b < history ? m_today.addDays(static_cast<int>(b * 365 / history) - 365) : m_today;
        qint64 order;
        if (b % 2 == 0 || m_customerOrders[customer].isEmpty())
            order = newOrder(customer, 1 + static_cast<int>(b % 2), date.addDays(-20), b % 50 == 0, true);
        else
            order = m_customerOrders[customer].last();
        // The test for 97 goes first, so b = 0, which fits both, has no incoming invoice.
        const qint64 bulletin = newBulletin(customer, order, date, b % 97 == 0 ? 1 : (b % 89 == 0 ? 2 : 0));
        // Half the bulletins try for a discount: every tenth of the run by the GNRE code, the
        // other even ones by the normal code. Nothing is written where no remembered open title
        // covers the amount, as often happens for old dates, whose titles count as paid.
        if (b % 2 == 0)
            instruction(bulletin, customer, b % 10 == 0 ? AbatimentoGnre : Abatimento, m_rng.amount(5, 150), date.addDays(1),
                        b % 4 == 0);
        if (m_customerOrders[customer].size() > 4)  // only the recent orders are picked again
            m_customerOrders[customer].removeFirst();
        // Drops one old title for each bulletin above the limit, which keeps the search in
        // openTitleOf short.
        if (m_customerTitles[customer].size() > 12)
            m_customerTitles[customer].removeFirst();
    }
}

// Passes the last key used, one less than the counter, so instructions created later through the
// sequence do not meet these.
void Generator::finish()
{
    // The sequence continues after the keys written here (the payable data
    // continues the payable titles' keys and their sequence).
    m_load.continueSequence(u"TALIX_FIN.SQ_INSTRUCAO_TITULO"_s, m_nextInstruction - 1);
}

// Runs the steps in the order their keys and rows depend on each other. A scale of 0 skips that
// part, and the two scales are independent.
void run(db::Connection &connection, QDate today, quint32 seed, qint64 scaleBulletins, qint64 onToday,
         qint64 scalePayables)
{
    Generator generator(connection, today, seed);
    loadInTransaction(connection, [&] {
        generator.referenceData();
        generator.customers(kDemoCustomers);
        generator.demoBulletins();
        // Follows the demo bulletins, whose keys and customers it continues.
        if (scaleBulletins > 0)
            generator.scaleBulletins(scaleBulletins, onToday);
        generator.finish();
        // Keeps a reference to the generator's loader, so both must live in this scope.
        demo::BankData banks(generator.loader());
        banks.demo();
        // Takes the keys by value at this point, which is why the bulletins, scaled or not, must
        // be finished: later entities or incoming invoices would reuse the same keys.
        demo::PayableData payables(generator.loader(), today, seed, generator.payableKeys());
        payables.demo();
        if (scalePayables > 0)
            payables.scale(scalePayables);
        payables.finish();
        // Left for last because the banks' own accounts are to be written after the companies'
        // accounts.
        banks.finish();
    });
}

} // namespace

// The three zeros leave out scaling, so the result is the small demo set.
void generateDemo(db::Connection &connection, QDate today, quint32 seed)
{
    run(connection, today, seed, 0, 0, 0);
}

// run takes the seed before the bulletin count, this function after it. The arguments are all
// integers, so a swapped pair would convert silently instead of failing to compile.
void generateScale(db::Connection &connection, QDate today, qint64 bulletins, quint32 seed, qint64 onToday,
                   qint64 payables)
{
    run(connection, today, seed, bulletins, onToday, payables);
}

} // namespace talix::database
