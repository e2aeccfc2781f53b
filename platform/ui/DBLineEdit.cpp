#include "platform/ui/DBLineEdit.h"

#include "platform/db/Field.h"

#include <QAction>
#include <QStyle>
#include <QValidator>

namespace talix::ui {

DBLineEdit::DBLineEdit(QWidget *parent) : QLineEdit(parent), DataControl(static_cast<QLineEdit &>(*this))
{
    connect(this, &QLineEdit::textEdited, this, [this] { userChanged(false); });
}

void DBLineEdit::AddDropDownButton(const std::function<void()> &dropDown)
{
    m_dropDown = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    connect(m_dropDown, &QAction::triggered, this, dropDown);
}

void DBLineEdit::storeValue(db::Field &field)
{
    field.SetText(text());
}

void DBLineEdit::readOnlyChanged(bool readOnly)
{
    setReadOnly(readOnly);
    if (m_dropDown)
        m_dropDown->setEnabled(!readOnly);
}

namespace {

class UpperCaseValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

} // namespace

void DBLineEdit::SetUpperCase(bool upper)
{
    setValidator(upper ? new UpperCaseValidator(this) : nullptr);
}

} // namespace talix::ui
