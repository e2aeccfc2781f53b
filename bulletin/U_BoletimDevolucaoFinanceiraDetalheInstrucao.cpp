#include "bulletin/U_BoletimDevolucaoFinanceiraDetalheInstrucao.h"
#include "ui_U_BoletimDevolucaoFinanceiraDetalheInstrucao.h"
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
#include "platform/ui/Application.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GridColumn.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "platform/Errors.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTableView>
#include <QToolButton>

#include <cmath>
#include <optional>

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
    const BoletimInstrucao &boletim, QWidget *owner)
    : TF_DetailGrid5(owner), v_codigo_cliente(boletim.codigoCliente), m_boletim(boletim),
      ui(std::make_unique<Ui::TF_BoletimDevolucaoFinanceiraDetalheInstrucao>())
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
        ui->b_adiciona->setEnabled(!ds.IsEmpty());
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

    SetupForm(*ui);
    talix::ui::DBGrid &titulos = *ui->cxGrid1DBTableView1;
    titulos.SetKind(talix::ui::GridKind::TableView);
    titulos.SetReadOnly(true);
    titulos.SetDataSource(new talix::db::DataSource(this, Q_TituloReceber));
    // The candidate titles, grouped by order and invoice.
    titulos.addColumns({{"colPedidoNota", "Pedido/Nota", 90}, {"colEmpresa", "CODIGO_EMPRESA", 55},
                        {"colChave", "Chave", 70}, {"colNumero", "NUMERO", 90}, {"colCliente", "RAZAO_SOCIAL", 220},
                        {"colVencimento", "VENCIMENTO", 85}, {"colEmissao", "DATA_EMISSAO", 85},
                        {"colBanco", "BANCO", 140}, {"colValor", "Valor", 90}, {"colValorAberto", "VALOR_ABERTO", 90}});
    titulos.Column(0).SetGrouped(true);
    // The pending instructions.
    talix::ui::DBGrid &pendentes = *ui->cxGrid2DBTableView1;
    pendentes.SetKind(talix::ui::GridKind::TableView);
    pendentes.SetReadOnly(true);
    pendentes.SetDataSource(new talix::db::DataSource(this, Q_Instrucao));
    pendentes.addColumns({{"colChave", "SEQUENCIAL_TITULO_RECEBER", 70}, {"colNumero", "NUMERO_TITULO", 90},
                          {"colVencimento", "DATA_VENCIMENTO", 85}, {"colValor", "VALOR", 90},
                          {"colInstrucao", "CODIGO_INSTRUCAO_COBRANCA", 65}, {"colComplemento", "COMPLEMENTO", 90},
                          {"colObservacao", "OBSERVACAO", 300}});

    talix::ui::connectGuarded(ui->b_instrucao, &QToolButton::clicked, this, [this] { b_instrucaoClick(); });
    talix::ui::clickOnKey(*ui->Edit_Instrucao, *ui->b_instrucao);
    ui->Edit_Instrucao->OnExit = [this](TNumEdit &) { Edit_InstrucaoExit(); };
    talix::ui::connectGuarded(ui->b_adiciona, &QToolButton::clicked, this, [this] { b_adicionaClick(); });
    talix::ui::connectGuarded(ui->b_remove, &QToolButton::clicked, this, [this] { b_removeClick(); });
    Retranslate();
}

TF_BoletimDevolucaoFinanceiraDetalheInstrucao::~TF_BoletimDevolucaoFinanceiraDetalheInstrucao() = default;

void TF_BoletimDevolucaoFinanceiraDetalheInstrucao::Retranslate()
{
    TF_DetailGrid5::Retranslate();
    ui->retranslateUi(ClientArea());
    setWindowTitle(tr("Instrução Financeira"));
    B_Grava->setText(tr("&Confirmar"));
    B_Grava->setToolTip(tr("Confirmar Instrução Título"));
    ui->lblInstrucaoFinanceira->setText(m_boletim.lado == LadoDesconto::ValorDevolucao ? tr("Instrução Devolução")
                                                                                       : tr("Instrução Devolução GNRE"));
    ui->cxGrid1DBTableView1->SetCaptions({tr("Pedido/Nota"), tr("Empresa"), tr("Chave"), tr("Número"), tr("Cliente"),
                                          tr("Data Vencimento"), tr("Data Emissão"), tr("Banco"), tr("Valor"),
                                          tr("Valor Aberto")});
    ui->cxGrid2DBTableView1->SetCaptions({tr("Chave"), tr("Número"), tr("Vencimento"), tr("Valor"), tr("Instrução"),
                                          tr("Complemento"), tr("Observação")});
}

void TF_BoletimDevolucaoFinanceiraDetalheInstrucao::FormCreate()
{
    TF_DetailGrid5::FormCreate();
    auto *dialog = new TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe(*Q_Instrucao, this);
    modulo::F_BoletimDevolucaoFinanceiraInstrucaoDetalhe = dialog;
}

void TF_BoletimDevolucaoFinanceiraDetalheInstrucao::FormShow()
{
    TF_DetailGrid5::FormShow();
    mostraBoletim();

    Q_TituloReceber->Close();
    Q_TituloReceber->ParamByName(u"CODIGO_CLIENTE"_s)->SetAsFloat(v_codigo_cliente);
    Q_TituloReceber->Open();
    // The focus onto the first title of the bulletin's order.
    talix::ui::DBGrid &titulos = *ui->cxGrid1DBTableView1;
    if (Q_TituloReceber->Locate(u"SEQUENCIAL_PEDIDO"_s, m_boletim.sequencialPedido) && titulos.view().hasFocus()) {
        if (titulos.FocusedRowIsGroup())
            titulos.ExpandFocusedGroup();
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(&titulos.view(), &down);
    }

    Q_Instrucao->Close();
    Q_Instrucao->Open();
    Q_Instrucao->Delete();
    ui->cxDataInstrucao->SetDate(DataHoraServidor().date());
    if (ui->Edit_Instrucao->isEnabled())
        ui->Edit_Instrucao->setFocus();
}

// The bulletin's header and figures as the detail gave them.
void TF_BoletimDevolucaoFinanceiraDetalheInstrucao::mostraBoletim()
{
    ui->edt_Cliente->setText(m_boletim.cliente);
    ui->edt_bo->setText(m_boletim.idBoletim.toString());
    ui->edt_Pedido->setText(m_boletim.pedidos);
    ui->edt_Nota->setText(m_boletim.notas);
    ui->edt_data->setText(talix::text::dateTimeToStr(m_boletim.data));
    ui->edt_saldo->setText(money(m_boletim.saldo));
    ui->lblValorGnre->setText(money(m_boletim.valorGnre));
    ui->lblValorFinanceiro->setText(money(m_boletim.valorDebitoFinanceiro));
    ui->lblSaldoGnre->setText(money(m_boletim.saldoGnre));
    ui->lblValorSaldoDevolucao->setText(money(m_boletim.saldoDevolucao));
    utilizaDescClienteGnre = m_boletim.utilizaDescClienteGnre;
    for (QWidget *w : std::initializer_list<QWidget *>{ui->lblSaldoDevolucao, ui->lblValorSaldoDevolucao, ui->pnlGnre})
        w->setVisible(utilizaDescClienteGnre);
}

void TF_BoletimDevolucaoFinanceiraDetalheInstrucao::b_instrucaoClick()
{
    if (!modulo::F_PesquisaGlobal5) {
        ui->Edit_Instrucao->setFocus();
        return;
    }
    if (modulo::F_PesquisaGlobal5->OpenInto(
            *ui->Edit_Instrucao,
            u"SELECT UPPER(descricao) \"Descrição\", codigo_instrucao_cobranca \"Código\" "
            u"FROM TALIX_FIN.Instrucao_Cobranca WHERE campo_modificacao = 'A' "
            u"AND talix_fin.pkg_instrucao_cobranca.permissao_usuario(codigo_instrucao_cobranca) = 1"_s,
            2, 1, 1))
        Edit_InstrucaoExit();
}

void TF_BoletimDevolucaoFinanceiraDetalheInstrucao::Edit_InstrucaoExit()
{
    if (ui->Edit_Instrucao->Value() == 0)
        return;
    talix::db::Query q(nullptr);
    q.SQL().SetLines({u"SELECT IC.DESCRICAO, IC.GERA_ESTORNO_COMISSAO,"_s,
                      u"       TALIX_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(IC.CODIGO_INSTRUCAO_COBRANCA) PERMISSAO_USUARIO"_s,
                      u"  FROM TALIX_FIN.INSTRUCAO_COBRANCA IC"_s,
                      u" WHERE IC.CODIGO_INSTRUCAO_COBRANCA = :CODIGO AND IC.CAMPO_MODIFICACAO = 'A'"_s});
    q.ParamByName(u"CODIGO"_s)->SetAsFloat(ui->Edit_Instrucao->Value());
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(tr("A instrução de cobrança informada não é válida."), MsgDlgType::Error, MsgDlgBtn::OK);
        ui->Lb_Instrucao->clear();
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
    const bool devolucao = m_boletim.lado == LadoDesconto::ValorDevolucao;
    if (estorno != (devolucao ? 1 : 0)) {
        ui->Lb_Instrucao->clear();
        MessageDlg(devolucao
                       ? tr("Operação não permitida! Instrução selecionada não está configurada para gerar estorno da "
                            "comissão.")
                       : tr("Operação não permitida! Instrução selecionada está configurada para gerar estorno da "
                            "comissão. Por favor, informe uma instrução que não gere estorno da comissão!"),
                   MsgDlgType::Information, MsgDlgBtn::OK);
        throw talix::Abort();
    }
    ui->Lb_Instrucao->setText(descricao);
}

double TF_BoletimDevolucaoFinanceiraDetalheInstrucao::saldoDisponivel() const
{
    const double saldo = m_boletim.saldo;
    if (!utilizaDescClienteGnre || m_boletim.valorGnre <= 0 || m_boletim.operacao != u"I"_s)
        return saldo;
    double d = m_boletim.lado == LadoDesconto::ValorDevolucao ? m_boletim.saldoDevolucao
               : saldo > 0                                     ? m_boletim.saldoGnre
                                                               : 0.0;
    return d > saldo ? saldo : d;
}

// What the current pending row adds to the total.
double TF_BoletimDevolucaoFinanceiraDetalheInstrucao::valorDaLinha() const
{
    const double abatimento = Q_Instrucao->FieldByName(u"VALOR_ABATIMENTO"_s)->AsFloat();
    return abatimento > 0 ? abatimento : Q_Instrucao->FieldByName(u"COMPLEMENTO"_s)->AsFloat();
}

void TF_BoletimDevolucaoFinanceiraDetalheInstrucao::atualizaValores()
{
    ui->Label10->setText(money(valor_total));
    ui->edt_saldo->setText(money(m_boletim.saldo - valor_total));
    ui->lblValorSaldoDevolucao->setText(money(m_boletim.saldoDevolucao - valor_total));
    ui->lblSaldoGnre->setText(money(m_boletim.saldoGnre - valor_total));
    ui->b_remove->setEnabled(!Q_Instrucao->IsEmpty());
    // The date is fixed once the first instruction is pending.
    ui->cxDataInstrucao->setEnabled(Q_Instrucao->IsEmpty());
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
        q.ParamByName(u"CODIGO"_s)->SetAsFloat(ui->Edit_Instrucao->Value());
        q.Open();
        if (q.IsEmpty()) {
            MessageDlg(tr("Instrução cobrança inválida !"), MsgDlgType::Error, MsgDlgBtn::OK);
            ui->Edit_Instrucao->setFocus();
            throw talix::Abort();
        }
        if (q.FieldByName(u"PERMISSAO_USUARIO"_s)->AsInteger() == 0) {
            MessageDlg(tr("Operação não permitida! Usuário: ") + u'"' + usuario + u'"'
                           + tr(", não tem permissão na instrução de cobrança: ") + u'"'
                           + q.FieldByName(u"DESCRICAO"_s)->AsString() + u'"' + tr(".  Por favor, verifique"),
                       MsgDlgType::Error, MsgDlgBtn::OK);
            ui->Edit_Instrucao->setFocus();
            throw talix::Abort();
        }
    }

    const QDate dataInstrucao = ui->cxDataInstrucao->Date();
    {
        talix::db::Query entrada(nullptr);
        entrada.SQL().SetLines({u"select e.data_entrada from talix_mat.nota_entrada e, talix_ven.boletim_ocorrencia_dev d"_s,
                                u" where e.sequencial_nota_entrada = d.sequencial_nota_entrada"_s,
                                u"   and d.id_boletim_ocorrencia_dev = :id"_s});
        entrada.DeclareField(u"DATA_ENTRADA"_s, talix::db::FieldType::DateTime);
        entrada.ParamByName(u"id"_s)->SetValue(m_boletim.idBoletim);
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
    const double sugestao = resta < aberto || m_boletim.temAcordoComercial() ? resta : aberto;

    Q_Instrucao->Append();
    Q_Instrucao->FieldByName(u"COMPLEMENTO"_s)->SetAsFloat(TF_BoletimDevolucaoFinanceiraDetalhe::Arredonda(2, sugestao));
    auto *dialog = modulo::F_BoletimDevolucaoFinanceiraInstrucaoDetalhe.data();
    const bool ok = dialog && dialog->Executa(Q_TituloReceber->FieldByName(u"CODIGO_INDICE"_s)->Value());
    if (ok && Q_Instrucao->FieldByName(u"COMPLEMENTO"_s)->AsFloat() > 0) {
        talix::db::Query &titulo = *Q_TituloReceber;
        auto set = [this](const char *name, const QVariant &v) {
            Q_Instrucao->FieldByName(QString::fromLatin1(name))->SetValue(v);
        };
        set("SEQUENCIAL_TITULO_RECEBER", titulo.FieldByName(u"Chave"_s)->Value());
        set("CODIGO_INSTRUCAO_COBRANCA", ui->Edit_Instrucao->Value());
        set("DESCRICAO_INSTRUCAO", ui->Lb_Instrucao->text());
        set("DATA", talix::db::naiveDateTime(dataInstrucao));
        set("ID_ESPECIE_COBRANCA", QVariant());
        set("NUMERO_TITULO", titulo.FieldByName(u"NUMERO"_s)->Value());
        set("NUMERO_TITULO_BANCO", titulo.FieldByName(u"NUMERO_TITULO_BANCO"_s)->Value());
        set("DATA_VENCIMENTO", titulo.FieldByName(u"VENCIMENTO"_s)->Value());
        set("VALOR", titulo.FieldByName(u"Valor"_s)->Value());
        set("ID_BOLETIM_OCORRENCIA_DEV", ui->edt_bo->text().toDouble());
        set("OBSERVACAO", dialog->Observacao());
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
    const bool comAcordo = m_boletim.temAcordoComercial();

    // The bulletin is held from the start of the transaction, so the balance
    // read in it cannot move before the commit; one that moved since the window
    // opened (another station settled the bulletin) refuses the whole set.
    std::optional<double> saldoMovido;
    try {
        talix::db::runInTransaction(Q_Instrucao->database(), [&] {
            TravaRegistro(u"TALIX_VEN.BOLETIM_OCORRENCIA_DEV"_s, u"ID_BOLETIM_OCORRENCIA_DEV"_s, m_boletim.idBoletim);
            if (const double saldo = saldoAtual(); std::abs(saldo - m_boletim.saldo) >= 0.005) {
                saldoMovido = saldo;
                throw talix::Abort();
            }
            for (Q_Instrucao->First(); !Q_Instrucao->Eof(); Q_Instrucao->Next()) {
                const double complemento = Q_Instrucao->FieldByName(u"COMPLEMENTO"_s)->AsFloat();
                if (comAcordo)
                    insereInstrucao(insert, m_boletim.instrucaoCancelamentoAcordo,
                                    money(TF_BoletimDevolucaoFinanceiraDetalhe::Arredonda(
                                        2, m_boletim.descontoAcordo * complemento / 100)),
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
    } catch (const talix::Abort &) {
        if (saldoMovido)
            MessageDlg(tr("O saldo do boletim passou a %1 enquanto estas instruções eram compostas: outra estação "
                          "confirmou uma devolução. Nada foi gravado. Feche esta janela e abra-a novamente para "
                          "compor a devolução sobre o saldo atual.")
                           .arg(money(*saldoMovido)),
                       MsgDlgType::Warning, MsgDlgBtn::OK);
        throw;
    }
    Atualiza_Dados();
    ui->b_adiciona->setEnabled(false);
    ui->b_remove->setEnabled(false);
    ui->Edit_Instrucao->setFocus();
    MessageDlg(tr("Operação confirmada !"), MsgDlgType::Information, MsgDlgBtn::OK);
    B_SairClick();
}

double TF_BoletimDevolucaoFinanceiraDetalheInstrucao::saldoAtual() const
{
    talix::db::Query q(nullptr);
    q.SQL().SetLines({u"SELECT TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_SALDO(:ID_BOLETIM_OCORRENCIA_DEV,'D') SALDO"_s,
                      u"  FROM DUAL"_s});
    q.ParamByName(u"ID_BOLETIM_OCORRENCIA_DEV"_s)->SetValue(m_boletim.idBoletim);
    q.Open();
    return q.FieldByName(u"SALDO"_s)->AsFloat();
}

void TF_BoletimDevolucaoFinanceiraDetalheInstrucao::Atualiza_Dados()
{
    Q_Instrucao->Close();
    Q_Instrucao->Open();
    Q_Instrucao->Delete();
    ui->Edit_Instrucao->SetValue(0);
    ui->Lb_Instrucao->clear();
}
