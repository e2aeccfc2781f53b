// A number edit with a calculator that drops down from its button: the result of
// "=" goes into the edit. Shows the field's display text until it gets the focus.
#pragma once

#include "platform/ui/DBLineEdit.h"

#include <QLineEdit>

class QAbstractButton;

namespace talix::ui {

class Calculator;

class DBCalcEdit final : public DBLineEdit {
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

private:
    void takeResult(double value);

    Calculator *m_calculator;
};

} // namespace talix::ui
