/*
 * Edits the amount of one pending discount row that belongs to the caller and is reached through
 * m_pendentes. Executa stores the title's currency index and opens the dialog; FormShow then puts
 * the row in edit mode, fills in currency and date, and chooses between a plain amount and a
 * foreign abatement. validaCotacao converts the abatement on opening, on leaving the abatement
 * field and on closing the date picker. The amounts stay in the row's fields, while the remark is
 * read separately through Observacao.
 */
#include "bulletin/U_BoletimDevolucaoFinanceiraInstrucaoDetalhe.h"
#include "ui_U_BoletimDevolucaoFinanceiraInstrucaoDetalhe.h"

#include "module/session/U_Datamodule_Library.h"
#include "platform/db/DataSource.h"
#include "platform/db/DateConv.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/ControlStyle.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/FormProperties.h"
#include "platform/ui/Modal.h"

#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe::TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe(
    talix::db::Query &pendentes, QWidget *owner)
    : TFilter5(owner), m_pendentes(pendentes), ui(std::make_unique<Ui::TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe>())
{
    setObjectName(u"F_BoletimDevolucaoFinanceiraInstrucaoDetalhe"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint);
    resize(420, 225);

    Q_Moeda = new talix::db::Query(this);
    Q_Moeda->SQL().SetLines({u"SELECT t.codigo_indice, descricao"_s, u"  FROM talix_fin.indice t"_s});

    SetupForm(*ui);
    talix::ui::bindDataControls(*ClientArea(), new talix::db::DataSource(this, &pendentes));
    ui->cxDBLookupComboBoxmoeda->SetListSource(new talix::db::DataSource(this, Q_Moeda));
    ui->cxDBLookupComboBoxmoeda->SetKeyField(u"CODIGO_INDICE"_s);
    ui->cxDBLookupComboBoxmoeda->SetListField(u"DESCRICAO"_s);

    ui->DBEditvlrAbat->OnExit = [this](QObject *) { validaCotacao(); };
    ui->cxDBEditDataCotacao->OnCloseUp = [this](QObject *) { validaCotacao(); };
    Retranslate();
}

// Defined here because the unique_ptr needs the complete Ui type, which the header only
// forward-declares.
TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe::~TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe() = default;

void TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe::Retranslate()
{
    TFilter5::Retranslate();
    ui->retranslateUi(ClientArea());
    setWindowTitle(tr("Instrução Financeira Detalhe"));
}

bool TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe::Executa(const QVariant &codigoIndice)
{
    // Set before the dialog is shown, because FormShow copies it into the row and compares it with
    // the national currency.
    m_codigoIndice = codigoIndice;
    return talix::ui::showModal(*this) == talix::ui::ModalResult::OK;
}

QString TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe::Observacao() const
{
    return ui->edtObservacao->toPlainText();
}

void TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe::FormShow()
{
    TFilter5::FormShow();
    talix::db::Query &pending = m_pendentes;
    ui->edtObservacao->clear();
    if (pending.State() == talix::db::DataSetState::Browse)
        pending.Edit();
    pending.FieldByName(u"CODIGO_INDICE"_s)->SetValue(m_codigoIndice);
    pending.FieldByName(u"DATA_COTACAO"_s)->SetAsDateTime(talix::db::naiveDateTime(DataHoraServidor().date()));
    // The day's quotation, with the amount suggested by the window kept.
    const QVariant sugestao = pending.FieldByName(u"COMPLEMENTO"_s)->Value();
    // validaCotacao replaces COMPLEMENTO with the converted abatement, so an abatement of 0 would
    // wipe out the suggested amount; hence the value is read before the call and put back after
    // it.
    validaCotacao();
    pending.FieldByName(u"COMPLEMENTO"_s)->SetValue(sugestao);

    talix::db::Query moeda(nullptr);
    moeda.SQL().SetLines({u"select 1"_s, u"  from talix.config_talix "_s, u" where moeda_nacional <> :codigo_indice "_s});
    moeda.ParamByName(u"codigo_indice"_s)->SetValue(m_codigoIndice);
    moeda.Open();
    // A row comes back only when the index differs from the national one. A NULL index compares as
    // unknown in SQL, so it finds no row and the title is handled as national.
    const bool estrangeira = !moeda.IsEmpty();
    ui->pnlCotacao->setVisible(estrangeira);
    ui->edtValor->setEnabled(!estrangeira);
    talix::ui::SetColor(*ui->edtValor, estrangeira ? talix::ui::menuColor() : talix::ui::windowColor());
    resize(width(), estrangeira ? 320 : 225);
    (estrangeira ? static_cast<QWidget *>(ui->DBEditvlrAbat) : ui->edtValor)->setFocus();
    Q_Moeda->Close();
    Q_Moeda->Open();
}

void TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe::validaCotacao()
{
    talix::db::Query &pending = m_pendentes;
    talix::db::Query q(nullptr);
    // At a quotation of 5.25 an abatement of 100 gives 525.00; with no quotation both NVL calls
    // fall back to 1 and it stays 100.00.
    q.SQL().SetLines({u"SELECT NVL(TALIX_FIN.VALOR_INDICE(:INDICE, :DATA),1) COTACAO, "_s,
                      u"ROUND(:VALOR_ABATIMENTO * NVL(TALIX_FIN.VALOR_INDICE(:INDICE, :DATA),1),2) ABATIMENTO "_s,
                      u"  FROM DUAL"_s});
    q.ParamByName(u"INDICE"_s)->SetValue(pending.FieldByName(u"CODIGO_INDICE"_s)->Value());
    q.ParamByName(u"DATA"_s)->SetAsDateTime(talix::db::naiveDateTime(ui->cxDBEditDataCotacao->Date()));
    q.ParamByName(u"VALOR_ABATIMENTO"_s)->SetAsFloat(pending.FieldByName(u"VALOR_ABATIMENTO"_s)->AsFloat());
    q.Open();
    // The fields can be written only while the row is being edited or inserted; in another state
    // the result is dropped.
    if (pending.State() == talix::db::DataSetState::Edit || pending.State() == talix::db::DataSetState::Insert) {
        pending.FieldByName(u"VALOR_COTACAO"_s)->SetAsFloat(q.FieldByName(u"COTACAO"_s)->AsFloat());
        pending.FieldByName(u"COMPLEMENTO"_s)->SetAsFloat(q.FieldByName(u"ABATIMENTO"_s)->AsFloat());
    }
}
