// Message dialogs of the module: the typed dialog with a button set (MessageDlg),
// the captioned system box (MessageBox) and the input box.
// Every one goes through the installed MessageService, so tests can swap in a
// recorder that answers from a script.
#pragma once

#include <QFlags>
#include <QString>

class QWidget;

namespace talix::ui {

enum class MsgDlgType { Warning, Error, Information, Confirmation, Custom };

enum class MsgDlgBtn : unsigned {
    Yes = 0x1, No = 0x2, OK = 0x4, Cancel = 0x8, Abort = 0x10, Retry = 0x20, Ignore = 0x40,
    All = 0x80, NoToAll = 0x100, YesToAll = 0x200,
};
using MsgDlgButtons = QFlags<MsgDlgBtn>;

// The answer of a dialog and the result of a modal window. The numbers are the
// platform's: OK 1 ... YesToAll 10, which are also the system box's IDOK ... IDNO.
enum class ModalResult { None = 0, OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7,
                         All = 8, NoToAll = 9, YesToAll = 10 };

// The button that gives an answer, and back.
ModalResult resultOf(MsgDlgBtn button);
// "Yes", "No", "OK", ...: the button's name (its object name in the dialog).
QString buttonName(MsgDlgBtn button);
MsgDlgBtn buttonOf(ModalResult result);
// Buttons in the order the dialog shows them.
QList<MsgDlgBtn> buttonsInOrder(MsgDlgButtons buttons);

class MessageService {
public:
    virtual ~MessageService() = default;
    // defaultButton is one of buttons: the one Enter presses.
    virtual ModalResult messageDlg(const QString &text, MsgDlgType type, MsgDlgButtons buttons,
                                   MsgDlgBtn defaultButton) = 0;
    // The system box: caption given by the caller, icon from the type.
    virtual ModalResult messageBox(const QString &text, const QString &caption, MsgDlgType type,
                                   MsgDlgButtons buttons) = 0;
    // True when the user confirmed; value holds the default and receives the answer.
    virtual bool inputQuery(const QString &caption, const QString &prompt, QString &value) = 0;
    // The file a document is to be saved in; empty when the user cancelled.
    virtual QString saveFileName(const QString &caption, const QString &suggested, const QString &filter) = 0;
    // An existing file to be read; empty when the user cancelled.
    virtual QString openFileName(const QString &caption, const QString &filter) = 0;
};

// The service in use: the installed one, else the Qt dialogs.
MessageService &messages();
// Installs a service (not owned; nullptr: the Qt dialogs) and returns the one it replaces.
MessageService *installMessageService(MessageService *service);

// The first of the buttons is the default.
ModalResult MessageDlg(const QString &text, MsgDlgType type, MsgDlgButtons buttons);
ModalResult MessageDlg(const QString &text, MsgDlgType type, MsgDlgButtons buttons, MsgDlgBtn defaultButton);
// A refusal: the message with OK, the focus back on the control in question
// (when given), then the silent abort that leaves the data as it was.
[[noreturn]] void Refuse(const QString &text, MsgDlgType type, QWidget *focus = nullptr);

// Flags of the system box: one button set plus one icon.
inline constexpr unsigned MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3,
                          MB_YESNO = 0x4, MB_RETRYCANCEL = 0x5;
inline constexpr unsigned MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30,
                          MB_ICONINFORMATION = 0x40;
// Returns the pressed button as the system's ID (IDOK 1, IDCANCEL 2, IDYES 6, IDNO 7, ...).
int MessageBox(const QString &text, const QString &caption, unsigned flags);
// The button set and icon type that system-box flags stand for.
MsgDlgButtons buttonsOfFlags(unsigned flags);
MsgDlgType typeOfFlags(unsigned flags);

// The default when the user cancels.
QString InputBox(const QString &caption, const QString &prompt, const QString &defaultValue);
bool InputQuery(const QString &caption, const QString &prompt, QString &value);
// Asks where to save a file ("PDF (*.pdf)" style filter); empty when cancelled.
QString SaveFileName(const QString &caption, const QString &suggested, const QString &filter);
// Asks for an existing file to read ("*.*" style filter); empty when cancelled.
QString OpenFileName(const QString &caption, const QString &filter);

} // namespace talix::ui

Q_DECLARE_OPERATORS_FOR_FLAGS(talix::ui::MsgDlgButtons)
