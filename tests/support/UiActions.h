// What a user does to a window and its controls, as the UI tests write it:
// bring it up, click, focus, type; and the text an error window would show.
#pragma once

#include "platform/Errors.h"

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <exception>

namespace talix::test {

// Shows the window and gives it the focus.
inline void showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window)) << "window did not become active";
}

// Clicks a check box or radio button on its indicator (its middle may lie
// beyond its text, where a click does nothing).
inline void clickIndicator(QWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
}

// Gives a control the focus as a click would, and lets the focus events run.
inline void focus(QWidget &control)
{
    control.setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
}

// Replaces an edit's text the way a user does: into the box, select all, type.
inline void typeOver(QLineEdit &edit, const QString &text)
{
    focus(edit);
    edit.selectAll();
    QTest::keyClicks(&edit, text);
}

// What the error window would show: the text of each exception that reached it.
inline QString errorText(const std::exception &error)
{
    if (const auto *e = dynamic_cast<const Error *>(&error))
        return e->message();
    return QString::fromUtf8(error.what());
}

} // namespace talix::test
