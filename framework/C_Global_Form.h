// The roots of every window: one look (the white tool bar strip across the
// top) and one keyboard behaviour. TF_Global_Form is generation 2,
// TF_Global_Form5 generation 5 (a separator panel in the tool bar); the single
// windows add the exit button, its Esc menu and the Enter rule.
//
// Derived windows hook in by overriding the handlers and calling the base
// first; the handlers run under the platform's guard, so an exception in one
// reaches the error window and the window stays open.
#pragma once

#include "platform/ui/FormProperties.h"

#include <QDialog>

class QAction;
class QFrame;
class QHBoxLayout;
class QMenu;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The user's rights in the current window, as the database session answers
// them; the list and record windows read them at every open.
struct Permissoes {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    void LePermissoes();
};

class TF_Global_Form : public QDialog {
    Q_OBJECT
public:
    explicit TF_Global_Form(QWidget *owner = nullptr);
    ~TF_Global_Form() override;

    QWidget *Panel_ToolBar = nullptr;
    QWidget *Panel_TopToolBar = nullptr;
    QWidget *ToolBar1 = nullptr;
    QFrame *Bevel_Panel = nullptr;

    // A flat tool bar button (bold navy caption and a hint), added at the end of
    // the tool bar, or before `before` when given.
    QToolButton *AddToolButton(const QString &name, const QString &caption, const QString &hint,
                               QWidget *before = nullptr);
    // The window's client area below the tool bar.
    QWidget *ClientArea() const { return m_client; }
    // Builds a form file's controls (a Qt Designer form whose root is the
    // client area) below the tool bar; Retranslate calls form.retranslateUi.
    template <class Form>
    void SetupForm(Form &form)
    {
        form.setupUi(m_client);
        talix::ui::applyEmphasis(*m_client);
    }

    // The tool bar's layout, for derived windows that place their own controls.
    QHBoxLayout *toolBarLayout() const { return m_toolBarLayout; }

    virtual void B_SairClick();

protected:
    // FormCreate runs once, when the window is first shown (a base class cannot
    // reach the derived window while constructing it); FormShow at every show.
    virtual void FormShow() {}
    virtual void FormCreate();
    // Sets the window's texts in the active language (and again after a switch).
    virtual void Retranslate();

    void showEvent(QShowEvent *event) override;
    // A detached show handler: showing the window runs no FormShow.
    void SetShowHandlerAttached(bool attached) { m_showHandlerAttached = attached; }

private:
    bool m_showHandlerAttached = true;
    QWidget *m_client = nullptr;
    QHBoxLayout *m_toolBarLayout = nullptr;
    bool m_created = false;
};

class TF_Global_Form5 : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget *owner = nullptr);
    QFrame *Panel_Separator_1 = nullptr;
};

// The single windows of both generations share everything but a few texts and
// the Enter rule, so one template serves them.
template <class Root, int Generation>
class SingleForm : public Root {
public:
    explicit SingleForm(QWidget *owner = nullptr);

    QToolButton *B_Sair = nullptr;
    QMenu *PopupMenu3 = nullptr;
    QAction *Sair1 = nullptr;

    // Esc: click the exit button, so a derived exit handler runs.
    virtual void Sair1Click();

protected:
    void Retranslate() override;
};

using TF_Single_Form = SingleForm<TF_Global_Form, 2>;
using TF_Single_Form5 = SingleForm<TF_Global_Form5, 5>;

extern template class SingleForm<TF_Global_Form, 2>;
extern template class SingleForm<TF_Global_Form5, 5>;
