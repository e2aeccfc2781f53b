/*
 * Supplies the statement, columns and captions for the grid of a title's undone settlements and
 * leaves the query's setup to prepara() of the base class.
 */
#include "payable/AbaCancelamentoBaixa.h"
#include "ui_AbaCancelamentoBaixa.h"

#include "platform/db/Query.h"
#include "platform/ui/Translator.h"

using namespace Qt::StringLiterals;

namespace {

// Only history rows of type 'P' are read. The id settles ties: of two cancellations with the same
// DATA_CANCELAMENTO, the one with the higher id comes first.
const QStringList kSql = {
    u"SELECT /*PRG #4044*/ H.DATA_CANCELAMENTO, H.USUARIO, H.DATA_BAIXA, H.VALOR_PAGO, H.USUARIO_BAIXA, H.MOTIVO"_s,
    u"  FROM TALIX_FIN.HISTORICO_CANCELAMENTO_LIQUIDA H"_s,
    u" WHERE H.TIPO = 'P'"_s,
    u"   AND H.SEQUENCIAL_TITULO = :SEQUENCIAL_TITULO_PAGAR"_s,
    u" ORDER BY H.DATA_CANCELAMENTO DESC, H.ID_HIST_CANCELAMENTO_LIQUIDA DESC"_s};

// retraduz() gives the captions by position, so a column added or moved here needs the same change
// there.
constexpr talix::ui::DBGrid::ColumnSpec kColunas[] = {
    {"colDataCancelamento", "DATA_CANCELAMENTO", 110},
    {"colUsuario", "USUARIO", 90},
    {"colDataBaixa", "DATA_BAIXA", 80},
    {"colValorPago", "VALOR_PAGO", 90},
    {"colUsuarioBaixa", "USUARIO_BAIXA", 90},
    {"colMotivo", "MOTIVO", 300},
};

} // namespace

AbaCancelamentoBaixa::AbaCancelamentoBaixa(QWidget *parent)
    : AbaGrade(parent), ui(std::make_unique<Ui::AbaCancelamentoBaixa>())
{
    ui->setupUi(this);
    Q_HistoricoCancelamento = prepara(*ui->grdCancelamentoBaixa, "Q_HistoricoCancelamento", kSql, kColunas,
                                      {"VALOR_PAGO"});
    talix::ui::onLanguageChange(*this, [this] { retraduz(); });
}

AbaCancelamentoBaixa::~AbaCancelamentoBaixa() = default;

void AbaCancelamentoBaixa::retraduz()
{
    ui->retranslateUi(this);
    ui->grdCancelamentoBaixa->SetCaptions({tr("Cancelamento"), tr("Usuário"), tr("Liquidação"), tr("Valor Pago"),
                                           tr("Usuário Liquidação"), tr("Motivo")});
}
