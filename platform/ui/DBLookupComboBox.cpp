/*
 * Fills a combo box from the rows of a list dataset, each item showing the list field's text and
 * carrying the key field's value as its data. Changing the list source or either field name, or a
 * dataChanged from the source, rebuilds all items in reloadList. Selection goes by key, not by
 * position: showValue looks the bound field's value up among the items, and storeValue writes the
 * chosen item's key back.
 */
#include "platform/ui/DBLookupComboBox.h"

#include "platform/db/DataSource.h"
#include "platform/ui/Application.h"

#include <QKeyEvent>
#include <QTimer>

namespace talix::ui {

namespace {

// Numeric comparison comes first, so the number 7 matches the text "07"; other keys compare as
// text. Null matches nothing, not even null, so SetKeyValue with a null key clears the selection.
bool sameKey(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return false;
    bool okA = false, okB = false;
    const double da = a.toDouble(&okA), db = b.toDouble(&okB);
    if (okA && okB)
        return da == db;
    return a.toString() == b.toString();
}

} // namespace

DBLookupComboBox::DBLookupComboBox(QWidget *parent) : QComboBox(parent), DataControl(static_cast<QComboBox &>(*this))
{
    // Qt emits activated only for a choice by the user, so setCurrentIndex from SetKeyValue is not
    // taken for an edit.
    connect(this, &QComboBox::activated, this, [this] { userChanged(); });
}

void DBLookupComboBox::SetListSource(db::DataSource *source)
{
    disconnect(m_listConnection);
    m_listSource = source;
    if (source)
        m_listConnection = connect(source, &db::DataSource::dataChanged, this, [this] { reloadList(); });
    reloadList();
}

void DBLookupComboBox::SetKeyField(const QString &name)
{
    m_keyField = name;
    reloadList();
}

void DBLookupComboBox::SetListField(const QString &name)
{
    m_listField = name;
    reloadList();
}

QVariant DBLookupComboBox::KeyValue() const
{
    return currentIndex() >= 0 ? itemData(currentIndex()) : QVariant();
}

void DBLookupComboBox::SetKeyValue(const QVariant &key)
{
    for (int i = 0; i < count(); ++i) {
        if (sameKey(itemData(i), key)) {
            setCurrentIndex(i);
            return;
        }
    }
    setCurrentIndex(-1);
}

void DBLookupComboBox::reloadList()
{
    // Read before clear() drops the item data. The blocker then hides the index changes of
    // clearing and refilling from listeners.
    const QVariant current = KeyValue();
    const QSignalBlocker blocker(this);
    clear();
    db::DataSet *list = m_listSource ? m_listSource->dataSet() : nullptr;
    const db::Field *key = list && list->Active() ? list->FindField(m_keyField) : nullptr;
    const db::Field *shown = list && list->Active() ? list->FindField(m_listField) : nullptr;
    if (key && shown) {
        for (int row = 0; row < list->rowCount(); ++row)
            addItem(shown->displayTextOf(list->valueAt(row, shown->Index())), list->valueAt(row, key->Index()));
    }
    // A bound control takes its selection from the field again; an unbound one gets its earlier
    // key back, or no selection if that row is gone.
    if (field() || dataSource())
        refresh();
    else
        SetKeyValue(current);
}

void DBLookupComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // After the choice reached the control (activated comes after the popup hides).
    QTimer::singleShot(0, this, [this] {
        if (OnCloseUp)
            guard(this, [&] { OnCloseUp(this); });
    });
}

void DBLookupComboBox::showValue(const db::Field *field, bool)
{
    if (field)
        SetKeyValue(field->Value());
    else if (dataSource())
        setCurrentIndex(-1);
}

void DBLookupComboBox::storeValue(db::Field &field)
{
    field.SetValue(KeyValue());
}

bool DBLookupComboBox::isEditKey(const QKeyEvent &key) const
{
    // These keys move the selection even with the list closed, so they count as edits.
    switch (key.key()) {
    case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Home: case Qt::Key_End:
        return true;
    default:
        return DataControl::isEditKey(key);
    }
}

} // namespace talix::ui
