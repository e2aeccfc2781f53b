#include "module/session/ScreenHelpers.h"

#include "platform/ui/ControlStyle.h"
#include "platform/ui/DBCalcEdit.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLookupComboBox.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

using namespace talix::ui;

namespace {

template <class T>
bool is(QWidget &w)
{
    return qobject_cast<T *>(&w) != nullptr;
}

// Qt's compound widgets hold parts of their own (scroll bars, a list's popup,
// a line edit's icon button), not controls of the form.
bool holdsFormControls(QWidget &w)
{
    return !(is<QAbstractScrollArea>(w) || is<QComboBox>(w) || is<QAbstractSpinBox>(w) || is<QLineEdit>(w)
             || is<QCalendarWidget>(w) || is<QTabBar>(w));
}

QList<QWidget *> childControls(QWidget &container)
{
    return container.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
}

bool isToolkitGrid(QWidget &w)
{
    const auto *grid = qobject_cast<DBGrid *>(&w);
    return grid && grid->IsToolkitView();
}

void setReadOnly(QWidget &w, bool readOnly)
{
    if (auto *data = dynamic_cast<DataControl *>(&w))
        data->SetReadOnly(readOnly);
    else if (auto *line = qobject_cast<QLineEdit *>(&w))
        line->setReadOnly(readOnly);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(&w))
        plain->setReadOnly(readOnly);
    else if (auto *rich = qobject_cast<QTextEdit *>(&w))
        rich->setReadOnly(readOnly);
}

} // namespace

void HabilitaControles(QWidget &container, bool habilitar)
{
    for (QWidget *child : childControls(container)) {
        // A control holding controls (a panel, a radio group, a navigator) has them switched first.
        if (holdsFormControls(*child) && !childControls(*child).isEmpty())
            HabilitaControles(*child, habilitar);
        if (is<DBCalcEdit>(*child) || is<DBMemo>(*child) || is<QRadioButton>(*child))
            continue;  // not one of the switched kinds
        if (is<DBDateEdit>(*child))
            child->setEnabled(habilitar);
        else if (is<QLineEdit>(*child))
            setReadOnly(*child, !habilitar);
        else if (is<QPlainTextEdit>(*child) || is<QTextEdit>(*child) || is<QPushButton>(*child)
                 || is<QToolButton>(*child) || is<QCheckBox>(*child) || is<DBRadioGroup>(*child)
                 || is<DBLookupComboBox>(*child) || isToolkitGrid(*child))
            child->setEnabled(habilitar);
    }
}

void ModoEdicaoControles(QWidget &container, bool modoEdicao)
{
    for (QWidget *child : childControls(container)) {
        if (is<DBRadioGroup>(*child)) {
            setReadOnly(*child, !modoEdicao);
        } else if (is<QLineEdit>(*child) || is<QPlainTextEdit>(*child) || is<QTextEdit>(*child)
                   || is<DBLookupComboBox>(*child) || is<DBComboBox>(*child)) {
            ModoEdicaoControle(*child, modoEdicao);
        } else if (is<QAbstractButton>(*child)) {
            child->setEnabled(modoEdicao);
        } else if (childControls(*child).size() >= 2) {
            // A container; one that wraps a single control is that control and is left alone.
            ModoEdicaoControles(*child, modoEdicao);
        }
    }
}

void ModoEdicaoControle(QWidget &controle, bool modoEdicao)
{
    // Exactly these classes; their descendants (the numeric edit, for one) keep their own ways.
    const QMetaObject *cls = controle.metaObject();
    static const QMetaObject *const edits[] = {&QLineEdit::staticMetaObject,
                                               &talix::ui::DBEdit::staticMetaObject,
                                               &talix::ui::DBDateEdit::staticMetaObject,
                                               &talix::ui::DBCalcEdit::staticMetaObject,
                                               &talix::ui::DBLookupComboBox::staticMetaObject,
                                               &talix::ui::DBComboBox::staticMetaObject};
    static const QMetaObject *const memos[] = {&QPlainTextEdit::staticMetaObject, &QTextEdit::staticMetaObject};
    const bool memo = std::ranges::find(memos, cls) != std::end(memos);
    // The data-aware memo keeps its enabled state and its tab stop in both modes.
    const bool dataMemo = cls == &talix::ui::DBMemo::staticMetaObject;
    if (!memo && !dataMemo && std::ranges::find(edits, cls) == std::end(edits))
        return;
    if (modoEdicao) {
        if (!dataMemo) {
            controle.setEnabled(true);
            SetTabStop(controle, true);
        }
        setReadOnly(controle, false);
        SetColor(controle, windowColor());
    } else {
        setReadOnly(controle, true);
        if (!dataMemo)
            SetTabStop(controle, memo);  // a memo can still be reached to scroll its text
        SetColor(controle, menuColor());
    }
}
