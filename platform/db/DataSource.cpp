/*
 * Relays a dataset's signals to the controls bound to one source. SetDataSet ties the dataset's
 * signals to lambdas; data, scroll and field events meet in dataEvent, which emits the matching
 * signal and then calls OnDataChange. While m_enabled is false, these relays stay silent.
 */
#include "platform/db/DataSource.h"

namespace talix::db {

DataSource::DataSource(QObject *parent, DataSet *dataSet) : QObject(parent)
{
    SetDataSet(dataSet);
}

void DataSource::SetDataSet(DataSet *dataSet)
{
    // The stored handles let exactly these lambda connections be undone; left in place, the old
    // dataset would go on driving this source's controls.
    for (const auto &c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_dataSet = dataSet;
    if (dataSet) {
        m_connections << connect(dataSet, &DataSet::dataSetChanged, this, [this] { dataEvent(nullptr); });
        m_connections << connect(dataSet, &DataSet::scrolled, this, [this] { dataEvent(nullptr); });
        m_connections << connect(dataSet, &DataSet::fieldChanged, this, [this](Field *f) { dataEvent(f); });
        m_connections << connect(dataSet, &DataSet::stateChanged, this, [this] {
            if (!m_enabled)
                return;
            Q_EMIT stateChanged();
            if (OnStateChange)
                OnStateChange(*this);
        });
        m_connections << connect(dataSet, &DataSet::updatingRecord, this, [this] {
            if (m_enabled)
                Q_EMIT updateData();
        });
    }
    Q_EMIT dataSetReplaced();
    Q_EMIT dataChanged();
}

void DataSource::SetEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT stateChanged();
    Q_EMIT dataChanged();
}

bool DataSource::Edit()
{
    if (!m_dataSet || !m_dataSet->Active())
        return false;
    const DataSetState s = m_dataSet->State();
    // An edit or insert already under way counts as success whatever AutoEdit says; that flag only
    // governs starting one.
    if (s == DataSetState::Edit || s == DataSetState::Insert)
        return true;
    if (!AutoEdit || !m_dataSet->CanModify())
        return false;
    m_dataSet->Edit();
    return true;
}

void DataSource::dataEvent(Field *field)
{
    if (!m_enabled)
        return;
    if (field)
        Q_EMIT recordChanged(field);
    else
        Q_EMIT dataChanged();
    if (OnDataChange)
        OnDataChange(*this, field);
}

} // namespace talix::db
