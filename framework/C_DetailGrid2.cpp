#include "framework/C_DetailGrid2.h"

#include "module/session/U_Datamodule_Library.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "platform/ui/PopupMenu.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QMenu>
#include <QScopeGuard>
#include <QTabBar>
#include <QToolButton>

using namespace Qt::StringLiterals;
using talix::ui::ModalResult;

namespace {

bool editando(const talix::db::Query &query)
{
    const auto state = query.State();
    return state == talix::db::DataSetState::Insert || state == talix::db::DataSetState::Edit;
}

} // namespace

template <class Root, int Generation>
DetailGridForm<Root, Generation>::DetailGridForm(QWidget *owner) : Root(owner)
{
    this->setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                         | Qt::WindowCloseButtonHint);
    QWidget *separator = nullptr;
    if constexpr (Generation == 5)
        separator = this->Panel_Separator_1;
    B_Novo = this->AddToolButton(u"B_Novo"_s, QString(), QString(), separator);
    B_Grava = this->AddToolButton(u"B_Grava"_s, QString(), QString(), separator);
    B_Sair = this->AddToolButton(u"B_Sair"_s, QString(), QString());

    PopupMenu1 = new QMenu(this);
    auto item = [this](QMenu *menu, const QString &name, const QKeySequence &key, QToolButton *button) {
        return talix::ui::addMenuItem(*this, *menu, name, key, button);
    };
    Novo1 = item(PopupMenu1, u"Novo1"_s, QKeySequence(Qt::Key_Insert), B_Novo);
    Grava1 = item(PopupMenu1, u"Grava1"_s, QKeySequence(Qt::CTRL | Qt::Key_S), B_Grava);
    Sair1 = item(PopupMenu1, u"Sair1"_s, QKeySequence(Qt::Key_Escape), B_Sair);
    PopupMenu2 = new QMenu(this);
    Adiciona1 = item(PopupMenu2, u"Adiciona1"_s, QKeySequence(Qt::Key_Insert), nullptr);
    Modifica1 = item(PopupMenu2, u"Modifica1"_s,
                     Generation == 2 ? QKeySequence(Qt::ALT | Qt::Key_Return) : QKeySequence(Qt::Key_Return), nullptr);
    Exclui1 = item(PopupMenu2, u"Exclui1"_s, QKeySequence(Qt::CTRL | Qt::Key_Delete), nullptr);
    talix::ui::attachPopupMenu(*this, *PopupMenu1);

    new talix::ui::KeyPreview(*this, talix::ui::EnterRule{true, true});
    talix::ui::connectGuarded(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(); });
    talix::ui::connectGuarded(B_Grava, &QToolButton::clicked, this, [this] { B_GravaClick(); });
    talix::ui::connectGuarded(B_Sair, &QToolButton::clicked, this, [this] { this->B_SairClick(); });
    OnCommit = [](bool) {};
    OnCancel = [] {};
}

template <class Root, int Generation>
void DetailGridForm<Root, Generation>::Retranslate()
{
    Root::Retranslate();
    B_Novo->setText(QCoreApplication::translate("DetailGrid", "&Novo"));
    B_Grava->setText(QCoreApplication::translate("DetailGrid", "&Grava"));
    B_Sair->setText(QCoreApplication::translate("DetailGrid", "&Sair"));
    Novo1->setText(QCoreApplication::translate("DetailGrid", "&Novo"));
    Grava1->setText(QCoreApplication::translate("DetailGrid", "&Grava"));
    Sair1->setText(QCoreApplication::translate("DetailGrid", "&Sair"));
    Adiciona1->setText(QCoreApplication::translate("DetailGrid", "&Adiciona"));
    Modifica1->setText(QCoreApplication::translate("DetailGrid", "&Modifica"));
    Exclui1->setText(QCoreApplication::translate("DetailGrid", "&Exclui"));
}

template <class Root, int Generation>
void DetailGridForm<Root, Generation>::FormCreate()
{
    Root::FormCreate();
    if constexpr (Generation == 5) {
        this->setFixedSize(this->size());  // a single border: not resizable
        if (!FirstTabField)
            FirstTabField = this->focusWidget();
    }
}

template <class Root, int Generation>
void DetailGridForm<Root, Generation>::FormShow()
{
    Root::FormShow();
    if (FirstTabField && FirstTabField->isVisible() && FirstTabField->isEnabled()
        && FirstTabField->focusPolicy() != Qt::NoFocus)
        FirstTabField->setFocus();
}

template <class Root, int Generation>
void DetailGridForm<Root, Generation>::giveBackRecordedStates()
{
    this->SetShowHandlerAttached(true);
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
    SaveObjectsNow = false;
}

namespace {

// A speed button the window placed itself (tool bar, search and sub-record
// buttons), not a part of another control such as a tab bar's scroll arrows,
// a calendar's month arrows or a navigator's buttons.
bool botaoRapido(const QToolButton &button)
{
    if (button.metaObject() != &QToolButton::staticMetaObject)
        return false;
    for (const QWidget *w = button.parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<const QTabBar *>(w) || qobject_cast<const QCalendarWidget *>(w)
            || qobject_cast<const talix::ui::DBNavigator *>(w))
            return false;
    return true;
}

} // namespace

template <class Root, int Generation>
void DetailGridForm<Root, Generation>::enterReadOnlyMode()
{
    // A second read-only session keeps what the first one recorded, so the states
    // given back later are those from before any read-only session.
    const bool record = SavedObjects.empty();
    for (QToolButton *button : this->template findChildren<QToolButton *>()) {
        if (button == B_Sair || !botaoRapido(*button) || button->window() != this)
            continue;
        if (record)
            SavedObjects.push_back({button, u"TSpeedButton"_s, button->isEnabled(), false});
        button->setEnabled(false);
    }
    for (QAction *action : this->template findChildren<QAction *>()) {
        if (action == Sair1 || action->objectName().isEmpty())
            continue;
        if (record)
            SavedObjects.push_back({action, u"TMenuItem"_s, action->isEnabled(), false});
        action->setEnabled(false);
    }
    for (talix::ui::DBGrid *grid : this->template findChildren<talix::ui::DBGrid *>()) {
        if (grid->window() != this || grid->IsToolkitView())
            continue;  // the toolkit's views keep their own state
        if (record)
            SavedObjects.push_back({grid, u"TDBGrid"_s, true, grid->ReadOnly()});
        grid->SetReadOnly(true);
    }
    SaveObjectsNow = false;
    if (this->isVisible())
        this->SetShowHandlerAttached(false);
    else
        m_detachShowHandler = true;  // once the window has shown
}

template <class Root, int Generation>
bool DetailGridForm<Root, Generation>::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate && SaveObjectsNow)
        talix::ui::guard(this, [this] { enterReadOnlyMode(); });  // FormActivate
    return Root::event(e);
}

template <class Root, int Generation>
void DetailGridForm<Root, Generation>::showEvent(QShowEvent *e)
{
    Root::showEvent(e);
    // The read-only session keeps the window's show handler until a new row gives it back.
    if (std::exchange(m_detachShowHandler, false))
        this->SetShowHandlerAttached(false);
}

template <class Root, int Generation>
void DetailGridForm<Root, Generation>::showSession()
{
    if (SaveObjectsNow)
        enterReadOnlyMode();  // before the window shows, so nothing can be clicked first
    talix::ui::showModal(*this);
    if (MainTable && editando(*MainTable))
        MainTable->Cancel();
}

template <class Root, int Generation>
void DetailGridForm<Root, Generation>::NovoRegistro(talix::db::Query &MTable)
{
    if constexpr (Generation == 5)
        MainTable = &MTable;
    this->LePermissoes();
    giveBackRecordedStates();
    MainTable = &MTable;
    ChamaNovo();
    showSession();
}

template <class Root, int Generation>
void DetailGridForm<Root, Generation>::AlteraRegistro(talix::db::Query &MTable)
{
    MainTable = &MTable;
    this->LePermissoes();
    this->SetShowHandlerAttached(true);
    SaveObjectsNow = NO_Update;
    Altera();
    showSession();
}

template <class Root, int Generation>
void DetailGridForm<Root, Generation>::ConsultaRegistro(talix::db::Query &MTable)
{
    MainTable = &MTable;
    // Generation 2 enables all four afterwards, whatever they were before.
    constexpr bool todos = Generation == 2;
    const bool grava = todos || B_Grava->isEnabled(), novo = todos || B_Novo->isEnabled();
    const bool grava1 = todos || Grava1->isEnabled(), novo1 = todos || Novo1->isEnabled();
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

template <class Root, int Generation>
void DetailGridForm<Root, Generation>::InsereLinha()
{
    MainTable->Append();
}

template <class Root, int Generation>
void DetailGridForm<Root, Generation>::Altera()
{
    MainTable->Edit();
}

template <class Root, int Generation>
void DetailGridForm<Root, Generation>::GravaLinha()
{
    talix::db::runInTransaction(
        MainTable->database(),
        [this] {
            MainTable->Post();
            MainTable->ApplyUpdates();
            OnCommit(false);
        },
        [this] { MainTable->Edit(); });  // the typed values stay for the user to correct
    MainTable->CommitUpdates();
}

template <class Root, int Generation>
void DetailGridForm<Root, Generation>::Cancela()
{
    MainTable->CancelUpdates();
}

template <class Root, int Generation>
void DetailGridForm<Root, Generation>::ExcluiLinha(talix::db::Query &MTable)
{
    MainTable = &MTable;
    talix::db::runInTransaction(
        MainTable->database(),
        [this] {
            MainTable->Delete();
            MainTable->ApplyUpdates();
            OnCommit(true);
        },
        [this] { Cancela(); });
    MainTable->CommitUpdates();
}

template <class Root, int Generation>
void DetailGridForm<Root, Generation>::ExecutaOnExit()
{
    QWidget *focused = this->focusWidget();
    // Only a data-aware edit has its exit check run here by hand; any other
    // control runs its own when it loses the focus.
    auto *edit = dynamic_cast<talix::ui::DBEdit *>(focused);
    if constexpr (Generation == 2) {
        if (!edit)
            return;
    }
    talix::ui::NotifyEvent handler;
    if (edit)
        handler = std::exchange(edit->OnExit, {});
    const auto restore = qScopeGuard([&] {
        if (edit)
            edit->OnExit = handler;
        if (focused && focused->isVisible() && focused->isEnabled())
            focused->setFocus();
    });
    // Leaving the control writes its text into the field.
    if (focused)
        focused->clearFocus();
    if (edit && edit->Modified())
        edit->UpdateRecord();
    if (handler)
        handler(focused);
}

template <class Root, int Generation>
void DetailGridForm<Root, Generation>::B_NovoClick()
{
    if constexpr (Generation == 5)
        ExecutaOnExit();  // generation 2's Grava runs it itself
    ChamaGrava();
    ChamaNovo();
    this->FormShow();  // the derived window sets its screen up for the new row
}

template <class Root, int Generation>
void DetailGridForm<Root, Generation>::B_GravaClick()
{
    if constexpr (Generation == 5)
        ExecutaOnExit();
    ChamaGrava();
    this->close();
}

template <class Root, int Generation>
bool DetailGridForm<Root, Generation>::textoPendente() const
{
    // The focus may be on a part of the control (a radio group's button).
    for (const QWidget *w = this->focusWidget(); w && w != this; w = w->parentWidget())
        if (const auto *control = dynamic_cast<const talix::ui::DataControl *>(w))
            return control->Modified();
    return false;
}

template <class Root, int Generation>
bool DetailGridForm<Root, Generation>::PerguntaAoFechar()
{
    if (!MainTable || NO_Update)
        return true;
    if constexpr (Generation == 5) {
        if (editando(*MainTable))
            ExecutaOnExit();
    }
    // Text still in the focused edit counts as a change too, or Esc would drop it unasked.
    if (!MainTable->CachedUpdates()
        || !(MainTable->UpdatesPending() || RegistroAlterado(MainTable) || textoPendente()))
        return true;
    const ModalResult answer = talix::ui::MessageDlg(
        PerguntaGravar(), talix::ui::MsgDlgType::Confirmation,
        talix::ui::MsgDlgBtn::Yes | talix::ui::MsgDlgBtn::No | talix::ui::MsgDlgBtn::Cancel);
    if (answer == ModalResult::Yes)
        ChamaGrava();
    else if (answer == ModalResult::No)
        Cancela();
    return answer != ModalResult::Cancel;
}

template <class Root, int Generation>
void DetailGridForm<Root, Generation>::closeEvent(QCloseEvent *event)
{
    bool keepOpen = true;  // until the save and the window's own steps went through
    talix::ui::guard(this, [&] { keepOpen = !(PerguntaAoFechar() && FormClose()); });
    if (keepOpen) {
        event->ignore();
        return;
    }
    Root::closeEvent(event);
}

template class DetailGridForm<TF_Global_Form, 2>;
template class DetailGridForm<TF_Global_Form5, 5>;

TF_DetailGrid2::TF_DetailGrid2(QWidget *owner) : DetailGridForm(owner)
{
    setObjectName(u"F_DetailGrid2"_s);
    Retranslate();
}

void TF_DetailGrid2::Retranslate()
{
    DetailGridForm::Retranslate();
    B_Novo->setToolTip(tr("Grava e insere um novo registro"));
    B_Grava->setToolTip(tr("Grava e fecha a tela"));
    B_Sair->setToolTip(tr("Fechar a tela"));
}

QString TF_DetailGrid2::PerguntaGravar() const
{
    return u"Dados alterados. Deseja gravar o registro?"_s;
}

void TF_DetailGrid2::Novo()
{
    InsereLinha();
}

void TF_DetailGrid2::Grava()
{
    ExecutaOnExit();
    GravaLinha();
}

void TF_DetailGrid2::ExcluiRegistro(talix::db::Query &MTable)
{
    if (talix::ui::MessageDlg(u"Deseja excluir registro?"_s, talix::ui::MsgDlgType::Confirmation,
                              talix::ui::MsgDlgBtn::Yes | talix::ui::MsgDlgBtn::No)
        != ModalResult::Yes)
        return;
    ExcluiLinha(MTable);
}
