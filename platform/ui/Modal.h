// Showing a window modally goes through one call, so tests can drive it: an
// installed hook hears of every window about to run modally and may schedule
// what the "user" does in it. The window's own show and close handlers run for
// real either way.
#pragma once

#include "platform/ui/Messages.h"

class QDialog;

namespace talix::ui {

class ModalHook {
public:
    virtual ~ModalHook() = default;
    // Called just before the window's modal loop starts.
    virtual void aboutToShowModal(QDialog &dialog) = 0;
};

// Installs a hook (not owned; nullptr: none) and returns the one it replaces.
ModalHook *installModalHook(ModalHook *hook);

// Shows the window modally and returns its modal result; closing it without
// one (the close button, Esc, reject()) gives Cancel.
ModalResult showModal(QDialog &dialog);
// Ends the modal loop with a result (the platform's "ModalResult := mrOk").
void setModalResult(QDialog &dialog, ModalResult result);

} // namespace talix::ui
