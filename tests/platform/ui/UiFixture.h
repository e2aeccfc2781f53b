// Shared ground of the platform UI tests: an in-memory database, a dialog
// recorder, the module's application object whose exception handler keeps the
// texts it receives, and a window shown and active as the user has it.
#pragma once

#include "support/DialogRecorder.h"
#include "support/ModalDriver.h"
#include "support/TestDatabase.h"
#include "support/UiTestEnvironment.h"

#include "Errors.h"
#include "db/DataSource.h"
#include "db/Query.h"
#include "ui/Application.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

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

// What the error window would show: the text of each exception that reached it.
inline QString errorText(const std::exception &error)
{
    if (const auto *e = dynamic_cast<const Error *>(&error))
        return e->message();
    return QString::fromUtf8(error.what());
}

class UiTest : public ::testing::Test {
protected:
    UiTest()
    {
        app.SetOnException([this](QObject *sender, const std::exception &error) {
            errors << errorText(error);
            errorSenders << sender;
        });
    }

    // A query that keeps its changes in memory (cached updates, never applied).
    std::unique_ptr<db::Query> openQuery(const QString &sql)
    {
        auto q = std::make_unique<db::Query>(nullptr);
        q->SQL().Add(sql);
        q->SetCachedUpdates(true);
        q->Open();
        return q;
    }

    TestDatabase db;
    DialogRecorder dialogs;
    ui::Application app;
    QStringList errors;
    QList<QObject *> errorSenders;
};

} // namespace talix::test
