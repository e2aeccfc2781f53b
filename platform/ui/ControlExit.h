// The exit of a control that is not data-aware: a handler that runs, under the
// guard, when the focus leaves the control for another control of its window
// (not for a popup of its own, another window or a part of the same control).
#pragma once

#include <functional>

class QWidget;

namespace talix::ui {

void onExit(QWidget &control, std::function<void()> handler);

} // namespace talix::ui
