// A control's pop-up menu: it opens where the control is right-clicked.
#pragma once

class QMenu;
class QWidget;

namespace talix::ui {

void attachPopupMenu(QWidget &control, QMenu &menu);

} // namespace talix::ui
