// A number edit with a calculator that drops down from its button: the result of
// "=" goes into the edit. Shows the field's display text until it gets the focus.
#pragma once

#include "ui/DataControl.h"

#include <QLineEdit>

class QAbstractButton;

namespace talix::ui {

class Calculator;

class DBCalcEdit final : public QLineEdit, public DataControl {
    Q_OBJECT
public:
    explicit DBCalcEdit(QWidget *parent = nullptr);
    ~DBCalcEdit() override;

    // The typed number; 0 when empty or no number.
    double Value() const;
    void SetValue(double value);

    void DropDown();
    bool DroppedDown() const;
    // The calculator's keys by caption: "0".."9", ",", "+", "-", "*", "/", "=", "C".
    QAbstractButton *calculatorKey(const QString &caption) const;

protected:
    void showValue(const db::Field *field, bool editing) override;
    void storeValue(db::Field &field) override;
    void readOnlyChanged(bool readOnly) override;
    bool blocksInputWhenReadOnly() const override { return false; }
    void afterReset() override { selectAll(); }

private:
    void takeResult(double value);

    Calculator *m_calculator;
    QAction *m_button;
};

} // namespace talix::ui
