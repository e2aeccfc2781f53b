/*
 * Edits one statement text and the credit and debit history codes it translates into, on the row
 * of the data source it is given. Both codes follow the same path: typed or picked from the
 * search, they end in historicoExit, which checks that the history exists and is of the right kind
 * and then fills in its description. The two sides differ only in the edit, the description field
 * and the letter C or D passed along.
 */
#include "banking/U_Banco_Detalhe_Extrato_Bancario.h"
#include "ui_U_Banco_Detalhe_Extrato_Bancario.h"

#include "framework/C_PesquisaGlobal.h"
#include "module/session/Globals.h"
#include "module/session/U_Datamodule_Library.h"
#include "platform/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/FormProperties.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Messages.h"

#include <QToolButton>

using namespace Qt::StringLiterals;

// The data source is the caller's, so this window changes the row that is current in the caller's
// list and holds no query of its own.
TF_Banco_Detalhe_Extrato_Bancario::TF_Banco_Detalhe_Extrato_Bancario(talix::db::DataSource &historicos, QWidget *owner)
    : TF_DetailGrid2(owner), ui(std::make_unique<Ui::TF_Banco_Detalhe_Extrato_Bancario>())
{
    setObjectName(u"F_Banco_Detalhe_Extrato_Bancario"_s);
    resize(560, 260);
    SetupForm(*ui);
    talix::ui::bindDataControls(*ClientArea(), &historicos);
    ui->edtHistorico->SetUpperCase(true);
    ui->chkAtualiza->SetValueChecked(u"1"_s);
    ui->chkAtualiza->SetValueUnchecked(u"0"_s);
    // The values pair by position with the captions set in Retranslate: 0 is exact text and 1 is
    // text that starts with the given words.
    ui->rgFormaBusca->SetValues({u"0"_s, u"1"_s});
    ui->rgFormaBusca->SetColumns(2);
    FirstTabField = ui->edtHistorico;

    // The description fields come from joins in the caller's query and are not refreshed by typing
    // a code, so each edit names the one that goes with it.
    ui->edtCredito->OnExit = [this](QObject *) { historicoExit(*ui->edtCredito, "DESC_HIST_CRE", u"C"_s); };
    ui->edtDebito->OnExit = [this](QObject *) { historicoExit(*ui->edtDebito, "DESC_HIST_DEB", u"D"_s); };
    talix::ui::connectGuarded(ui->btnCredito, &QToolButton::clicked, this,
                              [this] { buscaHistorico(*ui->edtCredito, "DESC_HIST_CRE", u"C"_s); });
    talix::ui::connectGuarded(ui->btnDebito, &QToolButton::clicked, this,
                              [this] { buscaHistorico(*ui->edtDebito, "DESC_HIST_DEB", u"D"_s); });
    talix::ui::clickOnKey(*ui->edtCredito, *ui->btnCredito);
    talix::ui::clickOnKey(*ui->edtDebito, *ui->btnDebito);
    Retranslate();
}

TF_Banco_Detalhe_Extrato_Bancario::~TF_Banco_Detalhe_Extrato_Bancario() = default;

void TF_Banco_Detalhe_Extrato_Bancario::Retranslate()
{
    TF_DetailGrid2::Retranslate();
    ui->retranslateUi(ClientArea());
    setWindowTitle(tr("Banco Extrato Bancário"));
    ui->rgFormaBusca->SetItems({tr("Texto Exato"), tr("Texto Iniciado Por")});
}

void TF_Banco_Detalhe_Extrato_Bancario::FormShow()
{
    TF_DetailGrid2::FormShow();
    ui->edtHistorico->setFocus();
}

void TF_Banco_Detalhe_Extrato_Bancario::B_NovoClick()
{
    TF_DetailGrid2::B_NovoClick();
    ui->edtHistorico->setFocus();
}

// An empty code is allowed and clears the description. Otherwise the history must exist and its
// kind must equal tipo, or the user gets a message and the focus returns to the edit. For example,
// a history of kind D typed in the credit field is refused.
void TF_Banco_Detalhe_Extrato_Bancario::historicoExit(talix::ui::DBEdit &edit, const char *descricao,
                                                      const QString &tipo)
{
    talix::db::Field &codigo = *edit.field();
    talix::db::Field &texto = *codigo.dataSet().FieldByName(QLatin1StringView(descricao));
    if (codigo.IsNull()) {
        texto.Clear();
        return;
    }
    // The left join still returns a history that has no movement kind. It then fails the
    // comparison of kinds and gets that message, not the one saying it does not exist.
    auto q = ConsultaTemporaria({u"select hb.descricao, esp.tipo from talix_fin.historico_bancario hb"_s,
                                 u"  left join talix_fin.especie_movimento esp"_s,
                                 u"    on esp.codigo_especie_movimento = hb.codigo_especie_movimento"_s,
                                 u" where hb.codigo_historico_bancario = :codigo"_s},
                                {{"codigo", codigo.Value()}});
    QString recusa;
    if (q->IsEmpty())
        recusa = tr("Histórico Bancário Inexistente.");
    else if (q->Fields(1)->AsString() != tipo)
        recusa = tipo == u"C"_s ? tr("Histórico Bancário não é do tipo 'Crédito'.")
                                : tr("Histórico Bancário não é do tipo 'Débito'.");
    if (!recusa.isEmpty()) {
        talix::ui::MessageDlg(recusa, talix::ui::MsgDlgType::Information, talix::ui::MsgDlgBtn::OK);
        edit.setFocus();
        // The exception also keeps the line below from writing the description of a refused
        // history.
        throw talix::Abort();
    }
    texto.SetValue(q->Fields(0)->Value());
}

void TF_Banco_Detalhe_Extrato_Bancario::buscaHistorico(talix::ui::DBEdit &edit, const char *descricao,
                                                       const QString &tipo)
{
    edit.setFocus();
    if (!modulo::F_PesquisaGlobal)
        return;
    // The search dialog is one shared object, so its query is closed and given this window's
    // statement before each use, and the result column and search mode are set again.
    TF_PesquisaGlobal &dialogo = *modulo::F_PesquisaGlobal;
    dialogo.Query->Close();
    // The kind is one of two fixed letters of this window, never typed.
    dialogo.Query->SQL().SetLines({u"select hb.DESCRICAO \"Descrição\", hb.CODIGO_HISTORICO_BANCARIO \"Código\""_s,
                                   u"  from talix_fin.historico_bancario hb, talix_fin.especie_movimento esp"_s,
                                   u" where esp.codigo_especie_movimento = hb.codigo_especie_movimento"_s,
                                   u"   and hb.DESCRICAO like :WordSearch"_s,
                                   u"   and esp.tipo = '"_s + tipo + u"'"_s});
    // The second column is the code, which is what the field stores; the description comes first
    // only for the user to search by.
    dialogo.ResultField = 2;
    dialogo.WordSearch = true;
    const QVariant codigo = dialogo.Open();
    if (codigo.isNull())
        return;
    talix::db::DataSet &ds = edit.field()->dataSet();
    // A value can be set only while the row is being edited, so a row in browse state is put in
    // edit first, and only once something was chosen.
    if (ds.State() == talix::db::DataSetState::Browse)
        ds.Edit();
    edit.field()->SetValue(codigo);
    // A value set from code does not pass through the edit's exit, so the check is called here to
    // fill in the description at once.
    historicoExit(edit, descricao, tipo);
}
