/*
 * Reads and changes the look and Tab behaviour of controls through their palette, font and focus
 * policy. The setters change a copy of the control's current palette or font and put it back, so
 * settings they don't touch are kept. SetColor and Color must use the same palette role for a
 * colour to read back.
 */
#include "platform/ui/ControlStyle.h"

#include <QWidget>

namespace talix::ui {

QColor windowColor()
{
    return QColor(Qt::white);
}

QColor menuColor()
{
    return QColor(0xF0, 0xF0, 0xF0);
}

QColor buttonFaceColor()
{
    return QColor(0xF0, 0xF0, 0xF0);
}

void SetColor(QWidget &control, const QColor &color)
{
    QPalette palette = control.palette();
    palette.setColor(QPalette::Base, color);
    control.setPalette(palette);
}

void emphasize(QWidget &control)
{
    QFont font = control.font();
    font.setBold(true);
    control.setFont(font);
    QPalette palette = control.palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    control.setPalette(palette);
}

QColor Color(const QWidget &control)
{
    return control.palette().color(QPalette::Base);
}

namespace {

void setTabFocus(QWidget &w, bool tabStop)
{
    const Qt::FocusPolicy policy = w.focusPolicy();
    // A part that takes no focus, such as a label, must not become a Tab stop.
    if (policy == Qt::NoFocus)
        return;
    // Only the Tab bit changes, so focus by click stays as it was.
    w.setFocusPolicy(tabStop ? Qt::FocusPolicy(policy | Qt::TabFocus) : Qt::FocusPolicy(policy & ~Qt::TabFocus));
}

} // namespace

void SetTabStop(QWidget &control, bool tabStop)
{
    setTabFocus(control, tabStop);
    // Nested windows are left alone, and so are children that hand their focus to a proxy.
    for (QWidget *child : control.findChildren<QWidget *>())
        if (!child->isWindow() && child->focusPolicy() != Qt::NoFocus && !child->focusProxy())
            setTabFocus(*child, tabStop);
}

bool TabStop(const QWidget &control)
{
    return control.focusPolicy() & Qt::TabFocus;
}

} // namespace talix::ui
