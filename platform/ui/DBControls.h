// The plain data-aware controls: edit, text label, memo, check box, radio group
// and combo box. Each is its Qt widget plus the DataControl binding; the field
// does all formatting (Text to edit, DisplayText to show).
#pragma once

#include "platform/ui/DBLineEdit.h"
#include "platform/ui/DataControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>

class QButtonGroup;
class QGridLayout;

namespace talix::ui {

class DBEdit final : public DBLineEdit {
    Q_OBJECT
public:
    explicit DBEdit(QWidget *parent = nullptr) : DBLineEdit(parent) {}

protected:
    void showValue(const db::Field *field, bool editing) override;
};

// A label that shows a field's display text.
class DBText final : public QLabel, public DataControl {
    Q_OBJECT
public:
    explicit DBText(QWidget *parent = nullptr);

protected:
    void showValue(const db::Field *field, bool editing) override;
    void storeValue(db::Field &) override {}
};

class DBMemo final : public QPlainTextEdit, public DataControl {
    Q_OBJECT
public:
    explicit DBMemo(QWidget *parent = nullptr);

    QString Text() const { return toPlainText(); }
    void SetText(const QString &text) { setPlainText(text); }
    // 0: what the field's column holds (no limit when it declares none).
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int maxLength) { m_maxLength = maxLength; }

protected:
    void showValue(const db::Field *field, bool editing) override;
    void storeValue(db::Field &field) override;
    void readOnlyChanged(bool readOnly) override;
    bool blocksInputWhenReadOnly() const override { return false; }
    bool isEditKey(const QKeyEvent &key) const override;

private:
    void truncate();
    int m_maxLength = 0;
};

// Checked when the field's text is one of ValueChecked ("S;Sim": alternatives
// separated by ";"); a Boolean field is checked when true. Writes the first
// alternative of ValueChecked or ValueUnchecked.
class DBCheckBox final : public QCheckBox, public DataControl {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget *parent = nullptr);

    QString ValueChecked() const { return m_valueChecked; }
    void SetValueChecked(const QString &values);
    QString ValueUnchecked() const { return m_valueUnchecked; }
    void SetValueUnchecked(const QString &values);

protected:
    void showValue(const db::Field *field, bool editing) override;
    void storeValue(db::Field &field) override;
    bool isEditKey(const QKeyEvent &key) const override;

private:
    QString m_valueChecked = QStringLiteral("True");
    QString m_valueUnchecked = QStringLiteral("False");
};

// Items are the captions; Values, when given, what the field holds for each item.
// Buttons fill the columns top to bottom.
class DBRadioGroup final : public QGroupBox, public DataControl {
    Q_OBJECT
public:
    explicit DBRadioGroup(QWidget *parent = nullptr);

    QStringList Items() const { return m_items; }
    void SetItems(const QStringList &items);
    QStringList Values() const { return m_values; }
    void SetValues(const QStringList &values);
    int Columns() const { return m_columns; }
    void SetColumns(int columns);
    // -1: none selected.
    int ItemIndex() const;
    void SetItemIndex(int index);
    // The value of the selected item (its caption without Values); empty when none.
    QString Value() const;
    QAbstractButton *button(int index) const;

    // The user chose an item (after the change).
    NotifyEvent OnClick;

protected:
    void showValue(const db::Field *field, bool editing) override;
    void storeValue(db::Field &field) override;
    bool isEditKey(const QKeyEvent &key) const override;

private:
    void rebuild();
    int indexOfValue(const QString &value) const;

    QStringList m_items;
    QStringList m_values;
    int m_columns = 1;
    QButtonGroup *m_group;
    QGridLayout *m_layout;
};

// A list of texts; the field holds the text. DropDown lets the user type
// besides choosing; DropDownList only chooses.
class DBComboBox final : public QComboBox, public DataControl {
    Q_OBJECT
public:
    enum class Style { DropDown, DropDownList };
    explicit DBComboBox(QWidget *parent = nullptr, Style style = Style::DropDownList);

    void SetItems(const QStringList &items);
    QString Text() const { return currentText(); }

protected:
    void showValue(const db::Field *field, bool editing) override;
    void storeValue(db::Field &field) override;
    bool isEditKey(const QKeyEvent &key) const override;
};

} // namespace talix::ui
