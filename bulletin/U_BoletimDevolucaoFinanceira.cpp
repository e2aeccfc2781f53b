/*
 * Lists the bulletins of a period, for one customer or all, by pending or closed balance, and
 * opens the detail of the current one. The constructor gives MainTable its SQL, lays out the grid
 * and wires the filter fields; FormShow then sets the opening filters. Changes to the filters end
 * in atualizaGrid, the one place that copies the fields into the query's parameters before it
 * opens the query again. B_DetalhesClick checks the bulletin's incoming invoice, runs the detail
 * window modally and reopens the list with the parameters it already has.
 */
#include "bulletin/U_BoletimDevolucaoFinanceira.h"
#include "ui_U_BoletimDevolucaoFinanceira.h"

#include "framework/C_PesquisaGlobal5.h"
#include "module/session/Globals.h"
#include "framework/NumEdit.h"
#include "bulletin/U_BoletimDevolucaoFinanceiraDetalhe.h"
#include "module/session/U_Datamodule_Library.h"
#include "platform/db/DataSource.h"
#include "platform/db/DateConv.h"
#include "platform/db/Query.h"
#include "platform/text/Format.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GridColumn.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"

#include "platform/Errors.h"

#include <QAction>
#include <QFontMetrics>
#include <QToolButton>

using namespace Qt::StringLiterals;

// The bulletin query. Its outer joins are written as LEFT JOINs; the rest is the
// suite's Oracle text.
const QStringList &TF_BoletimDevolucaoFinanceira::SqlBoletins()
{
    // The outer SELECT is there because the situation filters on SALDO, which is calculated
    // inside: 'P' keeps balances above 0, 'F' those of 0 or less. Customer 0 means all, as DECODE
    // then compares CODIGO_CLIENTE with itself. An item counts by weight when its unit is KG or
    // null, else by quantity, and is rounded after the exchange rate: 10 kg at 5.00 with a rate of
    // 2 give 25.00. The parameter names, DATA_INCIAL included, must match those atualizaGrid sets.
    static const QStringList lines = {
        u"SELECT /*PRG# 8742*/ TMP.*, TMP.VALOR_TOTAL_SEM_GNRE VALOR_TOTAL"_s,
        u"  FROM (SELECT B.DATA, B.ID_BOLETIM_OCORRENCIA_DEV,"_s,
        u"               DECODE(B.OPERACAO, 'I', 'INTEGRAL', 'PARCIAL') TIPO_DEVOLUCAO,"_s,
        u"               B.SEQUENCIAL_PEDIDO, B.NOTA_ENTRADA, B.SEQUENCIAL_NOTA_ENTRADA,"_s,
        u"               C.CODIGO_CLIENTE, C.ID_ENTIDADE, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,"_s,
        u"               C.NOME_FANTAZIA NOME_FANTASIA_CLIENTE,"_s,
        u"               SUM(ROUND(DECODE(NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG'), 'KG', I.PESO, I.QUANTIDADE)"_s,
        u"                   * (I.VALOR_UNITARIO / TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_TAXA_CAMBIO_BO(B.ID_BOLETIM_OCORRENCIA_DEV)), 2))"_s,
        u"               + (NVL((SELECT SUM(NVL(IE.VALOR_ICMS_ST, 0)) FROM TALIX_MAT.ITEM_ENTRADA IE"_s,
        u"                        WHERE IE.SEQUENCIAL_NOTA_ENTRADA = B.SEQUENCIAL_NOTA_ENTRADA), 0)"_s,
        u"                  + NVL((SELECT SUM(NVL(IE.DESPESAS_ACESSORIAS, 0)) FROM TALIX_MAT.ITEM_ENTRADA IE"_s,
        u"                        WHERE IE.SEQUENCIAL_NOTA_ENTRADA = B.SEQUENCIAL_NOTA_ENTRADA), 0))"_s,
        u"                 / TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_TAXA_CAMBIO_BO(B.ID_BOLETIM_OCORRENCIA_DEV)"_s,
        u"               + NVL(TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_ADICIONAL(B.ID_BOLETIM_OCORRENCIA_DEV), 0) VALOR_TOTAL_SEM_GNRE,"_s,
        u"               TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_DESCONTO(B.ID_BOLETIM_OCORRENCIA_DEV) DESCONTO,"_s,
        u"               TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_RESSARCIMENTO(B.ID_BOLETIM_OCORRENCIA_DEV) RESSARCIMENTO,"_s,
        u"               TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_SALDO(B.ID_BOLETIM_OCORRENCIA_DEV,'D') SALDO,"_s,
        u"               NVL(P.DESC_CLIENTE_ICMSST_DEVOLVIDO,0) DESC_CLIENTE_ICMSST_DEVOLVIDO,"_s,
        u"               0 VALOR_GNRE,"_s,
        u"               B.OPERACAO"_s,
        u"          FROM TALIX_VEN.BOLETIM_OCORRENCIA_DEV B"_s,
        u"          JOIN TALIX_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I ON B.ID_BOLETIM_OCORRENCIA_DEV = I.ID_BOLETIM_OCORRENCIA_DEV"_s,
        u"          JOIN TALIX_VEN.PRODUTO PR ON I.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO"_s,
        u"          JOIN TALIX_FIN.CLIENTE C ON B.CODIGO_CLIENTE = C.CODIGO_CLIENTE"_s,
        u"          LEFT JOIN TALIX_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO"_s,
        u"          LEFT JOIN TALIX_FIS.EMPRESA E ON B.CODIGO_EMPRESA = E.CODIGO_EMPRESA"_s,
        u"          LEFT JOIN TALIX_VEN.PARAMETROS P ON B.CODIGO_EMPRESA = P.CODIGO_EMPRESA"_s,
        u"         WHERE C.CODIGO_CLIENTE = DECODE(:CODIGO_CLIENTE, 0, C.CODIGO_CLIENTE, :CODIGO_CLIENTE)"_s,
        u"           AND B.DATA BETWEEN :DATA_INCIAL AND :DATA_FINAL"_s,
        u"         GROUP BY PD.DATA_FATURAMENTO, B.DATA, B.ID_BOLETIM_OCORRENCIA_DEV, B.SEQUENCIAL_PEDIDO,"_s,
        u"                  C.CODIGO_CLIENTE, C.ID_ENTIDADE, C.RAZAO_SOCIAL, C.NOME_FANTAZIA, B.OPERACAO,"_s,
        u"                  B.NOTA_ENTRADA, B.SEQUENCIAL_NOTA_ENTRADA, E.CODIGO_INDICE,"_s,
        u"                  NVL(P.DESC_CLIENTE_ICMSST_DEVOLVIDO,0)) TMP"_s,
        u" WHERE ((TMP.SALDO > 0 AND :SITUACAO = 'P') OR"_s,
        u"        (TMP.SALDO <= 0 AND :SITUACAO = 'F'))"_s};
    return lines;
}

TF_BoletimDevolucaoFinanceira::TF_BoletimDevolucaoFinanceira(QWidget *owner)
    : TF_EntryGrid5(owner), ui(std::make_unique<Ui::TF_BoletimDevolucaoFinanceira>())
{
    setObjectName(u"F_BoletimDevolucaoFinanceira"_s);
    resize(960, 580);
    // The module's numbers from here on: decimal comma, thousands dot.
    talix::text::formatSettings().decimalSeparator = u',';
    talix::text::formatSettings().thousandSeparator = u'.';

    for (QToolButton *b : {B_Novo, B_Altera, B_Exclui, B_Localiza, B_Filtro, B_Print})
        b->hide();
    // Altera1 is not dropped: Retranslate gives it the same text as B_Detalhes.
    talix::ui::dropMenuItems({Novo1, Exclui1, Filtro1, Imprime1});
    // Made without text or hint; Retranslate fills both in.
    B_Detalhes = AddToolButton(u"B_Detalhes"_s, QString(), QString(), B_Sair);
    talix::ui::connectGuarded(B_Detalhes, &QToolButton::clicked, this, [this] { B_DetalhesClick(); });

    MainTable->SQL().SetLines(SqlBoletins());
    // The list only reads: its routines run under one read, and remember what they read.
    MainTable->SetReadOnlySQL(true);
    MainTable->DeclareField(u"DATA"_s, talix::db::FieldType::DateTime);
    // The button follows the list, but a double click on the grid reaches B_DetalhesClick without
    // it, so the test for an empty list is needed there too.
    MainTable->AfterScroll = [this](talix::db::DataSet &ds) { B_Detalhes->setEnabled(!ds.IsEmpty()); };

    // The members of ui point to widgets only from here on; nothing above may use them.
    SetupForm(*ui);
    ui->rgSituacao->SetColumns(2);
    // In the order of the items Retranslate sets: index 0 is pending, 1 is closed. atualizaGrid
    // tests for index 1, so the three places must change together.
    ui->rgSituacao->SetValues({u"P"_s, u"F"_s});
    talix::ui::DBGrid &grid = *ui->cxGrid1DBTableView1;
    grid.SetKind(talix::ui::GridKind::TableView);
    grid.SetReadOnly(true);
    grid.SetAlternateRowColors(true);
    grid.SetDataSource(DS_MainTable);
    // 70 pixels hold a date in the suite's font; ours may need a little more.
    const int dateWidth = std::max(70, QFontMetrics(grid.font()).horizontalAdvance(u"00/00/0000"_s) + 12);
    // Retranslate gives the captions by position, so a column added or moved here needs its
    // caption moved there. NOTA_ENTRADA stands last because it has none.
    grid.addColumns({{"colData", "DATA", dateWidth},
                     {"colBO", "ID_BOLETIM_OCORRENCIA_DEV", 62},
                     {"colTipoDevolucao", "TIPO_DEVOLUCAO", 75},
                     {"colNomeFantasiaCliente", "NOME_FANTASIA_CLIENTE", 264},
                     {"colValorTotal", "VALOR_TOTAL", 88},
                     {"colDesconto", "DESCONTO", 77},
                     {"colRessarcimento", "RESSARCIMENTO", 106},
                     {"colSaldo", "SALDO", 96},
                     {"colNotaEntrada", "NOTA_ENTRADA", 60}});
    for (int i = 0; i < grid.ColumnCount(); ++i)
        grid.Column(i).SetHeaderAlignment(Qt::AlignCenter);
    // The pattern has no thousands part, unlike the one MainTableAfterOpen sets for the cells.
    for (const QString &summed : {u"VALOR_TOTAL"_s, u"DESCONTO"_s, u"RESSARCIMENTO"_s, u"SALDO"_s})
        grid.ColumnByFieldName(summed)->SetFooter(talix::ui::SummaryKind::Sum, u"0.00"_s);
    // Hidden, not left out: the drawing below reads its text.
    grid.ColumnByFieldName(u"NOTA_ENTRADA"_s)->SetVisible(false);
    grid.SetFooterVisible(true);
    // A bulletin without incoming invoice is drawn in red.
    grid.OnCustomDrawCell = [](const talix::ui::GridCell &cell, talix::ui::CellStyle &style) {
        // Compares the displayed text, so a display format on NOTA_ENTRADA that turned 0 into 0,00
        // would end the colouring.
        if (cell.displayText(u"NOTA_ENTRADA"_s) == u"0"_s)
            style.fontColor = Qt::red;
    };
    talix::ui::connectGuarded(&grid, &talix::ui::DBGrid::recordDoubleClicked, this, [this] { B_DetalhesClick(); });
    Grid = &grid;

    ui->edtCliente->OnExit = [this](TNumEdit &) { edtClienteExit(); };
    talix::ui::clickOnKey(*ui->edtCliente, *ui->btnCliente);
    talix::ui::connectGuarded(ui->btnCliente, &QToolButton::clicked, this, [this] { btnClienteClick(); });
    // The start date has no handler here: a change to it counts from the next refresh, usually on
    // leaving the end date.
    ui->dtFinal->OnExit = [this](QObject *) { atualizaGrid(); };
    ui->rgSituacao->OnClick = [this](QObject *) { atualizaGrid(); };
    // Last, because it sets texts on the button, the items and the grid columns made above.
    Retranslate();
}

// Defined here because destroying the unique_ptr needs the complete Ui class, which this file
// includes.
TF_BoletimDevolucaoFinanceira::~TF_BoletimDevolucaoFinanceira() = default;

void TF_BoletimDevolucaoFinanceira::Retranslate()
{
    TF_EntryGrid5::Retranslate();
    ui->retranslateUi(ClientArea());
    setWindowTitle(tr("Devolução Financeira"));
    Altera1->setText(tr("&Detalhes"));
    B_Detalhes->setText(tr("&Detalhes"));
    B_Detalhes->setToolTip(tr("Exibe o registro corrente"));
    // SetItems replaces the items, so the choice is read before and put back after. On the
    // constructor's call nothing is chosen yet, and the negative index becomes 0, pending.
    const int situacao = ui->rgSituacao->ItemIndex();
    ui->rgSituacao->SetItems({tr("Pendente"), tr("Fechada")});
    ui->rgSituacao->SetItemIndex(situacao < 0 ? 0 : situacao);
    ui->cxGrid1DBTableView1->SetCaptions({tr("Data"), tr("B.O."), tr("Tipo Dev."), tr("Cliente"), tr("Valor"),
                                          tr("Desconto"), tr("Ressarcimento"), tr("Saldo")});
    // With a customer chosen the label holds a name from the database, which a change of language
    // must not overwrite.
    if (ui->edtCliente->Value() == 0)
        ui->lblCliente->setText(tr("< Todos >"));
}

void TF_BoletimDevolucaoFinanceira::MainTableAfterOpen()
{
    TF_EntryGrid5::MainTableAfterOpen();
    // Set after each opening, on the fields then in place. With the separators the constructor
    // chose, 1234.5 reads 1.234,50.
    talix::db::SetDisplayFormat(*MainTable, {"VALOR_TOTAL", "DESCONTO", "RESSARCIMENTO", "SALDO"}, u",0.00"_s);
}

void TF_BoletimDevolucaoFinanceira::FormShow()
{
    // With null parameters neither BETWEEN nor either SITUACAO comparison can be true, so this
    // first opening finds no row.
    TF_EntryGrid5::FormShow();  // opens the query once, its parameters still empty
    // Read once per showing and kept for usaDescontoGnre. A setting that is no number converts to
    // 0, which counts as off there.
    utiliza_icms_st_antecipado = static_cast<int>(BuscaConfiguracao(u"utiliza_icms_st_antecipado"_s).toDouble());
    ui->edtCliente->SetValue(0);
    ui->lblCliente->setText(tr("< Todos >"));
    // Asked for once, so that both ends of the period are the same day even around midnight.
    const QDate today = DataHoraServidor().date();
    ui->dtInicial->SetDate(today);
    ui->dtFinal->SetDate(today);
    atualizaGrid();
}

void TF_BoletimDevolucaoFinanceira::atualizaGrid()
{
    // Closed first, so that Open below runs the statement again with the new values.
    MainTable->Close();
    MainTable->ParamByName(u"CODIGO_CLIENTE"_s)->SetAsFloat(ui->edtCliente->Value());
    MainTable->ParamByName(u"DATA_INCIAL"_s)->SetAsDateTime(talix::db::naiveDateTime(ui->dtInicial->Date()));
    MainTable->ParamByName(u"DATA_FINAL"_s)->SetAsDateTime(talix::db::naiveDateTime(ui->dtFinal->Date()));
    // Index 1 alone means closed; any other, also none chosen, searches the pending ones.
    MainTable->ParamByName(u"SITUACAO"_s)->SetAsString(ui->rgSituacao->ItemIndex() == 1 ? u"F"_s : u"P"_s);
    MainTable->Open();
}

void TF_BoletimDevolucaoFinanceira::edtClienteExit()
{
    // Above 0 is a customer's code, whose name is looked up for the label; 0 stands for all
    // customers; below 0 is refused with a message and the focus goes back to the field.
    const double value = ui->edtCliente->Value();
    if (value > 0) {
        ui->lblCliente->setText(BuscaCampo(u"TALIX_FIN.CLIENTE"_s, u"Nome_Fantazia"_s, u"CODIGO_CLIENTE"_s, QString(), value)
                                .toString());
    } else if (value < 0) {
        talix::ui::MessageDlg(tr("Cliente Inexistente !"), talix::ui::MsgDlgType::Error, talix::ui::MsgDlgBtn::OK);
        ui->edtCliente->setFocus();
    } else {
        ui->lblCliente->setText(tr("< Todos >"));
    }
    // Reached from all three branches, so the list is searched again whatever was typed.
    atualizaGrid();
}

void TF_BoletimDevolucaoFinanceira::btnClienteClick()
{
    // Without the search window the user is left in the field, to type the code.
    if (!modulo::F_PesquisaGlobal5) {
        ui->edtCliente->setFocus();
        return;
    }
    // A choice made in the search window does not pass through the field's OnExit, so the same
    // steps are called here to bring the name and the list up to date.
    if (modulo::F_PesquisaGlobal5->OpenInto(
            *ui->edtCliente,
            u"SELECT /*PRG# 8742*/ codigo_cliente \"Código\", razao_social \"Razão Social\", nome_fantazia \"Fantasia\" "
            u"FROM talix_fin.cliente "_s,
            1, 2, 3))
        edtClienteExit();
}

bool TF_BoletimDevolucaoFinanceira::usaDescontoGnre() const
{
    // Reads the current row, so the query must be open and on a row; B_DetalhesClick calls it only
    // after testing for an empty list.
    return utiliza_icms_st_antecipado == 1
        && MainTable->FieldByName(u"DESC_CLIENTE_ICMSST_DEVOLVIDO"_s)->AsFloat() == 0
        && MainTable->FieldByName(u"OPERACAO"_s)->AsString() == u"I"_s
        && MainTable->FieldByName(u"VALOR_GNRE"_s)->AsFloat() > 0;
}

void TF_BoletimDevolucaoFinanceira::B_DetalhesClick()
{
    if (MainTable->IsEmpty())
        return;
    if (MainTable->FieldByName(u"NOTA_ENTRADA"_s)->AsFloat() == 0) {
        talix::ui::MessageDlg(tr("Operação não permitida! Não existe registro de nota fiscal de entrada para este "
                                 "boletim de ocorrência."),
                              talix::ui::MsgDlgType::Error, talix::ui::MsgDlgBtn::OK);
        // Leaves the handler before any detail is made; the user has already been told why.
        throw talix::Abort();
    }
    {
        // In a block of its own, so that the query is gone before the modal window opens.
        talix::db::Query q(nullptr);
        q.SQL().SetLines({u" select n.situacao "_s, u"   from talix_mat.nota_entrada n "_s,
                          u"  where n.sequencial_nota_entrada = :sequencial_nota_entrada "_s});
        q.ParamByName(u"sequencial_nota_entrada"_s)->SetValue(MainTable->FieldByName(u"sequencial_nota_entrada"_s)->Value());
        q.Open();
        // An invoice that is not found is refused like one in a situation other than 'F'.
        if (q.IsEmpty() || q.FieldByName(u"situacao"_s)->AsString() != u"F"_s) {
            talix::ui::MessageDlg(tr("Operação não permitida! A nota fiscal de entrada deste boletim de ocorrência não "
                                     "está fechada!"),
                                  talix::ui::MsgDlgType::Error, talix::ui::MsgDlgBtn::OK);
            throw talix::Abort();
        }
    }
    // The list is its owner, yet the unique_ptr below deletes it. A QObject deleted first takes
    // itself off its parent, so it is not deleted a second time with the list.
    auto *detail = new TF_BoletimDevolucaoFinanceiraDetalhe(
        {MainTable->FieldByName(u"ID_BOLETIM_OCORRENCIA_DEV"_s)->Value(), usaDescontoGnre()}, this);
    // Set before the window is shown, so that code running while it is open can reach it.
    modulo::F_BoletimDevolucaoFinanceiraDetalhe = detail;
    {
        // Released when it returns, also when it ends by an exception.
        const std::unique_ptr<TF_BoletimDevolucaoFinanceiraDetalhe> release(detail);
        talix::ui::showModal(*detail);
    }
    // The list shows the new balances, also when nothing changed.
    MainTable->Close();
    // Not through atualizaGrid: the parameters keep the values of the last search. A bulletin
    // whose balance the detail brought to 0 no longer meets SALDO > 0 and leaves the pending list.
    MainTable->Open();
}
