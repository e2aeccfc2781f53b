/*
 * Connects a Qt line edit to its DataControl base: typing reports a change through userChanged,
 * and storeValue hands the text to the field. It listens to textEdited, which Qt emits for the
 * user's edits but not for setText, so showing a value does not count as a change.
 */
#include "platform/ui/DBLineEdit.h"

#include "platform/db/Field.h"

#include <QAction>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QValidator>

namespace talix::ui {

namespace {

// The drop-down arrow as the style draws one: asking the style for its arrow
// icon searches the icon theme on disk, which costs more than the whole edit.
QIcon dropDownArrow(const QWidget &edit)
{
    const int side = edit.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &edit);
    const qreal ratio = edit.devicePixelRatioF();
    // Sized in device pixels, then given the ratio so that painting works in logical units: side
    // 16 at ratio 2 makes 32 by 32 pixels, still drawn as 16 by 16.
    QPixmap picture(QSize(side, side) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QStyleOption option;
    option.initFrom(&edit);
    // A quarter is cut from each edge: side 16 leaves an 8 by 8 arrow at (4, 4).
    option.rect = QRect(0, 0, side, side).adjusted(side / 4, side / 4, -side / 4, -side / 4);
    option.state |= QStyle::State_Enabled;
    QPainter painter(&picture);
    edit.style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, &edit);
    return QIcon(picture);
}

} // namespace

DBLineEdit::DBLineEdit(QWidget *parent) : QLineEdit(parent), DataControl(static_cast<QLineEdit &>(*this))
{
    connect(this, &QLineEdit::textEdited, this, [this] { userChanged(false); });
}

void DBLineEdit::AddDropDownButton(const std::function<void()> &dropDown)
{
    m_dropDown = addAction(dropDownArrow(*this), QLineEdit::TrailingPosition);
    connect(m_dropDown, &QAction::triggered, this, dropDown);
}

void DBLineEdit::storeValue(db::Field &field)
{
    field.SetText(text());
}

void DBLineEdit::readOnlyChanged(bool readOnly)
{
    setReadOnly(readOnly);
    // Null until AddDropDownButton has run.
    if (m_dropDown)
        m_dropDown->setEnabled(!readOnly);
}

namespace {

class UpperCaseValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        // The line edit takes back the altered input, and since the answer is Acceptable for any
        // text, no keystroke is refused.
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
