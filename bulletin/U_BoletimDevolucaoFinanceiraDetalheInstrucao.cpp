#include "bulletin/U_BoletimDevolucaoFinanceiraDetalheInstrucao.h"
#include "bulletin/U_BoletimDevolucaoFinanceira.h"
#include "bulletin/U_BoletimDevolucaoFinanceiraDetalhe.h"
#include "bulletin/U_BoletimDevolucaoFinanceiraInstrucaoDetalhe.h"

#include "framework/C_PesquisaGlobal5.h"
#include "module/session/Globals.h"
#include "framework/NumEdit.h"
#include "module/session/U_Datamodule_Library.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/DateConv.h"
#include "platform/db/Query.h"
#include "platform/text/Format.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Captions.h"
#include "platform/ui/Application.h"
#include "platform/ui/ControlStyle.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GridColumn.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "platform/Errors.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using talix::ui::MessageDlg;
using talix::ui::MsgDlgBtn;
using talix::ui::MsgDlgType;

namespace {

// The columns every select of the candidate titles gives, from the title TR,
// its bank B, its company E and the customer C.
QString titleColumns(const QString &pedidoNota, const QString &pedido)
{
    return u"SELECT TR.SEQUENCIAL_TITULO_RECEBER \"Chave\", TR.NUMERO_TITULO NUMERO, TR.NUMERO_TITULO_BANCO,"
           u" TR.CODIGO_EMPRESA, TR.VALOR \"Valor\", TR.DATA_EMISSAO, TR.DATA_VENCIMENTO VENCIMENTO,"
           u" TALIX_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO,"
           u" C.RAZAO_SOCIAL, "_s
        + pedidoNota + u" \"Pedido/Nota\", E.RAZAO_SOCIAL EMPRESA, "_s + pedido
        + u" SEQUENCIAL_PEDIDO, TR.CODIGO_INDICE,"
          u" DECODE(B.CODIGO_BANCO, NULL, ' ', B.CODIGO_BANCO || '-' || B.NOME) BANCO"_s;
}

const QString kBankAndCompany =
    u" JOIN TALIX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = TR.CODIGO_EMPRESA"
    u" LEFT JOIN TALIX_FIN.BANCO B ON B.CODIGO_BANCO ="
    u" DECODE(NVL(TR.BANCO_CORRESPONDENTE, 0), 0, TR.CODIGO_BANCO, TR.BANCO_CORRESPONDENTE)"_s;

QString money(double value)
{
    return talix::text::formatFloat(u"0.00"_s, value);
}

} // namespace

const QStringList &TF_BoletimDevolucaoFinanceiraDetalheInstrucao::SqlTitulos()
{
    static const QStringList lines = {
        u"SELECT T.* FROM ("_s,
        // 1. Open titles of the customer's outgoing invoices.
        titleColumns(u"RT.SEQUENCIAL_PEDIDO || '/' || NS.NOTA_SAIDA"_s, u"RT.SEQUENCIAL_PEDIDO"_s),
        u"  FROM TALIX_FIN.TITULO_RECEBER TR"_s,
        u"  JOIN TALIX_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER"_s,
        u"  JOIN TALIX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"_s,
        u"  JOIN TALIX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"_s,
        kBankAndCompany,
        u" WHERE TR.DATA_BAIXA IS NULL AND TR.VALOR > 0 AND NS.CODIGO_CLIENTE = :CODIGO_CLIENTE"_s,
        u"UNION ALL"_s,
        // 2. Open titles of another customer's orders whose invoice went to this customer.
        titleColumns(u"PD.SEQUENCIAL_PEDIDO || '/' || NS.NOTA_SAIDA"_s, u"PD.SEQUENCIAL_PEDIDO"_s),
        u"  FROM TALIX_FIN.TITULO_RECEBER TR"_s,
        u"  JOIN TALIX_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER"_s,
        u"  JOIN TALIX_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = RT.SEQUENCIAL_PEDIDO"_s,
        u"  JOIN TALIX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO"_s,
        u"  JOIN TALIX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"_s,
        kBankAndCompany,
        u" WHERE TR.DATA_BAIXA IS NULL AND TR.VALOR > 0 AND RT.SEQUENCIAL_NOTA_SAIDA IS NULL"_s,
        u"   AND NS.CODIGO_CLIENTE = :CODIGO_CLIENTE"_s,
        u"   AND NS.CODIGO_CLIENTE             <> PD.CODIGO_CLIENTE"_s,
        u"UNION ALL"_s,
        // 3. Open titles of the customer's orders without invoice.
        titleColumns(u"TO_CHAR(RT.SEQUENCIAL_PEDIDO)"_s, u"RT.SEQUENCIAL_PEDIDO"_s),
        u"  FROM TALIX_FIN.TITULO_RECEBER TR"_s,
        u"  JOIN TALIX_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER"_s,
        u"  JOIN TALIX_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = RT.SEQUENCIAL_PEDIDO"_s,
        u"  JOIN TALIX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = PD.CODIGO_CLIENTE"_s,
        kBankAndCompany,
        u" WHERE TR.DATA_BAIXA IS NULL AND TR.VALOR > 0 AND RT.SEQUENCIAL_NOTA_SAIDA IS NULL"_s,
        u"   AND PD.CODIGO_CLIENTE = :CODIGO_CLIENTE"_s,
        u"UNION ALL"_s,
        // 4. Titles that replaced paid invoice titles of the customer.
        titleColumns(u"'DIVERSOS'"_s, u"MAX(RT.SEQUENCIAL_PEDIDO)"_s),
        u"  FROM TALIX_FIN.ITEM_CONVERSAO_RECEBER ORIGEM"_s,
        u"  JOIN TALIX_FIN.ITEM_CONVERSAO_RECEBER DESTINO ON DESTINO.SEQUENCIAL_CONVERSAO = ORIGEM.SEQUENCIAL_CONVERSAO"_s,
        u"  JOIN TALIX_FIN.TITULO_RECEBER TO_ ON TO_.SEQUENCIAL_TITULO_RECEBER = ORIGEM.SEQUENCIAL_TITULO_ORIGEM"_s,
        u"  JOIN TALIX_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_TITULO_RECEBER = TO_.SEQUENCIAL_TITULO_RECEBER"_s,
        u"  JOIN TALIX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"_s,
        u"  JOIN TALIX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"_s,
        u"  JOIN TALIX_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = DESTINO.SEQUENCIAL_TITULO_DESTINO"_s,
        kBankAndCompany,
        u" WHERE TO_.DATA_BAIXA IS NOT NULL AND TR.VALOR > 0 AND NS.CODIGO_CLIENTE = :CODIGO_CLIENTE"_s,
        u" GROUP BY TR.SEQUENCIAL_TITULO_RECEBER, TR.NUMERO_TITULO, TR.NUMERO_TITULO_BANCO, TR.CODIGO_EMPRESA, TR.VALOR,"_s,
        u"          TR.DATA_EMISSAO, TR.DATA_VENCIMENTO, C.RAZAO_SOCIAL, E.RAZAO_SOCIAL, TR.CODIGO_INDICE,"_s,
        u"          B.CODIGO_BANCO, B.NOME"_s,
        u") T"_s,
        u"WHERE T.VALOR_ABERTO > 0"_s};
    return lines;
}

TF_BoletimDevolucaoFinanceiraDetalheInstrucao::TF_BoletimDevolucaoFinanceiraDetalheInstrucao(
    TF_BoletimDevolucaoFinanceiraDetalhe &detail, TF_BoletimDevolucaoFinanceira &list)
    : TF_DetailGrid5(&detail), m_detail(detail), m_list(list)
{
    setObjectName(u"F_BoletimDevolucaoFinanceiraDetalheInstrucao"_s);
    resize(980, 620);
    B_Novo->hide();
    if (auto *separator = findChild<QWidget *>(u"Template_Separator2"_s))
        separator->hide();
    talix::ui::dropMenuItems({Novo1, Grava1});

    Q_TituloReceber = new talix::db::Query(this);
    Q_TituloReceber->SQL().SetLines(SqlTitulos());
    Q_TituloReceber->SetCachedUpdates(true);  // never applied
    for (const char *f : {"DATA_EMISSAO", "VENCIMENTO"})
        Q_TituloReceber->DeclareField(QString::fromLatin1(f), talix::db::FieldType::DateTime);
    Q_TituloReceber->AfterOpen = [this](talix::db::DataSet &ds) {
        talix::db::SetDisplayFormat(ds, {"Valor", "VALOR_ABERTO"}, u",0.00"_s);
        b_adiciona->setEnabled(!ds.IsEmpty());
    };

    // The pending set: a one-row template whose row goes at once.
    Q_Instrucao = new talix::db::Query(this);
    Q_Instrucao->SQL().SetLines(
        {u"SELECT 0 SEQUENCIAL_TITULO_RECEBER, 0 ID_BOLETIM_OCORRENCIA_DEV,"_s,
         u"       RPAD(' ', 30) NUMERO_TITULO, RPAD(' ', 30) NUMERO_TITULO_BANCO, SYSDATE DATA_VENCIMENTO, 0 VALOR,"_s,
         u"       RPAD(' ', 40) FAVORECIDO, 0 CODIGO_INSTRUCAO_COBRANCA, SYSDATE DATA, 0 USUARIO, 0 COMPLEMENTO,"_s,
         u"       RPAD(' ', 40) DESCRICAO_INSTRUCAO, 0 ID_ESPECIE_COBRANCA, RPAD(' ', 1024) OBSERVACAO,"_s,
         u"       0 CODIGO_INDICE, SYSDATE DATA_COTACAO, 0 VALOR_ABATIMENTO, 0 VALOR_COTACAO"_s,
         u"  FROM DUAL"_s});
    Q_Instrucao->SetCachedUpdates(true);  // never applied: confirmation writes the rows itself
    for (const char *f : {"SEQUENCIAL_TITULO_RECEBER", "ID_BOLETIM_OCORRENCIA_DEV", "VALOR", "CODIGO_INSTRUCAO_COBRANCA",
                          "USUARIO", "COMPLEMENTO", "ID_ESPECIE_COBRANCA", "CODIGO_INDICE", "VALOR_ABATIMENTO",
                          "VALOR_COTACAO"})
        Q_Instrucao->DeclareField(QString::fromLatin1(f), talix::db::FieldType::Float);
    for (const char *f : {"DATA_VENCIMENTO", "DATA", "DATA_COTACAO"})
        Q_Instrucao->DeclareField(QString::fromLatin1(f), talix::db::FieldType::DateTime);
    Q_Instrucao->AfterOpen = [](talix::db::DataSet &ds) {
        talix::db::SetDisplayFormat(ds, {"VALOR", "COMPLEMENTO", "VALOR_ABATIMENTO"}, u",0.00"_s);
    };
    Q_Instrucao->AfterScroll = [this](talix::db::DataSet &ds) { B_Grava->setEnabled(!ds.IsEmpty()); };

    // Header.
    auto *header = new QWidget(ClientArea());
    header->setObjectName(u"pnlCabecalho"_s);
    auto *grid = new QGridLayout(header);
    auto caption = [header](const QString &name) { return talix::ui::addCaption(header, name); };
    auto field = [header](const QString &name) {
        auto *e = talix::ui::Emphasized(new QLineEdit(header));
        e->setObjectName(name);
        e->setReadOnly(true);
        return e;
    };
    lblInstrucaoFinanceira = talix::ui::Emphasized(caption(u"lblInstrucaoFinanceira"_s));
    grid->addWidget(lblInstrucaoFinanceira, 0, 0, 1, 8);
    edt_Cliente = field(u"edt_Cliente"_s);
    edt_bo = field(u"edt_bo"_s);
    edt_data = field(u"edt_data"_s);
    edt_Pedido = field(u"edt_Pedido"_s);
    edt_Nota = field(u"edt_Nota"_s);
    edt_saldo = field(u"edt_saldo"_s);
    grid->addWidget(caption(u"Label_Cliente"_s), 1, 0);
    grid->addWidget(edt_Cliente, 1, 1, 1, 3);
    grid->addWidget(caption(u"Label_BO"_s), 1, 4);
    grid->addWidget(edt_bo, 1, 5);
    grid->addWidget(caption(u"Label_Data"_s), 1, 6);
    grid->addWidget(edt_data, 1, 7);
    grid->addWidget(caption(u"Label_Pedido"_s), 2, 0);
    grid->addWidget(edt_Pedido, 2, 1);
    grid->addWidget(caption(u"Label_NFe"_s), 2, 2);
    grid->addWidget(edt_Nota, 2, 3);
    grid->addWidget(caption(u"Label_Saldo"_s), 2, 4);
    grid->addWidget(edt_saldo, 2, 5);
    grid->addWidget(caption(u"Label_ValorFinanceiro"_s), 3, 0);
    lblValorFinanceiro = talix::ui::Emphasized(caption(u"lblValorFinanceiro"_s));
    grid->addWidget(lblValorFinanceiro, 3, 1);
    lblSaldoDevolucao = caption(u"lblSaldoDevolucao"_s);
    lblValorSaldoDevolucao = talix::ui::Emphasized(caption(u"lblValorSaldoDevolucao"_s));
    grid->addWidget(lblSaldoDevolucao, 3, 2);
    grid->addWidget(lblValorSaldoDevolucao, 3, 3);
    pnlGnre = new QWidget(header);
    pnlGnre->setObjectName(u"pnlGnre"_s);
    auto *gnre = new QHBoxLayout(pnlGnre);
    gnre->setContentsMargins(0, 0, 0, 0);
    auto *gnreCaption = talix::ui::addCaption(pnlGnre, u"Label_ValorGnre"_s);
    lblValorGnre = talix::ui::Emphasized(new QLabel(pnlGnre));
    lblValorGnre->setObjectName(u"lblValorGnre"_s);
    auto *saldoGnreCaption = talix::ui::addCaption(pnlGnre, u"Label_SaldoGnre"_s);
    lblSaldoGnre = talix::ui::Emphasized(new QLabel(pnlGnre));
    lblSaldoGnre->setObjectName(u"lblSaldoGnre"_s);
    for (QWidget *w : std::initializer_list<QWidget *>{gnreCaption, lblValorGnre, saldoGnreCaption, lblSaldoGnre})
        gnre->addWidget(w);
    grid->addWidget(pnlGnre, 3, 4, 1, 4);

    // The instruction line.
    auto *line = new QWidget(ClientArea());
    auto *lineLayout = new QHBoxLayout(line);
    auto *instrucaoCaption = talix::ui::addCaption(line, u"Label_Instrucao"_s);
    Edit_Instrucao = new TNumEdit(line);
    Edit_Instrucao->setObjectName(u"Edit_Instrucao"_s);
    Edit_Instrucao->SetDecimals(0);
    Edit_Instrucao->setFixedWidth(70);
    b_instrucao = new QToolButton(line);
    b_instrucao->setObjectName(u"b_instrucao"_s);
    b_instrucao->setText(u"..."_s);
    Lb_Instrucao = talix::ui::Emphasized(new QLabel(u"-"_s, line));
    Lb_Instrucao->setObjectName(u"Lb_Instrucao"_s);
    auto *dataCaption = talix::ui::addCaption(line, u"Label_DataInstrucao"_s);
    cxDataInstrucao = new talix::ui::DBDateEdit(line);
    cxDataInstrucao->setObjectName(u"cxDataInstrucao"_s);
    lineLayout->addWidget(instrucaoCaption);
    lineLayout->addWidget(Edit_Instrucao);
    lineLayout->addWidget(b_instrucao);
    lineLayout->addWidget(Lb_Instrucao, 1);
    lineLayout->addWidget(dataCaption);
    lineLayout->addWidget(cxDataInstrucao);

    // The candidate titles, grouped by order and invoice.
    cxGrid1DBTableView1 = new talix::ui::DBGrid(ClientArea());
    cxGrid1DBTableView1->setObjectName(u"cxGrid1DBTableView1"_s);
    cxGrid1DBTableView1->SetReadOnly(true);
    cxGrid1DBTableView1->SetDataSource(new talix::db::DataSource(this, Q_TituloReceber));
    const std::pair<const char *, int> titleColumns[] = {
        {"Pedido/Nota", 90}, {"CODIGO_EMPRESA", 55}, {"Chave", 70}, {"NUMERO", 90}, {"RAZAO_SOCIAL", 220},
        {"VENCIMENTO", 85}, {"DATA_EMISSAO", 85}, {"BANCO", 140}, {"Valor", 90}, {"VALOR_ABERTO", 90}};
    for (const auto &[fieldName, width] : titleColumns)
        cxGrid1DBTableView1->addColumn(QString(), QString(), QString::fromLatin1(fieldName), width);
    cxGrid1DBTableView1->Column(0).SetGrouped(true);

    auto *buttons = new QWidget(ClientArea());
    auto *buttonsLayout = new QHBoxLayout(buttons);
    b_adiciona = new QToolButton(buttons);
    b_adiciona->setObjectName(u"b_adiciona"_s);
    b_remove = new QToolButton(buttons);
    b_remove->setObjectName(u"b_remove"_s);
    b_remove->setEnabled(false);
    buttonsLayout->addWidget(b_adiciona);
    buttonsLayout->addWidget(b_remove);
    buttonsLayout->addStretch(1);

    // The pending instructions and their total.
    cxGrid2DBTableView1 = new talix::ui::DBGrid(ClientArea());
    cxGrid2DBTableView1->setObjectName(u"cxGrid2DBTableView1"_s);
    cxGrid2DBTableView1->SetReadOnly(true);
    cxGrid2DBTableView1->SetDataSource(new talix::db::DataSource(this, Q_Instrucao));
    const std::pair<const char *, int> pendingColumns[] = {
        {"SEQUENCIAL_TITULO_RECEBER", 70}, {"NUMERO_TITULO", 90}, {"DATA_VENCIMENTO", 85}, {"VALOR", 90},
        {"CODIGO_INSTRUCAO_COBRANCA", 65}, {"COMPLEMENTO", 90}, {"OBSERVACAO", 300}};
    for (const auto &[fieldName, width] : pendingColumns)
        cxGrid2DBTableView1->addColumn(QString(), QString(), QString::fromLatin1(fieldName), width);
    auto *footer = new QWidget(ClientArea());
    auto *footerLayout = new QHBoxLayout(footer);
    footerLayout->addStretch(1);
    auto *totalCaption = talix::ui::addCaption(footer, u"Label_Total"_s);
    Label10 = talix::ui::Emphasized(new QLabel(u"0,00"_s, footer));
    Label10->setObjectName(u"Label10"_s);
    Label10->setMinimumWidth(100);
    Label10->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    footerLayout->addWidget(totalCaption);
    footerLayout->addWidget(Label10);

    auto *layout = new QVBoxLayout(ClientArea());
    layout->addWidget(header);
    layout->addWidget(line);
    layout->addWidget(cxGrid1DBTableView1, 3);
    layout->addWidget(buttons);
    layout->addWidget(cxGrid2DBTableView1, 2);
    layout->addWidget(footer);

    talix::ui::connectGuarded(b_instrucao, &QToolButton::clicked, this, [this] { b_instrucaoClick(); });
    talix::ui::clickOnKey(*Edit_Instrucao, *b_instrucao);
    Edit_Instrucao->OnExit = [this](TNumEdit &) { Edit_InstrucaoExit(); };
    talix::ui::connectGuarded(b_adiciona, &QToolButton::clicked, this, [this] { b_adicionaClick(); });
    talix::ui::connectGuarded(b_remove, &QToolButton::clicked, this, [this] { b_removeClick(); });
    Retranslate();
}

void TF_BoletimDevolucaoFinanceiraDetalheInstrucao::Retranslate()
{
    TF_DetailGrid5::Retranslate();
    setWindowTitle(tr("Instrução Financeira"));
    B_Grava->setText(tr("&Confirmar"));
    B_Grava->setToolTip(tr("Confirmar Instrução Título"));
    talix::ui::setCaptions(*this, {{"Label_Cliente", tr("Cliente")},         {"Label_BO", tr("B.O.")},
                                   {"Label_Data", tr("Data")},               {"Label_Pedido", tr("Pedido")},
                                   {"Label_NFe", tr("NFe")},                 {"Label_Saldo", tr("Saldo")},
                                   {"Label_ValorFinanceiro", tr("Valor Financeiro")},
                                   {"lblSaldoDevolucao", tr("Saldo Devolução")},
                                   {"Label_ValorGnre", tr("Valor GNRE")},    {"Label_SaldoGnre", tr("Saldo Gnre")},
                                   {"Label_Instrucao", tr("Instrução")},     {"Label_DataInstrucao", tr("Data")},
                                   {"Label_Total", tr("Total")}});
    b_adiciona->setText(tr("&Adiciona"));
    b_remove->setText(tr("&Remove"));
    cxGrid1DBTableView1->SetCaptions({tr("Pedido/Nota"), tr("Empresa"), tr("Chave"), tr("Número"), tr("Cliente"),
                                      tr("Data Vencimento"), tr("Data Emissão"), tr("Banco"), tr("Valor"),
                                      tr("Valor Aberto")});
    cxGrid2DBTableView1->SetCaptions({tr("Chave"), tr("Número"), tr("Vencimento"), tr("Valor"), tr("Instrução"),
                                      tr("Complemento"), tr("Observação")});
}

void TF_BoletimDevolucaoFinanceiraDetalheInstrucao::FormCreate()
{
    TF_DetailGrid5::FormCreate();
    auto *dialog = new TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe(*this);
    modulo::F_BoletimDevolucaoFinanceiraInstrucaoDetalhe = dialog;
}

void TF_BoletimDevolucaoFinanceiraDetalheInstrucao::FormShow()
{
    TF_DetailGrid5::FormShow();
    talix::db::Query &row = *m_list.MainTable;
    utilizaDescClienteGnre = m_list.usaDescontoGnre();
    for (QWidget *w : std::initializer_list<QWidget *>{lblSaldoDevolucao, lblValorSaldoDevolucao, pnlGnre})
        w->setVisible(utilizaDescClienteGnre);

    Q_TituloReceber->Close();
    Q_TituloReceber->ParamByName(u"CODIGO_CLIENTE"_s)->SetAsFloat(v_codigo_cliente);
    Q_TituloReceber->Open();
    // The focus onto the first title of the bulletin's order.
    if (Q_TituloReceber->Locate(u"SEQUENCIAL_PEDIDO"_s, row.FieldByName(u"SEQUENCIAL_PEDIDO"_s)->Value())
        && cxGrid1DBTableView1->view().hasFocus()) {
        if (cxGrid1DBTableView1->FocusedRowIsGroup())
            cxGrid1DBTableView1->ExpandFocusedGroup();
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(&cxGrid1DBTableView1->view(), &down);
    }

    Q_Instrucao->Close();
    Q_Instrucao->Open();
    Q_Instrucao->Delete();
    cxDataInstrucao->SetDate(DataHoraServidor().date());
    if (Edit_Instrucao->isEnabled())
        Edit_Instrucao->setFocus();
}

void TF_BoletimDevolucaoFinanceiraDetalheInstrucao::b_instrucaoClick()
{
    if (!modulo::F_PesquisaGlobal5) {
        Edit_Instrucao->setFocus();
        return;
    }
    if (modulo::F_PesquisaGlobal5->OpenInto(
            *Edit_Instrucao,
            u"SELECT UPPER(descricao) \"Descrição\", codigo_instrucao_cobranca \"Código\" "
            u"FROM TALIX_FIN.Instrucao_Cobranca WHERE campo_modificacao = 'A' "
            u"AND talix_fin.pkg_instrucao_cobranca.permissao_usuario(codigo_instrucao_cobranca) = 1"_s,
            2, 1, 1))
        Edit_InstrucaoExit();
}

void TF_BoletimDevolucaoFinanceiraDetalheInstrucao::Edit_InstrucaoExit()
{
    if (Edit_Instrucao->Value() == 0)
        return;
    talix::db::Query q(nullptr);
    q.SQL().SetLines({u"SELECT IC.DESCRICAO, IC.GERA_ESTORNO_COMISSAO,"_s,
                      u"       TALIX_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(IC.CODIGO_INSTRUCAO_COBRANCA) PERMISSAO_USUARIO"_s,
                      u"  FROM TALIX_FIN.INSTRUCAO_COBRANCA IC"_s,
                      u" WHERE IC.CODIGO_INSTRUCAO_COBRANCA = :CODIGO AND IC.CAMPO_MODIFICACAO = 'A'"_s});
    q.ParamByName(u"CODIGO"_s)->SetAsFloat(Edit_Instrucao->Value());
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(tr("A instrução de cobrança informada não é válida."), MsgDlgType::Error, MsgDlgBtn::OK);
        Lb_Instrucao->clear();
        return;
    }
    const QString descricao = q.FieldByName(u"DESCRICAO"_s)->AsString();
    if (q.FieldByName(u"PERMISSAO_USUARIO"_s)->AsInteger() == 0) {
        MessageDlg(tr("Operação não permitida! Usuário: ") + u'"' + RetornaUsuario() + u'"'
                       + tr(", não tem permissão na instrução de cobrança: ") + u'"' + descricao + u'"'
                       + tr(".  Por favor, verifique!"),
                   MsgDlgType::Information, MsgDlgBtn::OK);
        throw talix::Abort();
    }
    const double estorno = q.FieldByName(u"GERA_ESTORNO_COMISSAO"_s)->AsFloat();
    const bool sideMatches = m_detail.vGeraEstornoComissao == 1 ? estorno == 1 : estorno == 0;
    if (!sideMatches) {
        Lb_Instrucao->clear();
        MessageDlg(m_detail.vGeraEstornoComissao == 1
                       ? tr("Operação não permitida! Instrução selecionada não está configurada para gerar estorno da "
                            "comissão.")
                       : tr("Operação não permitida! Instrução selecionada está configurada para gerar estorno da "
                            "comissão. Por favor, informe uma instrução que não gere estorno da comissão!"),
                   MsgDlgType::Information, MsgDlgBtn::OK);
        throw talix::Abort();
    }
    Lb_Instrucao->setText(descricao);
}

double TF_BoletimDevolucaoFinanceiraDetalheInstrucao::saldoDisponivel() const
{
    talix::db::Query &bo = *m_detail.Q_BO;
    const double saldo = bo.FieldByName(u"SALDO"_s)->AsFloat();
    if (!utilizaDescClienteGnre || bo.FieldByName(u"VALOR_GNRE"_s)->AsFloat() <= 0
        || bo.FieldByName(u"OPERACAO"_s)->AsString() != u"I"_s)
        return saldo;
    double d = m_detail.vGeraEstornoComissao == 1 ? bo.FieldByName(u"SALDO_DEVOLUCAO"_s)->AsFloat()
               : saldo > 0                       ? bo.FieldByName(u"SALDO_GNRE"_s)->AsFloat()
                                                 : 0.0;
    return d > saldo ? saldo : d;
}

// A commercial-agreement discount on the bulletin's order, cancelled by its own instruction.
bool TF_BoletimDevolucaoFinanceiraDetalheInstrucao::acordoComercial() const
{
    const talix::db::Query &acordo = *m_detail.Q_AcordoComercial;
    return acordo.Active() && !acordo.IsEmpty() && acordo.FieldByName(u"DESCONTO"_s)->AsFloat() > 0
           && !acordo.FieldByName(u"INSTRUCAO_COB_CANCELAMENTO"_s)->IsNull();
}

// What the current pending row adds to the total.
double TF_BoletimDevolucaoFinanceiraDetalheInstrucao::valorDaLinha() const
{
    const double abatimento = Q_Instrucao->FieldByName(u"VALOR_ABATIMENTO"_s)->AsFloat();
    return abatimento > 0 ? abatimento : Q_Instrucao->FieldByName(u"COMPLEMENTO"_s)->AsFloat();
}

void TF_BoletimDevolucaoFinanceiraDetalheInstrucao::atualizaValores()
{
    talix::db::Query &bo = *m_detail.Q_BO;
    Label10->setText(money(valor_total));
    edt_saldo->setText(money(bo.FieldByName(u"SALDO"_s)->AsFloat() - valor_total));
    lblValorSaldoDevolucao->setText(money(bo.FieldByName(u"SALDO_DEVOLUCAO"_s)->AsFloat() - valor_total));
    lblSaldoGnre->setText(money(bo.FieldByName(u"SALDO_GNRE"_s)->AsFloat() - valor_total));
    b_remove->setEnabled(!Q_Instrucao->IsEmpty());
    // The date is fixed once the first instruction is pending.
    cxDataInstrucao->setEnabled(Q_Instrucao->IsEmpty());
}

void TF_BoletimDevolucaoFinanceiraDetalheInstrucao::b_adicionaClick()
{
    Edit_InstrucaoExit();
    const QString usuario = RetornaUsuario();
    {
        talix::db::Query q(nullptr);
        q.SQL().SetLines({u"SELECT I.GERA_REMESSA, I.DESCRICAO, I.TIPO_COMPLEMENTO, I.COMPLEMENTO TEM_COMPLEMENTO,"_s,
                          u"       TALIX_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(I.CODIGO_INSTRUCAO_COBRANCA) PERMISSAO_USUARIO"_s,
                          u"  FROM TALIX_FIN.INSTRUCAO_COBRANCA I"_s,
                          u" WHERE I.CODIGO_INSTRUCAO_COBRANCA = :CODIGO AND I.CAMPO_MODIFICACAO = 'A'"_s});
        q.ParamByName(u"CODIGO"_s)->SetAsFloat(Edit_Instrucao->Value());
        q.Open();
        if (q.IsEmpty()) {
            MessageDlg(tr("Instrução cobrança inválida !"), MsgDlgType::Error, MsgDlgBtn::OK);
            Edit_Instrucao->setFocus();
            throw talix::Abort();
        }
        if (q.FieldByName(u"PERMISSAO_USUARIO"_s)->AsInteger() == 0) {
            MessageDlg(tr("Operação não permitida! Usuário: ") + u'"' + usuario + u'"'
                           + tr(", não tem permissão na instrução de cobrança: ") + u'"'
                           + q.FieldByName(u"DESCRICAO"_s)->AsString() + u'"' + tr(".  Por favor, verifique"),
                       MsgDlgType::Error, MsgDlgBtn::OK);
            Edit_Instrucao->setFocus();
            throw talix::Abort();
        }
    }

    const QDate dataInstrucao = cxDataInstrucao->Date();
    {
        talix::db::Query entrada(nullptr);
        entrada.SQL().SetLines({u"select e.data_entrada from talix_mat.nota_entrada e, talix_ven.boletim_ocorrencia_dev d"_s,
                                u" where e.sequencial_nota_entrada = d.sequencial_nota_entrada"_s,
                                u"   and d.id_boletim_ocorrencia_dev = :id"_s});
        entrada.DeclareField(u"DATA_ENTRADA"_s, talix::db::FieldType::DateTime);
        entrada.ParamByName(u"id"_s)->SetValue(m_detail.Q_BO->FieldByName(u"ID_BOLETIM_OCORRENCIA_DEV"_s)->Value());
        entrada.Open();
        const QDate dataEntrada = entrada.IsEmpty() ? QDate() : entrada.Fields(0)->AsDateTime().date();
        if (dataEntrada.isValid() && dataInstrucao < dataEntrada) {
            MessageDlg(tr("A Data da Instrução deverá ser maior ou igual a Data de Entrada da Nota (")
                           + talix::text::dateToStr(dataEntrada) + tr("). Por favor, verifique! "),
                       MsgDlgType::Error, MsgDlgBtn::OK);
            throw talix::Abort();
        }
    }
    if (dataInstrucao > DataHoraServidor().date()) {
        MessageDlg(tr("A Data da Instrução deverá ser menor que a data atual. Por favor, verifique! "),
                   MsgDlgType::Error, MsgDlgBtn::OK);
        throw talix::Abort();
    }

    // The suggestion: what is left of the balance, or the title's open value.
    const double aberto = Q_TituloReceber->FieldByName(u"VALOR_ABERTO"_s)->AsFloat();
    const double resta = saldoDisponivel() - valor_total;
    const double sugestao = resta < aberto || acordoComercial() ? resta : aberto;

    Q_Instrucao->Append();
    Q_Instrucao->FieldByName(u"COMPLEMENTO"_s)->SetAsFloat(TF_BoletimDevolucaoFinanceiraDetalhe::Arredonda(2, sugestao));
    auto *dialog = modulo::F_BoletimDevolucaoFinanceiraInstrucaoDetalhe.data();
    const bool ok = dialog && talix::ui::showModal(*dialog) == talix::ui::ModalResult::OK;
    if (ok && Q_Instrucao->FieldByName(u"COMPLEMENTO"_s)->AsFloat() > 0) {
        talix::db::Query &titulo = *Q_TituloReceber;
        auto set = [this](const char *name, const QVariant &v) {
            Q_Instrucao->FieldByName(QString::fromLatin1(name))->SetValue(v);
        };
        set("SEQUENCIAL_TITULO_RECEBER", titulo.FieldByName(u"Chave"_s)->Value());
        set("CODIGO_INSTRUCAO_COBRANCA", Edit_Instrucao->Value());
        set("DESCRICAO_INSTRUCAO", Lb_Instrucao->text());
        set("DATA", talix::db::naiveDateTime(dataInstrucao));
        set("ID_ESPECIE_COBRANCA", QVariant());
        set("NUMERO_TITULO", titulo.FieldByName(u"NUMERO"_s)->Value());
        set("NUMERO_TITULO_BANCO", titulo.FieldByName(u"NUMERO_TITULO_BANCO"_s)->Value());
        set("DATA_VENCIMENTO", titulo.FieldByName(u"VENCIMENTO"_s)->Value());
        set("VALOR", titulo.FieldByName(u"Valor"_s)->Value());
        set("ID_BOLETIM_OCORRENCIA_DEV", edt_bo->text().toDouble());
        set("OBSERVACAO", dialog->edtObservacao->toPlainText());
        Q_Instrucao->Post();
        valor_total += valorDaLinha();
    } else if (Q_Instrucao->State() != talix::db::DataSetState::Browse) {
        Q_Instrucao->Cancel();
    }
    atualizaValores();
}

void TF_BoletimDevolucaoFinanceiraDetalheInstrucao::b_removeClick()
{
    if (Q_Instrucao->IsEmpty())
        return;
    valor_total -= valorDaLinha();
    Q_Instrucao->Delete();
    atualizaValores();
}

void TF_BoletimDevolucaoFinanceiraDetalheInstrucao::insereInstrucao(talix::db::Query &insert, const QVariant &codigo,
                                                                   const QString &complemento, const QString &observacao)
{
    auto param = [&insert](const char *name) { return insert.ParamByName(QString::fromLatin1(name)); };
    auto field = [this](const char *name) { return Q_Instrucao->FieldByName(QString::fromLatin1(name)); };
    param("sequencial_instrucao_receber")->SetAsFloat(ProximoSequencial(u"talix_fin.sq_instrucao_titulo"_s));
    param("codigo_instrucao")->SetValue(codigo);
    param("sequencial_titulo_receber")->SetValue(field("SEQUENCIAL_TITULO_RECEBER")->Value());
    param("data")->SetAsDateTime(field("DATA")->AsDateTime());
    param("complemento")->SetAsString(complemento);
    param("observacao")->SetAsString(observacao);
    param("id_boletim_ocorrencia_dev")->SetValue(field("ID_BOLETIM_OCORRENCIA_DEV")->Value());
    param("valor_cotacao")->SetValue(field("VALOR_COTACAO")->Value());
    param("valor_abatimento")->SetValue(field("VALOR_ABATIMENTO")->Value());
    param("codigo_indice")->SetValue(field("CODIGO_INDICE")->Value());
    param("data_cotacao")->SetAsDateTime(field("DATA_COTACAO")->AsDateTime());
    insert.ExecSQL();
}

void TF_BoletimDevolucaoFinanceiraDetalheInstrucao::B_GravaClick()
{
    talix::db::Query insert(nullptr);
    insert.SQL().SetLines(
        {u"INSERT INTO TALIX_FIN.Instrucao_Titulo(sequencial_instrucao_receber, codigo_instrucao_cobranca, sequencial_titulo_receber, "_s,
         u"data, usuario, complemento, observacao, id_boletim_ocorrencia_dev, valor_cotacao, valor_abatimento, codigo_indice, data_cotacao) "_s,
         u" VALUES ( :sequencial_instrucao_receber, :codigo_instrucao, :sequencial_titulo_receber, "_s,
         u":data, uid, :complemento, :observacao, :id_boletim_ocorrencia_dev, :valor_cotacao, :valor_abatimento, :codigo_indice, :data_cotacao ) "_s});
    talix::db::Query update(nullptr);
    update.SQL().SetLines({u"UPDATE TALIX_FIN.Titulo_Receber"_s, u"   SET id_especie_cobranca = :id_especie_cobranca,"_s,
                           u"       codigo_banco = (SELECT codigo_banco FROM TALIX_FIN.ESPECIE_COBRANCA"_s,
                           u"                        WHERE id_especie_cobranca = :id_especie_cobranca)"_s,
                           u" WHERE sequencial_titulo_receber = :sequencial_titulo_receber"_s});
    talix::db::Query &acordo = *m_detail.Q_AcordoComercial;
    const bool comAcordo = acordoComercial();

    talix::db::runInTransaction(Q_Instrucao->database(), [&] {
        for (Q_Instrucao->First(); !Q_Instrucao->Eof(); Q_Instrucao->Next()) {
            const double complemento = Q_Instrucao->FieldByName(u"COMPLEMENTO"_s)->AsFloat();
            if (comAcordo)
                insereInstrucao(insert, acordo.FieldByName(u"INSTRUCAO_COB_CANCELAMENTO"_s)->Value(),
                                money(TF_BoletimDevolucaoFinanceiraDetalhe::Arredonda(
                                    2, acordo.FieldByName(u"DESCONTO"_s)->AsFloat() * complemento / 100)),
                                u"CANC REF A ACORDO COMERCIAL"_s);
            insereInstrucao(insert, Q_Instrucao->FieldByName(u"CODIGO_INSTRUCAO_COBRANCA"_s)->Value(),
                            talix::text::floatToStr(complemento),
                            Q_Instrucao->FieldByName(u"OBSERVACAO"_s)->AsString());
            if (!Q_Instrucao->FieldByName(u"ID_ESPECIE_COBRANCA"_s)->IsNull()) {
                update.ParamByName(u"id_especie_cobranca"_s)
                    ->SetValue(Q_Instrucao->FieldByName(u"ID_ESPECIE_COBRANCA"_s)->Value());
                update.ParamByName(u"sequencial_titulo_receber"_s)
                    ->SetValue(Q_Instrucao->FieldByName(u"SEQUENCIAL_TITULO_RECEBER"_s)->Value());
                update.ExecSQL();
            }
        }
    });
    Atualiza_Dados();
    b_adiciona->setEnabled(false);
    b_remove->setEnabled(false);
    Edit_Instrucao->setFocus();
    MessageDlg(tr("Operação confirmada !"), MsgDlgType::Information, MsgDlgBtn::OK);
    B_SairClick();
}

void TF_BoletimDevolucaoFinanceiraDetalheInstrucao::Atualiza_Dados()
{
    Q_Instrucao->Close();
    Q_Instrucao->Open();
    Q_Instrucao->Delete();
    Edit_Instrucao->SetValue(0);
    Lb_Instrucao->clear();
}
