/*
 * Builds the tool bar and context menu that the list windows share and routes each button to a
 * click method, most of them virtual stubs for the derived window to fill. A menu item is created
 * with the button it stands for, so menu, shortcut and tool bar end in the same method. The
 * constructor leaves the captions empty and Retranslate supplies them. Printing runs from the grid
 * through a listing to the preview.
 */
#include "framework/EntryGridForm.h"

#include "framework/U_Listagem.h"
#include "framework/U_Listagem5.h"
#include "framework/U_Preview.h"
#include "platform/ui/Application.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/PopupMenu.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;

template <class Root, int Generation>
EntryGridForm<Root, Generation>::EntryGridForm(QWidget *owner) : Root(owner)
{
    QWidget *records = nullptr;  // the record buttons stand before the separator of generation 5
    // Panel_Separator_1 is named only in a branch that generation 2 discards at compile time, so
    // its root form needs no such member and records stays null there.
    if constexpr (Generation == 5)
        records = this->Panel_Separator_1;
    B_Novo = this->AddToolButton(u"B_Novo"_s, QString(), QString(), records);
    B_Altera = this->AddToolButton(u"B_Altera"_s, QString(), QString(), records);
    B_Exclui = this->AddToolButton(u"B_Exclui"_s, QString(), QString(), records);
    B_Filtro = this->AddToolButton(u"B_Filtro"_s, QString(), QString());
    B_Print = this->AddToolButton(u"B_Print"_s, QString(), QString());
    B_Sair = this->AddToolButton(u"B_Sair"_s, QString(), QString());
    // Generation 2 starts with printing switched off, so the button stays dead until other code
    // enables it.
    if constexpr (Generation == 2)
        B_Print->setEnabled(false);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(u"PopupMenu1"_s);
    Novo1 = talix::ui::addMenuItem(*this, *PopupMenu1, u"Novo1"_s, QKeySequence(Qt::Key_Insert), B_Novo);
    Altera1 = talix::ui::addMenuItem(*this, *PopupMenu1, u"Altera1"_s, QKeySequence(Qt::ALT | Qt::Key_Return), B_Altera);
    Exclui1 = talix::ui::addMenuItem(*this, *PopupMenu1, u"Exclui1"_s, QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui);
    Filtro1 = talix::ui::addMenuItem(*this, *PopupMenu1, u"Filtro1"_s, QKeySequence(Qt::CTRL | Qt::Key_F), B_Filtro);
    Imprime1 = talix::ui::addMenuItem(*this, *PopupMenu1, u"Imprime1"_s, QKeySequence(Qt::CTRL | Qt::Key_P), B_Print);
    Sair1 = talix::ui::addMenuItem(*this, *PopupMenu1, u"Sair1"_s, QKeySequence(Qt::ALT | Qt::Key_F4), B_Sair);
    talix::ui::attachPopupMenu(*this, *PopupMenu1);

    // Generation 2 moves on from a grid too; generation 5 walks the grid's columns.
    new talix::ui::KeyPreview(*this, talix::ui::EnterRule{Generation == 5, false});

    // The lambdas make virtual calls at click time, so a derived window's override runs although
    // the connection is made in the base constructor.
    talix::ui::connectGuarded(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(); });
    talix::ui::connectGuarded(B_Altera, &QToolButton::clicked, this, [this] { B_AlteraClick(); });
    talix::ui::connectGuarded(B_Exclui, &QToolButton::clicked, this, [this] { B_ExcluiClick(); });
    talix::ui::connectGuarded(B_Filtro, &QToolButton::clicked, this, [this] { B_FiltroClick(); });
    talix::ui::connectGuarded(B_Print, &QToolButton::clicked, this, [this] { B_PrintClick(); });
    talix::ui::connectGuarded(B_Sair, &QToolButton::clicked, this, [this] { this->B_SairClick(); });
}

template <class Root, int Generation>
void EntryGridForm<Root, Generation>::Retranslate()
{
    Root::Retranslate();
    // Button and menu item take their caption from the same row, which keeps them alike in every
    // language. The texts belong to the translation context of TF_Global_Form for both
    // generations.
    const std::tuple<QToolButton *, QAction *, QString, QString> commands[] = {
        {B_Novo, Novo1, TF_Global_Form::tr("&Novo"), TF_Global_Form::tr("Cria um novo registro")},
        {B_Altera, Altera1, TF_Global_Form::tr("&Altera"), TF_Global_Form::tr("Altera o registro corrente")},
        {B_Exclui, Exclui1, TF_Global_Form::tr("&Exclui"), TF_Global_Form::tr("Exclui o registro corrente")},
        {B_Filtro, Filtro1, TF_Global_Form::tr("&Filtro"), TF_Global_Form::tr("Filtra os dados")},
        {B_Print, Imprime1, TF_Global_Form::tr("&Imprime"), TF_Global_Form::tr("Imprime relatório de conferência")},
        {B_Sair, Sair1, TF_Global_Form::tr("&Sair"),
         Generation == 2 ? TF_Global_Form::tr("Fechar a tela") : TF_Global_Form::tr("Fechar a janela")}};
    for (const auto &[button, item, caption, hint] : commands) {
        button->setText(caption);
        button->setToolTip(hint);
        item->setText(caption);
    }
}

template <class Root, int Generation>
QString EntryGridForm<Root, Generation>::TituloListagem() const
{
    // Generation 2 prints its title in Portuguese whatever the language.
    if constexpr (Generation == 2)
        return u"Listagem "_s + this->windowTitle();
    else
        return TF_Global_Form::tr("Listagem ") + this->windowTitle();
}

template <class Root, int Generation>
void EntryGridForm<Root, Generation>::B_PrintClick()
{
    if (!Grid)
        return;
    // Both listing classes must offer the same three calls, since one body serves both. The
    // columns and title have to be set before generate() produces what the preview shows.
    std::conditional_t<Generation == 2, TF_Listagem, TF_Listagem5> listing;
    listing.CriaRelatorio(*Grid);
    listing.SetTitulo(TituloListagem());
    TF_Preview preview(this);
    preview.Execute(listing.generate());
}

// The bodies live here, and the header declares these same two instantiations extern. Another root
// and generation pair needs a line in both places, or it fails to link.
template class EntryGridForm<TF_Global_Form, 2>;
template class EntryGridForm<TF_Global_Form5, 5>;
