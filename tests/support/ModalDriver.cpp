/*
 * Scripts the user's part in modal dialogs through the hook that announces each one. Registrations
 * queue up in order; an announced dialog consumes the first that matches it, and its action is
 * posted to the event loop instead of run inside the hook. The destructor reports required steps
 * still queued.
 */
#include "tests/support/ModalDriver.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace talix::test {

namespace {

QString nameOf(const QDialog &dialog)
{
    if (!dialog.objectName().isEmpty())
        return dialog.objectName();
    return QString::fromLatin1(dialog.metaObject()->className());
}

// The walk covers base classes too, so a step registered for "QDialog" takes whichever dialog
// comes first.
bool matches(const QDialog &dialog, const QString &window)
{
    if (dialog.objectName() == window)
        return true;
    // Class names match with or without their namespace.
    for (const QMetaObject *meta = dialog.metaObject(); meta; meta = meta->superClass()) {
        const QString className = QString::fromLatin1(meta->className());
        if (className == window || className.endsWith(QStringLiteral("::") + window))
            return true;
    }
    return false;
}

} // namespace

ModalDriver::ModalDriver() : m_previous(ui::installModalHook(this)) {}

ModalDriver::~ModalDriver()
{
    // Puts back the hook found at construction, so nested drivers must be destroyed in reverse
    // order.
    ui::installModalHook(m_previous);
    QStringList unused;
    for (const Expectation &e : m_expected)
        if (!e.optional)
            unused << e.window;
    EXPECT_TRUE(unused.isEmpty()) << "modal windows expected but never shown: "
                                  << unused.join(QStringLiteral(", ")).toStdString();
}

ModalDriver &ModalDriver::on(const QString &window, Action action)
{
    m_expected.push_back({window, std::move(action)});
    return *this;
}

ModalDriver &ModalDriver::onOptional(const QString &window, Action action)
{
    m_expected.push_back({window, std::move(action), true});
    return *this;
}

void ModalDriver::aboutToShowModal(QDialog &dialog)
{
    const QString name = nameOf(dialog);
    m_shown << name;
    const auto it = std::find_if(m_expected.begin(), m_expected.end(),
                                 [&](const Expectation &e) { return matches(dialog, e.window); });
    // Becomes null if the dialog is deleted before a timer fires or by the action itself.
    QPointer<QDialog> window(&dialog);
    if (it == m_expected.end()) {
        ADD_FAILURE() << "unexpected modal window: " << name.toStdString();
        QTimer::singleShot(0, &dialog, [window] {
            if (window)
                window->reject();
        });
        return;
    }
    if (it->optional)
        m_optionalRan << it->window;
    // Moved out first, because erasing destroys the registration; erasing before the action runs
    // also keeps a dialog it opens from matching the same step.
    Action action = std::move(it->action);
    m_expected.erase(it);
    // Two hops: a show handler that lets events run (as list windows do) must
    // finish before the user acts, as it would for a person at the screen.
    QTimer::singleShot(0, &dialog, [window, name, action = std::move(action)] {
        if (!window)
            return;
        QTimer::singleShot(0, window.data(), [window, name, action] {
            // Exceptions, such as the one child() throws for a missing name, must not escape into
            // Qt's event loop.
            try {
                action(*window);
            } catch (const std::exception &e) {
                ADD_FAILURE() << "the action for " << name.toStdString() << " threw: " << e.what();
            }
            // Also reached after a throw, so a failed action still gets its dialog closed.
            if (window && window->isVisible()) {
                ADD_FAILURE() << "the action left " << name.toStdString() << " open";
                window->reject();
            }
        });
    });
}

} // namespace talix::test
