// The module's application object whose exception handler keeps, in order,
// the text of each exception that reached it and the object it came from.
#pragma once

#include "tests/support/UiActions.h"

#include "platform/ui/Application.h"

#include <QList>
#include <QObject>
#include <QStringList>

namespace talix::test {

struct CollectedErrors {
    CollectedErrors()
    {
        app.SetOnException([this](QObject *sender, const std::exception &error) {
            errors << errorText(error);
            errorSenders << sender;
        });
    }
    CollectedErrors(const CollectedErrors &) = delete;
    CollectedErrors &operator=(const CollectedErrors &) = delete;

    ui::Application app;
    QStringList errors;
    QList<QObject *> errorSenders;
};

} // namespace talix::test
