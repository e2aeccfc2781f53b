#include "ui/PopupMenu.h"

#include <QMenu>
#include <QWidget>

namespace talix::ui {

void attachPopupMenu(QWidget &control, QMenu &menu)
{
    control.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&control, &QWidget::customContextMenuRequested, &menu,
                     [&control, &menu](const QPoint &at) { menu.popup(control.mapToGlobal(at)); });
}

} // namespace talix::ui
