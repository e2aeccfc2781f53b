// The form's key preview: the form sees every key before the focused control and
// applies the form's Enter rule. F3 on a code edit clicks its search
// button. (Esc is a menu shortcut of the form: a QAction on the form with the
// Esc key, which fires before any control sees the key.)
#pragma once

#include <QObject>
#include <functional>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace talix::ui {

struct EnterRule {
    // Enter in a grid selects the next column, wrapping from the last to the
    // first; otherwise it moves the focus on like any control.
    bool gridNextColumn = true;
    // Enter in a memo makes a new line; otherwise it moves the focus on.
    bool memoKeepsEnter = false;
};

class KeyPreview final : public QObject {
    Q_OBJECT
public:
    // Installs itself for the form's window; lives as the form's child.
    KeyPreview(QWidget &form, EnterRule rule);
    // A window that walks its grids otherwise than its base said.
    void SetRule(EnterRule rule) { m_rule = rule; }

    // The form's own key handler (FormKeyDown), run first under the guard; it
    // returns true when it used the key.
    std::function<bool(QKeyEvent &)> OnKeyDown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleKey(QWidget &target, QKeyEvent &key);
    bool handleEnter(QWidget &target);

    QWidget &m_form;
    EnterRule m_rule;
};

// Moves the focus to the next control in tab order, exactly as Tab would.
void focusNextControl(QWidget &from);

// A key (F3 unless told) pressed in the edit clicks the button, while it is
// enabled and not hidden.
void clickOnKey(QWidget &edit, QAbstractButton &button, int key = Qt::Key_F3);

} // namespace talix::ui
