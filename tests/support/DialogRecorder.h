// A message service for tests: keeps every dialog (kind, caption, text, type,
// buttons) and answers from a script. A dialog that offers a choice the script
// did not foresee fails the test and is answered Cancel (or No).
#pragma once

#include "platform/ui/Messages.h"

#include <QList>
#include <QStringList>
#include <deque>
#include <optional>

namespace talix::test {

struct DialogRecord {
    enum class Kind { MessageDlg, MessageBox, InputQuery, SaveFile, OpenFile };
    Kind kind = Kind::MessageDlg;
    QString caption;  // the system box's and the input box's; empty for MessageDlg
    QString text;     // the message, or the input box's prompt
    ui::MsgDlgType type = ui::MsgDlgType::Information;
    ui::MsgDlgButtons buttons;
    ui::ModalResult answer = ui::ModalResult::None;
    ui::MsgDlgBtn defaultButton = ui::MsgDlgBtn::OK;  // of a MessageDlg
};

class DialogRecorder final : public ui::MessageService {
public:
    DialogRecorder();   // installs itself
    ~DialogRecorder() override;  // uninstalls; fails when scripted answers were not used
    DialogRecorder(const DialogRecorder &) = delete;
    DialogRecorder &operator=(const DialogRecorder &) = delete;

    // The answer to the next dialog that offers a choice (or to every next
    // dialog, when strict).
    DialogRecorder &answer(ui::ModalResult result);
    // The next input box or file dialog (to save or to open): the typed text
    // (file name), or nullopt for Cancel.
    DialogRecorder &answerInput(std::optional<QString> text);
    // Strict: also dialogs with a single button need a scripted answer.
    void setStrict(bool strict) { m_strict = strict; }

    const QList<DialogRecord> &records() const { return m_records; }
    QStringList texts() const;
    const DialogRecord &last() const;
    int count() const { return static_cast<int>(m_records.size()); }
    void clear() { m_records.clear(); }

    ui::ModalResult messageDlg(const QString &text, ui::MsgDlgType type, ui::MsgDlgButtons buttons,
                               ui::MsgDlgBtn defaultButton) override;
    ui::ModalResult messageBox(const QString &text, const QString &caption, ui::MsgDlgType type,
                               ui::MsgDlgButtons buttons) override;
    bool inputQuery(const QString &caption, const QString &prompt, QString &value) override;
    QString saveFileName(const QString &caption, const QString &suggested, const QString &filter) override;
    // The record keeps the filter as its text.
    QString openFileName(const QString &caption, const QString &filter) override;

private:
    ui::ModalResult respond(DialogRecord record);
    std::optional<QString> typed(DialogRecord record);

    QList<DialogRecord> m_records;
    std::deque<ui::ModalResult> m_answers;
    std::deque<std::optional<QString>> m_inputs;
    bool m_strict = false;
    ui::MessageService *m_previous;
};

// "Confirmation [Yes, No] Deseja excluir registro?": one line per dialog, for failure messages.
QString describe(const DialogRecord &record);

} // namespace talix::test
