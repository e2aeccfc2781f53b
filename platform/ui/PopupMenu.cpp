#include "platform/ui/PopupMenu.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QWidget>

namespace talix::ui {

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
