/*
 * Prepares the cheque request report: the constructor sets the query, the columns and the totals,
 * and Abre runs the query and tells whether there is anything to print. The columns are tied to
 * the query by field name, so a statement that replaces this one has to return the same names.
 */
#include "banking/U_Relatorio_Solicitacao_Cheque.h"

#include "platform/db/Query.h"

using namespace Qt::StringLiterals;

namespace {

// The two numbers are start and width, with a gap of two between columns: 44 + 70 = 114, and the
// next one starts at 116.
constexpr TF_Relatorio_Default::Coluna kColunas[] = {
    {QT_TRANSLATE_NOOP("TF_Relatorio_Solicitacao_Cheque", "Chave"), "SEQUENCIAL_TITULO_PAGAR", 0, 42, false},
    {QT_TRANSLATE_NOOP("TF_Relatorio_Solicitacao_Cheque", "Número"), "NUMERO_TITULO", 44, 70, false},
    {QT_TRANSLATE_NOOP("TF_Relatorio_Solicitacao_Cheque", "Favorecido"), "RAZAO_SOCIAL_FORNECEDOR", 116, 230, false},
    {QT_TRANSLATE_NOOP("TF_Relatorio_Solicitacao_Cheque", "Vencimento"), "DATA_VENCIMENTO", 348, 60, false},
    {QT_TRANSLATE_NOOP("TF_Relatorio_Solicitacao_Cheque", "Valor"), "VALOR", 410, 74, true},
    {QT_TRANSLATE_NOOP("TF_Relatorio_Solicitacao_Cheque", "Mora"), "VALOR_MORA", 486, 74, true},
    {QT_TRANSLATE_NOOP("TF_Relatorio_Solicitacao_Cheque", "Desconto"), "VALOR_DESCONTO", 562, 74, true},
    {QT_TRANSLATE_NOOP("TF_Relatorio_Solicitacao_Cheque", "Valor Atualizado"), "VALOR_LIQUIDO", 638, 80, true},
};

const QString kFormatoValor = u"##,##0.00"_s;

} // namespace

TF_Relatorio_Solicitacao_Cheque::TF_Relatorio_Solicitacao_Cheque() : Q_Relatorio(std::make_unique<talix::db::Query>(nullptr))
{
    // The round trip through text drops the time of day, so whole days are counted: 2.50 a day,
    // three days late, gives 7.50. Discount type P is a percentage (5 on 1000 gives 50), V is an
    // amount, and another type gives null.
    Q_Relatorio->SQL().SetLines(
        {u"SELECT /*PRG# 3895*/ V_TITULO_PAGAR.*,"_s,
         u"(V_TITULO_PAGAR.MORA_DIARIA * (TO_DATE(TO_CHAR(SYSDATE,'DD-MON-YYYY'),'DD-MON-YYYY') - TO_DATE(TO_CHAR(DATA_VENCIMENTO,'DD-MON-YYYY'),'DD-MON-YYYY'))  ) VALOR_MORA,"_s,
         u"DECODE(V_TITULO_PAGAR.TIPO_DESCONTO,'P',V_TITULO_PAGAR.VALOR * (V_TITULO_PAGAR.DESCONTO/100)"_s,
         u"                                          ,'V',V_TITULO_PAGAR.DESCONTO) VALOR_DESCONTO"_s,
         u"  FROM TALIX_FIN.V_TITULO_PAGAR"_s, u" WHERE (SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR)"_s});
    Q_Relatorio->DeclareField(u"DATA_VENCIMENTO"_s, talix::db::FieldType::DateTime);
    report.dataSet = Q_Relatorio.get();
    SetTitulo(tr("Solicitação de Cheque"));
    report.columnHeader.height = 20;
    report.detail.height = 16;
    AdicionaColunas(kColunas, kFormatoValor);
    TotalizaColunas(kColunas, kFormatoValor, 348);
}

TF_Relatorio_Solicitacao_Cheque::~TF_Relatorio_Solicitacao_Cheque() = default;

bool TF_Relatorio_Solicitacao_Cheque::Abre()
{
    // Closing first makes the query run again with the current parameter.
    Q_Relatorio->Close();
    Q_Relatorio->Open();
    return !Q_Relatorio->IsEmpty();
}
