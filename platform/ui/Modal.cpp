#include "ui/Modal.h"

#include <QDialog>
#include <utility>

namespace talix::ui {

namespace {
ModalHook *g_hook = nullptr;
}

ModalHook *installModalHook(ModalHook *hook)
{
    return std::exchange(g_hook, hook);
}

ModalHook *modalHook()
{
    return g_hook;
}

ModalResult showModal(QDialog &dialog)
{
    if (g_hook)
        g_hook->aboutToShowModal(dialog);
    const int result = dialog.exec();
    return result == QDialog::Rejected ? ModalResult::Cancel : static_cast<ModalResult>(result);
}

void setModalResult(QDialog &dialog, ModalResult result)
{
    dialog.done(result == ModalResult::Cancel ? QDialog::Rejected : static_cast<int>(result));
}

} // namespace talix::ui
