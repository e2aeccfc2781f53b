/*
 * Records an occurrence on a payable title: a type, and a complement whose form the type decides.
 * The complement is entered in AdrockMaskEdit1, and copiaComplemento carries its text into the
 * COMPLEMENTO field while the row is being inserted or edited. DBEdit1Exit reads the type through
 * tipo() and sets the mask, the starting text and whether the edit is open; the search button ends
 * in the same handler. Before posting, the permission is read again and an empty complement is
 * refused.
 */
#include "payable/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "ui_U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include "framework/C_PesquisaGlobal.h"
#include "module/session/Globals.h"
#include "module/session/U_Datamodule_Library.h"
#include "platform/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/DateConv.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/ControlStyle.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/FormProperties.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Messages.h"

#include <QSignalBlocker>
#include <QToolButton>

using namespace Qt::StringLiterals;
using talix::db::DataSetState;
using talix::ui::MsgDlgType;

namespace {

// A date complement is typed as digits; the separators are not kept.
const QString kMascaraData = u"00/00/9999;_"_s;

} // namespace

// The source must already have a talix::db::Query as its data set, and that query has to outlive
// the window, which keeps a reference to it.
TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(talix::db::DataSource &fonte, QWidget *owner)
    : TF_DetailGrid2(owner), ui(std::make_unique<Ui::TF_Titulo_Pagar_Detalhe_Ocorrencia>()),
      m_ocorrencia(*qobject_cast<talix::db::Query *>(fonte.dataSet()))
{
    setObjectName(u"F_Titulo_Pagar_Detalhe_Ocorrencia"_s);
    resize(560, 360);
    MainTable = &m_ocorrencia;
    SetupForm(*ui);
    talix::ui::bindDataControls(*ClientArea(), &fonte);
    ui->DBMemo1->SetMaxLength(1024);
    ui->DBEdit1->OnExit = [this](QObject *) { DBEdit1Exit(); };
    talix::ui::connectGuarded(ui->b_ocorrencia, &QToolButton::clicked, this, [this] { b_ocorrenciaClick(); });
    talix::ui::clickOnKey(*ui->DBEdit1, *ui->b_ocorrencia);
    // textChanged also fires for text set by code, which is how the values DBEdit1Exit puts into
    // the edit reach the field.
    talix::ui::connectGuarded(ui->AdrockMaskEdit1, &QLineEdit::textChanged, this, [this] { copiaComplemento(); });
    Retranslate();
}

TF_Titulo_Pagar_Detalhe_Ocorrencia::~TF_Titulo_Pagar_Detalhe_Ocorrencia() = default;

void TF_Titulo_Pagar_Detalhe_Ocorrencia::Retranslate()
{
    TF_DetailGrid2::Retranslate();
    ui->retranslateUi(ClientArea());
    setWindowTitle(tr("Detalhes Ocorrências"));
}

talix::db::Field &TF_Titulo_Pagar_Detalhe_Ocorrencia::campo(const char *nome) const
{
    return *m_ocorrencia.FieldByName(QLatin1StringView(nome));
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow()
{
    FirstTabField = ui->AdrockDBDateTimeEdit1;
    TF_DetailGrid2::FormShow();
    // The occurrence is dated by the server, never by the workstation.
    ui->AdrockDBDateTimeEdit1->SetDate(DataHoraServidor().date());
    ui->AdrockDBDateTimeEdit1->setEnabled(false);
    // The mask goes before the text: a masked edit still returns its separators after being
    // cleared.
    ui->AdrockMaskEdit1->setInputMask(QString());
    ui->AdrockMaskEdit1->clear();
    habilitaComplemento(true, talix::ui::buttonFaceColor());
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick()
{
    if (ui->DBEdit1->isEnabled() && ui->DBEdit1->isVisible())
        ui->DBEdit1->setFocus();
    TF_DetailGrid2::B_NovoClick();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::habilitaComplemento(bool habilitado, const QColor &cinza)
{
    // The grey is used only for a closed edit; an open one gets the window colour whatever the
    // caller passes.
    ui->AdrockMaskEdit1->setEnabled(habilitado);
    talix::ui::SetColor(*ui->AdrockMaskEdit1, habilitado ? talix::ui::windowColor() : cinza);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::copiaComplemento()
{
    // The text also changes while the form is being prepared, when the row may not be open for
    // writing.
    if (m_ocorrencia.State() != DataSetState::Insert && m_ocorrencia.State() != DataSetState::Edit)
        return;
    QString texto = ui->AdrockMaskEdit1->text();
    // QLineEdit drops the mask's blanks from its text but keeps the separators. So 31/12/2030 is
    // stored as 31122030, and an untouched mask gives "//", which becomes empty and is refused
    // before posting.
    if (!ui->AdrockMaskEdit1->inputMask().isEmpty())
        texto.remove(u'/');
    campo("COMPLEMENTO").SetAsString(texto);
}

std::unique_ptr<talix::db::Query> TF_Titulo_Pagar_Detalhe_Ocorrencia::tipo() const
{
    // Read afresh on each call from the row's current code. An unknown or empty code gives no row,
    // so callers test for that before using the fields.
    return ConsultaTemporaria(
        {u"SELECT tipo_complemento, descricao, campo_modificacao, complemento tem_complemento,"_s,
         u"       talix_fin.pkg_ocorrencia_pagar.permissao_usuario(id_ocorrencia_pagar) permissao_usuario "_s,
         u"  FROM talix_fin.ocorrencia_pagar "_s, u" WHERE id_ocorrencia_pagar = :id_ocorrencia_pagar"_s},
        {{"id_ocorrencia_pagar", campo("ID_OCORRENCIA_PAGAR").Value()}});
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::recusaTipo(const QString &descricao)
{
    talix::ui::Refuse(tr("Operação não permitida! Usuário: \"%1\", não tem permissão na oocorrencia a pagar: \"%2\".  Por "
                         "favor, verifique!")
                          .arg(RetornaUsuario(), descricao),
                      MsgDlgType::Error, ui->DBEdit1->isEnabled() ? ui->DBEdit1 : nullptr);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick()
{
    ui->DBEdit1->setFocus();
    if (!modulo::F_PesquisaGlobal)
        return;
    TF_PesquisaGlobal &pesquisa = *modulo::F_PesquisaGlobal;
    // The search window is shared, so its statement, result column and word search are set again
    // on each use.
    pesquisa.Query->Close();
    // Only the types the user may use.
    pesquisa.Query->SQL().SetText(
        u"SELECT descricao \"Descrição\", id_ocorrencia_pagar \"Código\" FROM talix_fin.ocorrencia_pagar "
        u" WHERE descricao like :wordsearch "
        u"   AND talix_fin.pkg_ocorrencia_pagar.permissao_usuario(id_ocorrencia_pagar) = 1 "_s);
    // Columns count from 1: the description is 1 and the code wanted here is 2.
    pesquisa.ResultField = 2;
    pesquisa.WordSearch = true;
    const QVariant codigo = pesquisa.Open();
    if (codigo.isNull())
        return;
    if (m_ocorrencia.State() == DataSetState::Browse)
        m_ocorrencia.Edit();
    campo("ID_OCORRENCIA_PAGAR").SetValue(codigo);
    DBEdit1Exit();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit()
{
    auto t = tipo();
    if (!t->IsEmpty()) {
        const auto valor = [&t](const char *nome) { return t->FieldByName(QLatin1StringView(nome))->AsString(); };
        {
            // Taking off the old mask can change the text, which would then be copied into
            // COMPLEMENTO. The inner block ends the silence early, because the texts set further
            // down do have to be copied.
            const QSignalBlocker semCopia(ui->AdrockMaskEdit1);
            ui->AdrockMaskEdit1->setInputMask(QString());
        }
        // The refusal leaves the handler, so a type the user may not use sets up nothing below.
        if (t->FieldByName(u"PERMISSAO_USUARIO"_s)->AsInteger() == 0)
            recusaTipo(valor("DESCRICAO"));
        if (t->FieldByName(u"TEM_COMPLEMENTO"_s)->AsInteger() == 1) {
            habilitaComplemento(true, talix::ui::buttonFaceColor());
            const QString tipoComplemento = valor("TIPO_COMPLEMENTO");
            if (tipoComplemento == u"D"_s) {
                ui->AdrockMaskEdit1->setInputMask(kMascaraData);
            } else if (tipoComplemento == u"C"_s) {
                const QString modificacao = valor("CAMPO_MODIFICACAO");
                if (modificacao == u"U"_s) {
                    // The title's number is only a starting value: the edit stays open for the
                    // user to change it.
                    ui->AdrockMaskEdit1->setText(m_titulo.numeroTitulo);
                } else if (modificacao == u"R"_s) {
                    ui->AdrockMaskEdit1->setText(m_titulo.numeroTituloBanco);
                } else if (modificacao == u"G"_s) {
                    ui->AdrockMaskEdit1->setText(u"."_s);
                    habilitaComplemento(false, talix::ui::buttonFaceColor());
                }
            } else if (tipoComplemento == u"V"_s) {
                // Written straight to the field, since the user can enter nothing here and an
                // empty complement would be refused before posting.
                campo("COMPLEMENTO").SetAsString(u"."_s);
                habilitaComplemento(false, talix::ui::buttonFaceColor());
            }
        } else {
            // A type without complement stores a dot.
            campo("COMPLEMENTO").SetAsString(u"."_s);
            habilitaComplemento(false, talix::ui::menuColor());
        }
    }
    // Done for an unknown code as well, which clears the description so that it can't go on
    // showing an earlier type.
    campo("DESCRICAO_OCORRENCIA").SetValue(t->IsEmpty() ? QVariant() : t->FieldByName(u"DESCRICAO"_s)->Value());
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::Q_HistoricoOcorrenciaBeforePost()
{
    // Asks for the permission again, so a code that reached the row without passing through
    // DBEdit1Exit is checked too.
    auto t = tipo();
    if (!t->IsEmpty() && t->FieldByName(u"PERMISSAO_USUARIO"_s)->AsInteger() == 0)
        recusaTipo(t->FieldByName(u"DESCRICAO"_s)->AsString());
    if (campo("COMPLEMENTO").AsString().isEmpty())
        talix::ui::Refuse(tr("Por Favor informe o Complemento!"), MsgDlgType::Warning,
                          ui->DBEdit1->isEnabled() ? ui->DBEdit1 : nullptr);
}
