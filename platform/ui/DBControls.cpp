/*
 * Binds stock Qt input widgets to a database field. Values travel from the field to the widget in
 * showValue() and back in storeValue(); in between, a signal raised by the user's action calls
 * userChanged(). Without a field the widgets are blanked only if a data source is set, so a
 * control used on its own keeps what the program put in it. Setters that change how a value maps
 * to the widget end in refresh().
 */
#include "platform/ui/DBControls.h"

#include "platform/db/Field.h"
#include "platform/ui/Application.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace talix::ui {

// ---- DBEdit

void DBEdit::showValue(const db::Field *field, bool editing)
{
    if (!field) {
        if (dataSource())
            clear();
        return;
    }
    // The limit goes in before the text: setText() cuts to the limit in force, and the previous
    // field's could be shorter. A size of 0 falls back to 32767, the default of QLineEdit.
    setMaxLength(field->Size > 0 ? field->Size : 32767);
    setAlignment(field->Alignment);
    setText(editing ? field->Text() : field->DisplayText());
}

// ---- DBText

DBText::DBText(QWidget *parent) : QLabel(parent), DataControl(static_cast<QLabel &>(*this))
{
    setTextFormat(Qt::PlainText);
}

void DBText::showValue(const db::Field *field, bool)
{
    if (field)
        setText(field->DisplayText());
    else if (dataSource())
        clear();
}

// ---- DBMemo

DBMemo::DBMemo(QWidget *parent) : QPlainTextEdit(parent), DataControl(static_cast<QPlainTextEdit &>(*this))
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // textChanged also fires when showValue() sets the text; without this test, showing
        // another record would count as an edit.
        if (showingValue())
            return;
        truncate();
        userChanged(false);
    });
}

void DBMemo::showValue(const db::Field *field, bool)
{
    if (field)
        setPlainText(field->Text());
    else if (dataSource())
        clear();
}

void DBMemo::storeValue(db::Field &field)
{
    field.SetText(toPlainText());
}

void DBMemo::readOnlyChanged(bool readOnly)
{
    setReadOnly(readOnly);
}

// Return and Enter add a line in a memo, so they count as edits on top of the keys the base
// accepts.
bool DBMemo::isEditKey(const QKeyEvent &key) const
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || DataControl::isEditKey(key);
}

// Cuts typed or pasted text to the limit: MaxLength if set, else the field's Size, else none. With
// a limit of 10, a text of 14 characters keeps its first 10 and the cursor goes to the end.
void DBMemo::truncate()
{
    const QString text = toPlainText();
    const int limit = m_maxLength > 0 ? m_maxLength : field() ? field()->Size : 0;
    if (limit <= 0 || text.size() <= limit)
        return;
    // setPlainText() would raise textChanged and enter the handler again; blocked, the edit is
    // reported once.
    const QSignalBlocker blocker(this);
    setPlainText(text.left(limit));
    moveCursor(QTextCursor::End);
}

// ---- DBCheckBox

namespace {

QString firstAlternative(const QString &values)
{
    return values.section(u';', 0, 0);
}

// Compares whole alternatives without regard to case: "sim" is in "S;Sim", "si" is not.
bool isAlternative(const QString &text, const QString &values)
{
    const QStringList alternatives = values.split(u';');
    return std::any_of(alternatives.begin(), alternatives.end(),
                       [&](const QString &a) { return a.compare(text, Qt::CaseInsensitive) == 0; });
}

} // namespace

DBCheckBox::DBCheckBox(QWidget *parent) : QCheckBox(parent), DataControl(static_cast<QCheckBox &>(*this))
{
    // clicked is not raised by setChecked(), so showValue() cannot pass for a user change.
    connect(this, &QCheckBox::clicked, this, [this] { userChanged(); });
}

void DBCheckBox::SetValueChecked(const QString &values)
{
    m_valueChecked = values;
    refresh();
}

void DBCheckBox::SetValueUnchecked(const QString &values)
{
    m_valueUnchecked = values;
    refresh();
}

// A null field shows as unchecked, and so does any text outside ValueChecked; ValueUnchecked
// matters only when storing.
void DBCheckBox::showValue(const db::Field *field, bool)
{
    if (!field) {
        if (dataSource())
            setChecked(false);
        return;
    }
    if (field->DataType() == db::FieldType::Boolean)
        setChecked(!field->IsNull() && field->AsBoolean());
    else
        setChecked(!field->IsNull() && isAlternative(field->Text(), m_valueChecked));
}

void DBCheckBox::storeValue(db::Field &field)
{
    if (field.DataType() == db::FieldType::Boolean)
        field.SetAsBoolean(isChecked());
    else
        field.SetText(firstAlternative(isChecked() ? m_valueChecked : m_valueUnchecked));
}

bool DBCheckBox::isEditKey(const QKeyEvent &key) const
{
    return key.key() == Qt::Key_Space;
}

// ---- DBRadioGroup

DBRadioGroup::DBRadioGroup(QWidget *parent)
    : QGroupBox(parent), DataControl(static_cast<QGroupBox &>(*this)), m_group(new QButtonGroup(this)),
      m_layout(new QGridLayout(this))
{
    m_layout->setContentsMargins(8, 4, 8, 4);
    m_layout->setVerticalSpacing(2);
    connect(m_group, &QButtonGroup::idClicked, this, [this] {
        userChanged();
        if (OnClick)
            guard(this, [&] { OnClick(this); });
    });
}

void DBRadioGroup::SetItems(const QStringList &items)
{
    m_items = items;
    rebuild();
}

void DBRadioGroup::SetValues(const QStringList &values)
{
    m_values = values;
    refresh();
}

void DBRadioGroup::SetColumns(int columns)
{
    // rebuild() divides by the column count, so it must stay at 1 or more.
    m_columns = std::max(1, columns);
    rebuild();
}

int DBRadioGroup::ItemIndex() const
{
    return m_group->checkedId();
}

void DBRadioGroup::SetItemIndex(int index)
{
    if (QAbstractButton *b = button(index)) {
        b->setChecked(true);
        return;
    }
    // Exclusive buttons cannot all be off: lift the rule for a moment.
    m_group->setExclusive(false);
    for (QAbstractButton *b : m_group->buttons())
        b->setChecked(false);
    m_group->setExclusive(true);
}

// Items past the end of Values fall back to their caption: with items A, B, C and values 1, 2,
// index 1 gives "2" and index 2 gives "C".
QString DBRadioGroup::Value() const
{
    const int index = ItemIndex();
    if (index < 0)
        return {};
    return index < m_values.size() ? m_values.at(index) : m_items.value(index);
}

QAbstractButton *DBRadioGroup::button(int index) const
{
    return m_group->button(index);
}

// Replaces the buttons but keeps the selection by position, not by caption; an index that no
// longer exists leaves none selected.
void DBRadioGroup::rebuild()
{
    const int selected = ItemIndex();
    for (QAbstractButton *b : m_group->buttons()) {
        m_group->removeButton(b);
        delete b;
    }
    // Rounds up: 5 items in 2 columns need (5 + 2 - 1) / 2 = 3 rows, so item 3 lands in row 0 of
    // column 1.
    const int rows = (static_cast<int>(m_items.size()) + m_columns - 1) / m_columns;
    for (int i = 0; i < m_items.size(); ++i) {
        auto *b = new QRadioButton(m_items.at(i), this);
        m_group->addButton(b, i);
        m_layout->addWidget(b, i % std::max(rows, 1), i / std::max(rows, 1));
        watch(*b);
    }
    SetItemIndex(selected);
    refresh();
}

// Exact, case-sensitive match, unlike the check box; -1 switches the buttons off.
int DBRadioGroup::indexOfValue(const QString &value) const
{
    const QStringList &values = m_values.isEmpty() ? m_items : m_values;
    return static_cast<int>(values.indexOf(value));
}

void DBRadioGroup::showValue(const db::Field *field, bool)
{
    if (field)
        SetItemIndex(field->IsNull() ? -1 : indexOfValue(field->Text()));
    else if (dataSource())
        SetItemIndex(-1);
}

void DBRadioGroup::storeValue(db::Field &field)
{
    field.SetText(Value());
}

bool DBRadioGroup::isEditKey(const QKeyEvent &key) const
{
    switch (key.key()) {
    case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Space:
        return true;
    default:
        return false;
    }
}

// ---- DBComboBox

DBComboBox::DBComboBox(QWidget *parent, Style style) : QComboBox(parent), DataControl(static_cast<QComboBox &>(*this))
{
    setEditable(style == Style::DropDown);
    connect(this, &QComboBox::activated, this, [this] { userChanged(); });
    if (QLineEdit *edit = lineEdit()) {
        watch(*edit);
        connect(edit, &QLineEdit::textEdited, this, [this] { userChanged(false); });
    }
}

void DBComboBox::SetItems(const QStringList &items)
{
    // Emptying and refilling the list moves the current index; listeners must not take that for a
    // choice.
    const QSignalBlocker blocker(this);
    clear();
    addItems(items);
    refresh();
}

// An editable combo shows any text. A pure list goes to index -1, and so looks empty, when the
// field's text is not among its items.
void DBComboBox::showValue(const db::Field *field, bool)
{
    if (!field && !dataSource())
        return;
    const QString text = field ? field->Text() : QString();
    if (isEditable())
        setEditText(text);
    else
        setCurrentIndex(findText(text));
}

void DBComboBox::storeValue(db::Field &field)
{
    field.SetText(currentText());
}

// In a pure list all six keys pick another item. In an editable combo just Up and Down count here;
// Home and End move the text cursor.
bool DBComboBox::isEditKey(const QKeyEvent &key) const
{
    switch (key.key()) {
    case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Home: case Qt::Key_End:
        return !isEditable() || key.key() == Qt::Key_Up || key.key() == Qt::Key_Down;
    default:
        return DataControl::isEditKey(key);
    }
}

} // namespace talix::ui
