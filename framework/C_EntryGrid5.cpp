#include "C_EntryGrid5.h"

#include "C_FiltroGlobal2.h"
#include "U_Listagem5.h"
#include "U_Preview.h"
#include "db/DataSource.h"
#include "db/Query.h"
#include "db/UpdateSQL.h"
#include "ui/PopupMenu.h"
#include "ui/Application.h"
#include "ui/DBGrid.h"
#include "ui/GridColumn.h"
#include "ui/KeyPreview.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>

using namespace Qt::StringLiterals;


TF_EntryGrid5::TF_EntryGrid5(QWidget *owner) : TF_Global_Form5(owner)
{
    setObjectName(u"F_EntryGrid5"_s);
    B_Novo = AddToolButton(u"B_Novo"_s, QString(), QString(), Panel_Separator_1);
    B_Altera = AddToolButton(u"B_Altera"_s, QString(), QString(), Panel_Separator_1);
    B_Exclui = AddToolButton(u"B_Exclui"_s, QString(), QString(), Panel_Separator_1);
    B_Localiza = AddToolButton(u"B_Localiza"_s, QString(), QString());
    B_Pesquisa_Principal = AddToolButton(u"B_Pesquisa_Principal"_s, QString(), QString());
    B_Pesquisa_Principal->hide();
    B_Filtro = AddToolButton(u"B_Filtro"_s, QString(), QString());
    B_Print = AddToolButton(u"B_Print"_s, QString(), QString());
    B_Sair = AddToolButton(u"B_Sair"_s, QString(), QString());

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(u"PopupMenu1"_s);
    auto item = [this](const QString &name, const QKeySequence &key, QToolButton *button) {
        QAction *a = PopupMenu1->addAction(QString());
        a->setObjectName(name);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        // Each item clicks its button, so the derived handlers run.
        connect(a, &QAction::triggered, button, [button] {
            if (button->isEnabled())
                button->click();
        });
        return a;
    };
    Novo1 = item(u"Novo1"_s, QKeySequence(Qt::Key_Insert), B_Novo);
    Altera1 = item(u"Altera1"_s, QKeySequence(Qt::ALT | Qt::Key_Return), B_Altera);
    Exclui1 = item(u"Exclui1"_s, QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui);
    Filtro1 = item(u"Filtro1"_s, QKeySequence(Qt::CTRL | Qt::Key_F), B_Filtro);
    Imprime1 = item(u"Imprime1"_s, QKeySequence(Qt::CTRL | Qt::Key_P), B_Print);
    Sair1 = item(u"Sair1"_s, QKeySequence(Qt::ALT | Qt::Key_F4), B_Sair);
    talix::ui::attachPopupMenu(*this, *PopupMenu1);

    MainTable = new talix::db::Query(this);
    MainTable->setObjectName(u"MainTable"_s);
    MainTable->SetCachedUpdates(true);
    UPD_MainTable = new talix::db::UpdateSQL(this);
    MainTable->SetUpdateObject(UPD_MainTable);
    DS_MainTable = new talix::db::DataSource(this, MainTable);
    MainTable->AfterOpen = [this](talix::db::DataSet &) { MainTableAfterOpen(); };
    MainTable->AfterPost = [this](talix::db::DataSet &) { Ativa_Desativa_Botoes(); };
    MainTable->AfterDelete = [this](talix::db::DataSet &) { Ativa_Desativa_Botoes(); };

    // The filter criteria kept between two filters: rows that never reach the database.
    std::tie(Q_Criterio_Filtro2, Upd_Criterio) = CriaTabelaCriterios(this);
    Q_Criterio_Filtro2->setObjectName(u"Q_Criterio_Filtro2"_s);

    new talix::ui::KeyPreview(*this, talix::ui::EnterRule{true, false});

    talix::ui::connectGuarded(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(); });
    talix::ui::connectGuarded(B_Altera, &QToolButton::clicked, this, [this] { B_AlteraClick(); });
    talix::ui::connectGuarded(B_Exclui, &QToolButton::clicked, this, [this] { B_ExcluiClick(); });
    talix::ui::connectGuarded(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
    talix::ui::connectGuarded(B_Filtro, &QToolButton::clicked, this, [this] { B_FiltroClick(); });
    talix::ui::connectGuarded(B_Print, &QToolButton::clicked, this, [this] { B_PrintClick(); });
    talix::ui::connectGuarded(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    Retranslate();
}

TF_EntryGrid5::~TF_EntryGrid5()
{
    MainTable->Close();  // FormDestroy
}

void TF_EntryGrid5::Retranslate()
{
    TF_Global_Form5::Retranslate();
    const std::tuple<QToolButton *, QString, QString> buttons[] = {
        {B_Novo, tr("&Novo"), tr("Cria um novo registro")},
        {B_Altera, tr("&Altera"), tr("Altera o registro corrente")},
        {B_Exclui, tr("&Exclui"), tr("Exclui o registro corrente")},
        {B_Localiza, tr("&Localiza"), tr("Localiza um registro")},
        {B_Pesquisa_Principal, tr("&Pesquisa"), tr("Localiza um registro")},
        {B_Filtro, tr("&Filtro"), tr("Filtra os dados")},
        {B_Print, tr("&Imprime"), tr("Imprime relatório de conferência")},
        {B_Sair, tr("&Sair"), tr("Fechar a janela")}};
    for (const auto &[button, caption, hint] : buttons) {
        button->setText(caption);
        button->setToolTip(hint);
    }
    Novo1->setText(tr("&Novo"));
    Altera1->setText(tr("&Altera"));
    Exclui1->setText(tr("&Exclui"));
    Filtro1->setText(tr("&Filtro"));
    Imprime1->setText(tr("&Imprime"));
    Sair1->setText(tr("&Sair"));
}

void TF_EntryGrid5::readPermissions()
{
    const Permissoes p = LePermissoes();
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
}

void TF_EntryGrid5::FormShow()
{
    TF_Global_Form5::FormShow();
    Q_Criterio_Filtro2->Close();
    Q_Criterio_Filtro2->Open();
    talix::ui::Application::ProcessMessages();
    readPermissions();
    MainTable->Close();
    MainTable->Open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterOpen()
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    B_Novo->setEnabled(!NO_Insert);
    const bool rows = MainTable->Active() && !MainTable->IsEmpty();
    // A hidden button keeps its state.
    if (!B_Altera->isHidden())
        B_Altera->setEnabled(rows);
    if (!B_Print->isHidden())
        B_Print->setEnabled(rows);
    if (!B_Exclui->isHidden())
        B_Exclui->setEnabled(rows && !NO_Delete);
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::B_LocalizaClick()
{
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
}

void TF_EntryGrid5::B_FiltroClick()
{
    const std::unique_ptr<TF_FiltroGlobal2> dialogo(F_FiltroGlobal2 = new TF_FiltroGlobal2(this));
    const auto esquece = qScopeGuard([this] { F_FiltroGlobal2 = nullptr; });
    CopiaCriterios(*Q_Criterio_Filtro2, *F_FiltroGlobal2->Q_Criterio);
    F_FiltroGlobal2->Filtro(*MainTable);
    if (F_FiltroGlobal2->OK)
        CopiaCriterios(*F_FiltroGlobal2->Q_Criterio, *Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_PrintClick()
{
    if (!Grid)
        return;
    TF_Listagem5 listing;
    listing.CriaRelatorio(*Grid);
    listing.SetTitulo(tr("Listagem ") + windowTitle());
    TF_Preview preview(this);
    preview.Execute(listing.generate());
}

void TF_EntryGrid5::B_SairClick()
{
    TF_Global_Form5::B_SairClick();
}

void TF_EntryGrid5::closeEvent(QCloseEvent *event)
{
    Q_Criterio_Filtro2->Close();  // FormClose
    TF_Global_Form5::closeEvent(event);
}

void TF_EntryGrid5::CliqueTitulo(const talix::ui::GridColumn &column)
{
    OrdenaPorTitulo(*MainTable, column.FieldName(), QString());
}

void TF_EntryGrid5::CliqueTituloCxGrid(talix::ui::DBGrid &grid, const talix::ui::GridColumn &column)
{
    auto *query = qobject_cast<talix::db::Query *>(grid.dataSet());
    if (!query)
        return;
    const QString key = grid.objectName() + u'|' + column.FieldName();
    const bool ascending = m_ascending.value(key, false);
    m_ascending.insert(key, !ascending);
    OrdenaPorTitulo(*query, column.FieldName(), ascending ? u"DESC"_s : u"ASC"_s);
}

