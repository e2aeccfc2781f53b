// The knobs the screen helpers switch on any control: background colour (white
// in edit mode, the system menu colour read-only) and whether Tab stops on it.
// Read-only itself is the control's own (QLineEdit, QPlainTextEdit, DataControl).
#pragma once

#include <QColor>

class QWidget;

namespace talix::ui {

// The platform's clWindow, clMenu and clBtnFace.
QColor windowColor();
QColor menuColor();
QColor buttonFaceColor();

void SetColor(QWidget &control, const QColor &color);
QColor Color(const QWidget &control);

// The look of a value shown beside its caption: bold navy text.
void emphasize(QWidget &control);

// Tab stop off keeps the control reachable by mouse; applies to the control's
// focusable parts too (the buttons of a radio group).
void SetTabStop(QWidget &control, bool tabStop);
bool TabStop(const QWidget &control);

} // namespace talix::ui
