#include "bulletin/U_BoletimDevolucaoFinanceiraInstrucaoDetalhe.h"
#include "bulletin/U_BoletimDevolucaoFinanceiraDetalheInstrucao.h"

#include "module/session/U_Datamodule_Library.h"
#include "platform/db/DataSource.h"
#include "platform/db/DateConv.h"
#include "platform/db/Query.h"
#include "platform/ui/Captions.h"
#include "platform/ui/Application.h"
#include "platform/ui/ControlStyle.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBLookupComboBox.h"

#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe::TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe(
    TF_BoletimDevolucaoFinanceiraDetalheInstrucao &owner)
    : TFilter5(&owner), m_owner(owner)
{
    setObjectName(u"F_BoletimDevolucaoFinanceiraInstrucaoDetalhe"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint);
    resize(420, 225);
    auto *pending = new talix::db::DataSource(this, owner.Q_Instrucao);

    Q_Moeda = new talix::db::Query(this);
    Q_Moeda->SQL().SetLines({u"SELECT t.codigo_indice, descricao"_s, u"  FROM talix_fin.indice t"_s});
    auto *moedas = new talix::db::DataSource(this, Q_Moeda);

    auto bound = [pending]<class Control>(Control *control, const QString &name, const QString &fieldName) {
        control->setObjectName(name);
        control->SetDataSource(pending);
        control->SetDataField(fieldName);
        return control;
    };
    pnlCotacao = new QWidget(ClientArea());
    pnlCotacao->setObjectName(u"pnlCotacao"_s);
    auto *cotacao = new QFormLayout(pnlCotacao);
    cxDBLookupComboBoxmoeda = bound(new talix::ui::DBLookupComboBox(pnlCotacao), u"cxDBLookupComboBoxmoeda"_s,
                                    u"CODIGO_INDICE"_s);
    cxDBLookupComboBoxmoeda->SetListSource(moedas);
    cxDBLookupComboBoxmoeda->SetKeyField(u"CODIGO_INDICE"_s);
    cxDBLookupComboBoxmoeda->SetListField(u"DESCRICAO"_s);
    cxDBLookupComboBoxmoeda->setEnabled(false);
    DBEditvlrAbat = bound(new talix::ui::DBEdit(pnlCotacao), u"DBEditvlrAbat"_s, u"VALOR_ABATIMENTO"_s);
    cxDBEditDataCotacao = bound(new talix::ui::DBDateEdit(pnlCotacao), u"cxDBEditDataCotacao"_s, u"DATA_COTACAO"_s);
    DBEditValorCotacao = bound(new talix::ui::DBEdit(pnlCotacao), u"DBEditValorCotacao"_s, u"VALOR_COTACAO"_s);
    const std::pair<const char *, QWidget *> rows[] = {{"Label_Moeda", cxDBLookupComboBoxmoeda},
                                                       {"Label_Abatimento", DBEditvlrAbat},
                                                       {"Label_DataCotacao", cxDBEditDataCotacao},
                                                       {"Label_ValorCotacao", DBEditValorCotacao}};
    for (const auto &[name, control] : rows) {
        cotacao->addRow(talix::ui::addCaption(pnlCotacao, QString::fromLatin1(name)), control);
    }

    pnlValores = new QWidget(ClientArea());
    pnlValores->setObjectName(u"pnlValores"_s);
    auto *valores = new QFormLayout(pnlValores);
    edtValor = bound(new talix::ui::DBEdit(pnlValores), u"edtValor"_s, u"COMPLEMENTO"_s);
    edtObservacao = new QPlainTextEdit(pnlValores);
    edtObservacao->setObjectName(u"edtObservacao"_s);
    for (const auto &[name, control] : {std::pair<const char *, QWidget *>{"Label_Valor", edtValor},
                                        std::pair<const char *, QWidget *>{"Label_Observacao", edtObservacao}}) {
        valores->addRow(talix::ui::addCaption(pnlValores, QString::fromLatin1(name)), control);
    }
    auto *layout = new QVBoxLayout(ClientArea());
    layout->addWidget(pnlCotacao);
    layout->addWidget(pnlValores, 1);

    DBEditvlrAbat->OnExit = [this](QObject *) { validaCotacao(); };
    cxDBEditDataCotacao->OnCloseUp = [this](QObject *) { validaCotacao(); };
    Retranslate();
}

void TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe::Retranslate()
{
    TFilter5::Retranslate();
    setWindowTitle(tr("Instrução Financeira Detalhe"));
    talix::ui::setCaptions(*this, {{"Label_Moeda", tr("Moeda")},          {"Label_Abatimento", tr("Valor Abatimento")},
                                   {"Label_DataCotacao", tr("Data Cotação")}, {"Label_ValorCotacao", tr("Valor Cotação")},
                                   {"Label_Valor", tr("Valor")},          {"Label_Observacao", tr("Observação")}});
}

void TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe::FormShow()
{
    TFilter5::FormShow();
    talix::db::Query &pending = *m_owner.Q_Instrucao;
    edtObservacao->clear();
    if (pending.State() == talix::db::DataSetState::Browse)
        pending.Edit();
    const QVariant indice = m_owner.Q_TituloReceber->FieldByName(u"CODIGO_INDICE"_s)->Value();
    pending.FieldByName(u"CODIGO_INDICE"_s)->SetValue(indice);
    pending.FieldByName(u"DATA_COTACAO"_s)->SetAsDateTime(talix::db::naiveDateTime(DataHoraServidor().date()));
    // The day's quotation, with the amount suggested by the window kept.
    const QVariant sugestao = pending.FieldByName(u"COMPLEMENTO"_s)->Value();
    validaCotacao();
    pending.FieldByName(u"COMPLEMENTO"_s)->SetValue(sugestao);

    talix::db::Query moeda(nullptr);
    moeda.SQL().SetLines({u"select 1"_s, u"  from talix.config_talix "_s, u" where moeda_nacional <> :codigo_indice "_s});
    moeda.ParamByName(u"codigo_indice"_s)->SetValue(indice);
    moeda.Open();
    const bool estrangeira = !moeda.IsEmpty();
    pnlCotacao->setVisible(estrangeira);
    edtValor->setEnabled(!estrangeira);
    talix::ui::SetColor(*edtValor, estrangeira ? talix::ui::menuColor() : talix::ui::windowColor());
    resize(width(), estrangeira ? 320 : 225);
    (estrangeira ? static_cast<QWidget *>(DBEditvlrAbat) : edtValor)->setFocus();
    Q_Moeda->Close();
    Q_Moeda->Open();
}

void TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe::validaCotacao()
{
    talix::db::Query &pending = *m_owner.Q_Instrucao;
    talix::db::Query q(nullptr);
    q.SQL().SetLines({u"SELECT NVL(TALIX_FIN.VALOR_INDICE(:INDICE, :DATA),1) COTACAO, "_s,
                      u"ROUND(:VALOR_ABATIMENTO * NVL(TALIX_FIN.VALOR_INDICE(:INDICE, :DATA),1),2) ABATIMENTO "_s,
                      u"  FROM DUAL"_s});
    q.ParamByName(u"INDICE"_s)->SetValue(pending.FieldByName(u"CODIGO_INDICE"_s)->Value());
    q.ParamByName(u"DATA"_s)->SetAsDateTime(talix::db::naiveDateTime(cxDBEditDataCotacao->Date()));
    q.ParamByName(u"VALOR_ABATIMENTO"_s)->SetAsFloat(pending.FieldByName(u"VALOR_ABATIMENTO"_s)->AsFloat());
    q.Open();
    if (pending.State() == talix::db::DataSetState::Edit || pending.State() == talix::db::DataSetState::Insert) {
        pending.FieldByName(u"VALOR_COTACAO"_s)->SetAsFloat(q.FieldByName(u"COTACAO"_s)->AsFloat());
        pending.FieldByName(u"COMPLEMENTO"_s)->SetAsFloat(q.FieldByName(u"ABATIMENTO"_s)->AsFloat());
    }
}
