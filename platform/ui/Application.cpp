/*
 * Keeps the module's windows and brings exceptions from event handlers to one place. A guarded
 * handler that throws ends in handleCurrentException, which passes the error to the registered
 * application object, and that object calls the installed handler or falls back to a plain dialog.
 * The reporting functions are noexcept, so an error raised while reporting must be caught within
 * them.
 */
#include "platform/ui/Application.h"

#include "platform/Errors.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace talix::ui {

namespace {

Application *g_instance = nullptr;

QString errorText(const std::exception &error)
{
    return QString::fromUtf8(error.what());  // an Error's what() is its message
}

void showPlainError(const std::exception &error) noexcept
{
    // This is the last resort: when even the dialog throws, the original error goes to the log,
    // because an exception leaving a noexcept function would end the process.
    try {
        MessageDlg(errorText(error), MsgDlgType::Error, MsgDlgBtn::OK);
    } catch (...) {
        qCritical("talix: error while showing an error: %s", error.what());
    }
}

} // namespace

Application::Application(QObject *parent) : QObject(parent)
{
    Q_ASSERT_X(!g_instance, "talix::ui::Application", "one application object per module");
    g_instance = this;
}

Application::~Application()
{
    // A window already destroyed elsewhere has left a null QPointer, and deleting null does
    // nothing.
    for (const QPointer<QWidget> &w : m_windows)
        delete w.data();
    if (g_instance == this)
        g_instance = nullptr;
}

Application *Application::instance()
{
    return g_instance;
}

void Application::adopt(QWidget *window)
{
    if (window)
        m_windows.emplace_back(window);
}

void Application::release(QWidget *window)
{
    // The entry goes first, together with those of windows that have already died, so the list no
    // longer holds the window while its destructor runs.
    std::erase_if(m_windows, [window](const QPointer<QWidget> &w) { return w.isNull() || w == window; });
    delete window;
}

QList<QWidget *> Application::windows() const
{
    QList<QWidget *> list;
    for (const QPointer<QWidget> &w : m_windows)
        if (w)
            list << w.data();
    return list;
}

void Application::HandleException(QObject *sender, const std::exception &error) noexcept
{
    if (!m_onException) {
        showPlainError(error);
        return;
    }
    try {
        // An Abort thrown by the handler is dropped silently, as it is in handleCurrentException.
        m_onException(sender, error);
    } catch (const Abort &) {
    } catch (const std::exception &handlerError) {
        showPlainError(handlerError);
    } catch (...) {
        showPlainError(Error(u"Erro desconhecido"_s));
    }
}

void Application::ProcessMessages()
{
    QCoreApplication::processEvents();
}

void handleCurrentException(QObject *sender) noexcept
{
    auto route = [sender](const std::exception &error) {
        if (g_instance)
            g_instance->HandleException(sender, error);
        else
            showPlainError(error);
    };
    try {
        // Rethrowing recovers the type of the active exception. Outside a catch block there is
        // none, and a bare throw would call std::terminate.
        throw;
    } catch (const Abort &) {
    } catch (const std::exception &error) {
        route(error);
    } catch (...) {
        route(Error(u"Erro desconhecido"_s));
    }
}

WaitCursor::WaitCursor()
{
    // Qt stacks override cursors, so nested WaitCursor objects work as long as each push has its
    // one pop in the destructor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

} // namespace talix::ui
