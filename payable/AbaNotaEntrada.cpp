#include "payable/AbaNotaEntrada.h"
#include "ui_AbaNotaEntrada.h"

#include "payable/TituloConsultado.h"
#include "payable/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "payable/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/FormProperties.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Translator.h"

#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The titles of the note N: linked by the title's note, by its due-date rows,
// or paying a cattle purchase that covers it.
const QString kTitulosDaNota =
    u"(SELECT T2.SEQUENCIAL_TITULO_PAGAR FROM TALIX_FIN.TITULO_PAGAR T2"
    u"  WHERE T2.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"
    u" UNION SELECT V2.SEQUENCIAL_TITULO_PAGAR FROM TALIX_MAT.VENCIMENTOS_NOTA V2"
    u"  WHERE V2.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"
    u" UNION SELECT AF2.SEQUENCIAL_TITULO_PAGAR"
    u"   FROM TALIX_PEC.ACERTO_FORMA_PAGAMENTO AF2, TALIX_PEC.ACERTO_NOTA_FISCAL AN2"
    u"  WHERE AN2.ID_ACERTO = AF2.ID_ACERTO AND AN2.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)"_s;

// Each note with what its titles paid and what advances compensated of them.
const QStringList kQ_NotaEntrada = {
    u"SELECT /*PRG #4044*/ N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA,"_s,
    u"       N.DATA_EMISSAO, N.CATEGORIA, N.VALOR_TOTAL,"_s,
    u"       (SELECT NVL(SUM(X.VALOR_PAGO), 0) FROM TALIX_FIN.TITULO_PAGAR X"_s,
    u"         WHERE X.SEQUENCIAL_TITULO_PAGAR IN "_s + kTitulosDaNota + u") VALOR_PAGO,"_s,
    u"       (SELECT NVL(SUM(A.VALOR), 0) FROM TALIX_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO A"_s,
    u"         WHERE A.TIPO = 'C' AND A.SEQUENCIAL_TITULO_PAGAR IN "_s + kTitulosDaNota + u") VALOR_ADIANTAMENTO,"_s,
    u"       TALIX_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(N.SEQUENCIAL_NOTA_ENTRADA) ORDEM_COMPRA"_s,
    u"  FROM TALIX_MAT.NOTA_ENTRADA N"_s,
    u" WHERE N.SEQUENCIAL_NOTA_ENTRADA IN ("_s,
    u"       SELECT T.SEQUENCIAL_NOTA_ENTRADA FROM TALIX_FIN.TITULO_PAGAR T"_s,
    u"        WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE"_s,
    u"          AND NOT EXISTS (SELECT 1 FROM TALIX_MAT.VENCIMENTOS_NOTA V"_s,
    u"                           WHERE V.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA)"_s,
    u"       UNION"_s,
    u"       SELECT V.SEQUENCIAL_NOTA_ENTRADA FROM TALIX_MAT.VENCIMENTOS_NOTA V"_s,
    u"        WHERE V.SEQUENCIAL_TITULO_PAGAR = :CHAVE"_s,
    u"       UNION"_s,
    u"       SELECT AN.SEQUENCIAL_NOTA_ENTRADA FROM TALIX_PEC.ACERTO_FORMA_PAGAMENTO AF, TALIX_PEC.ACERTO_NOTA_FISCAL AN"_s,
    u"        WHERE AF.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND AN.ID_ACERTO = AF.ID_ACERTO)"_s,
    u" ORDER BY N.DATA_ENTRADA, N.NOTA_ENTRADA"_s};

// The advance, what compensated titles and what the supplier gave back.
const QStringList kQ_Total = {
    u"SELECT /*PRG #4044*/ T.VALOR VALOR_ADIANTAMENTO,"_s,
    u"       NVL(SUM(DECODE(A.TIPO, 'C', A.VALOR)), 0) T_COMPENSADO,"_s,
    u"       NVL(SUM(DECODE(A.TIPO, 'R', A.VALOR)), 0) T_RESARCIDO,"_s,
    u"       T.VALOR - (NVL(SUM(DECODE(A.TIPO, 'C', A.VALOR)), 0) + NVL(SUM(DECODE(A.TIPO, 'R', A.VALOR)), 0)) SALDO"_s,
    u"  FROM TALIX_FIN.TITULO_PAGAR T"_s,
    u"  LEFT JOIN TALIX_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO A ON A.SEQUENCIAL_TITULO_ADIANTAMENTO = T.SEQUENCIAL_TITULO_PAGAR"_s,
    u" WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE"_s,
    u" GROUP BY T.VALOR"_s};

// What was done with the advance: compensations of titles and reimbursements.
const QStringList kQ_TipoBaixa = {
    u"SELECT /*PRG #4044*/ A.DATA, DECODE(A.TIPO, 'C', 'Compensação', 'R', 'Ressarcimento') TIPO,"_s,
    u"       A.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, A.VALOR, A.USUARIO"_s,
    u"  FROM TALIX_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO A"_s,
    u"  LEFT JOIN TALIX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR"_s,
    u" WHERE A.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE"_s,
    u" ORDER BY A.DATA, A.ID_PAGAMENTO_ADIANTAMENTO"_s};

constexpr talix::ui::DBGrid::ColumnSpec kColunasNota[] = {
    {"colNota", "NOTA_ENTRADA", 70},          {"colEspecie", "ESPECIE", 50},
    {"colSerie", "SERIE", 40},                {"colEntrada", "DATA_ENTRADA", 80},
    {"colEmissao", "DATA_EMISSAO", 80},       {"colCategoria", "CATEGORIA", 130},
    {"colTotal", "VALOR_TOTAL", 90},          {"colPago", "VALOR_PAGO", 90},
    {"colAdiantamento", "VALOR_ADIANTAMENTO", 90}, {"colOrdemCompra", "ORDEM_COMPRA", 150},
};

constexpr talix::ui::DBGrid::ColumnSpec kColunasBaixa[] = {
    {"colData", "DATA", 80},   {"colTipo", "TIPO", 100},      {"colChave", "SEQUENCIAL_TITULO_PAGAR", 60},
    {"colNumero", "NUMERO_TITULO", 110}, {"colValor", "VALOR", 90}, {"colUsuario", "USUARIO", 90},
};

// The advance's panel and its titles stand under a short list of notes.
constexpr int kAlturaNotasAdiantamento = 132;

} // namespace

AbaNotaEntrada::AbaNotaEntrada(QWidget *parent) : AbaTitulo(parent), ui(std::make_unique<Ui::AbaNotaEntrada>())
{
    ui->setupUi(this);
    Q_NotaEntrada = consulta("Q_NotaEntrada", kQ_NotaEntrada);
    valores(*Q_NotaEntrada, {"VALOR_TOTAL", "VALOR_PAGO", "VALOR_ADIANTAMENTO"});
    mostra(*ui->grdNotaEntrada, *Q_NotaEntrada, kColunasNota);
    Q_Total = consulta("Q_Total", kQ_Total);
    valores(*Q_Total, {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"});
    talix::ui::bindDataControls(*ui->p_Total, new talix::db::DataSource(this, Q_Total));
    Q_TipoBaixa = consulta("Q_TipoBaixa", kQ_TipoBaixa);
    valores(*Q_TipoBaixa, {"VALOR"});
    mostra(*ui->grdTipoBaixa, *Q_TipoBaixa, kColunasBaixa);

    ui->B_AnexosNotaEntrada->setEnabled(false);
    for (auto sinal : {&talix::db::DataSet::dataSetChanged, &talix::db::DataSet::scrolled})
        connect(Q_NotaEntrada, sinal, ui->B_AnexosNotaEntrada,
                [this] { ui->B_AnexosNotaEntrada->setEnabled(temLinhas()); });
    talix::ui::connectGuarded(ui->B_AnexosNotaEntrada, &QToolButton::clicked, this, [this] { B_AnexosNotaEntradaClick(); });
    talix::ui::connectGuarded(ui->SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    // Alt+V also while the notes have the focus, where the grid's own menu takes the key.
    m_menu = new QMenu(this);
    talix::ui::addMenuItem(*ui->grdNotaEntrada, *m_menu, u"Vencimentos1"_s, QKeySequence(Qt::ALT | Qt::Key_V),
                           ui->SpeedButton6);
    talix::ui::attachPopupMenu(*ui->grdNotaEntrada, *m_menu, talix::ui::MenuKeys::InControl);
    for (talix::ui::DBGrid *grade : {ui->grdNotaEntrada, ui->grdTipoBaixa})
        connect(grade, &talix::ui::DBGrid::recordDoubleClicked, this, &AbaNotaEntrada::gradeDuploClique);
    talix::ui::onLanguageChange(*this, [this] { retraduz(); });
}

AbaNotaEntrada::~AbaNotaEntrada() = default;

void AbaNotaEntrada::retraduz()
{
    ui->retranslateUi(this);
    m_menu->actions().at(0)->setText(tr("&Vencimentos"));
    ui->grdNotaEntrada->SetCaptions({tr("Nota"), tr("Espécie"), tr("Série"), tr("Entrada"), tr("Emissão"),
                                     tr("Categoria"), tr("Total"), tr("Pago"), tr("Adiantamento"),
                                     tr("Ordens de Compra")});
    ui->grdTipoBaixa->SetCaptions({tr("Data"), tr("Tipo"), tr("Chave"), tr("Número"), tr("Valor"), tr("Usuário")});
}

void AbaNotaEntrada::abre(const TituloConsultado &titulo)
{
    const bool adiantamento = titulo.origem == u"A"_s;
    if (adiantamento)
        reabre(*Q_Total, {{"CHAVE", titulo.sequencial}});
    ui->p_Total->setVisible(adiantamento);
    ui->gbTipoBaixa->setVisible(adiantamento);
    if (adiantamento)
        ui->gbNotaEntrada->setFixedHeight(kAlturaNotasAdiantamento);
    else {
        ui->gbNotaEntrada->setMinimumHeight(0);
        ui->gbNotaEntrada->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    reabre(*Q_NotaEntrada, {{"CHAVE", titulo.sequencial}});
    reabre(*Q_TipoBaixa, {{"CHAVE", titulo.sequencial}});
}

bool AbaNotaEntrada::temLinhas() const
{
    return Q_NotaEntrada->Active() && !Q_NotaEntrada->IsEmpty();
}

QVariant AbaNotaEntrada::notaAtual() const
{
    return temLinhas() ? Q_NotaEntrada->FieldByName(u"SEQUENCIAL_NOTA_ENTRADA"_s)->Value() : QVariant();
}

void AbaNotaEntrada::SpeedButton6Click()
{
    const QVariant nota = notaAtual();
    if (nota.isNull() || nota.toLongLong() < 1)
        return;
    const auto janela = std::make_unique<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(window());
    janela->pb_Sequencial_Nota_Entrada = nota.toLongLong();
    talix::ui::showModal(*janela);
}

void AbaNotaEntrada::B_AnexosNotaEntradaClick()
{
    const auto janela = std::make_unique<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(window());
    if (janela->Abre(notaAtual()))
        talix::ui::showModal(*janela);
    else
        talix::ui::MessageDlg(tr("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."), talix::ui::MsgDlgType::Warning,
                              talix::ui::MsgDlgBtn::OK);
}
