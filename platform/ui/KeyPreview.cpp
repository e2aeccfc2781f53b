#include "platform/ui/KeyPreview.h"

#include "platform/ui/Application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>

namespace talix::ui {

namespace {

bool isEnter(const QKeyEvent &key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        && !(key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier));
}

template <class T>
T *enclosing(QWidget *w)
{
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (auto *t = qobject_cast<T *>(w))
            return t;
    return nullptr;
}

// Selects the next visible column of the current row, wrapping to the first.
void nextColumn(QTableView &view)
{
    const QAbstractItemModel *model = view.model();
    if (!model || model->columnCount() == 0)
        return;
    const QModelIndex current = view.currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    const int count = model->columnCount();
    const int start = current.isValid() ? current.column() : -1;
    for (int step = 1; step <= count; ++step) {
        const int column = (start + step + count) % count;
        if (!view.isColumnHidden(column)) {
            view.setCurrentIndex(model->index(row, column));
            return;
        }
    }
}

class KeyClicker final : public QObject {
public:
    KeyClicker(QWidget &edit, QAbstractButton &button, int key) : QObject(&edit), m_button(&button), m_key(key)
    {
        edit.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == m_key && m_button
            && m_button->isEnabled() && !m_button->isHidden()) {
            m_button->click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QAbstractButton> m_button;
    int m_key;
};

} // namespace

KeyPreview::KeyPreview(QWidget &form, EnterRule rule) : QObject(&form), m_form(form), m_rule(rule)
{
    qApp->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *target = static_cast<QWidget *>(watched);
    // Once per key: when it reaches the focused control (or the window, without one),
    // not again while it travels up to the parents.
    QWidget *first = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (target != first || target->window() != m_form.window())
        return false;
    return handleKey(*target, *static_cast<QKeyEvent *>(event));
}

bool KeyPreview::handleKey(QWidget &target, QKeyEvent &key)
{
    if (OnKeyDown) {
        bool used = false;
        guard(&m_form, [&] { used = OnKeyDown(key); });
        if (used)
            return true;
    }
    return isEnter(key) && handleEnter(target);
}

bool KeyPreview::handleEnter(QWidget &target)
{
    if (auto *button = qobject_cast<QAbstractButton *>(&target)) {
        button->click();
        return true;
    }
    if (auto *view = enclosing<QTableView>(&target); view && m_rule.gridNextColumn) {
        nextColumn(*view);
        return false;  // the grid still gets the key
    }
    const bool memo = enclosing<QPlainTextEdit>(&target) || enclosing<QTextEdit>(&target);
    if (memo && m_rule.memoKeepsEnter)
        return false;
    focusNextControl(target);
    return true;
}

void focusNextControl(QWidget &from)
{
    // A Tab sent to the window moves on from the focused control the way the
    // user's Tab does (focus proxies, radio groups and tab order included).
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(from.window(), &tab);
}

void clickOnKey(QWidget &edit, QAbstractButton &button, int key)
{
    new KeyClicker(edit, button, key);
}

} // namespace talix::ui
