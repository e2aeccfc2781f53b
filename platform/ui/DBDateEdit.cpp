/*
 * Edits a date as masked text or through a pop-up calendar that is built on first use and then
 * kept. Both ways meet in the edit's text: pick() writes the chosen day there, and Date() and
 * storeValue() read it back. Date() tolerates bad text, while CheckedDate() throws, which is how
 * storeValue() refuses a half-typed date.
 */
#include "platform/ui/DBDateEdit.h"

#include "platform/Errors.h"
#include "platform/db/Field.h"
#include "platform/text/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Localizer.h"

#include <QCalendarWidget>
#include <QCoreApplication>

namespace talix::ui {

namespace {

// The input mask leaves its slashes in text() even when nothing is typed, so emptiness is judged
// by digits.
bool hasDigits(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// The calendar tells when it closes, however it closes (pick, Esc, click outside).
class CalendarPopup final : public QCalendarWidget {
public:
    std::function<void()> closed;

protected:
    void hideEvent(QHideEvent *event) override
    {
        QCalendarWidget::hideEvent(event);
        if (closed)
            closed();
    }
};

} // namespace

DBDateEdit::DBDateEdit(QWidget *parent) : DBLineEdit(parent)
{
    setInputMask(QStringLiteral("99/99/9999;_"));
    AddDropDownButton([this] { DropDown(); });
}

DBDateEdit::~DBDateEdit()
{
    if (m_calendar) {
        // The callback captures this; it is dropped first so that closing the calendar cannot call
        // into an edit being destroyed. The calendar has no parent, hence the delete.
        static_cast<CalendarPopup *>(m_calendar)->closed = nullptr;
        delete m_calendar;
    }
}

QCalendarWidget *DBDateEdit::calendar()
{
    // Made when first dropped down: a window holds several date edits, and a
    // calendar costs more to build than the rest of the edit.
    if (!m_calendar) {
        auto *popup = new CalendarPopup;
        popup->setWindowFlags(Qt::Popup);
        popup->setGridVisible(true);
        connect(popup, &QCalendarWidget::clicked, this, [this](QDate d) { pick(d); });
        connect(popup, &QCalendarWidget::activated, this, [this](QDate d) { pick(d); });
        popup->closed = [this] {
            if (OnCloseUp)
                guard(this, [&] { OnCloseUp(this); });
        };
        m_calendar = popup;
    }
    return m_calendar;
}

QDate DBDateEdit::Date() const
{
    if (IsEmpty())
        return {};
    return text::strToDateTime(text()).date();
}

QDate DBDateEdit::CheckedDate() const
{
    const QDate date = Date();
    if (!date.isValid()) {
        const QString message = localizer().text(QStringLiteral("cxSDateError"),
                                                  QCoreApplication::translate("DBDateEdit", "'%1' não é uma data válida"));
        // A translated message may lack the placeholder; arg() is applied just when there is one.
        throw Error(message.contains(QLatin1String("%1")) ? message.arg(text()) : message);
    }
    return date;
}

void DBDateEdit::SetDate(const QDate &date)
{
    setText(date.isValid() ? text::dateToStr(date) : QString());
}

bool DBDateEdit::IsEmpty() const
{
    return !hasDigits(text());
}

void DBDateEdit::DropDown()
{
    if (isReadOnly() || !isEnabled())
        return;
    const QDate date = Date();
    QCalendarWidget *popup = calendar();
    // An empty or unreadable edit opens the calendar on today.
    popup->setSelectedDate(date.isValid() ? date : QDate::currentDate());
    popup->adjustSize();
    popup->move(mapToGlobal(QPoint(0, height())));
    popup->show();
    popup->setFocus(Qt::PopupFocusReason);
}

void DBDateEdit::CloseUp()
{
    if (m_calendar)
        m_calendar->hide();
}

bool DBDateEdit::DroppedDown() const
{
    return m_calendar && m_calendar->isVisible();
}

// One pick can arrive through both clicked and activated; the second finds the date unchanged and
// reports nothing. The edit is filled before CloseUp(), because hiding the calendar runs
// OnCloseUp, whose handler may read the date.
void DBDateEdit::pick(const QDate &date)
{
    if (date != Date()) {
        SetDate(date);
        userChanged();
    }
    CloseUp();
}

void DBDateEdit::showValue(const db::Field *field, bool)
{
    if (field)
        SetDate(field->IsNull() ? QDate() : field->AsDateTime().date());
    else if (dataSource())
        clear();
}

// No digits store null. A partly typed date throws from CheckedDate() before SetValue() is
// reached, so the field keeps its value.
void DBDateEdit::storeValue(db::Field &field)
{
    if (IsEmpty()) {
        field.Clear();
        return;
    }
    field.SetValue(CheckedDate());
}


} // namespace talix::ui
