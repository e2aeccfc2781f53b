#include "platform/ui/Messages.h"

#include "platform/Errors.h"
#include "platform/ui/Modal.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace talix::ui {

namespace {

struct ButtonInfo {
    MsgDlgBtn button;
    const char *name;  // the button's object name
    ModalResult result;
    const char *text;  // Portuguese source text, translated in context "MessageDialog"
    QMessageBox::ButtonRole role;
};

// In the order the dialog shows them.
constexpr ButtonInfo kButtons[] = {
    {MsgDlgBtn::Yes, "Yes", ModalResult::Yes, QT_TRANSLATE_NOOP("MessageDialog", "&Sim"), QMessageBox::YesRole},
    {MsgDlgBtn::No, "No", ModalResult::No, QT_TRANSLATE_NOOP("MessageDialog", "&Não"), QMessageBox::NoRole},
    {MsgDlgBtn::OK, "OK", ModalResult::OK, QT_TRANSLATE_NOOP("MessageDialog", "OK"), QMessageBox::AcceptRole},
    {MsgDlgBtn::Cancel, "Cancel", ModalResult::Cancel, QT_TRANSLATE_NOOP("MessageDialog", "Cancelar"), QMessageBox::RejectRole},
    {MsgDlgBtn::Abort, "Abort", ModalResult::Abort, QT_TRANSLATE_NOOP("MessageDialog", "&Abortar"), QMessageBox::RejectRole},
    {MsgDlgBtn::Retry, "Retry", ModalResult::Retry, QT_TRANSLATE_NOOP("MessageDialog", "&Repetir"), QMessageBox::AcceptRole},
    {MsgDlgBtn::Ignore, "Ignore", ModalResult::Ignore, QT_TRANSLATE_NOOP("MessageDialog", "&Ignorar"), QMessageBox::AcceptRole},
    {MsgDlgBtn::All, "All", ModalResult::All, QT_TRANSLATE_NOOP("MessageDialog", "&Todos"), QMessageBox::YesRole},
    {MsgDlgBtn::NoToAll, "NoToAll", ModalResult::NoToAll, QT_TRANSLATE_NOOP("MessageDialog", "N&ão para todos"), QMessageBox::NoRole},
    {MsgDlgBtn::YesToAll, "YesToAll", ModalResult::YesToAll, QT_TRANSLATE_NOOP("MessageDialog", "Sim para t&odos"), QMessageBox::YesRole},
};

const ButtonInfo &infoOf(MsgDlgBtn button)
{
    for (const ButtonInfo &info : kButtons)
        if (info.button == button)
            return info;
    return kButtons[2];  // OK
}

QString translated(const char *text)
{
    return QCoreApplication::translate("MessageDialog", text);
}

QString captionOf(MsgDlgType type)
{
    switch (type) {
    case MsgDlgType::Warning: return translated(QT_TRANSLATE_NOOP("MessageDialog", "Aviso"));
    case MsgDlgType::Error: return translated(QT_TRANSLATE_NOOP("MessageDialog", "Erro"));
    case MsgDlgType::Information: return translated(QT_TRANSLATE_NOOP("MessageDialog", "Informação"));
    case MsgDlgType::Confirmation: return translated(QT_TRANSLATE_NOOP("MessageDialog", "Confirmação"));
    case MsgDlgType::Custom: break;
    }
    return QCoreApplication::applicationName();
}

QMessageBox::Icon iconOf(MsgDlgType type)
{
    switch (type) {
    case MsgDlgType::Warning: return QMessageBox::Warning;
    case MsgDlgType::Error: return QMessageBox::Critical;
    case MsgDlgType::Information: return QMessageBox::Information;
    case MsgDlgType::Confirmation: return QMessageBox::Question;
    case MsgDlgType::Custom: break;
    }
    return QMessageBox::NoIcon;
}

// The answer when the box is closed without a button: Cancel, else No, else the only choice.
ModalResult escapeResult(MsgDlgButtons buttons)
{
    if (buttons & MsgDlgBtn::Cancel)
        return ModalResult::Cancel;
    if (buttons & MsgDlgBtn::No)
        return ModalResult::No;
    if (buttons & MsgDlgBtn::OK)
        return ModalResult::OK;
    return ModalResult::Cancel;
}

// The default button when the caller names none.
MsgDlgBtn firstOf(MsgDlgButtons buttons)
{
    return buttonsInOrder(buttons).value(0, MsgDlgBtn::OK);
}

class QtMessageService final : public MessageService {
public:
    ModalResult messageDlg(const QString &text, MsgDlgType type, MsgDlgButtons buttons,
                           MsgDlgBtn defaultButton) override
    {
        return run(captionOf(type), text, type, buttons, defaultButton);
    }

    ModalResult messageBox(const QString &text, const QString &caption, MsgDlgType type,
                           MsgDlgButtons buttons) override
    {
        return run(caption, text, type, buttons, firstOf(buttons));
    }

    bool inputQuery(const QString &caption, const QString &prompt, QString &value) override
    {
        QInputDialog dialog(QApplication::activeWindow());
        dialog.setObjectName(QStringLiteral("InputBox"));
        dialog.setWindowTitle(caption);
        dialog.setLabelText(prompt);
        dialog.setTextValue(value);
        dialog.setOkButtonText(translated(infoOf(MsgDlgBtn::OK).text));
        dialog.setCancelButtonText(translated(infoOf(MsgDlgBtn::Cancel).text));
        if (showModal(dialog) != ModalResult::OK)
            return false;
        value = dialog.textValue();
        return true;
    }

    QString saveFileName(const QString &caption, const QString &suggested, const QString &filter) override
    {
        QFileDialog dialog(QApplication::activeWindow(), caption, suggested, filter);
        dialog.setObjectName(QStringLiteral("SaveDialog"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (showModal(dialog) != ModalResult::OK || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    }

    QString openFileName(const QString &caption, const QString &filter) override
    {
        QFileDialog dialog(QApplication::activeWindow(), caption, QString(), filter);
        dialog.setObjectName(QStringLiteral("OpenDialog"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (showModal(dialog) != ModalResult::OK || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    }

private:
    static ModalResult run(const QString &caption, const QString &text, MsgDlgType type, MsgDlgButtons buttons,
                           MsgDlgBtn defaultButton)
    {
        if (!buttons)
            buttons = MsgDlgBtn::OK;
        QMessageBox box(iconOf(type), caption, text, QMessageBox::NoButton, QApplication::activeWindow());
        box.setObjectName(QStringLiteral("MessageDlg"));
        QList<std::pair<QAbstractButton *, ModalResult>> answers;
        for (const ButtonInfo &info : kButtons) {
            if (!(buttons & info.button))
                continue;
            QPushButton *b = box.addButton(translated(info.text), info.role);
            b->setObjectName(QString::fromLatin1(info.name));
            answers.append({b, info.result});
            if (info.button == defaultButton)
                box.setDefaultButton(b);
        }
        showModal(box);
        for (const auto &[button, result] : answers)
            if (box.clickedButton() == button)
                return result;
        return escapeResult(buttons);
    }
};

MessageService *g_installed = nullptr;

} // namespace

ModalResult resultOf(MsgDlgBtn button)
{
    const ButtonInfo &info = infoOf(button);
    return info.button == button ? info.result : ModalResult::None;
}

QString buttonName(MsgDlgBtn button)
{
    return QString::fromLatin1(infoOf(button).name);
}

MsgDlgBtn buttonOf(ModalResult result)
{
    for (const ButtonInfo &info : kButtons)
        if (info.result == result)
            return info.button;
    return MsgDlgBtn::Cancel;
}

QList<MsgDlgBtn> buttonsInOrder(MsgDlgButtons buttons)
{
    QList<MsgDlgBtn> list;
    for (const ButtonInfo &info : kButtons)
        if (buttons & info.button)
            list << info.button;
    return list;
}

MessageService &messages()
{
    static QtMessageService qtService;
    return g_installed ? *g_installed : qtService;
}

MessageService *installMessageService(MessageService *service)
{
    return std::exchange(g_installed, service);
}

void Refuse(const QString &text, MsgDlgType type, QWidget *focus)
{
    MessageDlg(text, type, MsgDlgBtn::OK);
    if (focus)
        focus->setFocus();
    throw Abort();
}

ModalResult MessageDlg(const QString &text, MsgDlgType type, MsgDlgButtons buttons)
{
    return messages().messageDlg(text, type, buttons, firstOf(buttons));
}

ModalResult MessageDlg(const QString &text, MsgDlgType type, MsgDlgButtons buttons, MsgDlgBtn defaultButton)
{
    return messages().messageDlg(text, type, buttons, defaultButton);
}

MsgDlgButtons buttonsOfFlags(unsigned flags)
{
    switch (flags & 0xF) {
    case MB_OKCANCEL: return MsgDlgBtn::OK | MsgDlgBtn::Cancel;
    case MB_ABORTRETRYIGNORE: return MsgDlgBtn::Abort | MsgDlgBtn::Retry | MsgDlgBtn::Ignore;
    case MB_YESNOCANCEL: return MsgDlgBtn::Yes | MsgDlgBtn::No | MsgDlgBtn::Cancel;
    case MB_YESNO: return MsgDlgBtn::Yes | MsgDlgBtn::No;
    case MB_RETRYCANCEL: return MsgDlgBtn::Retry | MsgDlgBtn::Cancel;
    default: return MsgDlgBtn::OK;
    }
}

MsgDlgType typeOfFlags(unsigned flags)
{
    switch (flags & 0xF0) {
    case MB_ICONERROR: return MsgDlgType::Error;
    case MB_ICONQUESTION: return MsgDlgType::Confirmation;
    case MB_ICONWARNING: return MsgDlgType::Warning;
    case MB_ICONINFORMATION: return MsgDlgType::Information;
    default: return MsgDlgType::Custom;
    }
}

int MessageBox(const QString &text, const QString &caption, unsigned flags)
{
    return static_cast<int>(messages().messageBox(text, caption, typeOfFlags(flags), buttonsOfFlags(flags)));
}

QString InputBox(const QString &caption, const QString &prompt, const QString &defaultValue)
{
    QString value = defaultValue;
    return messages().inputQuery(caption, prompt, value) ? value : defaultValue;
}

bool InputQuery(const QString &caption, const QString &prompt, QString &value)
{
    return messages().inputQuery(caption, prompt, value);
}

QString SaveFileName(const QString &caption, const QString &suggested, const QString &filter)
{
    return messages().saveFileName(caption, suggested, filter);
}

QString OpenFileName(const QString &caption, const QString &filter)
{
    return messages().openFileName(caption, filter);
}

} // namespace talix::ui
