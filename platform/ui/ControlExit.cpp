/*
 * Runs a handler when the focus really leaves a control. onExit attaches an event filter that
 * watches the control's FocusOut events, sorts out those that don't count, and calls the handler
 * under the guard.
 */
#include "platform/ui/ControlExit.h"

#include "platform/ui/Application.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace talix::ui {
namespace {

class ExitFilter final : public QObject {
public:
    // The control is the filter's parent, so the filter dies with it and the stored reference
    // needs no other owner.
    ExitFilter(QWidget &control, std::function<void()> handler)
        : QObject(&control), m_control(control), m_handler(std::move(handler))
    {
        control.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut && leaving(*static_cast<QFocusEvent *>(event)))
            guard(&m_control, m_handler);
        return QObject::eventFilter(watched, event);
    }

private:
    bool leaving(const QFocusEvent &event) const
    {
        if (event.reason() == Qt::PopupFocusReason || event.reason() == Qt::ActiveWindowFocusReason)
            return false;
        // Qt has already set the new focus widget when it sends FocusOut. No focus widget at all
        // counts as leaving.
        const QWidget *next = QApplication::focusWidget();
        return !(next && (next == &m_control || m_control.isAncestorOf(next)));
    }

    QWidget &m_control;
    std::function<void()> m_handler;
};

} // namespace

void onExit(QWidget &control, std::function<void()> handler)
{
    new ExitFilter(control, std::move(handler));
}

} // namespace talix::ui
