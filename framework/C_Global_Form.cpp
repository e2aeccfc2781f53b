/*
 * Builds the frame shared by the windows, a white tool bar strip of fixed height above a client
 * area that takes the remaining space, and decides when a window's handlers run. The constructors
 * create controls and register for language changes. The first show event then sets the texts,
 * runs FormCreate and centres the window, and FormShow follows there and at later shows while its
 * handler is attached. SingleForm adds an exit button and sends Esc through it, so both ways out
 * end in B_SairClick. Permissoes stands apart and reads three flags from the database session.
 */
#include "framework/C_Global_Form.h"

#include "platform/db/Query.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Application.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Translator.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A child widget does not paint its own Window colour unless auto-fill is on, so the palette
// change alone would not show.
void paintWhite(QWidget *widget)
{
    widget->setAutoFillBackground(true);
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, Qt::white);
    widget->setPalette(p);
}

} // namespace

void Permissoes::LePermissoes()
{
    // The query gives one row, where NVL turns a missing answer into 0. A flag becomes true on
    // exactly 1, so null and other numbers read as false.
    talix::db::Query q(nullptr);
    q.SQL().SetText(u"SELECT NVL(talix.pkg_talix.get_NO_INSERT,0) NO_INSERT, NVL(talix.pkg_talix.get_NO_UPDATE,0) "
                    u"NO_UPDATE, NVL(talix.pkg_talix.get_NO_DELETE,0) NO_DELETE from DUAL"_s);
    q.Open();
    NO_Insert = q.FieldByName(u"NO_INSERT"_s)->AsInteger() == 1;
    NO_Update = q.FieldByName(u"NO_UPDATE"_s)->AsInteger() == 1;
    NO_Delete = q.FieldByName(u"NO_DELETE"_s)->AsInteger() == 1;
}

TF_Global_Form::TF_Global_Form(QWidget *owner) : QDialog(owner)
{
    setObjectName(u"F_Global_Form"_s);
    setWindowTitle(tr("<Inserir um Título>"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    Panel_ToolBar = new QWidget(this);
    Panel_ToolBar->setObjectName(u"Panel_ToolBar"_s);
    paintWhite(Panel_ToolBar);
    // The sum of the three rows below, 5 + 29 + 3, with no margins or spacing between them; a
    // change to one of those heights has to change this one too.
    Panel_ToolBar->setFixedHeight(37);
    auto *strip = new QVBoxLayout(Panel_ToolBar);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);
    Panel_TopToolBar = new QWidget(Panel_ToolBar);
    Panel_TopToolBar->setObjectName(u"Panel_TopToolBar"_s);
    Panel_TopToolBar->setFixedHeight(5);
    ToolBar1 = new QWidget(Panel_ToolBar);
    ToolBar1->setObjectName(u"ToolBar1"_s);
    ToolBar1->setFixedHeight(29);
    m_toolBarLayout = new QHBoxLayout(ToolBar1);
    m_toolBarLayout->setContentsMargins(2, 0, 2, 0);
    m_toolBarLayout->setSpacing(0);
    // This stretch stays the last item and pushes the buttons to the left. AddToolButton and
    // TF_Global_Form5 count on it when they insert at count() - 1.
    m_toolBarLayout->addStretch(1);
    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(u"Bevel_Panel"_s);
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    Bevel_Panel->setFixedHeight(3);
    strip->addWidget(Panel_TopToolBar);
    strip->addWidget(ToolBar1);
    strip->addWidget(Bevel_Panel);
    outer->addWidget(Panel_ToolBar);

    m_client = new QWidget(this);
    m_client->setObjectName(u"ClientArea"_s);
    outer->addWidget(m_client, 1);

    talix::ui::onLanguageChange(*this, [this] { Retranslate(); });
}

TF_Global_Form::~TF_Global_Form() = default;

QToolButton *TF_Global_Form::AddToolButton(const QString &name, const QString &caption, const QString &hint,
                                           QWidget *before)
{
    auto *button = new QToolButton(ToolBar1);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    // 70 wide as the suite's buttons, wider when the caption needs it.
    button->setFixedHeight(26);
    button->setMinimumWidth(70);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    QPalette p = button->palette();
    p.setColor(QPalette::ButtonText, QColor(0, 0, 128));  // navy
    button->setPalette(p);
    // Without before, the button takes the stretch's index and pushes the stretch on: two buttons
    // and the stretch make count 3, so it goes in at 2. A before that is not in this layout gives
    // -1 and falls back to the same place.
    const int at = before ? m_toolBarLayout->indexOf(before) : m_toolBarLayout->count() - 1;
    m_toolBarLayout->insertWidget(at < 0 ? m_toolBarLayout->count() - 1 : at, button);
    return button;
}

void TF_Global_Form::FormCreate()
{
    // Runs at the first show, inside it: letting queued events run here would
    // let them act on a window that is not shown yet.
}

void TF_Global_Form::Retranslate() {}

void TF_Global_Form::B_SairClick()
{
    close();
}

void TF_Global_Form::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The flag is set before the handlers run, so a show event raised from inside them, or an
    // exception in them, does not start the creation a second time.
    if (!m_created) {
        // Creation handlers run once the derived window is complete.
        m_created = true;
        talix::ui::guard(this, [this] {
            Retranslate();
            FormCreate();
        });
        // Done at the first show alone, so a window the user has moved stays there when shown
        // again. A 600 x 400 window on a free area of 1920 x 1040 goes to 959 - 299 = 660 and 519
        // - 199 = 320.
        if (const QScreen *screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
    }
    // A guard of its own, so FormShow still runs when FormCreate has failed and must not take its
    // work for granted.
    if (m_showHandlerAttached)
        talix::ui::guard(this, [this] { FormShow(); });
}

TF_Global_Form5::TF_Global_Form5(QWidget *owner) : TF_Global_Form(owner)
{
    Panel_Separator_1 = new QFrame(ToolBar1);
    Panel_Separator_1->setObjectName(u"Panel_Separator_1"_s);
    Panel_Separator_1->setFrameShape(QFrame::VLine);
    Panel_Separator_1->setFixedWidth(6);
    // Placed before the stretch while the window is being constructed, so buttons appended by
    // derived windows come to its right.
    toolBarLayout()->insertWidget(toolBarLayout()->count() - 1, Panel_Separator_1);
}

template <class Root, int Generation>
SingleForm<Root, Generation>::SingleForm(QWidget *owner) : Root(owner)
{
    // This replaces the whole set of flags that the root left, and the new set has no maximise
    // button.
    this->setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                         | Qt::WindowCloseButtonHint);
    B_Sair = this->AddToolButton(u"B_Sair"_s, QString(), QString());
    B_Sair->setFixedSize(65, 26);
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(u"PopupMenu3"_s);
    Sair1 = PopupMenu3->addAction(QString());
    Sair1->setObjectName(u"Sair1"_s);
    // QDialog by itself answers Esc with reject(); the shortcut takes the key first and leads it
    // to the exit button.
    Sair1->setShortcut(Qt::Key_Escape);
    Sair1->setShortcutContext(Qt::WindowShortcut);
    this->addAction(Sair1);  // Esc anywhere in the window
    talix::ui::attachPopupMenu(*this, *PopupMenu3);
    talix::ui::connectGuarded(B_Sair, &QToolButton::clicked, this, [this] { this->B_SairClick(); });
    talix::ui::connectGuarded(Sair1, &QAction::triggered, this, [this] { Sair1Click(); });
    new talix::ui::KeyPreview(*this, talix::ui::EnterRule{true, Generation == 5});
    // During construction this reaches no further than SingleForm's own version; the texts of
    // derived windows follow at the first show.
    Retranslate();
}

template <class Root, int Generation>
void SingleForm<Root, Generation>::Sair1Click()
{
    // click() does nothing on a disabled button, so disabling B_Sair also stops Esc.
    B_Sair->click();
}

template <class Root, int Generation>
void SingleForm<Root, Generation>::Retranslate()
{
    Root::Retranslate();
    B_Sair->setText(TF_Global_Form::tr("&Sair"));
    if constexpr (Generation == 2) {
        B_Sair->setToolTip(TF_Global_Form::tr("Cerra la pantalla"));
        Sair1->setText(TF_Global_Form::tr("&Salir"));
    } else {
        B_Sair->setToolTip(TF_Global_Form::tr("Fechar a tela"));
        Sair1->setText(TF_Global_Form::tr("&Sair"));
    }
}

// The member bodies are in this file, so another root or generation needs its own line here,
// matched by an extern declaration in the header.
template class SingleForm<TF_Global_Form, 2>;
template class SingleForm<TF_Global_Form5, 5>;
