#include "bulletin/U_BoletimDevolucaoFinanceira.h"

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
#include "platform/ui/Captions.h"
#include "platform/ui/Application.h"
#include "platform/ui/ControlStyle.h"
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
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The bulletin query. Its outer joins are written as LEFT JOINs; the rest is the
// suite's Oracle text.
const QStringList &TF_BoletimDevolucaoFinanceira::SqlBoletins()
{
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

TF_BoletimDevolucaoFinanceira::TF_BoletimDevolucaoFinanceira(QWidget *owner) : TF_EntryGrid5(owner)
{
    setObjectName(u"F_BoletimDevolucaoFinanceira"_s);
    resize(960, 580);
    // The module's numbers from here on: decimal comma, thousands dot.
    talix::text::formatSettings().decimalSeparator = u',';
    talix::text::formatSettings().thousandSeparator = u'.';

    for (QToolButton *b : {B_Novo, B_Altera, B_Exclui, B_Localiza, B_Filtro, B_Print})
        b->hide();
    talix::ui::dropMenuItems({Novo1, Exclui1, Filtro1, Imprime1});
    B_Detalhes = AddToolButton(u"B_Detalhes"_s, QString(), QString(), B_Sair);
    talix::ui::connectGuarded(B_Detalhes, &QToolButton::clicked, this, [this] { B_DetalhesClick(); });

    MainTable->SQL().SetLines(SqlBoletins());
    MainTable->DeclareField(u"DATA"_s, talix::db::FieldType::DateTime);
    MainTable->AfterScroll = [this](talix::db::DataSet &ds) { B_Detalhes->setEnabled(!ds.IsEmpty()); };

    // The filter panel above the grid.
    auto *panel = new QWidget(ClientArea());
    auto *filter = new QGridLayout(panel);
    auto *clienteLabel = talix::ui::addCaption(panel, u"Label_Cliente"_s);
    edtCliente = new TNumEdit(panel);
    edtCliente->setObjectName(u"edtCliente"_s);
    edtCliente->SetDecimals(0);
    edtCliente->setFixedWidth(90);
    btnCliente = new QToolButton(panel);
    btnCliente->setObjectName(u"btnCliente"_s);
    btnCliente->setText(u"..."_s);
    lblCliente = talix::ui::Emphasized(new QLabel(panel));
    lblCliente->setObjectName(u"lblCliente"_s);
    auto *periodoLabel = talix::ui::addCaption(panel, u"Label_Periodo"_s);
    dtInicial = new talix::ui::DBDateEdit(panel);
    dtInicial->setObjectName(u"dtInicial"_s);
    auto *aLabel = talix::ui::addCaption(panel, u"Label_A"_s);
    dtFinal = new talix::ui::DBDateEdit(panel);
    dtFinal->setObjectName(u"dtFinal"_s);
    rgSituacao = new talix::ui::DBRadioGroup(panel);
    rgSituacao->setObjectName(u"rgSituacao"_s);
    rgSituacao->SetColumns(2);
    rgSituacao->SetValues({u"P"_s, u"F"_s});
    filter->addWidget(clienteLabel, 0, 0);
    filter->addWidget(edtCliente, 0, 1);
    filter->addWidget(btnCliente, 0, 2);
    filter->addWidget(lblCliente, 0, 3, 1, 3);
    filter->addWidget(periodoLabel, 1, 0);
    filter->addWidget(dtInicial, 1, 1);
    filter->addWidget(aLabel, 1, 2);
    filter->addWidget(dtFinal, 1, 3);
    filter->addWidget(rgSituacao, 0, 6, 2, 1);
    filter->setColumnStretch(5, 1);

    cxGrid1DBTableView1 = new talix::ui::DBGrid(ClientArea());
    cxGrid1DBTableView1->setObjectName(u"cxGrid1DBTableView1"_s);
    cxGrid1DBTableView1->SetReadOnly(true);
    cxGrid1DBTableView1->setFont(QFont(u"Verdana"_s, 8));  // the grid's standard style
    cxGrid1DBTableView1->SetAlternateRowColors(true);
    cxGrid1DBTableView1->SetDataSource(DS_MainTable);
    auto column = [this](const QString &name, const QString &field, int width) -> talix::ui::GridColumn & {
        auto &c = cxGrid1DBTableView1->addColumn(name, QString(), field, width);
        c.SetHeaderAlignment(Qt::AlignCenter);
        return c;
    };
    // 70 pixels hold a date in the suite's font; ours may need a little more.
    column(u"colData"_s, u"DATA"_s,
           std::max(70, QFontMetrics(cxGrid1DBTableView1->font()).horizontalAdvance(u"00/00/0000"_s) + 12));
    column(u"colBO"_s, u"ID_BOLETIM_OCORRENCIA_DEV"_s, 62);
    column(u"colTipoDevolucao"_s, u"TIPO_DEVOLUCAO"_s, 75);
    column(u"colNomeFantasiaCliente"_s, u"NOME_FANTASIA_CLIENTE"_s, 264);
    column(u"colValorTotal"_s, u"VALOR_TOTAL"_s, 88).SetFooter(talix::ui::SummaryKind::Sum, u"0.00"_s);
    column(u"colDesconto"_s, u"DESCONTO"_s, 77).SetFooter(talix::ui::SummaryKind::Sum, u"0.00"_s);
    column(u"colRessarcimento"_s, u"RESSARCIMENTO"_s, 106).SetFooter(talix::ui::SummaryKind::Sum, u"0.00"_s);
    column(u"colSaldo"_s, u"SALDO"_s, 96).SetFooter(talix::ui::SummaryKind::Sum, u"0.00"_s);
    column(u"colNotaEntrada"_s, u"NOTA_ENTRADA"_s, 60).SetVisible(false);
    cxGrid1DBTableView1->SetFooterVisible(true);
    // A bulletin without incoming invoice is drawn in red.
    cxGrid1DBTableView1->OnCustomDrawCell = [](const talix::ui::GridCell &cell, talix::ui::CellStyle &style) {
        if (cell.displayText(u"NOTA_ENTRADA"_s) == u"0"_s)
            style.fontColor = Qt::red;
    };
    talix::ui::connectGuarded(cxGrid1DBTableView1, &talix::ui::DBGrid::recordDoubleClicked, this,
                              [this] { B_DetalhesClick(); });
    Grid = cxGrid1DBTableView1;

    auto *layout = new QVBoxLayout(ClientArea());
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(panel);
    layout->addWidget(cxGrid1DBTableView1, 1);

    edtCliente->OnExit = [this](TNumEdit &) { edtClienteExit(); };
    talix::ui::clickOnKey(*edtCliente, *btnCliente);
    talix::ui::connectGuarded(btnCliente, &QToolButton::clicked, this, [this] { btnClienteClick(); });
    dtFinal->OnExit = [this](QObject *) { atualizaGrid(); };
    rgSituacao->OnClick = [this](QObject *) { atualizaGrid(); };
    Retranslate();
}

void TF_BoletimDevolucaoFinanceira::Retranslate()
{
    TF_EntryGrid5::Retranslate();
    setWindowTitle(tr("Devolução Financeira"));
    Altera1->setText(tr("&Detalhes"));
    B_Detalhes->setText(tr("&Detalhes"));
    B_Detalhes->setToolTip(tr("Exibe o registro corrente"));
    talix::ui::setCaptions(*this, {{"Label_Cliente", tr("Cliente")}, {"Label_Periodo", tr("Período")}, {"Label_A", tr("a")}});
    const int situacao = rgSituacao->ItemIndex();
    rgSituacao->SetItems({tr("Pendente"), tr("Fechada")});
    rgSituacao->SetItemIndex(situacao < 0 ? 0 : situacao);
    cxGrid1DBTableView1->SetCaptions({tr("Data"), tr("B.O."), tr("Tipo Dev."), tr("Cliente"), tr("Valor"),
                                      tr("Desconto"), tr("Ressarcimento"), tr("Saldo")});
    if (edtCliente->Value() == 0)
        lblCliente->setText(tr("< Todos >"));
}

void TF_BoletimDevolucaoFinanceira::MainTableAfterOpen()
{
    TF_EntryGrid5::MainTableAfterOpen();
    talix::db::SetDisplayFormat(*MainTable, {"VALOR_TOTAL", "DESCONTO", "RESSARCIMENTO", "SALDO"}, u",0.00"_s);
}

void TF_BoletimDevolucaoFinanceira::FormShow()
{
    TF_EntryGrid5::FormShow();  // opens the query once, its parameters still empty
    utiliza_icms_st_antecipado = static_cast<int>(BuscaConfiguracao(u"utiliza_icms_st_antecipado"_s).toDouble());
    edtCliente->SetValue(0);
    lblCliente->setText(tr("< Todos >"));
    const QDate today = DataHoraServidor().date();
    dtInicial->SetDate(today);
    dtFinal->SetDate(today);
    atualizaGrid();
}

void TF_BoletimDevolucaoFinanceira::atualizaGrid()
{
    MainTable->Close();
    MainTable->ParamByName(u"CODIGO_CLIENTE"_s)->SetAsFloat(edtCliente->Value());
    MainTable->ParamByName(u"DATA_INCIAL"_s)->SetAsDateTime(talix::db::naiveDateTime(dtInicial->Date()));
    MainTable->ParamByName(u"DATA_FINAL"_s)->SetAsDateTime(talix::db::naiveDateTime(dtFinal->Date()));
    MainTable->ParamByName(u"SITUACAO"_s)->SetAsString(rgSituacao->ItemIndex() == 1 ? u"F"_s : u"P"_s);
    MainTable->Open();
}

void TF_BoletimDevolucaoFinanceira::edtClienteExit()
{
    const double value = edtCliente->Value();
    if (value > 0) {
        lblCliente->setText(BuscaCampo(u"TALIX_FIN.CLIENTE"_s, u"Nome_Fantazia"_s, u"CODIGO_CLIENTE"_s, QString(), value)
                                .toString());
    } else if (value < 0) {
        talix::ui::MessageDlg(tr("Cliente Inexistente !"), talix::ui::MsgDlgType::Error, talix::ui::MsgDlgBtn::OK);
        edtCliente->setFocus();
    } else {
        lblCliente->setText(tr("< Todos >"));
    }
    atualizaGrid();
}

void TF_BoletimDevolucaoFinanceira::btnClienteClick()
{
    if (!modulo::F_PesquisaGlobal5) {
        edtCliente->setFocus();
        return;
    }
    if (modulo::F_PesquisaGlobal5->OpenInto(
            *edtCliente,
            u"SELECT /*PRG# 8742*/ codigo_cliente \"Código\", razao_social \"Razão Social\", nome_fantazia \"Fantasia\" "
            u"FROM talix_fin.cliente "_s,
            1, 2, 3))
        edtClienteExit();
}

bool TF_BoletimDevolucaoFinanceira::usaDescontoGnre() const
{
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
        throw talix::Abort();
    }
    {
        talix::db::Query q(nullptr);
        q.SQL().SetLines({u" select n.situacao "_s, u"   from talix_mat.nota_entrada n "_s,
                          u"  where n.sequencial_nota_entrada = :sequencial_nota_entrada "_s});
        q.ParamByName(u"sequencial_nota_entrada"_s)->SetValue(MainTable->FieldByName(u"sequencial_nota_entrada"_s)->Value());
        q.Open();
        if (q.IsEmpty() || q.FieldByName(u"situacao"_s)->AsString() != u"F"_s) {
            talix::ui::MessageDlg(tr("Operação não permitida! A nota fiscal de entrada deste boletim de ocorrência não "
                                     "está fechada!"),
                                  talix::ui::MsgDlgType::Error, talix::ui::MsgDlgBtn::OK);
            throw talix::Abort();
        }
    }
    auto *detail = new TF_BoletimDevolucaoFinanceiraDetalhe(*this, this);
    modulo::F_BoletimDevolucaoFinanceiraDetalhe = detail;
    // Released when it returns, also when it ends by an exception.
    const std::unique_ptr<TF_BoletimDevolucaoFinanceiraDetalhe> release(detail);
    talix::ui::showModal(*detail);
}
