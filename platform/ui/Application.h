// The module's application object (not QApplication, which belongs to the host):
// it owns the module's windows and routes every exception that escapes an event
// handler to one installed handler, so nothing ever throws through Qt's event loop.
#pragma once

#include <QObject>
#include <QPointer>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

class QWidget;

namespace talix::ui {

class Application final : public QObject {
    Q_OBJECT
public:
    using ExceptionHandler = std::function<void(QObject *sender, const std::exception &error)>;

    explicit Application(QObject *parent = nullptr);
    ~Application() override;  // deletes the windows it still owns

    // The module's application object; null while none exists.
    static Application *instance();

    // Creates a top-level window owned by the application object.
    template <class Window, class... Args>
    Window *CreateForm(Args &&...args)
    {
        auto *window = new Window(std::forward<Args>(args)...);
        adopt(window);
        return window;
    }
    void adopt(QWidget *window);
    // Deletes an owned window now (the caller's "release").
    void release(QWidget *window);
    QList<QWidget *> windows() const;

    // The handler every escaping exception reaches (the error window, once
    // installed); without one the error text is shown in an error dialog.
    void SetOnException(ExceptionHandler handler) { m_onException = std::move(handler); }
    // Shows the error through the handler. Never throws: a handler that fails
    // has its own error shown by the plain error dialog.
    void HandleException(QObject *sender, const std::exception &error) noexcept;

    // Lets queued events run (the platform's ProcessMessages).
    static void ProcessMessages();

private:
    std::vector<QPointer<QWidget>> m_windows;
    ExceptionHandler m_onException;
};

// Routes the exception being handled: the silent abort is dropped, anything else
// goes to Application::HandleException (or the plain error dialog without one).
// Call only from a catch block.
void handleCurrentException(QObject *sender) noexcept;

// Runs one event handler under the guard.
template <class Fn>
void guard(QObject *sender, Fn &&fn) noexcept
{
    try {
        std::forward<Fn>(fn)();
    } catch (...) {
        handleCurrentException(sender);
    }
}

// Connects a signal to a handler that runs under the guard. The handler takes
// either all the signal's arguments or none.
template <class Sender, class Signal, class Fn>
QMetaObject::Connection connectGuarded(Sender *sender, Signal signal, const QObject *context, Fn fn)
{
    return QObject::connect(sender, signal, context, [sender, fn = std::move(fn)](auto &&...args) {
        guard(sender, [&] {
            if constexpr (std::is_invocable_v<const Fn &, decltype(args)...>)
                fn(args...);
            else
                fn();
        });
    });
}

// The hourglass for the lifetime of the object, restored on every path.
class WaitCursor final {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace talix::ui
