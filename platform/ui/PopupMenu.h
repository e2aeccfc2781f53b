// A control's pop-up menu: it opens where the control is right-clicked.
#pragma once

#include <initializer_list>

class QAbstractButton;
class QAction;
class QKeySequence;
class QMenu;
class QString;
class QWidget;

namespace talix::ui {

// Where the items' keys work: as the window or its key preview handles them,
// or while the focus is in the control (a grid's own menu of sub-records).
enum class MenuKeys { ByWindow, InControl };

void attachPopupMenu(QWidget &control, QMenu &menu, MenuKeys keys = MenuKeys::ByWindow);

// A named menu item with a shortcut. Given a button, the shortcut works
// anywhere in the window and the item clicks the button (when enabled), so
// the button's own handler runs.
// Takes items off a menu for good: hidden, and their shortcuts off.
void dropMenuItems(std::initializer_list<QAction *> items);

QAction *addMenuItem(QWidget &window, QMenu &menu, const QString &name, const QKeySequence &key,
                     QAbstractButton *button = nullptr);

} // namespace talix::ui
