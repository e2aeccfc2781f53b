#include "platform/ui/PopupMenu.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>
#include <QAction>
#include <QMenu>
#include <QWidget>

namespace talix::ui {
namespace {

// The keys of a control's own menu come before the window's shortcuts while
// the focus is in the control, as the focused control's menu does on the
// platform: a window item with the same key (Insert for "Novo") would
// otherwise make the key ambiguous and neither would run.
class ControlMenuKeys final : public QObject {
public:
    ControlMenuKeys(QWidget &control, QMenu &menu) : QObject(&control), m_menu(&menu)
    {
        control.installEventFilter(this);
        for (QWidget *part : control.findChildren<QWidget *>())
            part->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto *key = static_cast<QKeyEvent *>(event);
        QAction *item = itemFor(*key);
        if (!item)
            return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::ShortcutOverride) {
            key->accept();  // a key press for the control, not a shortcut of the window
            return true;
        }
        item->trigger();
        return true;
    }

private:
    QAction *itemFor(const QKeyEvent &key) const
    {
        if (!m_menu)
            return nullptr;
        const QKeySequence pressed(key.keyCombination());
        for (QAction *item : m_menu->actions())
            if (item->isEnabled() && !item->shortcut().isEmpty() && item->shortcut() == pressed)
                return item;
        return nullptr;
    }

    QPointer<QMenu> m_menu;
};

} // namespace

void attachPopupMenu(QWidget &control, QMenu &menu, MenuKeys keys)
{
    control.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&control, &QWidget::customContextMenuRequested, &menu,
                     [&control, &menu](const QPoint &at) { menu.popup(control.mapToGlobal(at)); });
    if (keys != MenuKeys::InControl)
        return;
    for (QAction *item : menu.actions()) {
        if (item->isSeparator() || item->shortcut().isEmpty())
            continue;
        item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        control.addAction(item);
    }
    new ControlMenuKeys(control, menu);
}

void dropMenuItems(std::initializer_list<QAction *> items)
{
    for (QAction *item : items) {
        item->setVisible(false);
        item->setEnabled(false);
    }
}

QAction *addMenuItem(QWidget &window, QMenu &menu, const QString &name, const QKeySequence &key,
                     QAbstractButton *button)
{
    QAction *item = menu.addAction(QString());
    item->setObjectName(name);
    item->setShortcut(key);
    if (button) {
        item->setShortcutContext(Qt::WindowShortcut);
        window.addAction(item);
        QObject::connect(item, &QAction::triggered, button, [button] {
            if (button->isEnabled())
                button->click();
        });
    }
    return item;
}

} // namespace talix::ui
