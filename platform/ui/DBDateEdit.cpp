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

DBDateEdit::DBDateEdit(QWidget *parent)
    : DBLineEdit(parent), m_calendar(new CalendarPopup)
{
    setInputMask(QStringLiteral("99/99/9999;_"));
    m_calendar->setWindowFlags(Qt::Popup);
    m_calendar->setGridVisible(true);
    AddDropDownButton([this] { DropDown(); });
    connect(m_calendar, &QCalendarWidget::clicked, this, [this](QDate d) { pick(d); });
    connect(m_calendar, &QCalendarWidget::activated, this, [this](QDate d) { pick(d); });
    static_cast<CalendarPopup *>(m_calendar)->closed = [this] {
        if (OnCloseUp)
            guard(this, [&] { OnCloseUp(this); });
    };
}

DBDateEdit::~DBDateEdit()
{
    static_cast<CalendarPopup *>(m_calendar)->closed = nullptr;
    delete m_calendar;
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
    m_calendar->setSelectedDate(date.isValid() ? date : QDate::currentDate());
    m_calendar->adjustSize();
    m_calendar->move(mapToGlobal(QPoint(0, height())));
    m_calendar->show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

void DBDateEdit::CloseUp()
{
    m_calendar->hide();
}

bool DBDateEdit::DroppedDown() const
{
    return m_calendar->isVisible();
}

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

void DBDateEdit::storeValue(db::Field &field)
{
    if (IsEmpty()) {
        field.Clear();
        return;
    }
    field.SetValue(CheckedDate());
}


} // namespace talix::ui
