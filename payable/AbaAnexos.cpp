/*
 * Lists the attachment rows of one payable title through a query with cached updates and hands the
 * current row to F_Anexos, the window that edits it. Buttons, menu keys and the grid's
 * double-click end in the same click methods, which reach the title only through the callbacks in
 * m_detalhe. abre() binds the title's key and reopens the query, and AfterOpen then sets the
 * buttons. A new row gets its keys in AfterInsert, before the window's BeforePost handler sees it.
 */
#include "payable/AbaAnexos.h"
#include "ui_AbaAnexos.h"

#include "module/session/U_Datamodule_Library.h"
#include "payable/AnexoArmazenado.h"
#include "payable/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Translator.h"

#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// ARQUIVO is left out on purpose of the list, so reading the rows does not fetch the contents of
// the files; kLeArquivo reads them for one row.
const QStringList kQ_TituloPagarAnexos = {
    u"SELECT TPA.ID_TITULO_PAGAR_ANEXOS,"_s,
    u"       TPA.SEQUENCIAL_TITULO_PAGAR,"_s,
    u"       TPA.DESCRICAO,"_s,
    u"       TPA.NOME_ARQUIVO"_s,
    u"  FROM TALIX_FIN.TITULO_PAGAR_ANEXOS TPA"_s,
    u" WHERE TPA.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"_s,
    u" ORDER BY TPA.ID_TITULO_PAGAR_ANEXOS"_s};

// The row's own columns; the file's bytes are written apart, with the file chosen.
const std::vector<talix::db::WrittenColumn> kColunasEscritas = {
    {u"ID_TITULO_PAGAR_ANEXOS"_s, {}}, {u"SEQUENCIAL_TITULO_PAGAR"_s, {}}, {u"DESCRICAO"_s, {}}, {u"NOME_ARQUIVO"_s, {}}};

// The placeholder has the name that AbreArquivo passes as a string, so the two must change
// together.
const QStringList kLeArquivo = {
    u"SELECT NOME_ARQUIVO, ARQUIVO FROM TALIX_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS"_s};

} // namespace

AbaAnexos::AbaAnexos(Detalhe detalhe, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::AbaAnexos>()), m_detalhe(std::move(detalhe))
{
    ui->setupUi(this);
    Q_TituloPagarAnexos = talix::db::namedQuery(this, u"Q_TituloPagarAnexos"_s, kQ_TituloPagarAnexos);
    // The delete finds its row through the OLD_ form of the key parameter, while the update is
    // given the key column's name and builds its own condition.
    UPD_TituloPagarAnexos = talix::db::CacheUpdates(
        *Q_TituloPagarAnexos,
        {talix::db::insertStatement(u"insert into TALIX_FIN.TITULO_PAGAR_ANEXOS"_s, kColunasEscritas),
         talix::db::updateStatement(u"update TALIX_FIN.TITULO_PAGAR_ANEXOS"_s, kColunasEscritas,
                                    u"ID_TITULO_PAGAR_ANEXOS"_s),
         {u"delete from TALIX_FIN.TITULO_PAGAR_ANEXOS"_s,
          u"where ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS"_s}});
    UPD_TituloPagarAnexos->setObjectName(u"UPD_TituloPagarAnexos"_s);
    DS_TituloPagarAnexos = new talix::db::DataSource(this, Q_TituloPagarAnexos);
    F_Anexos = new TF_Titulo_Pagar_Detalhe_Anexos(*DS_TituloPagarAnexos, window());
    // The handlers are in place before the query is first opened, so the first abre() already sets
    // the buttons.
    Q_TituloPagarAnexos->AfterOpen = [this](talix::db::DataSet &) { habilitaBotoes(); };
    Q_TituloPagarAnexos->AfterInsert = [this](talix::db::DataSet &) { Q_TituloPagarAnexosAfterInsert(); };
    Q_TituloPagarAnexos->BeforePost = [this](talix::db::DataSet &) { F_Anexos->Q_TituloPagarAnexosBeforePost(); };

    auto &g = *ui->cxGridAnexos;
    g.SetReadOnly(true);
    g.SetDataSource(DS_TituloPagarAnexos);
    g.addColumns({{"colDescricao", "DESCRICAO", 420}, {"colArquivo", "NOME_ARQUIVO", 260}});
    // The handler below recognises the cell button by this column name; a renamed column would
    // leave the button without effect.
    g.ColumnByName(u"colArquivo"_s)->SetButton(true);
    talix::ui::connectGuarded(&g, &talix::ui::DBGrid::cellButtonClicked, this, [this](talix::ui::GridColumn *coluna) {
        if (coluna->Name() == u"colArquivo"_s)
            AbreArquivo();
    });
    talix::ui::connectGuarded(&g, &talix::ui::DBGrid::recordDoubleClicked, this, [this] { B_ModificaAnexosClick(); });

    // The array ends with the constructor, so each connection below copies its own member pointer
    // instead of referring to the array.
    const std::pair<QToolButton *, void (AbaAnexos::*)()> botoes[] = {
        {ui->B_AdicionaAnexos, &AbaAnexos::B_AdicionaAnexosClick},
        {ui->B_ModificaAnexos, &AbaAnexos::B_ModificaAnexosClick},
        {ui->B_ExcluiAnexos, &AbaAnexos::B_ExcluiAnexosClick}};
    for (const auto &[botao, acao] : botoes)
        talix::ui::connectGuarded(botao, &QToolButton::clicked, this, [this, acao] { (this->*acao)(); });
    // The grid's own menu: Insert adds, Alt+Enter modifies, Ctrl+Del deletes, while the grid has the focus.
    m_menu = new QMenu(this);
    // The items must be added in the order add, modify, delete, because retraduz() gives them
    // their texts by position.
    talix::ui::addMenuItem(g, *m_menu, u"AdicionaAnexos1"_s, QKeySequence(Qt::Key_Insert), ui->B_AdicionaAnexos);
    talix::ui::addMenuItem(g, *m_menu, u"ModificaAnexos1"_s, QKeySequence(Qt::ALT | Qt::Key_Return),
                           ui->B_ModificaAnexos);
    talix::ui::addMenuItem(g, *m_menu, u"ExcluiAnexos1"_s, QKeySequence(Qt::CTRL | Qt::Key_Delete), ui->B_ExcluiAnexos);
    talix::ui::attachPopupMenu(g, *m_menu, talix::ui::MenuKeys::InControl);
    // The query is still closed here, so modify and delete start disabled.
    habilitaBotoes();
    talix::ui::onLanguageChange(*this, [this] { retraduz(); });
}

AbaAnexos::~AbaAnexos() = default;

void AbaAnexos::retraduz()
{
    ui->retranslateUi(this);
    const QStringList itens = {tr("&Adiciona"), tr("&Modifica"), tr("&Exclui")};
    for (qsizetype i = 0; i < itens.size(); ++i)
        m_menu->actions().at(i)->setText(itens.at(i));
    ui->cxGridAnexos->SetCaptions({tr("Descrição"), tr("Arquivo")});
}

// Each time the tab is shown, adding is possible again, while the other two buttons follow the
// rows.
void AbaAnexos::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ui->B_AdicionaAnexos->setEnabled(true);
    habilitaBotoes();
}

void AbaAnexos::habilitaBotoes()
{
    // Active() is tested first, so a closed query is not asked whether it is empty and counts as
    // having no attachments.
    const bool temAnexos = Q_TituloPagarAnexos->Active() && !Q_TituloPagarAnexos->IsEmpty();
    ui->B_ModificaAnexos->setEnabled(temAnexos);
    ui->B_ExcluiAnexos->setEnabled(temAnexos);
}

void AbaAnexos::abre()
{
    // The parameter is set between Close and Open, so the rows are always read for the title's
    // present key, even when a save has just stored that title.
    Q_TituloPagarAnexos->Close();
    Q_TituloPagarAnexos->ParamByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->SetValue(m_detalhe.sequencial());
    Q_TituloPagarAnexos->Open();
}

void AbaAnexos::B_AdicionaAnexosClick()
{
    if (!ui->B_AdicionaAnexos->isEnabled())
        return;
    // A title only looked at is put in edit first; the next click adds.
    if (m_detalhe.tituloEmEdicao()) {
        // A title still being inserted has no stored row for the attachment to refer to, so it is
        // saved first; abre() then binds its key before the new row is started.
        if (m_detalhe.tituloIncluido())
            m_detalhe.gravaTitulo();
        abre();
        F_Anexos->NovoRegistro(*Q_TituloPagarAnexos);
    }
    // Reached on both paths: it puts a title that was only looked at in edit, and after an
    // addition it makes sure the title is in edit before the list is read again.
    m_detalhe.editaTitulo();
    abre();
}

void AbaAnexos::B_ModificaAnexosClick()
{
    // The double-click comes here without passing through the button, so the button's state has to
    // be tested in the method itself.
    if (!ui->B_ModificaAnexos->isEnabled())
        return;
    if (m_detalhe.tituloIncluido())
        m_detalhe.gravaTitulo();
    // Emptiness is judged after the save, on the rows as they stand when the window is about to
    // edit one.
    if (Q_TituloPagarAnexos->IsEmpty())
        return;
    F_Anexos->AlteraRegistro(*Q_TituloPagarAnexos);
}

void AbaAnexos::B_ExcluiAnexosClick()
{
    if (!ui->B_ExcluiAnexos->isEnabled() || Q_TituloPagarAnexos->IsEmpty())
        return;
    F_Anexos->ExcluiRegistro(*Q_TituloPagarAnexos, true, talix::ui::ModalResult::None);
    // The list is read again after the window returns, and AfterOpen disables modify and delete if
    // the last attachment is gone.
    abre();
}

void AbaAnexos::AbreArquivo()
{
    if (Q_TituloPagarAnexos->IsEmpty())
        return;
    AbreAnexo(kLeArquivo, "ID_TITULO_PAGAR_ANEXOS",
              Q_TituloPagarAnexos->FieldByName(u"ID_TITULO_PAGAR_ANEXOS"_s)->Value());
}

void AbaAnexos::Q_TituloPagarAnexosAfterInsert()
{
    // The number is drawn when the row is started, not when it is posted, so a cancelled
    // attachment leaves a gap in the keys. If the sequence is missing, ProximoSequencial refuses
    // and the row gets no key.
    Q_TituloPagarAnexos->FieldByName(u"ID_TITULO_PAGAR_ANEXOS"_s)
        ->SetAsFloat(ProximoSequencial(u"TALIX_FIN.SQ_TITULO_PAGAR_ANEXOS"_s));
    Q_TituloPagarAnexos->FieldByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->SetValue(m_detalhe.sequencial());
}
