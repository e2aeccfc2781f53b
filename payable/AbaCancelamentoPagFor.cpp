/*
 * Supplies the statement, columns and captions for the grid of a title's cancelled electronic
 * payments and leaves the query's setup to prepara() of the base class.
 */
#include "payable/AbaCancelamentoPagFor.h"
#include "ui_AbaCancelamentoPagFor.h"

#include "platform/db/Query.h"
#include "platform/ui/Translator.h"

using namespace Qt::StringLiterals;

namespace {

// The inner join drops a history row whose payment order is not found, while the left join keeps
// one without a modality and leaves its columns empty. DECODE turns 'R' into 'Rejeitado'; a code
// outside the four gives null, so the cell stays blank.
const QStringList kSql = {
    u"SELECT /*PRG #4044*/ H.DATA_CANCELAMENTO, H.USUARIO, P.NUMERO_REMESSA, P.CODIGO_BANCO, P.DATA_GERACAO,"_s,
    u"       M.MODALIDADE_PAGAMENTO, M.DESCRICAO_MODALIDADE, H.VALOR,"_s,
    u"       DECODE(H.RETORNO, 'E', 'Enviado', 'O', 'OK', 'R', 'Rejeitado', 'F', 'Finalizado') RETORNO, H.MOTIVO"_s,
    u"  FROM TALIX_FIN.HISTORICO_CANCELAMENTO_PAGFOR H"_s,
    u"  JOIN TALIX_FIN.PAGAMENTO_ELETRONICO P ON P.ID_PAGAMENTO_ELETRONICO = H.ID_PAGAMENTO_ELETRONICO"_s,
    u"  LEFT JOIN TALIX_FIN.TITULO_PAGAR_MODALIDADE M ON M.ID_TITULO_PAGAR_MODALIDADE = H.ID_TITULO_PAGAR_MODALIDADE"_s,
    u" WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"_s,
    u" ORDER BY H.DATA_CANCELAMENTO DESC, H.ID_HIST_CANCELAMENTO_PAGFOR DESC"_s};

// The second name in each entry must be a result column of kSql. RETORNO is the alias of the
// decoded text, not the stored letter.
constexpr talix::ui::DBGrid::ColumnSpec kColunas[] = {
    {"colDataCancelamento", "DATA_CANCELAMENTO", 110},
    {"colUsuario", "USUARIO", 90},
    {"colRemessa", "NUMERO_REMESSA", 60},
    {"colBanco", "CODIGO_BANCO", 50},
    {"colDataGeracao", "DATA_GERACAO", 80},
    {"colModalidade", "MODALIDADE_PAGAMENTO", 40},
    {"colDescricaoModalidade", "DESCRICAO_MODALIDADE", 150},
    {"colValor", "VALOR", 90},
    {"colRetorno", "RETORNO", 80},
    {"colMotivo", "MOTIVO", 250},
};

} // namespace

AbaCancelamentoPagFor::AbaCancelamentoPagFor(QWidget *parent)
    : AbaGrade(parent), ui(std::make_unique<Ui::AbaCancelamentoPagFor>())
{
    ui->setupUi(this);
    Q_HistoricoCancelamentoPagFor = prepara(*ui->grdCancelamentoPagFor, "Q_HistoricoCancelamentoPagFor", kSql, kColunas,
                                            {"VALOR"});
    talix::ui::onLanguageChange(*this, [this] { retraduz(); });
}

AbaCancelamentoPagFor::~AbaCancelamentoPagFor() = default;

void AbaCancelamentoPagFor::retraduz()
{
    ui->retranslateUi(this);
    // The ten captions follow the order of kColunas; one out of place would label the wrong
    // column.
    ui->grdCancelamentoPagFor->SetCaptions({tr("Cancelamento"), tr("Usuário"), tr("Remessa"), tr("Banco"),
                                            tr("Geração"), tr("Mod."), tr("Modalidade"), tr("Valor"), tr("Retorno"),
                                            tr("Motivo")});
}
