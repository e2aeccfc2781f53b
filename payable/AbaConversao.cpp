/*
 * Finds the conversion a title took part in and fills two grids with its titles, one for each
 * side. Both queries come from the same statement builder and take the same conversion key, so
 * abre() looks the key up once and reopens both with it. It also keeps the title's key in
 * m_titulo, which the origin grid reads while drawing to mark the title's own row.
 */
#include "payable/AbaConversao.h"
#include "ui_AbaConversao.h"

#include "module/session/U_Datamodule_Library.h"
#include "payable/TituloConsultado.h"
#include "platform/db/Query.h"
#include "platform/ui/Translator.h"

using namespace Qt::StringLiterals;

namespace {

// The titles of one side of a conversion ("ORIGEM" or "DESTINO").
QStringList titulosDaConversao(const QString &lado)
{
    // The side completes a column name: "ORIGEM" makes the join use C.SEQUENCIAL_TITULO_ORIGEM. It
    // becomes part of the SQL text, so it must stay a fixed word from the code. An item with no
    // title on that side drops out through the inner join, while a missing kind or currency only
    // leaves its cell empty.
    return {u"SELECT /*PRG #4044*/ T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.DATA_EMISSAO,"_s,
            u"       T.DATA_VENCIMENTO, I.CIFRA, T.VALOR, T.DATA_BAIXA"_s,
            u"  FROM TALIX_FIN.ITEM_CONVERSAO_PAGAR C"_s,
            u"  JOIN TALIX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_"_s + lado,
            u"  LEFT JOIN TALIX_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"_s,
            u"  LEFT JOIN TALIX_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE"_s,
            u" WHERE C.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO"_s,
            u" ORDER BY T.SEQUENCIAL_TITULO_PAGAR"_s};
}

// Both grids share these columns and one caption list, so their order must match legendas in
// retraduz().
constexpr talix::ui::DBGrid::ColumnSpec kColunas[] = {
    {"colChave", "SEQUENCIAL_TITULO_PAGAR", 60}, {"colEspecie", "CODIGO_ESPECIE", 50},
    {"colNumero", "NUMERO_TITULO", 110},         {"colEmissao", "DATA_EMISSAO", 90},
    {"colVencimento", "DATA_VENCIMENTO", 90},    {"colMoeda", "CIFRA", 45},
    {"colValor", "VALOR", 90},                   {"colLiquidacao", "DATA_BAIXA", 90},
};

} // namespace

AbaConversao::AbaConversao(QWidget *parent) : AbaTitulo(parent), ui(std::make_unique<Ui::AbaConversao>())
{
    ui->setupUi(this);
    Q_ConversaoOrigem = consulta("Q_ConversaoOrigem", titulosDaConversao(u"ORIGEM"_s));
    Q_ConversaoDestino = consulta("Q_ConversaoDestino", titulosDaConversao(u"DESTINO"_s));
    for (auto [grid, query] : {std::pair{ui->grdConversaoOrigem, Q_ConversaoOrigem},
                               std::pair{ui->grdConversaoDestino, Q_ConversaoDestino}}) {
        valores(*query, {"VALOR"});
        mostra(*grid, *query, kColunas);
    }
    ui->grdConversaoOrigem->OnCustomDrawCell = [this](const talix::ui::GridCell &cell, talix::ui::CellStyle &style) {
        // A null key converts to 0 and would match a cell that also reads as 0, so nothing is
        // marked while no title is set. The key is read at drawing time, so the mark follows the
        // title last given to abre().
        if (!m_titulo.isNull() && cell.value(u"SEQUENCIAL_TITULO_PAGAR"_s).toDouble() == m_titulo.toDouble()) {
            style.fontColor = Qt::red;
            style.bold = true;
        }
    };
    talix::ui::onLanguageChange(*this, [this] { retraduz(); });
}

AbaConversao::~AbaConversao() = default;

void AbaConversao::retraduz()
{
    ui->retranslateUi(this);
    const QStringList legendas = {tr("Chave"), tr("Espécie"), tr("Número"), tr("Emissão"),
                                  tr("Vencimento"), tr("Moeda"), tr("Valor"), tr("Liquidação")};
    ui->grdConversaoOrigem->SetCaptions(legendas);
    ui->grdConversaoDestino->SetCaptions(legendas);
}

void AbaConversao::abre(const TituloConsultado &titulo)
{
    // Set before the queries are reopened, so rows drawn from then on are compared with the new
    // title.
    m_titulo = titulo.sequencial;
    // A title takes part in one conversion, as origin or as destination.
    const auto conversao = ConsultaTemporaria({u"SELECT SEQUENCIAL_CONVERSAO"_s, u"FROM TALIX_FIN.ITEM_CONVERSAO_PAGAR"_s,
                                               u"WHERE SEQUENCIAL_TITULO_ORIGEM = :SEQUENCIAL_TITULO"_s,
                                               u"OR SEQUENCIAL_TITULO_DESTINO = :SEQUENCIAL_TITULO"_s},
                                              {{"SEQUENCIAL_TITULO", titulo.sequencial}});
    // Without a conversion the key stays null, and a comparison with null matches no row in SQL.
    // Both grids then come out empty instead of keeping the previous title's rows, and temLinhas()
    // answers false.
    const QVariant sequencial = conversao->IsEmpty() ? QVariant() : conversao->Fields(0)->Value();
    for (talix::db::Query *query : {Q_ConversaoOrigem, Q_ConversaoDestino})
        reabre(*query, {{"SEQUENCIAL_CONVERSAO", sequencial}});
}

bool AbaConversao::temLinhas() const
{
    // The destination side alone decides; a query not yet opened counts as having no rows.
    return Q_ConversaoDestino->Active() && !Q_ConversaoDestino->IsEmpty();
}
