/*
 * A right-aligned number field with a drop-down calculator. DropDown loads the field's value into
 * the calculator, its keys build up an entry and a running total, and the equals key hides it and
 * sends the total back through takeResult. Numbers pass between the two as doubles, while both
 * sides read and write their text with the module's separators.
 */
#include "platform/ui/DBCalcEdit.h"

#include "platform/db/Field.h"
#include "platform/text/Format.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace talix::ui {

// A four-function calculator that works left to right, as desk calculators do.
class Calculator final : public QFrame {
public:
    // The popup is created without a parent, so the field that made it has to delete it.
    explicit Calculator(std::function<void(double)> result) : QFrame(nullptr, Qt::Popup), m_result(std::move(result))
    {
        setFrameShape(QFrame::Box);
        auto *grid = new QGridLayout(this);
        grid->setSpacing(2);
        grid->setContentsMargins(3, 3, 3, 3);
        m_display = new QLabel(QStringLiteral("0"), this);
        m_display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_display->setFrameShape(QFrame::StyledPanel);
        grid->addWidget(m_display, 0, 0, 1, 4);
        static const char *const keys[5][4] = {
            {"C", "/", "*", "-"}, {"7", "8", "9", "+"}, {"4", "5", "6", ""}, {"1", "2", "3", "="}, {"0", "", ",", ""}};
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 4; ++c) {
                // The decimal key is the module's decimal separator.
                const QString caption = qstrcmp(keys[r][c], ",") == 0 ? QString(text::formatSettings().decimalSeparator)
                                                                      : QString::fromLatin1(keys[r][c]);
                if (caption.isEmpty())
                    continue;
                auto *b = new QPushButton(caption, this);
                // The caption doubles as the object name by which key() finds the button.
                b->setObjectName(caption);
                // Keys take no focus when clicked.
                b->setFocusPolicy(Qt::NoFocus);
                b->setFixedSize(28, 24);
                grid->addWidget(b, r + 1, c);
                connect(b, &QPushButton::clicked, this, [this, caption] { press(caption); });
            }
        }
    }

    // Resets the whole calculation. The value stays marked as fresh: the first digit replaces it,
    // while an operator pressed first works on it.
    void start(double value)
    {
        m_accumulator = 0;
        m_operator = QChar();
        m_entry = text::floatToStr(value);
        m_fresh = true;
        m_display->setText(m_entry);
    }

    QAbstractButton *key(const QString &caption) const { return findChild<QPushButton *>(caption); }

private:
    void press(const QString &key)
    {
        const QChar k = key.at(0);
        const QChar decimal = text::formatSettings().decimalSeparator;
        if (k.isDigit() || k == decimal) {
            if (m_fresh)
                m_entry.clear();
            m_fresh = false;
            // A second decimal separator in the same entry is ignored.
            if (k != decimal || !m_entry.contains(decimal))
                m_entry += k;
        } else if (key == QStringLiteral("C")) {
            start(0);
        } else {
            // The pending operator is applied before the new one is stored, which gives the
            // left-to-right order: 2 + 3 * 4 = first makes 5 and then 20.
            apply();
            if (k == u'=') {
                // The popup is hidden before the callback runs, so DroppedDown() is already false
                // when the field takes the result.
                hide();
                m_result(m_accumulator);
                return;
            }
            m_operator = k;
            m_fresh = true;
        }
        m_display->setText(m_entry);
    }

    // Combines the total with the entry and makes the new total the entry, so that it is
    // displayed. An entry that is no number, such as a lone separator, counts as 0.
    void apply()
    {
        double entry = 0;
        text::tryStrToFloat(m_entry, entry);
        switch (m_operator.unicode()) {
        case '+': m_accumulator += entry; break;
        case '-': m_accumulator -= entry; break;
        case '*': m_accumulator *= entry; break;
        // Division by zero gives 0 instead of infinity.
        case '/': m_accumulator = entry != 0 ? m_accumulator / entry : 0; break;
        // With no operator pending, the entry itself becomes the total, as at the first operator
        // after start().
        default: m_accumulator = entry; break;
        }
        m_operator = QChar();
        m_entry = text::floatToStr(m_accumulator);
    }

    std::function<void(double)> m_result;
    QLabel *m_display;
    QString m_entry;
    double m_accumulator = 0;
    QChar m_operator;
    bool m_fresh = true;
};

DBCalcEdit::DBCalcEdit(QWidget *parent)
    : DBLineEdit(parent),
      m_calculator(new Calculator([this](double v) { takeResult(v); }))
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The validator limits only the characters and the place of the minus. Text such as "1,2,3"
    // gets through, and Value() then returns 0 for it.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9.,]*")), this));
    AddDropDownButton([this] { DropDown(); });
}

DBCalcEdit::~DBCalcEdit()
{
    // The calculator's callback holds this field's pointer, so it must not outlive the field.
    delete m_calculator;
}

double DBCalcEdit::Value() const
{
    double value = 0;
    return text::tryStrToFloat(text(), value) ? value : 0;
}

void DBCalcEdit::SetValue(double value)
{
    setText(text::floatToStr(value));
}

void DBCalcEdit::DropDown()
{
    if (isReadOnly() || !isEnabled())
        return;
    // The value is loaded first, so adjustSize() measures the popup with the text it will show.
    m_calculator->start(Value());
    m_calculator->adjustSize();
    // The popup's right edge lines up with the field's: a field 120 wide and a popup 130 wide give
    // an x of -10, just below the field.
    m_calculator->move(mapToGlobal(QPoint(width() - m_calculator->sizeHint().width(), height())));
    m_calculator->show();
}

bool DBCalcEdit::DroppedDown() const
{
    return m_calculator->isVisible();
}

QAbstractButton *DBCalcEdit::calculatorKey(const QString &caption) const
{
    return m_calculator->key(caption);
}

// Setting text from code does not emit Qt's textEdited signal, so the change is reported
// separately, once the new text is in place.
void DBCalcEdit::takeResult(double value)
{
    SetValue(value);
    userChanged();
}

// While editing, the field's plain text is shown, otherwise its display form. With neither a field
// nor a data source the text is kept, so the control also works unbound.
void DBCalcEdit::showValue(const db::Field *field, bool editing)
{
    if (field)
        setText(editing ? field->Text() : field->DisplayText());
    else if (dataSource())
        clear();
}

} // namespace talix::ui
