/*
 * Writes the payable side of a demo database: reference rows, suppliers, bank accounts, cost
 * allocation and titles with their payments, modalities and bank orders. demo() runs the steps in
 * the order their keys need, with scale() adding random titles at the end. title() returns the
 * key, currency, value and due date that pay(), modality() and others use to hang their rows on
 * the title. What changes a title's payments ends in settle(), which has the database work out the
 * paid figures again. Many keys come from counters in the object, so finish() has to run last to
 * move the sequences past them.
 */
#include "database/PayableData.h"

#include <QByteArray>
#include <algorithm>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace talix::database::demo {
namespace {

// The values of these enums go into the rows as they stand, as keys of companies, currencies,
// species, accounts, settlement kinds and occurrence types. Changing one changes what the stored
// rows point to.
enum Company { Distribuidora = 1, Exterior = 2 };
enum Currency { Real = 1, Dolar = 2, Euro = 3 };
enum Species { Dup = 1, Tit = 2, Rec = 3, Nf = 4, Fat = 5, Imp = 6 };
// Position in kAccounts plus one: ContaBB is row 0 and ContaDolar, 5, is row 4. accounts() stores
// the same number as the account's key, so the two orders change together.
enum Account { ContaBB = 1, ContaItau, ContaBradesco, ContaItauExterior, ContaDolar };
// pay() picks Bancario, Cheque or DebitoAutomatico from the kind of movement. Compensacao and
// Conversao mark settlements for which no bank movement is written. Dinheiro is entered in the
// lookup table, but no title here is paid with it.
enum SettlementKind { Bancario = 1, Cheque = 2, Dinheiro = 3, Compensacao = 9, Conversao = 10, DebitoAutomatico = 29 };
enum OccurrenceType { Abatimento = 2, Prorrogacao = 3, Observacao = 4 };

// The suppliers of the demo, in the order of kParties.
enum Supplier {
    // An index from 0, not a supplier code: supplierCode() turns it into one. kDemoSuppliers
    // stands last and so equals the number of entries, 13, which sizes kParties and kAddresses. A
    // new supplier goes before it, with a row in both tables at the same position.
    SerraVerde, RapidoSul, Embalagens, Energia, Papelaria, Pacific, AndradeLima, Ribeiro, PostoRodovia,
    ForteManutencao, GraficaAurora, ReceitaFederal, CarlosMendes, kDemoSuppliers
};

// Null pointers and bank 0 mean that the supplier has no such data, and suppliers() stores them as
// nulls. With bank 0, modality() also leaves the account columns empty and gives a slip the paying
// bank's code.
struct Party {
    const char *name;
    const char *fantasy;
    const char *person;
    const char *document;
    int bank;
    const char *agency;
    const char *agencyDigit;
    const char *account;
    const char *accountDigit;
    const char *pixType;
    const char *pixKey;
};

// Row i belongs to Supplier i. The array is sized by kDemoSuppliers, so a forgotten row at the end
// still compiles and is filled with null pointers and zeros: a supplier without a name.
const Party kParties[kDemoSuppliers] = {
    {"Laticínios Serra Verde Ltda", "Serra Verde", "J", "23.456.789/0001-95", 341, "1500", nullptr, "23456", "7", "03",
     "23456789000195"},
    {"Transportadora Rápido Sul Ltda", "Rápido Sul", "J", "34.567.890/0001-30", 237, "3100", "4", "77881", "0", nullptr,
     nullptr},
    {"Embalagens Paraná Indústria e Comércio Ltda", "Embalagens Paraná", "J", "45.678.901/0001-75", 1, "0001", "9",
     "30303", "2", "02", "financeiro@embalagensparana.com.br"},
    {"Companhia Paulista de Energia Elétrica S.A.", "CPEE Energia", "J", "56.789.012/0001-00", 0, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr},
    {"Papelaria Central ME", "Papelaria Central", "J", "67.890.123/0001-16", 756, "3045", "0", "10203", "9", "01",
     "+5541999887766"},
    {"Pacific Trade Import & Export Inc.", "Pacific Trade", "J", nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr},
    {"Consultoria Fiscal Andrade & Lima Ltda", "Andrade & Lima", "J", "78.901.234/0001-05", 341, "0912", nullptr,
     "55001", "3", "04", "7f3c2b9e-4d1a-4c8e-9b2f-1a2b3c4d5e6f"},
    {"José Antônio Ribeiro", "Fazenda Santa Rita", "F", "123.456.789-09", 756, "3045", "0", "88990", "1", "03",
     "12345678909"},
    {"Posto Rodovia BR-116 Ltda", "Posto Rodovia", "J", "89.012.345/0001-79", 237, "3100", "4", "66123", "5", nullptr,
     nullptr},
    {"Manutenção Industrial Forte Ltda", "Forte Manutenção", "J", "90.123.456/0001-31", 33, "0250", nullptr, "13001",
     "4", nullptr, nullptr},
    {"Gráfica Aurora Ltda", "Gráfica Aurora", "J", "11.223.344/0001-86", 1, "0001", "9", "41122", "8", nullptr, nullptr},
    {"Receita Federal do Brasil", "RFB", "J", "00.394.460/0058-87", 0, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr},
    {"Carlos Eduardo Mendes", nullptr, "F", "987.654.321-00", 756, "3045", "0", "12345", "6", "03", "98765432100"},
};

struct Branch {
    int bank;
    const char *code;
    const char *digit;
    const char *name;
};
// accounts() numbers these from 1, so their order is part of the data: moving an entry changes the
// branch of the bank accounts that name it by number.
const Branch kBranches[] = {{1, "0001", "9", "CENTRO"}, {341, "1500", nullptr, "AV. PAULISTA"},
                            {237, "3100", "4", "CURITIBA CENTRO"}};

// Where each party is, as receipts print it.
struct Address {
    const char *street;
    const char *number;
    const char *city;
    const char *state;
    const char *phone;
};

// Same order as kParties. A null number or phone is stored as null, and numbers are text because
// some addresses have s/n.
const Address kAddresses[kDemoSuppliers] = {
    {"Rodovia MG-050, km 12", "s/n", "Divinópolis", "MG", "(37) 3221-4400"},
    {"Avenida das Indústrias", "1800", "Curitiba", "PR", "(41) 3344-1200"},
    {"Rua Paranaguá", "455", "Ponta Grossa", "PR", "(42) 3025-7788"},
    {"Avenida Paulista", "2100", "São Paulo", "SP", "(11) 3003-0100"},
    {"Rua XV de Novembro", "87", "Campinas", "SP", "(19) 3232-5566"},
    {"Harbor Boulevard", "900", "Long Beach", "CA", "+1 562 555 0100"},
    {"Rua Barão de Itapetininga", "255", "São Paulo", "SP", "(11) 3259-8800"},
    {"Rua das Acácias", "31", "Sorocaba", "SP", "(15) 99812-3344"},
    {"Rodovia BR-116, km 440", "s/n", "Registro", "SP", "(13) 3821-9090"},
    {"Rua Tupi", "1200", "Jundiaí", "SP", "(11) 4521-6070"},
    {"Rua Aurora", "505", "São Paulo", "SP", "(11) 3331-2020"},
    {"Esplanada dos Ministérios, Bloco P", nullptr, "Brasília", "DF", nullptr},
    {"Rua dos Ipês", "76", "Sorocaba", "SP", "(15) 99876-5432"},
};

struct BankAccount {
    int branch;  // 1-based in kBranches
    int company;
    const char *number;
    const char *digit;
    const char *description;
    int currency;
    const char *name;  // short, as account lookups show it
};
// Positions follow the Account enum. The first three belong to Distribuidora and the last two to
// Exterior, which scale() relies on when it picks an account of the title's own company.
const BankAccount kAccounts[] = {
    {1, Distribuidora, "12345", "6", "MOVIMENTO BANCO DO BRASIL", Real, "BB MOVIMENTO"},
    {2, Distribuidora, "67890", "1", "PAGAMENTOS ITAÚ", Real, "ITAÚ PAGAMENTOS"},
    {3, Distribuidora, "44556", "0", "FORNECEDORES BRADESCO", Real, "BRADESCO FORNECEDORES"},
    {2, Exterior, "99887", "2", "MOVIMENTO ITAÚ", Real, "ITAÚ EXTERIOR"},
    {2, Exterior, "70001", "5", "CÂMBIO EM DÓLAR", Dolar, "ITAÚ CÂMBIO US$"},
};

// Two lookups, both from numbers that start at 1: account 4 is kAccounts[3], whose branch 2 is
// kBranches[1], bank 341. The argument must be one of the Account values.
int bankOfAccount(int account)
{
    return kBranches[kAccounts[account - 1].branch - 1].bank;
}

// A null pointer becomes a null QVariant and is stored as NULL, not as an empty string. The
// literals are read as UTF-8, which keeps their accents.
QVariant text(const char *s)
{
    return s ? QVariant(QString::fromUtf8(s)) : QVariant();
}

// Rounds to two decimals, halves away from zero: 37.508 gives 37.51. Products of rates and
// percentages pass through here so that the stored amounts carry no further digits.
double cents(double value)
{
    return std::round(value * 100) / 100;
}

// The numbers are the employee codes to which costAllocation() grants cost objects. An unlisted
// login gives 0, the default of QHash::value, so a new creator of titles needs an entry here.
int userId(const char *user)
{
    static const QHash<QString, int> ids = {{u"TALIX"_s, 1}, {u"MARIA"_s, 2}, {u"JOAO"_s, 3}};
    return ids.value(QString::fromLatin1(user));
}

// ---- FEBRABAN barcodes, so that the modality window takes the demo's slips ----------------------

// Digits weighted 2, 1, 2, ... from the right, each product's digits added.
int modulo10(const QString &digits)
{
    // For 261533 the products from the right are 6, 3, 10, 1, 12 and 2. With the digits of 10 and
    // 12 added separately they sum to 6 + 3 + 1 + 1 + 3 + 2 = 16, and the check digit is 4.
    int sum = 0;
    int weight = 2;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const int product = digits[i].digitValue() * weight;
        sum += product / 10 + product % 10;
        weight = 3 - weight;
    }
    // The outer remainder turns 10 into 0 when the sum is a multiple of ten, so the result stays
    // one digit.
    return (10 - sum % 10) % 10;
}

// Digits weighted 2 to 9 from the right; 0, 10 and 11 give 1.
int modulo11(const QString &digits)
{
    // For 1234 the sum is 4*2 + 3*3 + 2*4 + 1*5 = 30, the remainder 8 and the digit 3.
    int sum = 0;
    int weight = 2;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        sum += digits[i].digitValue() * weight;
        // There are eight weights, so the ninth digit from the right is weighted 2 again.
        weight = weight == 9 ? 2 : weight + 1;
    }
    // The difference lies between 1 and 11. Remainders 1 and 0 leave 10 and 11, which do not fit
    // one digit and become 1, so the result is between 1 and 9.
    const int digit = 11 - sum % 11;
    return digit >= 10 ? 1 : digit;
}

// Days since 07/10/1997, starting again at 1000 after 9999.
int dueFactor(QDate due)
{
    // 21/02/2025 is day 9999 and gives 9999. The day after is day 10000: (10000 - 1000) % 9000 is
    // 0 and the factor is 1000 again. A date before day 1000 leaves a negative remainder and gives
    // its plain day number, such as 500 for day 500.
    return 1000 + static_cast<int>((QDate(1997, 10, 7).daysTo(due) - 1000) % 9000);
}

// Two forms of the same document: the digits of the bars, and those digits arranged for typing,
// with further check digits. Both hold digits alone, without dots or blanks.
struct Barcode {
    QString code;
    QString line;
};

// A bank slip of the bank: 44-digit barcode and 47-digit typeable line.
Barcode bankSlip(int bank, QDate due, double value, qint64 ourNumber)
{
    const QChar zero(u'0');
    // The free field has 25 digits: 109, the number on 8 digits, 1500 on 4 and 678901 on 10. arg()
    // pads to a width but does not cut, so ourNumber must stay below 100000000 for the barcode to
    // keep its 44 digits.
    const QString free = u"109%1%2%3"_s.arg(ourNumber, 8, 10, zero).arg(1500, 4, 10, zero).arg(678901, 10, 10, zero);
    // The due factor on 4 digits and the value in cents on 10: 5920.00 becomes 0000592000. The
    // product is rounded because value * 100 may come out just below the whole number.
    const QString tail = u"%1%2"_s.arg(dueFactor(due), 4, 10, zero).arg(qRound64(value * 100), 10, 10, zero);
    const QString head = u"%1"_s.arg(bank, 3, 10, zero) + u'9';
    // The check digit covers the 43 other digits but stands fifth in the code, so it is worked out
    // before the parts are joined: 4 + 1 + 14 + 25 = 44.
    const QString check = QString::number(modulo11(head + tail + free));
    const auto field = [](const QString &digits) { return digits + QString::number(modulo10(digits)); };
    // The line brings the free field forward and puts the check digit, factor and value last. With
    // the digit that field() adds to the first three parts, the lengths are 10, 11, 11, 1 and 14,
    // together 47.
    return {head + check + tail + free,
            field(head + free.left(5)) + field(free.mid(5, 10)) + field(free.mid(15, 10)) + check + tail};
}

// A utility bill (energy, segment 3): 44-digit barcode and 48-digit line.
Barcode utilityBill(QDate due, double value, qint64 customer)
{
    // 40 digits: 11 of the value in cents, 4 fixed ones, 8 of the due date and 17 of the customer
    // number.
    const QString body = u"%1%2%3%4"_s.arg(qRound64(value * 100), 11, 10, QChar(u'0'))
                             .arg(u"0057"_s)
                             .arg(due.toString(u"yyyyMMdd"_s))
                             .arg(customer, 17, 10, QChar(u'0'));
    // The check digit stands fourth and is taken over the 43 others by modulo10, unlike the
    // slip's, which comes from modulo11.
    const QString code = u"836"_s + QString::number(modulo10(u"836"_s + body)) + body;
    QString line;
    // Four blocks of 11 digits cover the 44 of the code, and the check digit added to each makes 4
    // * 12 = 48.
    for (int block = 0; block < 4; ++block)
        line += code.mid(11 * block, 11) + QString::number(modulo10(code.mid(11 * block, 11)));
    return {code, line};
}

} // namespace

// What title() needs to make a title. Callers fill it with designated initializers, which must
// name the members in the order declared here. supplier, value and dueIn have no default of their
// own: left out, they would be 0.
struct PayableData::NewTitle {
    int supplier;  // code
    double value;
    int dueIn;     // days from today; negative: overdue
    int company = Distribuidora;
    int species = Dup;
    int currency = Real;
    char origin = 'D';
    // 'N' has no approval rows, 'V' is endorsed, 'A' approved and 'R' rejected. approve() writes
    // the rows that go with the letter.
    char approval = 'N';
    // Has to be a login known to userId(), because title() stores the name and the number side by
    // side.
    const char *creator = "TALIX";
    int issuedBefore = 30;  // days before the due date
    // 0 in customer or contract stands for none and is stored as null.
    int customer = 0;
    int contract = 0;
};

// The factor and offset give Rng a seed other than the caller's, so the draws here do not repeat
// those of a generator started with the plain value. Titles and entry notes go on from the keys
// passed in. m_next is kept as well, because entity keys are counted from m_next.entity.
PayableData::PayableData(Loader &load, QDate today, quint32 seed, PayableKeys next)
    : m_load(load), m_rng(seed * 31 + 7), m_today(today), m_next(next), m_nextTitle(next.title),
      m_nextEntryNote(next.entryNote)
{
}

// Later steps use the keys of earlier ones: titles name suppliers, accounts and species, and their
// shares name budget items and cost objects. scale() comes last because it reads m_suppliers, set
// by suppliers(), and puts bank orders into remittance 3, which demoTitles() creates. Its 60
// titles stay below the 200 from which it adds suppliers.
void PayableData::demo()
{
    referenceData();
    suppliers();
    accounts();
    costAllocation();
    demoTitles();
    scale(60);
}

// Parameters are set by UPDATE, which needs the rows of CONFIG_TALIX, FUNCIONARIO and PARAMETROS
// to be there already. The lookup rows are inserted with fixed keys, mostly the enum values at the
// top, so this suits one run per database.
void PayableData::referenceData()
{
    m_load.execute(u"UPDATE TALIX.CONFIG_TALIX SET MOEDA_ESTRANGEIRA2 = :1, APROVACAO_PAGAMENTO = 1,"
                   u" IMPRIME_RECIBO_PAGAR = 'LAYOUT_F'"_s,
                   {Euro});
    m_load.execute(u"UPDATE TALIX_RH.FUNCIONARIO SET ALTERAR_DISTRIBUICAO = 1 WHERE USERNAME = 'TALIX'"_s, {});
    // The foreign-trade company's approved titles stay as they are; the other may still change them.
    m_load.execute(u"UPDATE TALIX_FIN.PARAMETROS"
                   u" SET ALTERA_TITULO_PAGAR = CASE WHEN CODIGO_EMPRESA = :1 THEN 1 ELSE 0 END,"
                   u" DIAS_VENCIMENTO_FUTURO_PAGAR = 180, DIAS_MINIMO_VENCIMENTO = 2"_s,
                   {Distribuidora});
    m_load.insert("TALIX_FIN.PARAMETRO_LOCAL_COBRANCA", {u"CODIGO_EMPRESA"_s, u"USUARIO"_s, u"CODIGO_EMPRESA_LOCAL"_s},
                  {Exterior, u"maria"_s, Distribuidora});

    // Two species are added here. The titles also use Dup, Tit, Rec and Nf, which this class does
    // not insert and expects to find.
    const QStringList species{u"SEQUENCIAL_ESPECIE_TITULO"_s, u"CODIGO_ESPECIE"_s, u"DESCRICAO"_s};
    m_load.insert("TALIX_FIN.ESPECIE_TITULO", species, {Fat, u"FAT"_s, u"FATURA"_s});
    m_load.insert("TALIX_FIN.ESPECIE_TITULO", species, {Imp, u"IMP"_s, u"GUIA DE IMPOSTO"_s});
    // Taxes are TALIX's alone; JOAO keeps to duplicates and invoices.
    const std::pair<int, const char *> grants[] = {{Fat, "TALIX"}, {Imp, "TALIX"}, {Fat, "MARIA"},
                                                    {Dup, "JOAO"},  {Nf, "JOAO"}};
    // scale() follows the last two grants: the titles it draws for JOAO are duplicates and
    // invoices.
    for (const auto &[kind, user] : grants)
        m_load.insert("TALIX_FIN.ESPECIE_TITULO_USUARIO", {u"ID_ESPECIE_TITULO"_s, u"USUARIO"_s},
                      {kind, QString::fromLatin1(user)});

    // PAGAR and RECEBER close each row. Set-off against an advance and automatic debit have 1 and
    // 0, for payables alone, while the other four kinds serve both sides.
    const QStringList kinds{u"CODIGO_TIPO_BAIXA"_s, u"DESCRICAO"_s, u"TIPO"_s, u"PAGAR"_s, u"RECEBER"_s};
    m_load.insert("TALIX_FIN.TIPO_BAIXA", kinds, {Bancario, u"PAGAMENTO BANCÁRIO"_s, u"B"_s, 1, 1});
    m_load.insert("TALIX_FIN.TIPO_BAIXA", kinds, {Cheque, u"CHEQUE"_s, u"C"_s, 1, 1});
    m_load.insert("TALIX_FIN.TIPO_BAIXA", kinds, {Dinheiro, u"DINHEIRO"_s, u"D"_s, 1, 1});
    m_load.insert("TALIX_FIN.TIPO_BAIXA", kinds, {Compensacao, u"COMPENSAÇÃO DE ADIANTAMENTO"_s, u"O"_s, 1, 0});
    m_load.insert("TALIX_FIN.TIPO_BAIXA", kinds, {Conversao, u"CONVERSÃO DE TÍTULOS"_s, u"O"_s, 1, 1});
    m_load.insert("TALIX_FIN.TIPO_BAIXA", kinds, {DebitoAutomatico, u"DÉBITO AUTOMÁTICO"_s, u"B"_s, 1, 0});

    // These columns decide what occurrence() counts as an abatement: CAMPO_MODIFICACAO A,
    // TIPO_MODIFICACAO A, TIPO_COMPLEMENTO N and ATUALIZA_TITULO 1. Of the three rows below the
    // first alone has them, so the dates and texts of the others stay out of its sum.
    const QStringList occurrences{u"ID_OCORRENCIA_PAGAR"_s, u"DESCRICAO"_s,   u"CAMPO_MODIFICACAO"_s, u"TIPO_MODIFICACAO"_s,
                                  u"TIPO_COMPLEMENTO"_s,   u"COMPLEMENTO"_s, u"ATUALIZA_TITULO"_s};
    m_load.insert("TALIX_FIN.OCORRENCIA_PAGAR", occurrences,
                  {Abatimento, u"ABATIMENTO CONCEDIDO"_s, u"A"_s, u"A"_s, u"N"_s, 1, 1});
    m_load.insert("TALIX_FIN.OCORRENCIA_PAGAR", occurrences,
                  {Prorrogacao, u"PRORROGAÇÃO DE VENCIMENTO"_s, u"V"_s, u"A"_s, u"D"_s, 1, 1});
    m_load.insert("TALIX_FIN.OCORRENCIA_PAGAR", occurrences, {Observacao, u"OBSERVAÇÃO"_s, {}, {}, u"T"_s, 1, 0});
    // Two users by three types make six grants. JOAO follows with the remark alone, the one type
    // that names no field to modify.
    for (const char *user : {"TALIX", "MARIA"})
        for (int type : {Abatimento, Prorrogacao, Observacao})
            m_load.insert("TALIX_FIN.OCORRENCIA_PAGAR_USUARIO", {u"ID_OCORRENCIA_PAGAR"_s, u"USUARIO"_s},
                          {type, QString::fromLatin1(user)});
    m_load.insert("TALIX_FIN.OCORRENCIA_PAGAR_USUARIO", {u"ID_OCORRENCIA_PAGAR"_s, u"USUARIO"_s}, {Observacao, u"JOAO"_s});

    // The contract in demoTitles() is of type 1, so that key has to stay.
    const QStringList contractTypes{u"ID_TIPO_CONTRATO"_s, u"TIPO"_s, u"DESCRICAO"_s};
    m_load.insert("TALIX_FIN.TIPO_CONTRATO", contractTypes, {1, u"FO"_s, u"FORNECIMENTO"_s});
    m_load.insert("TALIX_FIN.TIPO_CONTRATO", contractTypes, {2, u"DP"_s, u"DESPESAS"_s});
    m_load.insert("TALIX_FIN.TIPO_CONTRATO", contractTypes, {3, u"LC"_s, u"LOCAÇÃO"_s});
}

// Writes an entity and a supplier for each entry of kParties, under keys that follow from its
// index: m_next.entity + i and supplierCode(i). scale() uses the same formulas for the suppliers
// it adds, which is why m_suppliers has to be left at the number already made.
void PayableData::suppliers()
{
    for (int i = 0; i < kDemoSuppliers; ++i) {
        const Party &p = kParties[i];
        const qint64 entity = m_next.entity + i;
        m_load.insert("TALIX_VEN.ENTIDADE", {u"ID_ENTIDADE"_s, u"NOME"_s, u"TIPO_PESSOA"_s, u"CNPJ_CPF"_s, u"ATIVA"_s},
                      {entity, text(p.name), text(p.person), text(p.document), i == GraficaAurora ? 0 : 1});
        m_load.insert("TALIX_MAT.FORNECEDOR",
                      {u"CODIGO_FORNECEDOR"_s, u"RAZAO_SOCIAL"_s, u"NOME_FANTASIA"_s, u"ID_ENTIDADE"_s, u"CGC"_s,
                       u"TIPO_PESSOA"_s, u"SITUACAO"_s, u"CODIGO_BANCO"_s, u"CODIGO_AGENCIA"_s, u"DIGITO_AGENCIA"_s,
                       u"CONTA_CORRENTE_FORNECEDOR"_s, u"DIGITO_CONTA_CORRENTE"_s, u"TIPO_CHAVE"_s, u"CHAVE_PIX"_s},
                      {supplierCode(i), text(p.name), text(p.fantasy), entity, text(p.document), text(p.person),
                       i == GraficaAurora ? u"I"_s : u"A"_s, p.bank ? QVariant(p.bank) : QVariant(), text(p.agency),
                       text(p.agencyDigit), text(p.account), text(p.accountDigit), text(p.pixType), text(p.pixKey)});
        // The address goes in by an UPDATE in which :1 is the supplier of the WHERE and :2 to :6
        // are the columns. Arguments match the parameter numbers, not their place in the text.
        const Address &a = kAddresses[i];
        m_load.execute(u"UPDATE TALIX_MAT.FORNECEDOR SET ENDERECO = :2, NUMERO = :3, CIDADE = :4, UF = :5, FONE = :6"
                       u" WHERE CODIGO_FORNECEDOR = :1"_s,
                       {supplierCode(i), text(a.street), text(a.number), text(a.city), text(a.state), text(a.phone)});
    }
    // Also the next free index: 13, after the demo's 0 to 12.
    m_suppliers = kDemoSuppliers;
    // The block starts twelve days ago, and the title that demoTitles() gives this supplier falls
    // due in four days, after the block began.
    m_load.insert("TALIX_MAT.FORNECEDOR_BLOQUEIO",
                  {u"ID_FORNECEDOR_BLOQUEIO"_s, u"CODIGO_FORNECEDOR"_s, u"DATA_BLOQUEIO"_s, u"MOTIVO"_s, u"USUARIO"_s},
                  {1, supplierCode(ForteManutencao), m_today.addDays(-12), u"Certidão negativa de débitos vencida"_s,
                   u"MARIA"_s});
    // The carrier is paid into the account of its owner; the dairy has an account of its own.
    const QStringList account{u"ID_CONTA_CORRENTE_ENTIDADE"_s, u"ID_ENTIDADE"_s, u"ID_ENTIDADE_FAVORECIDO"_s,
                              u"TIPO_PESSOA_FAVORECIDO"_s,     u"CNPJ_CPF_FAVORECIDO"_s, u"CODIGO_BANCO"_s,
                              u"AGENCIA"_s, u"DIGITO_AGENCIA"_s, u"CONTA"_s, u"DIGITO_CONTA"_s};
    // Key 1 is written into the freight title by demoTitles(), so this row has to keep it. The
    // first entity is the carrier, the second the person who receives the money.
    const Party &owner = kParties[CarlosMendes];
    m_load.insert("TALIX_FIN.CONTA_CORRENTE_ENTIDADE", account,
                  {1, m_next.entity + RapidoSul, m_next.entity + CarlosMendes, text(owner.person), text(owner.document),
                   owner.bank, text(owner.agency), text(owner.agencyDigit), text(owner.account), text(owner.accountDigit)});
    // The three beneficiary columns stay null because the dairy itself holds the account. The
    // branch digit is null too, as its entry in kParties has none.
    const Party &dairy = kParties[SerraVerde];
    m_load.insert("TALIX_FIN.CONTA_CORRENTE_ENTIDADE", account,
                  {2, m_next.entity + SerraVerde, {}, {}, {}, dairy.bank, text(dairy.agency), {}, text(dairy.account),
                   text(dairy.accountDigit)});
}

// Branches go first, as the accounts refer to their keys. Both keys are positions plus one, the
// numbers that BankAccount::branch, the Account enum and movement() use.
void PayableData::accounts()
{
    for (int b = 0; b < static_cast<int>(std::size(kBranches)); ++b)
        m_load.insert("TALIX_FIN.AGENCIA",
                      {u"SEQUENCIAL_AGENCIA"_s, u"CODIGO_BANCO"_s, u"CODIGO_AGENCIA"_s, u"DIGITO_AGENCIA"_s, u"NOME"_s},
                      {b + 1, kBranches[b].bank, text(kBranches[b].code), text(kBranches[b].digit),
                       text(kBranches[b].name)});
    for (int a = 0; a < static_cast<int>(std::size(kAccounts)); ++a) {
        const BankAccount &k = kAccounts[a];
        m_load.insert("TALIX_FIN.CONTA_CORRENTE",
                      {u"SEQUENCIAL_CONTA_CORRENTE"_s, u"SEQUENCIAL_AGENCIA"_s, u"CODIGO_EMPRESA"_s, u"NUMERO_CONTA"_s,
                       u"DIGITO_CONTA"_s, u"DESCRICAO"_s, u"CODIGO_INDICE"_s, u"NOME"_s},
                      {a + 1, k.branch, k.company, text(k.number), text(k.digit), text(k.description), k.currency,
                       text(k.name)});
    }
}

// Inserts one title with its approval rows and returns what later steps need. The payment columns
// are not written here; pay() and the other settling methods fill them through settle(). The whole
// value starts in VALOR_CARTEIRA, from which modality() takes its part.
PayableData::Title PayableData::title(const NewTitle &t)
{
    // Drawn before the insert because the title number and the creation time are made from it.
    const qint64 key = m_nextTitle++;
    const QDate due = m_today.addDays(t.dueIn);
    // A title due far ahead would be issued in the future, so the issue date is held to yesterday
    // at the latest. Due in 90 days and issued 30 days before, it would lie 60 days ahead and
    // becomes yesterday. Due 5 days ago, it stays at 35 days ago.
    const QDate issued = std::min(due.addDays(-t.issuedBefore), m_today.addDays(-1));
    const int species = t.species;
    // Key 7 gives the number 40007/2 and a creation time of 09:00:07. The fine is 2 % of the value
    // and the daily interest 0.033 %: 6150 gives 123.00 and 2.03. scale() charges late payments at
    // the same two rates.
    m_load.insert("TALIX_FIN.TITULO_PAGAR",
                  {u"SEQUENCIAL_TITULO_PAGAR"_s, u"CODIGO_FORNECEDOR"_s, u"CODIGO_CLIENTE"_s, u"CODIGO_EMPRESA"_s,
                   u"CODIGO_EMPRESA_LOCAL"_s, u"CODIGO_INDICE"_s, u"SEQUENCIAL_ESPECIE_TITULO"_s, u"ORIGEM"_s,
                   u"NUMERO_TITULO"_s, u"NUMERO_TITULO_BANCO"_s, u"DATA_EMISSAO"_s, u"DATA_VENCIMENTO_ORIGINAL"_s,
                   u"DATA_VENCIMENTO"_s, u"VALOR"_s, u"VALOR_CARTEIRA"_s, u"JUROS_MULTA"_s, u"MULTA"_s, u"JUROS_MORA"_s,
                   u"MORA_DIARIA"_s, u"SITUACAO_APROVACAO"_s, u"USUARIO_CRIACAO"_s, u"CODIGO_USUARIO"_s,
                   u"DATA_CRIACAO"_s, u"ID_CONTRATO"_s},
                  {key, t.supplier, t.customer ? QVariant(t.customer) : QVariant(), t.company, t.company, t.currency,
                   species, QString(QChar::fromLatin1(t.origin)), u"%1/%2"_s.arg(40000 + key).arg(1 + key % 3), u"."_s,
                   issued, due, due, t.value, t.value, 2.0, cents(t.value * 0.02), 0.033, cents(t.value * 0.00033),
                   QString(QChar::fromLatin1(t.approval)), QString::fromLatin1(t.creator), userId(t.creator),
                   issued.startOfDay().addSecs(9 * 3600 + key % 3600), t.contract ? QVariant(t.contract) : QVariant()});
    // Runs after the insert because it updates the title's row when the title is approved.
    approve(key, t.approval, issued.addDays(2));
    return {key, t.currency, t.value, due};
}

// Endorsed by MARIA, then approved or rejected by TALIX.
void PayableData::approve(qint64 title, char situation, QDate day)
{
    // 'N' means that nobody has acted yet, so there is no row to write.
    if (situation == 'N')
        return;
    const QStringList columns{u"SEQUENCIAL_TITULO_PAGAR"_s, u"TIPO"_s, u"USUARIO"_s, u"DATA"_s};
    // The endorsement is at 10:00 and the decision five hours later, at 15:00, so sorting by date
    // gives the order of the steps.
    const QDateTime at = day.startOfDay().addSecs(10 * 3600);
    m_load.insert("TALIX_FIN.TITULO_PAGAR_APROVACAO", columns, {title, u"V"_s, u"MARIA"_s, at});
    // An endorsed title stops here. 'A' and 'R' go on, so a rejected title has an endorsement too.
    if (situation == 'V')
        return;
    m_load.insert("TALIX_FIN.TITULO_PAGAR_APROVACAO", columns,
                  {title, QString(QChar::fromLatin1(situation)), u"TALIX"_s, at.addSecs(5 * 3600)});
    // An approval is also stamped on the title, with the user and time of its row.
    // SITUACAO_APROVACAO was set by title() already, so calling approve() on its own would not
    // change it.
    if (situation == 'A')
        m_load.execute(u"UPDATE TALIX_FIN.TITULO_PAGAR SET USUARIO_APROVACAO_PAGTO = 'TALIX', DATA_APROVACAO_PAGTO = :2"
                       u" WHERE SEQUENCIAL_TITULO_PAGAR = :1"_s,
                       {title, at.addSecs(5 * 3600)});
}

// The value of a currency on a day, asked of the database once and then taken from m_rateCache,
// which saves queries when many payments share a day. A null rate counts as 1.
double PayableData::rate(int currency, QDate day)
{
    // Currency and day in one number: dollars nine days ago are 200000 - 9 + 50000 = 249991. The
    // offset keeps the day part positive, and keys stay distinct for days less than 50000 away
    // from today.
    const int key = currency * 100000 + static_cast<int>(m_today.daysTo(day)) + 50000;
    auto it = m_rateCache.find(key);
    if (it == m_rateCache.end())
        it = m_rateCache.insert(key, m_load.scalar(u"SELECT coalesce(TALIX_FIN.VALOR_INDICE(:1, :2), 1)"_s,
                                                    {currency, day})
                                         .toDouble());
    return *it;
}

// Books one line on a bank account and returns its key for a payment or reversal to point to. The
// value is passed positive and TIPO carries the direction: pay() sends 'D' and reverse() 'C'.
// Lines older than three days are marked C and newer ones N; one exactly three days old is still
// N.
qint64 PayableData::movement(int account, QDate day, char direction, double value, const char *kind,
                             const QString &document)
{
    const qint64 key = m_nextMovement++;
    m_load.insert("TALIX_FIN.MOVIMENTO_BANCARIO",
                  {u"SEQUENCIAL_MOVIMENTO_BANCARIO"_s, u"SEQUENCIAL_CONTA_CORRENTE"_s, u"DATA_MOVIMENTO"_s, u"TIPO"_s,
                   u"VALOR"_s, u"ESPECIE"_s, u"DOCUMENTO"_s, u"SITUACAO"_s, u"USUARIO"_s, u"DATA_CRIACAO"_s},
                  {key, account, day, QString(QChar::fromLatin1(direction)), value, QString::fromLatin1(kind), document,
                   day < m_today.addDays(-3) ? u"C"_s : u"N"_s, u"MARIA"_s, day.startOfDay().addSecs(11 * 3600)});
    return key;
}

// Pays `amount` of the title (in its currency) from an account, converted into
// the account's currency at the day's rates, by a new bank movement.
PayableData::Payment PayableData::pay(const Title &t, QDate day, int account, double amount, const char *kind,
                                      double interest, double discount)
{
    const int currency = kAccounts[account - 1].currency;
    // When dollars stand at 5.00 and the account's currency at 1.00, 800 dollars come to 800 * 5 =
    // 4000.00. Within one currency the factor is exactly 1 and the rates are not asked for, so
    // they cannot alter the amount.
    const double factor = currency == t.currency ? 1.0 : rate(t.currency, day) / rate(currency, day);
    // Each part is rounded by itself and the net is built from the rounded parts, so the stored
    // columns add up to the cent: 1000.00 plus 20.66 less 0.00 is 1020.66. Rounding the net once
    // more takes off the noise of the floating-point sum.
    const double gross = cents(amount * factor);
    const double added = cents(interest * factor);
    const double taken = cents(discount * factor);
    const double net = cents(gross + added - taken);
    const qint64 key = m_nextPayment++;
    const QString kindName = QString::fromLatin1(kind);
    // The kind shapes the document number. Payment 12 gives 850012 as a cheque, E60746948 followed
    // by 000000000012 as a PIX, and 300000 + 84 = 300084 otherwise.
    const QString document = kindName == u"CHQ"_s   ? QString::number(850000 + key)
                             : kindName == u"PIX"_s ? u"E60746948%1"_s.arg(key, 12, 10, QChar(u'0'))
                                                    : QString::number(300000 + key * 7);
    // The movement goes first because the payment row names its key. It carries the net, while the
    // payment keeps the gross, the interest and the discount apart.
    const qint64 moved = movement(account, day, 'D', net, kind, document);
    // Kinds other than CHQ and DEB, such as TED, PIX and SWIFT, are recorded as bank payments.
    const int settlement = kindName == u"CHQ"_s ? Cheque : kindName == u"DEB"_s ? DebitoAutomatico : Bancario;
    // CODIGO_INDICE is the currency of the account, in which the amounts now stand. VALOR_COTACAO
    // is the day's rate of the title's currency, even when nothing was converted.
    m_load.insert("TALIX_FIN.PAGAMENTO_TITULO",
                  {u"SEQUENCIAL_PAGAMENTO_TITULO"_s, u"SEQUENCIAL_TITULO_PAGAR"_s, u"SEQUENCIAL_MOVIMENTO_BANCARIO"_s,
                   u"CODIGO_TIPO_BAIXA"_s, u"DATA_PAGAMENTO"_s, u"VALOR_BRUTO"_s, u"ACRESCIMO1"_s, u"DESCONTO1"_s,
                   u"VALOR_LIQUIDO"_s, u"CODIGO_INDICE"_s, u"VALOR_COTACAO"_s, u"USUARIO"_s, u"DATA_CRIACAO"_s},
                  {key, t.key, moved, settlement, day, gross, added, taken, net, currency, rate(t.currency, day),
                   u"MARIA"_s, day.startOfDay().addSecs(11 * 3600)});
    // Has to follow the insert, as settle() reads the payments from the tables.
    settle(t.key);
    // The movement, account and net are handed back because reverse() needs them to credit the
    // same sum to the same account.
    return {key, t.key, moved, account, net};
}

// Settles part or the whole of a title without a bank movement, against a document of species REC
// or a return note. A returnNote other than 0 is stored and the two document columns stay null;
// with 0 it is the other way round. The amount is not converted, so it has to be in the title's
// currency.
void PayableData::payByInvoice(const Title &t, QDate day, double amount, const QString &document, qint64 returnNote)
{
    m_load.insert("TALIX_FIN.PAGAMENTO_FATURA",
                  {u"ID_PAGAMENTO_FATURA"_s, u"NUMERO_FATURA"_s, u"SEQUENCIAL_TITULO_PAGAR"_s, u"CODIGO_TIPO_BAIXA"_s,
                   u"DATA_PAGAMENTO"_s, u"CODIGO_ESPECIE"_s, u"NUMERO_TITULO"_s, u"NOTA_DEVOLUCAO"_s, u"VALOR_BRUTO"_s,
                   u"VALOR_LIQUIDO"_s, u"VALOR_COTACAO"_s, u"USUARIO"_s, u"DATA_CRIACAO"_s},
                  {m_nextInvoice, 9000 + m_nextInvoice, t.key, Compensacao, day,
                   returnNote ? QVariant() : QVariant(u"REC"_s), returnNote ? QVariant() : QVariant(document),
                   returnNote ? QVariant(returnNote) : QVariant(), amount, amount, rate(t.currency, day), u"MARIA"_s,
                   day.startOfDay().addSecs(15 * 3600)});
    // Counted up after the insert because the row uses the number twice, as its key and in
    // NUMERO_FATURA: key 1 would be invoice 9001.
    ++m_nextInvoice;
    settle(t.key);
}

// Part of an advance settles another title of the supplier: no money moves.
void PayableData::compensate(const Title &advance, const Title &paid, QDate day, double amount)
{
    // TIPO C records how much of the advance this title uses. The row for money returned, in
    // demoTitles(), draws its key from the same counter, so the two cannot clash.
    m_load.insert("TALIX_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO",
                  {u"ID_PAGAMENTO_ADIANTAMENTO"_s, u"SEQUENCIAL_TITULO_ADIANTAMENTO"_s, u"SEQUENCIAL_TITULO_PAGAR"_s,
                   u"TIPO"_s, u"DATA"_s, u"VALOR"_s, u"USUARIO"_s},
                  {m_nextAdvanceUse++, advance.key, paid.key, u"C"_s, day, amount, u"MARIA"_s});
    // The payment row has no SEQUENCIAL_MOVIMENTO_BANCARIO. Its currency is the title's own, and
    // the rate is written as 1.0.
    m_load.insert("TALIX_FIN.PAGAMENTO_TITULO",
                  {u"SEQUENCIAL_PAGAMENTO_TITULO"_s, u"SEQUENCIAL_TITULO_PAGAR"_s, u"CODIGO_TIPO_BAIXA"_s,
                   u"DATA_PAGAMENTO"_s, u"VALOR_BRUTO"_s, u"VALOR_LIQUIDO"_s, u"CODIGO_INDICE"_s, u"VALOR_COTACAO"_s,
                   u"OBSERVACAO"_s, u"USUARIO"_s},
                  {m_nextPayment++, paid.key, Compensacao, day, amount, amount, paid.currency, 1.0,
                   u"Compensado com o adiantamento %1"_s.arg(advance.key), u"MARIA"_s});
    // Run for the title that was paid. The payments of the advance itself have not changed.
    settle(paid.key);
}

// The payment's movement is undone by a credit back into the account; the
// payment leaves PAGAMENTO_TITULO and is kept with the reversal, and a
// settlement it had completed is recorded as undone.
void PayableData::reverse(const Payment &p, QDate day, const QString &reason)
{
    // The order of the steps matters: the payment and the settled state are copied while they
    // still exist, then the payment is deleted, and settle() works the title out again at the end.
    const qint64 reversal = m_nextReversal++;
    // Credits the net that was debited. The document number is read back from the original
    // movement, so both lines carry the same one and can be matched.
    const qint64 credit = movement(p.account, day, 'C', p.net, "EST",
                                   m_load.scalar(u"SELECT DOCUMENTO FROM TALIX_FIN.MOVIMENTO_BANCARIO"
                                                 u" WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :1"_s,
                                                 {p.movement})
                                       .toString());
    m_load.insert("TALIX_FIN.ESTORNO_PAGAMENTO",
                  {u"ID_ESTORNO_PAGAMENTO"_s, u"SEQUENCIAL_MOVIMENTO_BANCARIO"_s, u"SEQUENCIAL_MOVIMENTO_ESTORNO"_s,
                   u"DATA_ESTORNO"_s, u"USUARIO"_s, u"MOTIVO"_s, u"DATA_CRIACAO"_s},
                  {reversal, p.movement, credit, day, u"MARIA"_s, reason, day.startOfDay().addSecs(14 * 3600)});
    // One list serves as target and as source of the copy, so a column added or moved here stays
    // aligned in both halves of the INSERT ... SELECT.
    const QString paymentColumns = u"ID_TITULO_PAGAR_MODALIDADE, CODIGO_TIPO_BAIXA, DATA_PAGAMENTO, VALOR_BRUTO,"
                                   u" ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DESCONTO_DIARIO, VALOR_LIQUIDO,"
                                   u" CODIGO_INDICE, VALOR_COTACAO, OBSERVACAO, USUARIO, DATA_CRIACAO"_s;
    m_load.execute(u"INSERT INTO TALIX_FIN.ESTORNO_PAGAMENTO_TITULO (ID_ESTORNO_PAGAMENTO, SEQUENCIAL_PAGAMENTO_TITULO,"
                   u" SEQUENCIAL_TITULO_PAGAR, "_s
                       + paymentColumns + u") SELECT :1, SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, "_s
                       + paymentColumns + u" FROM TALIX_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_PAGAMENTO_TITULO = :2"_s,
                   {reversal, p.key});
    // DATA_BAIXA IS NOT NULL makes this write a row for a settled title and none for one partly
    // paid. A reversal leads to one row at most, so its key can serve here too. This has to come
    // before settle(), which clears the date and user being copied.
    m_load.execute(u"INSERT INTO TALIX_FIN.HISTORICO_CANCELAMENTO_LIQUIDA (ID_HIST_CANCELAMENTO_LIQUIDA, TIPO,"
                   u" SEQUENCIAL_TITULO, DATA_BAIXA, VALOR_PAGO, USUARIO_BAIXA, DATA_CANCELAMENTO, USUARIO, MOTIVO)"
                   u" SELECT :1, 'P', SEQUENCIAL_TITULO_PAGAR, DATA_BAIXA, VALOR_PAGO, USUARIO_BAIXA, :3, 'MARIA', :4"
                   u"   FROM TALIX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :2 AND DATA_BAIXA IS NOT NULL"_s,
                   {reversal, p.title, day.startOfDay().addSecs(14 * 3600), reason});
    // Deleted after the copy above has read it. The bank movement stays, as the reversal row
    // points to it.
    m_load.execute(u"DELETE FROM TALIX_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_PAGAMENTO_TITULO = :1"_s, {p.key});
    settle(p.title);
}

// The title's VALOR_PAGO and DATA_BAIXA as its payments make them (the rule
// in ddl/talix_fin.sql), so the figures the windows show agree.
void PayableData::settle(qint64 title)
{
    // Back to an unpaid title first. Nothing of an earlier result is left when a payment has been
    // taken back, and the two functions below do not meet an old settlement date in the row.
    m_load.execute(u"UPDATE TALIX_FIN.TITULO_PAGAR SET VALOR_PAGO = 0, DATA_BAIXA = NULL, USUARIO_BAIXA = NULL"
                   u" WHERE SEQUENCIAL_TITULO_PAGAR = :1"_s,
                   {title});
    // The sum is left to the database package, so the generator holds no second version of the
    // rule.
    const QVariant paid = m_load.scalar(u"SELECT TALIX_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(:1)"_s, {title});
    // The CASE has no ELSE: while something is open it gives null and the title stays unsettled.
    // With nothing open it gives the day of the latest payment in either table. For the bill of
    // 12400, paid with 7000 thirteen days ago and 5400 twelve days ago, that is the later day.
    const QVariant lastDay = m_load.scalar(
        u"SELECT CASE WHEN TALIX_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(:1) = 0 THEN trunc(max(DIA)) END"
        u"  FROM (SELECT DATA_PAGAMENTO DIA FROM TALIX_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = :1"
        u"        UNION ALL"
        u"        SELECT DATA_PAGAMENTO FROM TALIX_FIN.PAGAMENTO_FATURA WHERE SEQUENCIAL_TITULO_PAGAR = :1) P"_s,
        {title}, db::FieldType::DateTime);  // a date on either engine, to be written back
    m_load.execute(u"UPDATE TALIX_FIN.TITULO_PAGAR SET VALOR_PAGO = :2, DATA_BAIXA = :3 WHERE SEQUENCIAL_TITULO_PAGAR = :1"_s,
                   {title, paid, lastDay});
    // The user goes in where a settlement date was just written. Otherwise the null from the first
    // update stays, so date and user are set or empty together.
    m_load.execute(u"UPDATE TALIX_FIN.TITULO_PAGAR SET USUARIO_BAIXA = 'MARIA'"
                   u" WHERE SEQUENCIAL_TITULO_PAGAR = :1 AND DATA_BAIXA IS NOT NULL"_s,
                   {title});
}

// A modality paying part of the title into the supplier's account, by PIX,
// by the supplier's bank slip or by a utility bill, as the launch type says.
qint64 PayableData::modality(const Title &t, int supplier, int bank, const char *code, const char *description,
                             double value)
{
    const qint64 key = m_nextModality++;
    // supplier is an index into kParties here, unlike NewTitle::supplier, which is a code. With
    // -1, as scale() passes, or an index past the table, the beneficiary columns are null.
    const Party *p = supplier >= 0 && supplier < kDemoSuppliers ? &kParties[supplier] : nullptr;
    // The launch type decides which columns are filled: 31 and 11 carry a barcode and its line, 45
    // a PIX key beside the account, and others, such as 01 and 03, the account.
    const QString launch = QString::fromLatin1(code);
    const bool slip = launch == u"31"_s;
    const bool bill = launch == u"11"_s;
    const bool pix = launch == u"45"_s;
    // A slip carries the code of the supplier's own bank, or of the paying bank when the supplier
    // has none. The title's key is the number inside the barcode, so the codes of two titles
    // differ.
    const Barcode barcode = slip ? bankSlip(p && p->bank ? p->bank : bank, t.due, value, t.key)
                            : bill ? utilityBill(t.due, value, t.key)
                                   : Barcode{};
    // Slips and bills are paid by their barcode and need no account, and a party with bank 0 has
    // none to write.
    const bool account = !slip && !bill && p && p->bank;
    // VALOR_DOCUMENTO is 0 and not null for types without a barcode. The currency is written as
    // Real, so the titles passed in have to be in reais; scale() leaves out those in dollars.
    m_load.insert("TALIX_FIN.TITULO_PAGAR_MODALIDADE",
                  {u"ID_TITULO_PAGAR_MODALIDADE"_s, u"SEQUENCIAL_TITULO_PAGAR"_s, u"CODIGO_BANCO_MODALIDADE"_s,
                   u"MODALIDADE_PAGAMENTO"_s, u"DESCRICAO_MODALIDADE"_s, u"VALOR"_s, u"RAZAO_SOCIAL_FAVORECIDO"_s,
                   u"TIPO_PESSOA_FAVORECIDO"_s, u"CNPJ_CPF_FAVORECIDO"_s, u"CODIGO_BANCO_FORNECEDOR"_s,
                   u"CODIGO_AGENCIA_FORNECEDOR"_s, u"DIGITO_AGENCIA_FORNECEDOR"_s, u"CONTA_CORRENTE_FORNECEDOR"_s,
                   u"DIGITO_CONTA_FORNECEDOR"_s, u"TIPO_CONTA"_s, u"CODIGO_COMPENSACAO"_s, u"TIPO_CHAVE"_s, u"CHAVE_PIX"_s,
                   u"CODIGO_BARRA_BOLETO"_s, u"LINHA_DIGITAVEL_BOLETO"_s, u"DATA_VENCIMENTO_BOLETO"_s,
                   u"VALOR_DOCUMENTO"_s, u"FATOR_VENCIMENTO"_s, u"TIPO_CONTRIBUINTE"_s, u"CODIGO_INDICE"_s},
                  {key, t.key, bank, launch, QString::fromUtf8(description), value, p ? text(p->name) : QVariant(),
                   p ? text(p->person) : QVariant(), p ? text(p->document) : QVariant(),
                   account ? QVariant(p->bank) : QVariant(), account ? text(p->agency) : QVariant(),
                   account ? text(p->agencyDigit) : QVariant(), account ? text(p->account) : QVariant(),
                   account ? text(p->accountDigit) : QVariant(), account ? QVariant(u"01"_s) : QVariant(),
                   launch == u"03"_s ? QVariant(u"018"_s) : pix ? QVariant(u"009"_s) : QVariant(),
                   pix && p ? text(p->pixType) : QVariant(), pix && p ? text(p->pixKey) : QVariant(),
                   slip || bill ? QVariant(barcode.code) : QVariant(), slip || bill ? QVariant(barcode.line) : QVariant(),
                   slip || bill ? QVariant(t.due) : QVariant(), slip || bill ? QVariant(value) : QVariant(0.0),
                   slip ? QVariant(u"%1"_s.arg(dueFactor(t.due))) : QVariant(), 2, Real});
    // What a modality covers leaves the wallet: of 6000, modalities of 4000 and 2000 leave 0.
    // greatest() holds it at 0 should they exceed the title. Nothing is paid yet, so settle() is
    // not called.
    m_load.execute(u"UPDATE TALIX_FIN.TITULO_PAGAR SET VALOR_CARTEIRA = greatest(0, VALOR_CARTEIRA - :2)"
                   u" WHERE SEQUENCIAL_TITULO_PAGAR = :1"_s,
                   {t.key, value});
    return key;
}

// Puts a modality into a remittance created by demoTitles(). answer is null while the bank has not
// replied, and then the three return columns are null too. R gives the refusal code and text, and
// another answer gives those of success.
void PayableData::bankOrder(qint64 remittance, const Title &t, qint64 modality, double value, const char *answer)
{
    m_load.insert("TALIX_FIN.ITEM_PAGAMENTO_ELETRONICO",
                  {u"ID_ITEM_PAGAMENTO_ELETRONICO"_s, u"ID_PAGAMENTO_ELETRONICO"_s, u"SEQUENCIAL_TITULO_PAGAR"_s,
                   u"ID_TITULO_PAGAR_MODALIDADE"_s, u"VALOR"_s, u"RETORNO"_s, u"OCORRENCIA_RETORNO"_s,
                   u"DESCRICAO_RETORNO"_s},
                  {m_nextItem++, remittance, t.key, modality, value,
                   answer ? QVariant(QString::fromLatin1(answer)) : QVariant(),
                   !answer ? QVariant() : qstrcmp(answer, "R") == 0 ? QVariant(u"AG"_s) : QVariant(u"00"_s),
                   !answer                  ? QVariant()
                   : qstrcmp(answer, "R") == 0 ? QVariant(u"Número da agência inválido"_s)
                                              : QVariant(u"Crédito ou débito efetivado"_s)});
}

// An occurrence on the title; an abatement changes what is open, as saving the title would.
void PayableData::occurrence(qint64 title, int type, QDate day, const QString &complement, const QString &remark)
{
    // The complement is stored as text whatever its type: a date for a new due date, 50,00 for an
    // abatement, words for a remark.
    m_load.insert("TALIX_FIN.HISTORICO_OCORRENCIA",
                  {u"ID_HISTORICO_OCORRENCIA"_s, u"ID_OCORRENCIA_PAGAR"_s, u"SEQUENCIAL_TITULO_PAGAR"_s, u"DATA"_s,
                   u"USUARIO"_s, u"COMPLEMENTO"_s, u"OBSERVACAO"_s, u"DATA_CRIACAO"_s},
                  {m_nextOccurrence++, type, title, day, u"MARIA"_s, complement, remark,
                   day.startOfDay().addSecs(16 * 3600)});
    // ABATIMENTO is summed afresh from the history rather than added to, so a repeated run gives
    // the same result. Due dates and remarks drop out through the columns of OCORRENCIA_PAGAR, and
    // coalesce gives 0 when there is no abatement. An abatement's complement must be text that
    // to_number accepts.
    m_load.execute(u"UPDATE TALIX_FIN.TITULO_PAGAR SET ABATIMENTO = coalesce((SELECT sum(to_number(H.COMPLEMENTO))"
                   u"   FROM TALIX_FIN.HISTORICO_OCORRENCIA H, TALIX_FIN.OCORRENCIA_PAGAR O"
                   u"  WHERE H.SEQUENCIAL_TITULO_PAGAR = :1 AND O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"
                   u"    AND O.TIPO_COMPLEMENTO = 'N' AND O.CAMPO_MODIFICACAO = 'A' AND O.TIPO_MODIFICACAO = 'A'"
                   u"    AND O.ATUALIZA_TITULO = 1), 0) WHERE SEQUENCIAL_TITULO_PAGAR = :1"_s,
                   {title});
    // What is open may have changed, and with it the settlement date, although no payment was
    // added.
    settle(title);
}

void PayableData::costAllocation()
{
    // The shares of entry-note titles come from their notes from a year ago on.
    m_load.execute(u"UPDATE TALIX.CONFIG_TALIX SET DATA_SISTEMA_CUSTO_NE = :1"_s, {m_today.addDays(-365)});
    m_load.execute(u"UPDATE TALIX_RH.FUNCIONARIO SET PERMITE_EXCLUIR_DISTRIB_FIN = 1 WHERE USERNAME IN ('TALIX', 'MARIA')"_s,
                   {});
    // The rows of PARAMETROS_EMPENHO below name the company as ID_PARAMETRO, so the two numbers
    // are made equal first.
    m_load.execute(u"UPDATE TALIX_FIN.PARAMETROS SET ID_PARAMETRO = CODIGO_EMPRESA"_s, {});
    // Bills must be distributed over their whole value.
    m_load.execute(u"UPDATE TALIX_FIN.ESPECIE_TITULO SET OBRIGATORIO_RATEIO_CUSTO_PAGAR = 1"
                   u" WHERE SEQUENCIAL_ESPECIE_TITULO = :1"_s,
                   {Fat});
    m_load.insert("TALIX_FIS.PARAMETRO_CONTABIL", {u"NOME"_s, u"DESCRICAO"_s, u"VALOR_N"_s},
                  {u"p$_visualiza_historico_titulo_pagar"_s, u"Mostra o histórico contábil na distribuição financeira"_s, 1});
    m_load.insert("TALIX_FIS.FILIAL", {u"CODIGO_EMPRESA"_s, u"CODIGO_EMPRESA_FILIAL"_s}, {Distribuidora, Exterior});

    // Item::group refers to these numbers: 1 for operating expenses, 2 for the other expenses and
    // 3 for receipts.
    const QStringList groups{u"CODIGO_GRUPO_EMPENHO"_s, u"DESCRICAO"_s, u"TIPO"_s};
    m_load.insert("TALIX_GER.GRUPO_EMPENHO", groups, {1, u"DESPESAS OPERACIONAIS"_s, u"D"_s});
    m_load.insert("TALIX_GER.GRUPO_EMPENHO", groups, {2, u"DESPESAS NÃO OPERACIONAIS"_s, u"I"_s});
    m_load.insert("TALIX_GER.GRUPO_EMPENHO", groups, {3, u"RECEITAS"_s, u"R"_s});

    struct CostObject {
        int code;
        const char *name;
        int active;
    };
    // Grants and budget items refer to these codes. 60 is inactive but still granted to one
    // employee below, so a closed cost object with a grant occurs in the data.
    const CostObject objects[] = {{10, "ADMINISTRATIVO", 1}, {20, "COMERCIAL", 1},         {30, "LOGÍSTICA", 1},
                                  {40, "PRODUÇÃO", 1},       {50, "TECNOLOGIA DA INFORMAÇÃO", 1}, {60, "PROJETO ENCERRADO", 0}};
    for (const CostObject &o : objects)
        m_load.insert("TALIX_GER.OBJETO_CUSTO", {u"CODIGO_OBJETO_CUSTO"_s, u"DESCRICAO"_s, u"ATIVO"_s},
                      {o.code, QString::fromUtf8(o.name), o.active});
    // TALIX charges to every area, MARIA to administration and sales, JOAO to logistics.
    const std::pair<int, int> grants[] = {{10, 1}, {20, 1}, {30, 1}, {40, 1}, {50, 1}, {60, 1},
                                          {10, 2}, {20, 2}, {30, 3}};
    // The second number is an employee code, the same 1, 2 and 3 that userId() gives the three
    // logins.
    for (const auto &[object, employee] : grants)
        m_load.insert("TALIX_GER.OBJETO_CUSTO_FUNCIONARIO", {u"CODIGO_OBJETO_CUSTO"_s, u"CODIGO_FUNCIONARIO"_s},
                      {object, employee});

    // The budget items are numbered as the accounts of the unified chart. Each
    // lists the cost objects it takes; an account without them takes none.
    struct Item {
        // Serves both as CODIGO_EMPENHO and as CONTA, which is how a budget item finds its
        // account.
        int code;
        const char *name;
        int group;
        int active;
        int financial;
        std::vector<int> objects;
        // Has to agree with the list above: true where it names cost objects, false where it is
        // empty.
        bool costCentre;
    };
    // Beside ordinary items there is an inactive one (3901), one with financial 0 (3902), one in
    // the receipts group (4101) and two without cost objects (3202 and 3401).
    const Item items[] = {
        {3101, "ALUGUEL E CONDOMÍNIO", 1, 1, 1, {10}, true},
        {3102, "MATERIAL DE ESCRITÓRIO", 1, 1, 1, {10, 20, 50}, true},
        {3201, "FRETES E CARRETOS", 1, 1, 1, {30, 40}, true},
        {3202, "ENERGIA ELÉTRICA", 1, 1, 1, {}, false},
        {3301, "SERVIÇOS DE CONSULTORIA", 1, 1, 1, {10, 20}, true},
        {3401, "JUROS E MULTAS PAGOS", 2, 1, 1, {}, false},
        {3901, "DESPESAS DE EXERCÍCIOS ANTERIORES", 1, 0, 1, {10}, true},
        {3902, "PROVISÃO CONTÁBIL", 1, 1, 0, {10}, true},
        {4101, "RECEITA DE VENDAS", 3, 1, 1, {20}, true},
    };
    // CODIGO_CONTA_PAI refers to the key in the first column, not to the account number in the
    // second.
    const QStringList accountColumns{u"CODIGO_CONTA_CONTABIL"_s, u"CONTA"_s, u"DESCRICAO"_s, u"CODIGO_EMPRESA"_s,
                                     u"POSSUI_CENTRO_CUSTO"_s, u"CODIGO_CONTA_PAI"_s};
    // The synthetic accounts above them take no entries.
    m_load.insert("TALIX_FIS.CONTA_CONTABIL", accountColumns, {1, 3, u"DESPESAS"_s, Distribuidora, 0, {}});
    // Account 31 has key 2 and hangs under key 1, the account 3.
    m_load.insert("TALIX_FIS.CONTA_CONTABIL", accountColumns, {2, 31, u"DESPESAS ADMINISTRATIVAS"_s, Distribuidora, 0, 1});
    m_load.insert("TALIX_GER.EMPENHO", {u"CODIGO_EMPENHO"_s, u"DESCRICAO"_s, u"CODIGO_GRUPO_EMPENHO"_s},
                  {31, u"DESPESAS ADMINISTRATIVAS"_s, 1});
    // Keys 1 and 2 belong to the synthetic accounts above, so the accounts of the items go on from
    // 3.
    int account = 3;
    for (const Item &i : items) {
        m_load.insert("TALIX_GER.EMPENHO",
                      {u"CODIGO_EMPENHO"_s, u"DESCRICAO"_s, u"CODIGO_GRUPO_EMPENHO"_s, u"ATIVO"_s,
                       u"TIPO_EMPENHO_FINANCEIRO"_s},
                      {i.code, QString::fromUtf8(i.name), i.group, i.active, i.financial});
        // The first two digits choose the parent: 3102 / 100 is 31, so it hangs under key 2, while
        // 3201 gives 32 and hangs under key 1.
        m_load.insert("TALIX_FIS.CONTA_CONTABIL", accountColumns,
                      {account, i.code, QString::fromUtf8(i.name), Distribuidora, i.costCentre ? 1 : 0,
                       i.code / 100 == 31 ? QVariant(2) : QVariant(1)});
        // Item 3102 with its three cost objects makes three rows here and six in EMPENHO_CONTA,
        // three for each company. Item 3202 has none: no rows here, and two there, both on object
        // 10.
        for (int object : i.objects)
            m_load.insert("TALIX_FIS.CONTA_CONTABIL_OBJETO_CUSTO", {u"CODIGO_CONTA_CONTABIL"_s, u"CODIGO_OBJETO_CUSTO"_s},
                          {account, object});
        // Budget items of both companies: those without cost objects book through the administration.
        for (int company : {Distribuidora, Exterior})
            for (int object : i.objects.empty() ? std::vector<int>{10} : i.objects)
                m_load.insert("TALIX_GER.EMPENHO_CONTA",
                              {u"CODIGO_EMPENHO"_s, u"CODIGO_EMPRESA"_s, u"CODIGO_OBJETO_CUSTO"_s, u"CONTA"_s},
                              {i.code, company, object, i.code});
        ++account;
    }
    // Consultancy is due at least ten days after issue; energy bills have no minimum.
    for (const auto &[item, days] : {std::pair{3301, 10}, std::pair{3202, 0}})
        m_load.insert("TALIX_FIN.PARAMETROS_EMPENHO", {u"ID_PARAMETRO"_s, u"CODIGO_EMPENHO"_s, u"DIAS_MINIMO_VENCIMENTO"_s},
                      {Distribuidora, item, days});

    const QStringList histories{u"ID_HISTORICO"_s, u"CODIGO_HISTORICO"_s, u"DESCRICAO"_s};
    m_load.insert("TALIX_FIS.HISTORICO", histories, {1, 101, u"PAGAMENTO DE ALUGUEL"_s});
    m_load.insert("TALIX_FIS.HISTORICO", histories, {2, 102, u"COMPRA DE MATERIAL DE CONSUMO"_s});
    m_load.insert("TALIX_FIS.HISTORICO", histories, {3, 103, u"FRETE SOBRE COMPRAS"_s});
    m_load.insert("TALIX_FIS.HISTORICO", histories, {4, 104, u"SERVIÇOS PRESTADOS POR TERCEIROS"_s});

    m_load.insert("TALIX_GER.TABELA_RATEIO", {u"ID_TABELA_RATEIO"_s, u"DESCRICAO"_s}, {1, u"ESCRITÓRIO 60/40"_s});
    m_load.insert("TALIX_GER.TABELA_RATEIO", {u"ID_TABELA_RATEIO"_s, u"DESCRICAO"_s}, {2, u"FRETES POR ÁREA"_s});
    m_load.insert("TALIX_GER.TABELA_RATEIO", {u"ID_TABELA_RATEIO"_s, u"DESCRICAO"_s}, {3, u"ESCRITÓRIO EM TRÊS PARTES"_s});
    const QStringList splits{u"ID_TABELA_RATEIO_ITEM"_s, u"ID_TABELA_RATEIO"_s, u"CODIGO_EMPENHO"_s,
                             u"CODIGO_OBJETO_CUSTO"_s, u"PERCENTUAL"_s};
    // The percentages of a table add up to 100: 60 + 40, 50 + 50, and 33.33 + 33.33 + 33.34, where
    // the last takes the odd hundredth. The cost objects are among those listed for the item
    // above.
    const std::tuple<int, int, int, double> lines[] = {{1, 3102, 10, 60},    {1, 3102, 20, 40},    {2, 3201, 30, 50},
                                                       {2, 3201, 40, 50},    {3, 3102, 10, 33.33}, {3, 3102, 20, 33.33},
                                                       {3, 3102, 50, 33.34}};
    // Counts through the three tables without starting again, as it is the key of the lines.
    int line = 1;
    for (const auto &[table, item, object, percent] : lines)
        m_load.insert("TALIX_GER.TABELA_RATEIO_ITEM", splits, {line++, table, item, object, percent});
}

// Assigns part of a title's value to a budget item and, unless null, a cost object. Nothing here
// compares the shares with the title, so the caller keeps the sum; the freight title is left short
// of its value.
void PayableData::share(qint64 title, int budgetItem, QVariant costObject, double value)
{
    // This key comes from the database's sequence and not from a counter of the object, so
    // finish() has nothing to carry over for this table.
    const QVariant key = m_load.scalar(u"SELECT TALIX_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL FROM DUAL"_s);
    m_load.insert("TALIX_FIN.CUSTO_TITULO_PAGAR",
                  {u"ID_CUSTO_TITULO_PAGAR"_s, u"SEQUENCIAL_TITULO_PAGAR"_s, u"CODIGO_EMPENHO"_s,
                   u"CODIGO_OBJETO_CUSTO"_s, u"VALOR"_s},
                  {key, title, budgetItem, costObject, value});
}

// Inserts a note for Distribuidora, issued two days before it was entered, and returns its key.
// The note number is 70000 plus that key, and demoTitles() builds file names by the same sum, so
// the two change together. Linking titles to the note is left to the caller.
qint64 PayableData::entryNote(int supplier, QDate entered, const char *kind, const char *category, double total)
{
    const qint64 key = m_nextEntryNote++;
    m_load.insert("TALIX_MAT.NOTA_ENTRADA",
                  {u"SEQUENCIAL_NOTA_ENTRADA"_s, u"NOTA_ENTRADA"_s, u"CODIGO_EMPRESA"_s, u"CODIGO_FORNECEDOR"_s,
                   u"DATA_EMISSAO"_s, u"DATA_ENTRADA"_s, u"SITUACAO"_s, u"ORIGEM"_s, u"ESPECIE"_s, u"SERIE"_s,
                   u"CATEGORIA"_s, u"VALOR_TOTAL"_s},
                  {key, 70000 + key, Distribuidora, supplier, entered.addDays(-2), entered, u"F"_s, u"M"_s,
                   QString::fromLatin1(kind), u"1"_s, QString::fromUtf8(category), total});
    return key;
}

// The bytes themselves are stored; the file name is a label and no file is read. The key comes
// from a counter that finish() carries over to its sequence.
void PayableData::attach(qint64 title, const QString &description, const QString &fileName, const QByteArray &bytes)
{
    m_load.insert("TALIX_FIN.TITULO_PAGAR_ANEXOS",
                  {u"ID_TITULO_PAGAR_ANEXOS"_s, u"SEQUENCIAL_TITULO_PAGAR"_s, u"DESCRICAO"_s, u"NOME_ARQUIVO"_s,
                   u"ARQUIVO"_s},
                  {m_nextAttachment++, title, description, fileName, bytes});
}

// The counterpart of attach() for entry notes, with a table, a counter and a sequence of its own.
void PayableData::attachToNote(qint64 note, const QString &description, const QString &fileName,
                               const QByteArray &bytes)
{
    m_load.insert("TALIX_MAT.NOTA_ENTRADA_ANEXOS",
                  {u"ID_NOTA_ENTRADA_ANEXOS"_s, u"SEQUENCIAL_NOTA_ENTRADA"_s, u"DESCRICAO"_s, u"NOME_ARQUIVO"_s,
                   u"ARQUIVO"_s},
                  {m_nextNoteAttachment++, note, description, fileName, bytes});
}

// Builds the cases one after another. Dates are offsets from m_today, so the cases keep their
// place around whichever day is passed in. title() and entryNote() take a supplier's code,
// modality() its index. The keys of remittances, orders and contracts are written out as small
// numbers, which allows one call per database.
void PayableData::demoTitles()
{
    const auto code = [this](Supplier s) { return supplierCode(s); };
    const auto day = [this](int offset) { return m_today.addDays(offset); };

    // An entry note of the dairy in three installments, the first one paid; two purchase orders delivered by it.
    const qint64 note = entryNote(code(SerraVerde), day(-40), "NFE", "REVENDA", 18450);
    QList<Title> installments;
    // Due 25 days ago, in 5 days and in 35 days. issuedBefore grows by the same 30 days, so the
    // three share one issue date, 40 days ago, when the note came in: -25 - 15, 5 - 45 and 35 -
    // 75. Three times 6150 is the note's 18450.
    for (int n = 0; n < 3; ++n)
        installments << title({.supplier = code(SerraVerde), .value = 6150, .dueIn = -25 + 30 * n, .species = Nf,
                               .origin = 'M', .approval = 'A', .issuedBefore = 15 + 30 * n});
    // Linked both ways: by a due-date row that names note and title, and by the note's key in the
    // title itself.
    for (const Title &t : installments) {
        m_load.insert("TALIX_MAT.VENCIMENTOS_NOTA", {u"SEQUENCIAL_NOTA_ENTRADA"_s, u"SEQUENCIAL_TITULO_PAGAR"_s},
                      {note, t.key});
        m_load.execute(u"UPDATE TALIX_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :2"
                       u" WHERE SEQUENCIAL_TITULO_PAGAR = :1"_s,
                       {t.key, note});
    }
    // The whole installment on its due date, in the account's own currency and without interest.
    pay(installments[0], day(-25), ContaItau, 6150, "TED");
    // The note is distributed; its installments take their shares from it.
    m_load.insert("TALIX_MAT.NOTA_ENTRADA_CUSTO",
                  {u"ID_NOTA_ENTRADA_CUSTO"_s, u"SEQUENCIAL_NOTA_ENTRADA"_s, u"CODIGO_EMPENHO"_s, u"CODIGO_OBJETO_CUSTO"_s,
                   u"VALOR"_s},
                  {1, note, 3102, 20, 12000});
    // Together with the 12000 above, 6450 makes up the note's 18450.
    m_load.insert("TALIX_MAT.NOTA_ENTRADA_CUSTO",
                  {u"ID_NOTA_ENTRADA_CUSTO"_s, u"SEQUENCIAL_NOTA_ENTRADA"_s, u"CODIGO_EMPENHO"_s, u"CODIGO_OBJETO_CUSTO"_s,
                   u"VALOR"_s},
                  {2, note, 3201, 30, 6450});
    // Runs once both shares of the note are in, because the installments' shares are made from
    // them. The function is called through a SELECT and its result is dropped.
    for (const Title &t : installments)
        m_load.scalar(u"SELECT TALIX_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:1, :2, NULL)"_s, {note, t.key});
    // The note's own files, and the receipt of the installment paid.
    attachToNote(note, u"DANFE da nota fiscal"_s, u"danfe_%1.pdf"_s.arg(70000 + note),
                 QByteArray("%PDF-1.4\n% DANFE\n%%EOF\n"));
    attachToNote(note, u"XML da NF-e"_s, u"nfe_%1.xml"_s.arg(70000 + note),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<nfeProc versao=\"4.00\"/>\n"));
    attach(installments[0].key, u"Comprovante da TED da 1ª parcela"_s, u"comprovante_ted.pdf"_s,
           QByteArray("%PDF-1.4\n% comprovante\n%%EOF\n"));
    // The keys are the order numbers less 4500, so 1 and 7, and the delivery rows use the same
    // sum.
    for (int order : {4501, 4507}) {
        m_load.insert("TALIX_MAT.ORDEM_COMPRA",
                      {u"SEQUENCIAL_ORDEM_COMPRA"_s, u"NUMERO_ORDEM_COMPRA"_s, u"CODIGO_EMPRESA"_s, u"CODIGO_FORNECEDOR"_s,
                       u"DATA_EMISSAO"_s},
                      {order - 4500, order, Distribuidora, code(SerraVerde), day(-55)});
        m_load.insert("TALIX_MAT.ORDEM_COMPRA_ENTREGUE", {u"SEQUENCIAL_ORDEM_COMPRA"_s, u"SEQUENCIAL_NOTA_ENTRADA"_s},
                      {order - 4500, note});
    }

    // Freight overdue, paid to the carrier's owner through his account; an abatement and two remarks.
    const Title freight = title({.supplier = code(RapidoSul), .value = 2380, .dueIn = -5, .approval = 'A'});
    const Party &owner = kParties[CarlosMendes];
    // The beneficiary is written into the title itself: code, name and document of the owner, and
    // account 1, which suppliers() entered for the carrier.
    m_load.execute(u"UPDATE TALIX_FIN.TITULO_PAGAR SET CODIGO_FAVORECIDO = :2, ID_CONTA_CORRENTE_ENTIDADE = 1,"
                   u" RAZAO_SOCIAL_FAVORECIDO = :3, TIPO_PESSOA_FAVORECIDO = :4, CNPJ_CPF_FAVORECIDO = :5"
                   u" WHERE SEQUENCIAL_TITULO_PAGAR = :1"_s,
                   {freight.key, code(CarlosMendes), text(owner.name), text(owner.person), text(owner.document)});
    // 2330 is the value of 2380 less the abatement of 50,00 entered below, and the beneficiary is
    // the owner, not the carrier.
    modality(freight, CarlosMendes, 341, "01", "Crédito Conta Corrente", 2330);
    // The date named is the one title() was already given, because occurrence() records a new due
    // date but does not move the title's.
    occurrence(freight.key, Prorrogacao, day(-7), day(-5).toString(u"dd/MM/yyyy"_s), u"Pedido do transportador"_s);
    occurrence(freight.key, Abatimento, day(-6), u"50,00"_s, u"Avaria em 2 caixas na entrega"_s);
    occurrence(freight.key, Observacao, day(-4), u"Cobrar comprovante"_s, {});
    share(freight.key, 3201, 30, 2000);  // 380,00 still to distribute

    // Packaging due today, endorsed, by the supplier's bank slip, with the slip attached.
    const Title packaging = title({.supplier = code(Embalagens), .value = 5920, .dueIn = 0, .approval = 'V'});
    // The supplier's bank, 1, goes into the barcode. The modality covers the whole 5920 and leaves
    // nothing in the wallet.
    modality(packaging, Embalagens, 1, "31", "Liquidação de Títulos do Próprio Banco", 5920);
    attach(packaging.key, u"Boleto bancário"_s, u"boleto_embalagens.pdf"_s, QByteArray("%PDF-1.4\n% boleto\n%%EOF\n"));

    // The energy bill, paid in two parts from two accounts: "DIVERSOS", "DIVERSAS".
    const Title energy = title({.supplier = code(Energia), .value = 12400, .dueIn = -12, .species = Fat, .approval = 'A'});
    modality(energy, Energia, 237, "11", "Pagamento de Contas de Consumo", 12400);
    // 7000 on one day and 5400 on the next make 12400, so the second payment settles the bill. DEB
    // is recorded as an automatic debit and TED as a bank payment.
    pay(energy, day(-13), ContaBB, 7000, "DEB");
    pay(energy, day(-12), ContaBradesco, 5400, "TED");
    // The cost object is null, as budget item 3202 takes none, and the share covers the bill
    // completely.
    share(energy.key, 3202, {}, 12400);

    // JOAO's own titles: he sees only these.
    title({.supplier = code(Papelaria), .value = 640, .dueIn = 12, .creator = "JOAO"});
    title({.supplier = code(Papelaria), .value = 310, .dueIn = -2, .species = Nf, .creator = "JOAO"});

    // Imports in dollars: by an exchange contract, and partly paid from the dollar account; one in euros.
    m_load.insert("TALIX_FIN.CONTRATO",
                  {u"ID_CONTRATO"_s, u"ID_TIPO_CONTRATO"_s, u"CODIGO_FORNECEDOR"_s, u"NUMERO_CONTRATO"_s, u"DESCRICAO"_s},
                  {1, 1, code(Pacific), u"CT-2026/017"_s, u"Importação de queijos maturados"_s});
    // contract = 1 is the key of the contract just inserted, which is why that row comes first.
    const Title contracted = title({.supplier = code(Pacific), .value = 8500, .dueIn = 30, .company = Exterior,
                                    .currency = Dolar, .origin = 'T', .approval = 'A', .contract = 1});
    // The exchange contract covers the title's full 8500 and is tied to it by the title's key, so
    // the title has to be made before it.
    m_load.insert("TALIX_FIN.CONTRATO_CAMBIO",
                  {u"ID_CONTRATO_CAMBIO"_s, u"SEQUENCIAL_TITULO_PAGAR"_s, u"NUMERO_CONTRATO"_s, u"CODIGO_BANCO"_s,
                   u"CODIGO_INDICE"_s, u"DATA_CONTRATO"_s, u"VALOR_MOEDA_ESTRANGEIRA"_s, u"VALOR_CAMBIO"_s},
                  {1, contracted.key, u"000145789-2"_s, 341, Dolar, day(-3), 8500, 5.35});
    const Title imported = title({.supplier = code(Pacific), .value = 2000, .dueIn = -10, .company = Exterior,
                                  .currency = Dolar, .approval = 'A'});
    // Dollars from a dollar account need no conversion: 800 of the 2000 are paid and 1200 remain.
    pay(imported, day(-9), ContaDolar, 800, "SWIFT");
    title({.supplier = code(Pacific), .value = 1200, .dueIn = 15, .company = Exterior, .currency = Euro});

    // Consulting: one rejected; one approved and waiting for the bank's answer to a PIX order.
    title({.supplier = code(AndradeLima), .value = 4200, .dueIn = 8, .approval = 'R'});
    const Title consulting = title({.supplier = code(AndradeLima), .value = 4200, .dueIn = 2, .approval = 'A'});
    // The key is kept for bankOrder() further down, as the remittances are not inserted until
    // then.
    const qint64 pixOrder = modality(consulting, AndradeLima, 341, "45", "PIX Transferência", 4200);
    // 2520 and 1680, which are 60 and 40 %, cover the 4200. Both cost objects are among those item
    // 3301 takes.
    share(consulting.key, 3301, 10, 2520);
    share(consulting.key, 3301, 20, 1680);

    // Milk in two modalities: "DIVERSAS"; the bank took one and refused the other, after an order taken back.
    const Title milk = title({.supplier = code(SerraVerde), .value = 6000, .dueIn = 1, .approval = 'A'});
    // 4000 by credit and 2000 by slip cover the 6000. Both keys come back below: the credit is
    // withdrawn from one remittance and sent in the next, and the slip is refused.
    const qint64 credit = modality(milk, SerraVerde, 341, "01", "Crédito Conta Corrente", 4000);
    const qint64 slip = modality(milk, SerraVerde, 341, "31", "Liquidação de Títulos do Próprio Banco", 2000);

    // Fuel paid by cheque, the cheque returned: open and overdue again.
    const Title fuel = title({.supplier = code(PostoRodovia), .value = 1875.4, .dueIn = -30, .approval = 'A'});
    // Paid a day before the due date, so without interest, and settled until the reversal four
    // days later.
    const Payment cheque = pay(fuel, day(-31), ContaBB, 1875.4, "CHQ");
    reverse(cheque, day(-27), u"Cheque devolvido por divergência de assinatura"_s);

    // A refund to a customer, who is the creditor.
    title({.supplier = 2, .value = 950, .dueIn = 3, .species = Rec, .customer = 2});

    // An advance to the dairy: part settles another of its titles, part came back.
    const Title advance = title({.supplier = code(SerraVerde), .value = 3000, .dueIn = -40, .origin = 'A', .approval = 'A'});
    // The advance is paid in full first. Of its 3000, 2500 then settle the other title and 200
    // come back, which leaves 300 unused.
    pay(advance, day(-40), ContaItau, 3000, "TED");
    const Title compensated = title({.supplier = code(SerraVerde), .value = 2500, .dueIn = -20, .approval = 'A'});
    compensate(advance, compensated, day(-20), 2500);
    // TIPO R is money returned. No title is named as paid, so the row is written here and not by
    // compensate().
    m_load.insert("TALIX_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO",
                  {u"ID_PAGAMENTO_ADIANTAMENTO"_s, u"SEQUENCIAL_TITULO_ADIANTAMENTO"_s, u"TIPO"_s, u"DATA"_s, u"VALOR"_s,
                   u"USUARIO"_s},
                  {m_nextAdvanceUse++, advance.key, u"R"_s, day(-15), 200, u"MARIA"_s});

    // A packaging debt converted into two titles, the first already paid.
    const Title converted = title({.supplier = code(Embalagens), .value = 9000, .dueIn = -60, .approval = 'A'});
    // The debt is closed by a payment of the conversion kind without a bank movement. pay() would
    // write a movement, so the row is inserted directly, and settle() has to be called after it.
    m_load.insert("TALIX_FIN.PAGAMENTO_TITULO",
                  {u"SEQUENCIAL_PAGAMENTO_TITULO"_s, u"SEQUENCIAL_TITULO_PAGAR"_s, u"CODIGO_TIPO_BAIXA"_s,
                   u"DATA_PAGAMENTO"_s, u"VALOR_BRUTO"_s, u"VALOR_LIQUIDO"_s, u"CODIGO_INDICE"_s, u"USUARIO"_s},
                  {m_nextPayment++, converted.key, Conversao, day(-58), 9000, 9000, Real, u"MARIA"_s});
    settle(converted.key);
    m_load.insert("TALIX_FIN.CONVERSAO_TITULO_PAGAR",
                  {u"SEQUENCIAL_CONVERSAO"_s, u"CODIGO_EMPRESA"_s, u"DATA_CONVERSAO"_s, u"USUARIO"_s, u"OBSERVACAO"_s},
                  {1, Distribuidora, day(-58), u"MARIA"_s, u"Renegociação em duas parcelas"_s});
    const QStringList items{u"SEQUENCIAL_CONVERSAO"_s, u"SEQUENCIAL_ITEM"_s, u"SEQUENCIAL_TITULO_ORIGEM"_s,
                            u"SEQUENCIAL_TITULO_DESTINO"_s};
    // Item 1 names the origin and no target. Items 2 and 3, from the loop, name a target and no
    // origin.
    m_load.insert("TALIX_FIN.ITEM_CONVERSAO_PAGAR", items, {1, 1, converted.key, {}});
    for (int n = 0; n < 2; ++n) {
        // Due 28 days ago and in 7 days, both issued 58 days ago, on the day of the conversion:
        // -28 - 30 and 7 - 65. Twice 4500 is the 9000 converted.
        const Title part = title({.supplier = code(Embalagens), .value = 4500, .dueIn = -28 + 35 * n, .origin = 'O',
                                  .approval = 'A', .issuedBefore = 30 + 35 * n});
        m_load.insert("TALIX_FIN.ITEM_CONVERSAO_PAGAR", items, {1, 2 + n, {}, part.key});
        if (n == 0)
            pay(part, day(-28), ContaBradesco, 4500, "TED");
    }

    // Cattle bought from a producer: two of his invoices, paid in two installments.
    m_load.insert("TALIX_PEC.ACERTO",
                  {u"ID_ACERTO"_s, u"CODIGO_EMPRESA"_s, u"CODIGO_FORNECEDOR"_s, u"DATA_ACERTO"_s,
                   u"QUANTIDADE_CABECAS"_s, u"PESO_TOTAL"_s, u"VALOR_TOTAL"_s, u"SITUACAO"_s},
                  {1, Distribuidora, code(Ribeiro), day(-45), 30, 16500, 142500, u"F"_s});
    // Two notes and two titles of 71250 each make the 142500 of the settlement. The titles fall
    // due 15 days ago and in 15 days, and both are issued 45 days ago, on the settlement's date:
    // -15 - 30 and 15 - 60.
    for (int n = 0; n < 2; ++n) {
        const qint64 invoice = entryNote(code(Ribeiro), day(-46), "NFP", "GADO EM PÉ", 71250);
        m_load.insert("TALIX_PEC.ACERTO_NOTA_FISCAL", {u"ID_ACERTO"_s, u"SEQUENCIAL_NOTA_ENTRADA"_s}, {1, invoice});
        const Title cattle = title({.supplier = code(Ribeiro), .value = 71250, .dueIn = -15 + 30 * n, .approval = 'A',
                                    .issuedBefore = 30 + 30 * n});
        // NewTitle has no member for this flag, so it is set once the title exists.
        m_load.execute(u"UPDATE TALIX_FIN.TITULO_PAGAR SET COMPRA_GADO_APROVADA = 1"
                       u" WHERE SEQUENCIAL_TITULO_PAGAR = :1"_s,
                       {cattle.key});
        // Due date and value repeat those of the title, so they have to change with it.
        m_load.insert("TALIX_PEC.ACERTO_FORMA_PAGAMENTO",
                      {u"ID_ACERTO_FORMA_PAGAMENTO"_s, u"ID_ACERTO"_s, u"SEQUENCIAL_TITULO_PAGAR"_s, u"DATA_VENCIMENTO"_s,
                       u"VALOR"_s},
                      {n + 1, 1, cattle.key, cattle.due, 71250});
        if (n == 0)
            pay(cattle, day(-15), ContaBB, 71250, "TED");
    }

    // Paid by a return note; partly paid by invoice with another payment waiting for approval.
    const Title returned = title({.supplier = code(Embalagens), .value = 1500, .dueIn = -6, .approval = 'A'});
    // 88123 is the return note. The document is left empty, since it would not be stored beside
    // one.
    payByInvoice(returned, day(-6), 1500, {}, 88123);
    const Title fuelInvoice = title({.supplier = code(PostoRodovia), .value = 820, .dueIn = 6, .approval = 'A'});
    payByInvoice(fuelInvoice, day(-1), 300, u"3344"_s);
    // The 200 waiting go into a table of their own, and settle() is not run for them. Of the 820,
    // the 300 above are what has been paid.
    m_load.insert("TALIX_GER.PAGAMENTO_FATURA_WF",
                  {u"ID_PAGAMENTO_FATURA_WF"_s, u"NUMERO_FATURA"_s, u"SEQUENCIAL_TITULO_PAGAR"_s, u"SITUACAO"_s,
                   u"CODIGO_TIPO_BAIXA"_s, u"DATA_PAGAMENTO"_s, u"CODIGO_ESPECIE"_s, u"NUMERO_TITULO"_s,
                   u"VALOR_BRUTO"_s, u"VALOR_LIQUIDO"_s, u"USUARIO"_s, u"DATA_CRIACAO"_s},
                  {1, 9900, fuelInvoice.key, u"P"_s, Compensacao, m_today, u"REC"_s, u"3345"_s, 200, 200, u"JOAO"_s,
                   m_today.startOfDay().addSecs(9 * 3600)});

    // A blocked supplier's title, an inactive one's settled long ago, a tax, and a forecast.
    title({.supplier = code(ForteManutencao), .value = 3760, .dueIn = 4});
    const Title old = title({.supplier = code(GraficaAurora), .value = 480, .dueIn = -90, .approval = 'A'});
    pay(old, day(-90), ContaBB, 480, "TED");
    title({.supplier = code(ReceitaFederal), .value = 1150.37, .dueIn = 10, .species = Imp, .approval = 'A'});
    title({.supplier = code(PostoRodovia), .value = 2000, .dueIn = 25, .origin = 'P'});

    // Orders to Itaú: a file answered two days ago, and today's still unanswered; one order taken back before.
    const QStringList remittances{u"ID_PAGAMENTO_ELETRONICO"_s, u"CODIGO_EMPRESA"_s, u"CODIGO_BANCO"_s,
                                  u"NUMERO_REMESSA"_s,          u"DATA_GERACAO"_s,   u"NOME_ARQUIVO"_s,
                                  u"USUARIO"_s,                 u"DATA_RETORNO"_s};
    // No return date: the order in this file was taken back a day after it was made, and the same
    // modality goes out again in remittance 2.
    m_load.insert("TALIX_FIN.PAGAMENTO_ELETRONICO", remittances,
                  {1, Distribuidora, 341, 211, day(-6), u"PAG341_211.REM"_s, u"MARIA"_s, QVariant()});
    m_load.insert("TALIX_FIN.PAGAMENTO_ELETRONICO", remittances,
                  {2, Distribuidora, 341, 212, day(-3), u"PAG341_212.REM"_s, u"MARIA"_s, day(-2)});
    m_load.insert("TALIX_FIN.PAGAMENTO_ELETRONICO", remittances,
                  {3, Distribuidora, 341, 213, m_today, u"PAG341_213.REM"_s, u"MARIA"_s, QVariant()});
    // Dated five days ago, between remittance 1, six days ago, and remittance 2, three days ago.
    // It names the same credit modality that the next order sends again.
    m_load.insert("TALIX_FIN.HISTORICO_CANCELAMENTO_PAGFOR",
                  {u"ID_HIST_CANCELAMENTO_PAGFOR"_s, u"ID_PAGAMENTO_ELETRONICO"_s, u"SEQUENCIAL_TITULO_PAGAR"_s,
                   u"ID_TITULO_PAGAR_MODALIDADE"_s, u"VALOR"_s, u"RETORNO"_s, u"DATA_CANCELAMENTO"_s, u"USUARIO"_s,
                   u"MOTIVO"_s},
                  {1, 1, milk.key, credit, 4000, u"E"_s, day(-5), u"MARIA"_s, u"Conta do favorecido alterada"_s});
    // O takes the success branch of bankOrder() and R the refusal. The null in the third order
    // leaves it unanswered, in keeping with remittance 3, which has no return date.
    bankOrder(2, milk, credit, 4000, "O");
    bankOrder(2, milk, slip, 2000, "R");
    bankOrder(3, consulting, pixOrder, 4200, nullptr);

    // The carrier's freight bill, one title linked to its note (no due-date rows), the signed delivery receipt attached.
    const qint64 freightNote = entryNote(code(RapidoSul), day(-12), "CTE", "FRETE SOBRE COMPRAS", 1870);
    // Due in 18 days and issued 30 days before that, so 12 days ago, the day the note was entered.
    const Title freightBill = title({.supplier = code(RapidoSul), .value = 1870, .dueIn = 18, .species = Nf,
                                     .origin = 'M', .issuedBefore = 30});
    m_load.execute(u"UPDATE TALIX_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :2 WHERE SEQUENCIAL_TITULO_PAGAR = :1"_s,
                   {freightBill.key, freightNote});
    attach(freightBill.key, u"Canhoto de entrega assinado"_s, u"canhoto_entrega.pdf"_s,
           QByteArray("%PDF-1.4\n% canhoto\n%%EOF\n"));
}

// Draws what a title is first and decides on its payment afterwards. A seed stands for one
// sequence of draws, so a draw added, dropped or moved changes the rows after it. suppliers(),
// accounts() and demoTitles() must have run, for the suppliers, the bank accounts and remittance
// 3.
void PayableData::scale(qint64 count)
{
    // Some forty titles per supplier: more suppliers as the volume grows.
    const int active[] = {SerraVerde, RapidoSul, Embalagens, Energia, Papelaria, AndradeLima, PostoRodovia};
    for (qint64 n = 0; n < count; ++n) {
        // The first 200 titles add no supplier; after that one is made before every 40th title. A
        // count of 1000 adds them at 200, 240 and so on up to 960, 20 suppliers.
        if (n >= 200 && n % 40 == 0) {
            // Continues the numbering of suppliers(): after the demo's 0 to 12 the first one added
            // has index 13. It gets no document, bank or address.
            const int index = m_suppliers++;
            const qint64 entity = m_next.entity + index;
            const QString name = u"Fornecedor Nacional %1 Ltda"_s.arg(index, 6, 10, QChar(u'0'));
            m_load.insert("TALIX_VEN.ENTIDADE", {u"ID_ENTIDADE"_s, u"NOME"_s, u"TIPO_PESSOA"_s, u"ATIVA"_s},
                          {entity, name, u"J"_s, 1});
            m_load.insert("TALIX_MAT.FORNECEDOR",
                          {u"CODIGO_FORNECEDOR"_s, u"RAZAO_SOCIAL"_s, u"NOME_FANTASIA"_s, u"ID_ENTIDADE"_s,
                           u"TIPO_PESSOA"_s, u"SITUACAO"_s},
                          {supplierCode(index), name, u"Nacional %1"_s.arg(index), entity, u"J"_s, u"A"_s});
        }
        // Once suppliers have been added they take 80 % of the titles. The test on m_suppliers
        // comes first so that between() is not asked for the range 13 to 12, whose size of 0 it
        // would divide by.
        const int supplier = m_suppliers > kDemoSuppliers && m_rng.chance(80)
            ? supplierCode(m_rng.between(kDemoSuppliers, m_suppliers - 1))
            : supplierCode(active[m_rng.between(0, static_cast<int>(std::size(active)) - 1)]);
        const int dueIn = m_rng.between(-180, 90);
        const bool dollars = m_rng.chance(3);
        // A title in dollars goes to Exterior, because the dollar account belongs to that company.
        // The others go there in 30 % of cases.
        const int company = dollars || m_rng.chance(30) ? Exterior : Distribuidora;
        const int roll = m_rng.between(1, 100);
        // Shares of 50, 30, 10 and 10 %: a roll of 85 gives Tit.
        const int species = roll <= 50 ? Dup : roll <= 80 ? Nf : roll <= 90 ? Tit : Fat;
        const int who = m_rng.between(1, 100);
        // JOAO has the last 15 % of the draw but takes duplicates and invoices alone, as he is
        // granted. Other species drawn for him fall to MARIA.
        const char *creator = who <= 50 ? "TALIX" : who <= 85 || (species != Dup && species != Nf) ? "MARIA" : "JOAO";
        const int decision = m_rng.between(1, 100);
        // Of overdue titles 85 % are approved, while 45 % of the others have no approval yet. A
        // title due today counts among the others. In both groups 5 % are rejected.
        const char approval = dueIn < 0 ? (decision <= 85 ? 'A' : decision <= 90 ? 'V' : decision <= 95 ? 'N' : 'R')
                                        : (decision <= 45 ? 'N' : decision <= 65 ? 'V' : decision <= 95 ? 'A' : 'R');
        // One title in ten is drawn from the range up to 60000, the others up to 8000. A braced
        // list is evaluated from left to right, so the value is drawn before issuedBefore,
        // whichever compiler is used.
        const Title t = title({.supplier = supplier, .value = m_rng.amount(80, m_rng.chance(10) ? 60000 : 8000),
                               .dueIn = dueIn, .company = company, .species = species,
                               .currency = dollars ? Dolar : Real, .approval = approval, .creator = creator,
                               .issuedBefore = m_rng.between(10, 60)});
        // The account is one of the title's company and in the title's currency, so the payments
        // below need no conversion.
        const int account = dollars ? ContaDolar
                            : company == Exterior ? ContaItauExterior
                                                  : m_rng.between(ContaBB, ContaBradesco);
        // 85 % for titles more than three days overdue, 30 % for one to three days, and 8 % for
        // those due today or later.
        const int paidChance = dueIn < -3 ? 85 : dueIn < 0 ? 30 : 8;
        // A rejected title gets no payment, neither here nor in the next branch, which repeats the
        // test.
        if (approval != 'R' && m_rng.chance(paidChance)) {
            // Up to two days either side of the due date but not after today: a title due in 60
            // days that is drawn as paid is paid today.
            const QDate paidOn = std::min(t.due.addDays(m_rng.between(-2, 2)), m_today);
            // 2 % once and 0.033 % a day, as title() stored them: 1000 paid two days late costs
            // 20.00 + 0.66 = 20.66. Paid by the due date it costs nothing.
            const double late = paidOn > t.due ? cents(t.value * 0.02 + t.value * 0.00033 * t.due.daysTo(paidOn)) : 0.0;
            if (m_rng.chance(10)) {  // in two payments, the second from another account when there is one
                // 40 % first and the rest by subtraction, so the two make up the value whatever
                // the rounding: 333.33 splits into 133.33 and 200.00.
                const double first = cents(t.value * 0.4);
                pay(t, paidOn.addDays(-5), account, first, "TED");
                // 1 + account % 3 goes round the three accounts of Distribuidora: 1 to 2, 2 to 3
                // and 3 to 1. Exterior stays with the account it has. Interest falls on this later
                // payment alone.
                pay(t, paidOn, company == Distribuidora ? 1 + account % 3 : account, t.value - first, "PIX", late);
            } else {
                pay(t, paidOn, account, t.value, m_rng.chance(15) ? "CHQ" : "TED", late);
            }
        } else if (approval != 'R' && m_rng.chance(5)) {
            // 30 % of the value, three days before the due date or before today, whichever is
            // earlier. The title stays open for the rest.
            pay(t, std::min(t.due, m_today).addDays(-3), account, cents(t.value * 0.3), "TED");
        } else if (!dollars && m_rng.chance(25)) {
            // The index -1 leaves the beneficiary out. The bank is that of the account drawn
            // above, and titles in dollars do not come here because modality() writes its amounts
            // as Real.
            const qint64 order = modality(t, -1, bankOfAccount(account), "03", "DOC/TED", t.value);
            // Of approved titles that are overdue or due within ten days, 30 % go into today's
            // remittance, where the order stays unanswered.
            if (approval == 'A' && t.due <= m_today.addDays(10) && m_rng.chance(30))
                bankOrder(3, t, order, t.value, nullptr);
        }
    }
}

// Moves the sequences past keys handed out from the counters, so that a later insert through a
// sequence does not meet a key already used. It has to run after the last demo() or scale() call,
// as it does not cover keys handed out afterwards.
void PayableData::finish()
{
    // A counter holds the next free key, so one less is the last key used. continueSequence() does
    // not move a sequence back, so a second call changes nothing.
    const std::pair<const char *, qint64> sequences[] = {
        {"TALIX_FIN.SQ_TITULO_PAGAR", m_nextTitle - 1},
        {"TALIX_FIN.SQ_TITULO_PAGAR_MODALIDADE", m_nextModality - 1},
        {"TALIX_FIN.SQ_HISTORICO_OCORRENCIA", m_nextOccurrence - 1},
        {"TALIX_FIN.SQ_TITULO_PAGAR_ANEXOS", m_nextAttachment - 1},
        {"TALIX_MAT.SQ_NOTA_ENTRADA_ANEXOS", m_nextNoteAttachment - 1},
    };
    for (const auto &[name, last] : sequences)
        m_load.continueSequence(QString::fromLatin1(name), last);
}

} // namespace talix::database::demo
