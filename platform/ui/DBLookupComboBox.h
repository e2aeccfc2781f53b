// A combo box whose list comes from another dataset: it shows ListField of the
// list rows and the bound field holds the KeyField of the chosen row.
#pragma once

#include "platform/db/DataSource.h"
#include "platform/ui/DataControl.h"

#include <QComboBox>
#include <QPointer>
#include <QVariant>

namespace talix::ui {

class DBLookupComboBox final : public QComboBox, public DataControl {
    Q_OBJECT
public:
    explicit DBLookupComboBox(QWidget *parent = nullptr);

    db::DataSource *ListSource() const { return m_listSource; }
    void SetListSource(db::DataSource *source);
    QString KeyField() const { return m_keyField; }
    void SetKeyField(const QString &name);
    QString ListField() const { return m_listField; }
    void SetListField(const QString &name);

    // The key of the chosen row; null when none.
    QVariant KeyValue() const;
    void SetKeyValue(const QVariant &key);
    QString Text() const { return currentText(); }

    // The list closed, the choice (if any) already made.
    NotifyEvent OnCloseUp;

    void hidePopup() override;

protected:
    void showValue(const db::Field *field, bool editing) override;
    void storeValue(db::Field &field) override;
    bool isEditKey(const QKeyEvent &key) const override;

private:
    void reloadList();

    QPointer<db::DataSource> m_listSource;
    QMetaObject::Connection m_listConnection;
    QString m_keyField;
    QString m_listField;
};

} // namespace talix::ui
