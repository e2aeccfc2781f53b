#include "C_DetailGrid5.h"

#include "C_EntryGrid5.h"
#include "U_Datamodule_Library.h"
#include "db/Query.h"
#include "ui/PopupMenu.h"
#include "ui/Application.h"
#include "ui/DBGrid.h"
#include "ui/DataControl.h"
#include "ui/GridColumn.h"
#include "ui/KeyPreview.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;
using talix::ui::ModalResult;

TF_DetailGrid5::TF_DetailGrid5(QWidget *owner) : TF_Global_Form5(owner)
{
    setObjectName(u"F_DetailGrid5"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    B_Novo = AddToolButton(u"B_Novo"_s, QString(), QString(), Panel_Separator_1);
    B_Grava = AddToolButton(u"B_Grava"_s, QString(), QString(), Panel_Separator_1);
    B_Sair = AddToolButton(u"B_Sair"_s, QString(), QString());

    PopupMenu1 = new QMenu(this);
    auto item = [this](QMenu *menu, const QString &name, const QKeySequence &key, QToolButton *button) {
        QAction *a = menu->addAction(QString());
        a->setObjectName(name);
        a->setShortcut(key);
        if (button) {
            a->setShortcutContext(Qt::WindowShortcut);
            addAction(a);
            connect(a, &QAction::triggered, button, [button] {
                if (button->isEnabled())
                    button->click();
            });
        }
        return a;
    };
    Novo1 = item(PopupMenu1, u"Novo1"_s, QKeySequence(Qt::Key_Insert), B_Novo);
    Grava1 = item(PopupMenu1, u"Grava1"_s, QKeySequence(Qt::CTRL | Qt::Key_S), B_Grava);
    Sair1 = item(PopupMenu1, u"Sair1"_s, QKeySequence(Qt::Key_Escape), B_Sair);
    PopupMenu2 = new QMenu(this);
    Adiciona1 = item(PopupMenu2, u"Adiciona1"_s, QKeySequence(Qt::Key_Insert), nullptr);
    Modifica1 = item(PopupMenu2, u"Modifica1"_s, QKeySequence(Qt::Key_Return), nullptr);
    Exclui1 = item(PopupMenu2, u"Exclui1"_s, QKeySequence(Qt::CTRL | Qt::Key_Delete), nullptr);
    talix::ui::attachPopupMenu(*this, *PopupMenu1);

    new talix::ui::KeyPreview(*this, talix::ui::EnterRule{true, true});
    talix::ui::connectGuarded(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(); });
    talix::ui::connectGuarded(B_Grava, &QToolButton::clicked, this, [this] { B_GravaClick(); });
    talix::ui::connectGuarded(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    OnCommit = [](bool) {};
    OnCancel = [] {};
    Retranslate();
}

void TF_DetailGrid5::Retranslate()
{
    TF_Global_Form5::Retranslate();
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(tr("Gravar e inserir um registro"));
    B_Grava->setText(tr("&Grava"));
    B_Grava->setToolTip(tr("Gravar e fechar a tela"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    Novo1->setText(tr("&Novo"));
    Grava1->setText(tr("&Grava"));
    Sair1->setText(tr("&Sair"));
    Adiciona1->setText(tr("&Adiciona"));
    Modifica1->setText(tr("&Modifica"));
    Exclui1->setText(tr("&Exclui"));
}

void TF_DetailGrid5::FormCreate()
{
    TF_Global_Form5::FormCreate();
    if (!FirstTabField)
        FirstTabField = focusWidget();
}

void TF_DetailGrid5::FormShow()
{
    TF_Global_Form5::FormShow();
    if (FirstTabField && FirstTabField->isVisible() && FirstTabField->isEnabled()
        && FirstTabField->focusPolicy() != Qt::NoFocus)
        FirstTabField->setFocus();
}

void TF_DetailGrid5::readPermissions()
{
    const Permissoes p = LePermissoes();
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
}

void TF_DetailGrid5::giveBackRecordedStates()
{
    for (const TSavedObject &saved : SavedObjects) {
        if (!saved.SavedObject)
            continue;
        if (auto *button = qobject_cast<QToolButton *>(saved.SavedObject))
            button->setEnabled(saved.Enabled);
        else if (auto *action = qobject_cast<QAction *>(saved.SavedObject))
            action->setEnabled(saved.Enabled);
        else if (auto *grid = qobject_cast<talix::ui::DBGrid *>(saved.SavedObject))
            grid->SetReadOnly(saved.ReadOnly);
    }
    SavedObjects.clear();
    m_showDetached = false;
    SaveObjectsNow = false;
}

void TF_DetailGrid5::enterReadOnlyMode()
{
    m_showDetached = true;
    // A second read-only session keeps what the first one recorded, so the states
    // given back later are those from before any read-only session.
    const bool record = SavedObjects.empty();
    for (QToolButton *button : findChildren<QToolButton *>()) {
        if (button == B_Sair || button->parent() != ToolBar1)
            continue;
        if (record)
            SavedObjects.push_back({button, u"TSpeedButton"_s, button->isEnabled(), false});
        button->setEnabled(false);
    }
    for (QAction *action : findChildren<QAction *>()) {
        if (action == Sair1 || action->objectName().isEmpty())
            continue;
        if (record)
            SavedObjects.push_back({action, u"TMenuItem"_s, action->isEnabled(), false});
        action->setEnabled(false);
    }
    for (talix::ui::DBGrid *grid : findChildren<talix::ui::DBGrid *>()) {
        if (record)
            SavedObjects.push_back({grid, u"TDBGrid"_s, true, grid->ReadOnly()});
        grid->SetReadOnly(true);
    }
    SaveObjectsNow = false;
}

bool TF_DetailGrid5::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate && SaveObjectsNow)
        talix::ui::guard(this, [this] { enterReadOnlyMode(); });  // FormActivate
    return TF_Global_Form5::event(e);
}

void TF_DetailGrid5::showSession()
{
    if (SaveObjectsNow)
        enterReadOnlyMode();  // before the window shows, so nothing can be clicked first
    talix::ui::showModal(*this);
    if (MainTable && (MainTable->State() == talix::db::DataSetState::Insert
                      || MainTable->State() == talix::db::DataSetState::Edit))
        MainTable->Cancel();
}

void TF_DetailGrid5::NovoRegistro(talix::db::Query &MTable)
{
    MainTable = &MTable;
    readPermissions();
    giveBackRecordedStates();
    Novo();
    showSession();
}

void TF_DetailGrid5::AlteraRegistro(talix::db::Query &MTable)
{
    MainTable = &MTable;
    readPermissions();
    if (m_showDetached)
        m_showDetached = false;
    SaveObjectsNow = NO_Update;
    Altera();
    showSession();
}

void TF_DetailGrid5::ConsultaRegistro(talix::db::Query &MTable)
{
    MainTable = &MTable;
    const bool grava = B_Grava->isEnabled(), novo = B_Novo->isEnabled();
    const bool grava1 = Grava1->isEnabled(), novo1 = Novo1->isEnabled();
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    talix::ui::showModal(*this);
    B_Grava->setEnabled(grava);
    B_Novo->setEnabled(novo);
    Grava1->setEnabled(grava1);
    Novo1->setEnabled(novo1);
}

void TF_DetailGrid5::Novo()
{
    MainTable->Append();
}

void TF_DetailGrid5::Altera()
{
    MainTable->Edit();
}

void TF_DetailGrid5::Grava()
{
    talix::db::Database &db = MainTable->database();
    if (!db.InTransaction())
        db.StartTransaction();
    try {
        MainTable->Post();
        MainTable->ApplyUpdates();
        OnCommit(false);
        if (db.InTransaction())
            db.Commit();
    } catch (...) {
        if (db.InTransaction())
            db.Rollback();
        MainTable->Edit();  // the typed values stay for the user to correct
        throw;
    }
    MainTable->CommitUpdates();
}

void TF_DetailGrid5::Cancela()
{
    MainTable->CancelUpdates();
}

void TF_DetailGrid5::ExcluiRegistro(talix::db::Query &MTable, bool Pergunta, ModalResult Retorno)
{
    const ModalResult answer = Pergunta ? talix::ui::MessageDlg(tr("Deseja excluir registro?"),
                                                                talix::ui::MsgDlgType::Confirmation,
                                                                talix::ui::MsgDlgBtn::Yes | talix::ui::MsgDlgBtn::No)
                                        : Retorno;
    if (answer != ModalResult::Yes)
        return;
    MainTable = &MTable;
    talix::db::Database &db = MainTable->database();
    if (!db.InTransaction())
        db.StartTransaction();
    try {
        MainTable->Delete();
        MainTable->ApplyUpdates();
        OnCommit(true);
        if (db.InTransaction())
            db.Commit();
    } catch (...) {
        if (db.InTransaction())
            db.Rollback();
        Cancela();
        throw;
    }
    MainTable->CommitUpdates();
}

void TF_DetailGrid5::ExecutaOnExit()
{
    QWidget *focused = focusWidget();
    auto *control = dynamic_cast<talix::ui::DataControl *>(focused);
    talix::ui::NotifyEvent handler;
    if (control)
        handler = std::exchange(control->OnExit, {});
    struct Restore {
        talix::ui::DataControl *control;
        talix::ui::NotifyEvent &handler;
        QWidget *focused;
        ~Restore()
        {
            if (control)
                control->OnExit = handler;
            if (focused && focused->isVisible() && focused->isEnabled())
                focused->setFocus();
        }
    } restore{control, handler, focused};
    // Leaving the control writes its text into the field, without its exit check.
    if (focused)
        focused->clearFocus();
    if (control && control->Modified())
        control->UpdateRecord();
    if (handler)
        handler(focused);
}

void TF_DetailGrid5::B_NovoClick()
{
    ExecutaOnExit();
    Grava();
    Novo();
    FormShow();  // the derived window sets its screen up for the new row
}

void TF_DetailGrid5::B_GravaClick()
{
    ExecutaOnExit();
    Grava();
    close();
}

void TF_DetailGrid5::B_SairClick()
{
    close();
}

void TF_DetailGrid5::closeEvent(QCloseEvent *event)
{
    bool keepOpen = false;
    talix::ui::guard(this, [&] {
        if (!MainTable || NO_Update)
            return;
        const auto state = MainTable->State();
        if (state == talix::db::DataSetState::Insert || state == talix::db::DataSetState::Edit)
            ExecutaOnExit();
        if (!MainTable->CachedUpdates() || !(MainTable->UpdatesPending() || RegistroAlterado(MainTable)))
            return;
        const ModalResult answer = talix::ui::MessageDlg(
            tr("Dados alterados. Deseja gravar o registro?"), talix::ui::MsgDlgType::Confirmation,
            talix::ui::MsgDlgBtn::Yes | talix::ui::MsgDlgBtn::No | talix::ui::MsgDlgBtn::Cancel);
        if (answer == ModalResult::Yes) {
            keepOpen = true;  // until the save went through
            Grava();
            keepOpen = false;
        } else if (answer == ModalResult::No) {
            Cancela();
        } else {
            keepOpen = true;
        }
    });
    if (keepOpen) {
        event->ignore();
        return;
    }
    TF_Global_Form5::closeEvent(event);
}

void TF_DetailGrid5::CliqueTitulo(const talix::ui::GridColumn &column)
{
    auto *query = qobject_cast<talix::db::Query *>(column.grid().dataSet());
    if (query)
        OrdenaPorTitulo(*query, column.FieldName(), QString(), WhereMarker::WhenNoSortClause);
}
