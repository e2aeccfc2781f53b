/*
 * Shows the advances used to pay a title, one row for each advance. The statement and columns are
 * handed to the base tab when it is built; the base then binds the title's key and reads the rows.
 */
#include "payable/AbaTitulosAdiantamento.h"
#include "ui_AbaTitulosAdiantamento.h"

#include "platform/db/Query.h"
#include "platform/ui/Translator.h"

using namespace Qt::StringLiterals;

namespace {

// The parameter is the title that was paid, while the key selected is that of the advance.
// Payments are summed per advance: two of 100 and 50 from the same one give a single row with 150.
// The left join keeps advances that have no currency index.
const QStringList kSql = {
    u"SELECT /*PRG #4044*/ AD.SEQUENCIAL_TITULO_PAGAR, AD.NUMERO_TITULO, AD.DATA_EMISSAO, AD.VALOR, I.CIFRA,"_s,
    u"       SUM(A.VALOR) TOTAL_PAGO"_s,
    u"  FROM TALIX_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO A"_s,
    u"  JOIN TALIX_FIN.TITULO_PAGAR AD ON AD.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_ADIANTAMENTO"_s,
    u"  LEFT JOIN TALIX_FIN.INDICE I ON I.CODIGO_INDICE = AD.CODIGO_INDICE"_s,
    u" WHERE A.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"_s,
    u" GROUP BY AD.SEQUENCIAL_TITULO_PAGAR, AD.NUMERO_TITULO, AD.DATA_EMISSAO, AD.VALOR, I.CIFRA"_s,
    u" ORDER BY AD.SEQUENCIAL_TITULO_PAGAR"_s};

constexpr talix::ui::DBGrid::ColumnSpec kColunas[] = {
    {"colChave", "SEQUENCIAL_TITULO_PAGAR", 60},
    {"colNumero", "NUMERO_TITULO", 110},
    {"colEmissao", "DATA_EMISSAO", 80},
    {"colMoeda", "CIFRA", 45},
    {"colValor", "VALOR", 90},
    {"colTotalPago", "TOTAL_PAGO", 90},
};

} // namespace

AbaTitulosAdiantamento::AbaTitulosAdiantamento(QWidget *parent)
    : AbaGrade(parent), ui(std::make_unique<Ui::AbaTitulosAdiantamento>())
{
    ui->setupUi(this);
    // VALOR and TOTAL_PAGO are named again here so that they are treated as amounts.
    Q_TitulosAdiantamento = prepara(*ui->grdTitulosAdiantamento, "Q_TitulosAdiantamento", kSql, kColunas,
                                    {"VALOR", "TOTAL_PAGO"});
    talix::ui::onLanguageChange(*this, [this] { retraduz(); });
}

AbaTitulosAdiantamento::~AbaTitulosAdiantamento() = default;

void AbaTitulosAdiantamento::retraduz()
{
    ui->retranslateUi(this);
    // Captions go by position and must follow the order of kColunas.
    ui->grdTitulosAdiantamento->SetCaptions(
        {tr("Chave"), tr("Número"), tr("Emissão"), tr("Moeda"), tr("Valor"), tr("Total Pago")});
}
