// What the data-aware line edits share (plain, date and calculator edits):
// typing marks the field changed, leaving stores the text through the field,
// read-only keeps the text selectable, Esc selects the value given back, and
// an optional drop-down button that read-only switches off.
#pragma once

#include "platform/ui/DataControl.h"

#include <QLineEdit>

#include <functional>

class QAction;

namespace talix::ui {

class DBLineEdit : public QLineEdit, public DataControl {
public:
    explicit DBLineEdit(QWidget *parent);

    // What is typed becomes upper case (the platform's CharCase).
    void SetUpperCase(bool upper);

protected:
    // The arrow button at the edit's end that opens its drop-down.
    void AddDropDownButton(const std::function<void()> &dropDown);

    void storeValue(db::Field &field) override;
    void readOnlyChanged(bool readOnly) override;
    bool blocksInputWhenReadOnly() const override { return false; }
    void afterReset() override { selectAll(); }

private:
    QAction *m_dropDown = nullptr;
};

} // namespace talix::ui
