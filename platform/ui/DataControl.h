// What every data-aware control shares: the binding to a DataSource and a field
// name, read-only, the enter/exit/change handlers, and the edit cycle of the
// platform's data links: a key that changes the value puts the dataset into
// edit, a change marks the control modified, leaving the control (or the
// dataset's UpdateRecord before a Post) writes the value into the field, Esc
// brings the field's value back. A control without a DataSource works as the
// plain control, handlers included.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QKeyEvent;
class QObject;
class QWidget;

namespace talix::db {
class DataSource;
class Field;
} // namespace talix::db

namespace talix::ui {

// The platform's notify event: the handler gets the control as sender.
using NotifyEvent = std::function<void(QObject *sender)>;

class FieldLink;

class DataControl {
public:
    virtual ~DataControl();
    DataControl(const DataControl &) = delete;
    DataControl &operator=(const DataControl &) = delete;

    db::DataSource *dataSource() const;
    void SetDataSource(db::DataSource *source);
    QString DataField() const;
    void SetDataField(const QString &fieldName);
    // The bound field; null when unbound, the dataset is closed or has no such field.
    db::Field *field() const;

    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);

    // A change not yet written into the field.
    bool Modified() const;
    // Writes a pending change into the field now; throws talix::Error on a value
    // the field refuses (the change stays pending).
    void UpdateRecord();

    // Writes each change of a choice (check, radio, list, calendar pick) into the
    // field at once instead of on exit.
    bool ImmediatePost = false;

    // Run under the application guard. OnExit runs after the value went into the
    // field; when the field refuses it, the focus comes back and OnExit does not run.
    NotifyEvent OnEnter;
    NotifyEvent OnExit;
    NotifyEvent OnChange;

protected:
    explicit DataControl(QWidget &self);

    // Shows the field's value (null field: the empty control); editing tells an
    // edit to show the editable text rather than the display text.
    virtual void showValue(const db::Field *field, bool editing) = 0;
    // Writes the control's value into the field.
    virtual void storeValue(db::Field &field) = 0;
    virtual void readOnlyChanged(bool readOnly);
    // Controls without a read-only mode of their own ignore mouse and value keys
    // while read-only.
    virtual bool blocksInputWhenReadOnly() const { return true; }
    // Keys that change the value (the dataset goes into edit before the key acts).
    virtual bool isEditKey(const QKeyEvent &key) const;
    // After Esc brought the field's value back.
    virtual void afterReset() {}

    // The user changed the value. Bound, this puts the dataset into edit and
    // marks the control modified, or shows the field's value again when the
    // field cannot change. complete is false while typing (no ImmediatePost).
    void userChanged(bool complete = true);
    // True while showValue runs: changes seen then are not the user's.
    bool showingValue() const;
    // Shows the field's value again.
    void refresh();
    // A focusable part of a composite control (the buttons of a radio group).
    void watch(QWidget &part);
    // The focus is in the control or one of its parts.
    bool focused() const;
    QWidget &widget() const { return m_self; }

private:
    friend class FieldLink;
    QWidget &m_self;
    std::unique_ptr<FieldLink> m_link;
    bool m_readOnly = false;
};

} // namespace talix::ui
