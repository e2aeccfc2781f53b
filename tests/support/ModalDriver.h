// Drives modal windows in tests: register what the "user" does when a given
// window becomes modal (by object name or class name); the action runs once the
// window is shown and its modal loop runs, so its own show handlers have run.
// The action must close the window. A window nobody expected, or one the action
// leaves open, fails the test and is closed, so no test ever blocks. A step may
// be optional, for a window that may or may not open.
#pragma once

#include "platform/ui/Modal.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

class QDialog;

namespace talix::test {

class ModalDriver final : public ui::ModalHook {
public:
    using Action = std::function<void(QDialog &)>;

    ModalDriver();   // installs itself
    ~ModalDriver() override;  // uninstalls; fails when registered actions were not used
    ModalDriver(const ModalDriver &) = delete;
    ModalDriver &operator=(const ModalDriver &) = delete;

    // One use per registration; a window takes the first registration that names it.
    ModalDriver &on(const QString &window, Action action);
    // The same for a window that may not open: a step left unused fails nothing.
    ModalDriver &onOptional(const QString &window, Action action);
    // The windows that ran modally, by object name (class name without one).
    const QStringList &shown() const { return m_shown; }
    // The optional steps that ran, by the name they were registered under, in order.
    const QStringList &optionalRan() const { return m_optionalRan; }

    void aboutToShowModal(QDialog &dialog) override;

private:
    struct Expectation {
        QString window;
        Action action;
        bool optional = false;
    };
    std::deque<Expectation> m_expected;
    QStringList m_shown;
    QStringList m_optionalRan;
    ui::ModalHook *m_previous;
};

// Finds a named child or fails the test.
template <class T>
T &child(const QObject &parent, const QString &name)
{
    T *found = parent.findChild<T *>(name);
    if (!found)
        throw std::runtime_error("no child named " + name.toStdString());
    return *found;
}

} // namespace talix::test
