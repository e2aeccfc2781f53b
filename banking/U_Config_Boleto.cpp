/*
 * Edits one layout row, whose field name must be a column of the table TITULO_PAGAR_MODALIDADE.
 * The name is typed or picked from the database's own column list, and leaving the edit checks it
 * against that same list. On a new row an accepted name also serves as the description if none was
 * given.
 */
#include "banking/U_Config_Boleto.h"
#include "ui_U_Config_Boleto.h"

#include "banking/PesquisaCodigo.h"
#include "module/session/U_Datamodule_Library.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Messages.h"

#include <QToolButton>

using namespace Qt::StringLiterals;
using talix::db::DataSetState;

// The data source is kept as well as bound, because the handlers reach the current row through it;
// it belongs to the caller and must outlive the window.
TF_Config_Boleto::TF_Config_Boleto(talix::db::DataSource &fonte, QWidget *owner)
    : TF_DetailGrid2(owner), ui(std::make_unique<Ui::TF_Config_Boleto>()), m_fonte(fonte)
{
    setObjectName(u"F_Config_Boleto"_s);
    resize(440, 260);
    SetupForm(*ui);
    talix::ui::bindDataControls(*ClientArea(), &fonte);
    FirstTabField = ui->DBEdit2;
    ui->DBRadioGroup1->SetValues({u"0"_s, u"1"_s});
    ui->DBEdit2->OnExit = [this](QObject *) { DBEdit2Exit(); };
    talix::ui::connectGuarded(ui->B_Campo, &QToolButton::clicked, this, [this] { B_CampoClick(); });
    talix::ui::clickOnKey(*ui->DBEdit2, *ui->B_Campo);
    Retranslate();
}

TF_Config_Boleto::~TF_Config_Boleto() = default;

void TF_Config_Boleto::Retranslate()
{
    TF_DetailGrid2::Retranslate();
    ui->retranslateUi(ClientArea());
    setWindowTitle(tr("Detalhes Pagamento Eletrônico"));
    ui->DBRadioGroup1->SetItems({tr("Código Barra"), tr("Linha Digitável")});
}

// The comparison is exact, and Oracle keeps unquoted column names in capitals, so a name typed in
// small letters is not found. A failed query counts as an invalid name instead of raising an
// error. The programa text is placed in the statement itself, so it has to be an SQL comment or
// empty.
bool TF_Config_Boleto::NomeCampoValido(const QString &nome, const QString &programa)
{
    try {
        auto q = ConsultaTemporaria({u"SELECT "_s + programa + u" 1 FROM ALL_TAB_COLUMNS"_s,
                                     u" WHERE OWNER       = 'TALIX_FIN'"_s,
                                     u"   AND TABLE_NAME  = 'TITULO_PAGAR_MODALIDADE'"_s,
                                     u"   AND COLUMN_NAME = :COLUMN_NAME"_s},
                                    {{"COLUMN_NAME", nome}});
        return !q->IsEmpty();
    } catch (const std::exception &) {
        return false;
    }
}

void TF_Config_Boleto::DBEdit2Exit()
{
    talix::db::DataSet &linha = *m_fonte.dataSet();
    const QString nome = linha.FieldByName(u"NOME_CAMPO"_s)->AsString();
    if (nome.isEmpty())
        return;
    if (!NomeCampoValido(nome, u"/*PRG# 3496*/"_s)) {
        // A warning only: the row itself refuses the name when it is saved.
        talix::ui::MessageDlg(tr("Nome de Campo Inválido!"), talix::ui::MsgDlgType::Error, talix::ui::MsgDlgBtn::OK);
        return;
    }
    talix::db::Field &descricao = *linha.FieldByName(u"DESCRICAO"_s);
    // Only a new row with an empty description gets the name, so a text already written is never
    // replaced. For example, VALOR typed on a new row gives the description VALOR.
    if (linha.State() == DataSetState::Insert && descricao.AsString().isEmpty())
        descricao.SetValue(nome);
}

void TF_Config_Boleto::B_CampoClick()
{
    // The focus goes to the name first, so the check in DBEdit2Exit also runs for a picked name
    // once the user moves on.
    ui->DBEdit2->setFocus();
    const QVariant campo = banco::pesquisaGlobal(
        {u"SELECT /*PRG# 3496*/ COLUMN_NAME \"Nome do Campo\""_s, u"  FROM ALL_TAB_COLUMNS"_s,
         u" WHERE OWNER = 'TALIX_FIN' AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE'"_s},
        1, false);
    if (campo.isNull())
        return;
    talix::db::DataSet &linha = *m_fonte.dataSet();
    // The row enters edit only after a column was chosen; a cancelled search leaves it in browse
    // state.
    if (linha.State() == DataSetState::Browse)
        linha.Edit();
    linha.FieldByName(u"NOME_CAMPO"_s)->SetValue(campo);
}
