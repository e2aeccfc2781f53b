#include "banking/U_Banco.h"
#include "ui_U_Banco.h"

#include "banking/BancoSql.h"
#include "banking/U_Banco_Detalhe.h"
#include "module/session/Globals.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GridColumn.h"

#include <QToolButton>

using namespace Qt::StringLiterals;

TF_Banco::TF_Banco(QWidget *owner) : TF_EntryGrid2(owner), ui(std::make_unique<Ui::TF_Banco>())
{
    setObjectName(u"F_Banco"_s);
    resize(640, 480);
    Q_Banco = talix::db::namedQuery(this, u"Q_Banco"_s, banco::SqlBancos());
    UpdateSQL1 = talix::db::CacheUpdates(
        *Q_Banco, {banco::SqlInsereBanco(), banco::SqlAlteraBanco(), banco::SqlExcluiBanco()});
    Q_Banco->AfterInsert = [this](talix::db::DataSet &) { Q_BancoAfterInsert(); };
    Q_Banco->BeforePost = [this](talix::db::DataSet &) { Q_BancoBeforePost(); };
    DS_Banco = new talix::db::DataSource(this, Q_Banco);
    MainTable = Q_Banco;
    m_detalhe = new TF_Banco_Detalhe(*Q_Banco, *DS_Banco, this);
    modulo::F_Banco_Detalhe = m_detalhe;

    SetupForm(*ui);
    talix::ui::DBGrid &grid = *ui->DBGrid1;
    grid.SetReadOnly(true);
    grid.SetDataSource(DS_Banco);
    grid.addColumns({{"colCodigo", "CODIGO_BANCO", 60}, {"colNome", "NOME", 280}, {"colHomePage", "HOME_PAGE", 220}});
    talix::ui::connectGuarded(&grid, &talix::ui::DBGrid::recordDoubleClicked, this, [this] { B_AlteraClick(); });
    talix::ui::connectGuarded(&grid, &talix::ui::DBGrid::titleClicked, this,
                              [this](talix::ui::GridColumn *column) { OnCliqueTitulo(*column); });
    Grid = &grid;
    B_Print->setEnabled(true);
    Retranslate();
}

TF_Banco::~TF_Banco()
{
    if (Q_Banco)
        Q_Banco->Close();
}

void TF_Banco::Retranslate()
{
    TF_EntryGrid2::Retranslate();
    ui->retranslateUi(ClientArea());
    setWindowTitle(tr("Banco"));
    ui->DBGrid1->SetCaptions({tr("Código"), tr("Nome"), tr("Home Page")});
}

void TF_Banco::B_NovoClick()
{
    m_detalhe->NovoRegistro(*Q_Banco);
}

void TF_Banco::B_AlteraClick()
{
    if (Q_Banco->Active() && !Q_Banco->IsEmpty())
        m_detalhe->AlteraRegistro(*Q_Banco);
}

void TF_Banco::B_ExcluiClick()
{
    if (Q_Banco->Active() && !Q_Banco->IsEmpty())
        m_detalhe->ExcluiRegistro(*Q_Banco);
}

// A new bank: no correspondent, slips numbered by the bank, every cheque
// position 0, a four-digit year, "BOM PARA " before the due date, CNAB 240.
void TF_Banco::Q_BancoAfterInsert()
{
    talix::db::Query &q = *Q_Banco;
    q.FieldByName(u"BANCO_CORRESPONDENTE"_s)->SetAsString(u"0"_s);
    q.FieldByName(u"TIPO_NUMERACAO_BOLETO"_s)->SetAsString(u"B"_s);
    q.FieldByName(u"NUMERO_DOCUMENTO_BOLETO"_s)->SetAsString(u"T"_s);
    for (const char *zero :
         {"QUANTIDADE_LINHAS", "LARGURA", "IMPRESSAO_OITAVOS", "LINHA_VALOR", "LINHA_EXTENSO1", "LINHA_EXTENSO2",
          "LINHA_NOMINAL", "LINHA_DATA", "QUANTIDADE_CHEQUES", "COLUNA_VALOR", "COLUNA_VALOR_CHEQUE2",
          "COLUNA_EXTENSO1", "COLUNA_EXTENSO1_CHEQUE2", "COLUNA_EXTENSO2", "COLUNA_EXTENSO2_CHEQUE2", "COLUNA_NOMINAL",
          "COLUNA_NOMINAL_CHEQUE2", "COLUNA_DATA", "COLUNA_DATA_CHEQUE2", "COLUNA_VALOR_CHEQUE3",
          "COLUNA_EXTENSO1_CHEQUE3", "COLUNA_EXTENSO2_CHEQUE3", "COLUNA_NOMINAL_CHEQUE3", "COLUNA_DATA_CHEQUE3",
          "LINHA_ANO", "COLUNA_ANO", "COLUNA_ANO_CHEQUE2", "COLUNA_ANO_CHEQUE3"})
        q.FieldByName(QLatin1StringView(zero))->SetAsInteger(0);
    q.FieldByName(u"ANO_QUANTIDADE_CASAS"_s)->SetAsInteger(4);
    q.FieldByName(u"DESCRICAO_VENCIMENTO"_s)->SetAsString(u"BOM PARA "_s);
    q.FieldByName(u"LEIAUTE_PAGFOR"_s)->SetAsString(u"CNAB 240"_s);
    q.FieldByName(u"NUMERO_INICIAL_REMESSA_PAGFOR"_s)->SetAsInteger(1);
}

void TF_Banco::Q_BancoBeforePost()
{
    talix::db::Field &remessa = *Q_Banco->FieldByName(u"NUMERO_INICIAL_REMESSA_PAGFOR"_s);
    if (remessa.AsFloat() < 1)
        remessa.SetAsInteger(1);
}
