// A date edit: typed through the mask "__/__/____" or picked from a calendar
// that drops down from its button. Empty is a valid (null) date.
#pragma once

#include "platform/ui/DBLineEdit.h"

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;

namespace talix::ui {

class DBDateEdit final : public DBLineEdit {
    Q_OBJECT
public:
    explicit DBDateEdit(QWidget *parent = nullptr);
    ~DBDateEdit() override;

    // The typed date; null when empty or not a date.
    QDate Date() const;
    // The same, or the conversion error (talix::Error) when the text is no date.
    QDate CheckedDate() const;
    void SetDate(const QDate &date);
    bool IsEmpty() const;

    void DropDown();
    void CloseUp();
    bool DroppedDown() const;
    QCalendarWidget *calendar();

    // The calendar closed, the picked date (if any) already in the edit.
    NotifyEvent OnCloseUp;

protected:
    void showValue(const db::Field *field, bool editing) override;
    void storeValue(db::Field &field) override;

private:
    void pick(const QDate &date);

    QCalendarWidget *m_calendar = nullptr;
};

} // namespace talix::ui
