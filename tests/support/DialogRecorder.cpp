/*
 * Takes the place of the message service during a test, so that dialogs are recorded and answered
 * from a script instead of shown. Message dialogs and boxes go through respond, input and file
 * dialogs through typed, and each of the two has its own queue of answers, used in the order
 * given. A dialog the script did not foresee fails the test but still gets an answer, so the code
 * under test can go on. Destruction puts the previous service back and reports the answers left
 * over.
 */
#include "tests/support/DialogRecorder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace talix::test {

namespace {

QString typeName(ui::MsgDlgType type)
{
    switch (type) {
    case ui::MsgDlgType::Warning: return u"Warning"_s;
    case ui::MsgDlgType::Error: return u"Error"_s;
    case ui::MsgDlgType::Information: return u"Information"_s;
    case ui::MsgDlgType::Confirmation: return u"Confirmation"_s;
    case ui::MsgDlgType::Custom: break;
    }
    return u"Custom"_s;
}

QString buttonNames(ui::MsgDlgButtons buttons)
{
    QStringList list;
    for (ui::MsgDlgBtn b : ui::buttonsInOrder(buttons))
        list << ui::buttonName(b);
    return list.join(u", "_s);
}

// The most cautious answer on offer: Yes, No and Cancel give Cancel, Yes and No give No. Failing
// both, it is the first button, or OK when there are none.
ui::ModalResult refusal(ui::MsgDlgButtons buttons)
{
    if (buttons & ui::MsgDlgBtn::Cancel)
        return ui::ModalResult::Cancel;
    if (buttons & ui::MsgDlgBtn::No)
        return ui::ModalResult::No;
    return ui::resultOf(ui::buttonsInOrder(buttons).value(0, ui::MsgDlgBtn::OK));
}

} // namespace

QString describe(const DialogRecord &record)
{
    QString line = typeName(record.type) + u" ["_s + buttonNames(record.buttons) + u"] "_s;
    if (!record.caption.isEmpty())
        line += u'"' + record.caption + u"\" "_s;
    return line + record.text;
}

// The service replaced here is restored on destruction, so nested recorders must end in the
// reverse of the order they began.
DialogRecorder::DialogRecorder() : m_previous(ui::installMessageService(this)) {}

DialogRecorder::~DialogRecorder()
{
    ui::installMessageService(m_previous);
    EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " scripted dialog answer(s) never used";
    EXPECT_TRUE(m_inputs.empty()) << m_inputs.size() << " scripted input answer(s) never used";
}

DialogRecorder &DialogRecorder::answer(ui::ModalResult result)
{
    m_answers.push_back(result);
    return *this;
}

// std::nullopt scripts a cancelled dialog; an empty string is an accepted, empty text.
DialogRecorder &DialogRecorder::answerInput(std::optional<QString> text)
{
    m_inputs.push_back(std::move(text));
    return *this;
}

QStringList DialogRecorder::texts() const
{
    QStringList list;
    for (const DialogRecord &r : m_records)
        list << r.text;
    return list;
}

const DialogRecord &DialogRecorder::last() const
{
    // Returned when nothing was recorded, so the caller gets a failed check and an empty record
    // instead of a read past an empty list.
    static const DialogRecord none;
    EXPECT_FALSE(m_records.isEmpty()) << "no dialog was shown";
    return m_records.isEmpty() ? none : m_records.last();
}

ui::ModalResult DialogRecorder::respond(DialogRecord record)
{
    const QList<ui::MsgDlgBtn> offered = ui::buttonsInOrder(record.buttons);
    const bool choice = offered.size() > 1;
    if (m_answers.empty()) {
        if (choice || m_strict)
            ADD_FAILURE() << "unexpected dialog: " << describe(record).toStdString();
        record.answer = choice || m_strict ? refusal(record.buttons) : ui::resultOf(offered.value(0, ui::MsgDlgBtn::OK));
    } else if (!choice && !m_strict) {
        // A notice with one button leaves the queue alone unless the recorder is strict. With No
        // queued, a notice with OK followed by a Yes/No question gets OK, and the question still
        // gets its No.
        record.answer = ui::resultOf(offered.value(0, ui::MsgDlgBtn::OK));
    } else {
        record.answer = m_answers.front();
        m_answers.pop_front();
        // An answer the dialog does not offer fails the test, yet it is returned all the same.
        if (!(record.buttons & ui::buttonOf(record.answer)))
            ADD_FAILURE() << "scripted answer " << static_cast<int>(record.answer)
                          << " is not a button of: " << describe(record).toStdString();
    }
    // Added only now, so that the stored copy includes the answer.
    m_records << record;
    return record.answer;
}

ui::ModalResult DialogRecorder::messageDlg(const QString &text, ui::MsgDlgType type, ui::MsgDlgButtons buttons,
                                           ui::MsgDlgBtn defaultButton)
{
    DialogRecord record{DialogRecord::Kind::MessageDlg, {}, text, type, buttons};
    record.defaultButton = defaultButton;
    return respond(record);
}

ui::ModalResult DialogRecorder::messageBox(const QString &text, const QString &caption, ui::MsgDlgType type,
                                           ui::MsgDlgButtons buttons)
{
    return respond({DialogRecord::Kind::MessageBox, caption, text, type, buttons});
}

std::optional<QString> DialogRecorder::typed(DialogRecord record)
{
    if (m_inputs.empty()) {
        ADD_FAILURE() << "unexpected input: \"" << record.caption.toStdString() << "\" " << record.text.toStdString();
        record.answer = ui::ModalResult::Cancel;
        m_records << record;
        return std::nullopt;
    }
    // Copied first, because pop_front destroys the element.
    const std::optional<QString> answer = m_inputs.front();
    m_inputs.pop_front();
    record.answer = answer ? ui::ModalResult::OK : ui::ModalResult::Cancel;
    m_records << record;
    return answer;
}

bool DialogRecorder::inputQuery(const QString &caption, const QString &prompt, QString &value)
{
    const auto answer = typed({DialogRecord::Kind::InputQuery, caption, prompt, ui::MsgDlgType::Custom,
                               ui::MsgDlgBtn::OK | ui::MsgDlgBtn::Cancel});
    // On cancel the caller's value stays as it was.
    if (answer)
        value = *answer;
    return answer.has_value();
}

// The suggested name is kept as the text of the record; the last argument is not recorded.
// Cancelling returns an empty string, which the caller cannot tell from a scripted empty name.
QString DialogRecorder::saveFileName(const QString &caption, const QString &suggested, const QString &)
{
    return typed({DialogRecord::Kind::SaveFile, caption, suggested, ui::MsgDlgType::Custom,
                  ui::MsgDlgBtn::OK | ui::MsgDlgBtn::Cancel})
        .value_or(QString());
}

// Here the filter is what the record keeps as its text.
QString DialogRecorder::openFileName(const QString &caption, const QString &filter)
{
    return typed({DialogRecord::Kind::OpenFile, caption, filter, ui::MsgDlgType::Custom,
                  ui::MsgDlgBtn::OK | ui::MsgDlgBtn::Cancel})
        .value_or(QString());
}

} // namespace talix::test
