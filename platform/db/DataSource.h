// Links data-aware controls to a dataset: fans the dataset's notifications out
// to every control bound to it, and lets a control put the dataset into edit
// when the user starts typing (AutoEdit).
#pragma once

#include "platform/db/DataSet.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <functional>

namespace talix::db {

class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject *parent = nullptr, DataSet *dataSet = nullptr);

    DataSet *dataSet() const { return m_dataSet; }
    void SetDataSet(DataSet *dataSet);
    DataSetState State() const { return m_dataSet ? m_dataSet->State() : DataSetState::Inactive; }

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool AutoEdit = true;
    // Puts the dataset into edit for a control that is about to change a field;
    // false when it cannot be edited.
    bool Edit();

    std::function<void(DataSource &, Field *)> OnDataChange;
    std::function<void(DataSource &)> OnStateChange;

Q_SIGNALS:
    void dataChanged();                        // rows, position or the whole record changed
    void recordChanged(talix::db::Field *field);  // one field of the current record
    void stateChanged();
    void updateData();                         // controls write their text into the fields now
    void dataSetReplaced();

private:
    void dataEvent(Field *field);

    QPointer<DataSet> m_dataSet;
    QList<QMetaObject::Connection> m_connections;
    bool m_enabled = true;
};

} // namespace talix::db
