// What a user does to a window and its controls, as the UI tests write it:
// bring it up, click, focus, type, pick a date from a calendar; and the text an
// error window would show.
#pragma once

#include "platform/Errors.h"
#include "platform/ui/DBDateEdit.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QToolButton>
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
    // Qt Test types ASCII only; any other character comes as a key giving that text.
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(&edit, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&edit, &press);
        QCoreApplication::sendEvent(&edit, &release);
    }
}

// Opens a date edit's calendar with a click on its drop-down button.
inline void dropDown(ui::DBDateEdit &edit)
{
    auto *button = edit.findChild<QToolButton *>();
    ASSERT_NE(button, nullptr) << "the date edit has no drop-down button";
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(edit.DroppedDown()) << "the calendar did not drop down";
}

// A key pressed where the keyboard goes: into an open pop-up, else the focused control.
inline void pressKey(Qt::Key key)
{
    QTest::keyClick(static_cast<QWidget *>(nullptr), key);
}

// Picks a date from a date edit's calendar as a user does with the keys: drops
// it down, moves by months (Page Up/Down), weeks (Up/Down) and days
// (Left/Right) from the date it shows, and takes the date with Enter.
inline void pickDate(ui::DBDateEdit &edit, QDate date)
{
    dropDown(edit);
    const QCalendarWidget &calendar = *edit.calendar();
    const auto monthOf = [](QDate d) { return d.year() * 12 + d.month(); };
    while (calendar.selectedDate() != date) {
        const QDate shown = calendar.selectedDate();
        const int months = monthOf(date) - monthOf(shown);
        const qint64 days = shown.daysTo(date);
        if (months != 0)
            pressKey(months > 0 ? Qt::Key_PageDown : Qt::Key_PageUp);
        else if (days >= 7 || days <= -7)
            pressKey(days > 0 ? Qt::Key_Down : Qt::Key_Up);
        else
            pressKey(days > 0 ? Qt::Key_Right : Qt::Key_Left);
        if (calendar.selectedDate() == shown) {
            ADD_FAILURE() << "the calendar does not move from " << shown.toString(Qt::ISODate).toStdString();
            return;
        }
    }
    pressKey(Qt::Key_Return);
}

// What the error window would show: the text of each exception that reached it.
inline QString errorText(const std::exception &error)
{
    if (const auto *e = dynamic_cast<const Error *>(&error))
        return e->message();
    return QString::fromUtf8(error.what());
}

} // namespace talix::test
