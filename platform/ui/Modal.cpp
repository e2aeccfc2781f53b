#include "platform/ui/Modal.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <utility>

namespace talix::ui {

namespace {
ModalHook *g_hook = nullptr;
}

ModalHook *installModalHook(ModalHook *hook)
{
    return std::exchange(g_hook, hook);
}

namespace {

// Ends the modal loop however the window goes away: done(), close() or hide().
class ModalLoop final : public QObject {
public:
    explicit ModalLoop(QDialog &dialog) : m_dialog(dialog)
    {
        m_finished = QObject::connect(&dialog, &QDialog::finished, &m_loop, [this] { end(); });
        dialog.installEventFilter(this);
    }
    ~ModalLoop() override
    {
        QObject::disconnect(m_finished);
        m_dialog.removeEventFilter(this);
    }
    void run()
    {
        // A window can end while it is being shown (its show handlers let
        // queued events run); then there is no loop to wait in.
        if (!m_ended && m_dialog.isVisible())
            m_loop.exec(QEventLoop::DialogExec);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_dialog && event->type() == QEvent::Hide)
            end();
        return false;
    }

private:
    void end()
    {
        m_ended = true;
        m_loop.quit();
    }

    QDialog &m_dialog;
    QEventLoop m_loop;
    QMetaObject::Connection m_finished;
    bool m_ended = false;
};

} // namespace

ModalResult showModal(QDialog &dialog)
{
    if (g_hook)
        g_hook->aboutToShowModal(dialog);
    dialog.setResult(QDialog::Rejected);
    const bool wasModal = dialog.testAttribute(Qt::WA_ShowModal);
    dialog.setAttribute(Qt::WA_ShowModal, true);
    {
        ModalLoop loop(dialog);
        dialog.show();
        loop.run();
    }
    if (dialog.isVisible())
        dialog.hide();
    dialog.setAttribute(Qt::WA_ShowModal, wasModal);
    const int result = dialog.result();
    return result == QDialog::Rejected ? ModalResult::Cancel : static_cast<ModalResult>(result);
}

void setModalResult(QDialog &dialog, ModalResult result)
{
    dialog.done(result == ModalResult::Cancel ? QDialog::Rejected : static_cast<int>(result));
}

} // namespace talix::ui
