/*
 * Presents the grid's dataset as a flat Qt table, with optional heading rows for groups. Without
 * grouping a view row is the record number; with it, m_entries maps rows to records or headings
 * and m_recordRow maps back. rebuild derives everything from the grid's columns and dataset, while
 * rowChanged and setGroupExpanded make smaller updates. Reads go through data, cellText and the
 * cached styleOf; edits go from setData through editable to writeCell. Columns, dataset, read-only
 * state and styles stay with the grid, so it has to call rebuild when columns or rows change.
 */
#include "platform/ui/GridModel.h"

#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/text/Format.h"
#include "platform/ui/Application.h"

#include <QFont>
#include <QTableView>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace talix::ui {

namespace {

// Group order: numbers by value, dates by date, anything else by text; nulls first.
bool groupLess(const QVariant &a, const QVariant &b)
{
    // Two nulls are equal, so the result is false both ways, as a strict ordering for the sort
    // requires.
    if (a.isNull() || b.isNull())
        return a.isNull() && !b.isNull();
    const QPartialOrdering order = QVariant::compare(a, b);
    if (order == QPartialOrdering::Less)
        return true;
    if (order == QPartialOrdering::Greater || order == QPartialOrdering::Equivalent)
        return false;
    // Reached only when the two values have no defined order between them, such as values of types
    // that cannot be compared.
    return a.toString() < b.toString();
}

QString groupKey(const QVariant &value)
{
    // The marker keeps null rows apart from rows whose value is an empty text.
    return value.isNull() ? u"\u0001null"_s : value.toString();
}

} // namespace

GridModel::GridModel(DBGrid &grid) : QAbstractTableModel(&grid), m_grid(grid) {}

// The order matters: buildGroups needs the group column and field indexes found here, and
// buildEntries needs the finished groups. All of it sits between the reset calls because views
// must drop their old indexes. The new generation makes the cached style stale.
void GridModel::rebuild()
{
    beginResetModel();
    ++m_generation;
    const db::DataSet *ds = m_grid.dataSet();
    const bool active = ds && ds->Active();
    m_fieldIndexes.assign(m_grid.m_columns.size(), -1);
    m_groupColumn = -1;
    for (const auto &column : m_grid.m_columns) {
        const db::Field *f = active ? ds->FindField(column->FieldName()) : nullptr;
        m_fieldIndexes[static_cast<size_t>(column->Index())] = f ? f->Index() : -1;
        // When several columns ask for grouping, the first one wins.
        if (column->Grouped() && m_groupColumn < 0)
            m_groupColumn = column->Index();
    }
    buildGroups();
    buildEntries();
    endResetModel();
}

// Gathers the records by key in one pass. Column values 3, 1, 3, null give the groups 3 with
// records 0 and 2, 1 with record 1, and null with record 3; after sorting the order is null, 1, 3.
// Within a group the records keep their dataset order.
void GridModel::buildGroups()
{
    m_groups.clear();
    const db::DataSet *ds = m_grid.dataSet();
    if (m_groupColumn < 0 || !ds || !ds->Active())
        return;
    const int field = fieldIndex(m_groupColumn);
    QHash<QString, int> byKey;
    for (int r = 0; r < ds->rowCount(); ++r) {
        const QVariant value = field >= 0 ? ds->valueAt(r, field) : QVariant();
        const QString key = groupKey(value);
        auto it = byKey.find(key);
        if (it == byKey.end()) {
            it = byKey.insert(key, static_cast<int>(m_groups.size()));
            Group g;
            g.value = value;
            g.text = cellText(r, m_groupColumn);
            // Expansion is remembered by key, not by position, so an open group stays open through
            // a rebuild even when its place changes.
            g.expanded = m_expandAll || m_expandedKeys.contains(key);
            m_groups.push_back(std::move(g));
        }
        m_groups[static_cast<size_t>(*it)].records.push_back(r);
    }
    // Sorting has to wait until the pass is over, since byKey holds positions in m_groups.
    std::stable_sort(m_groups.begin(), m_groups.end(),
                     [](const Group &a, const Group &b) { return groupLess(a.value, b.value); });
}

// Lays out the visible rows. With group A (records 0 and 2) expanded and B (record 1) collapsed,
// the rows are heading A, 0, 2, heading B, and m_recordRow becomes 1, 3, 2. A record hidden in a
// collapsed group thus leads to its group's heading.
void GridModel::buildEntries()
{
    m_entries.clear();
    m_recordRow.clear();
    if (m_groupColumn < 0)
        return;
    const db::DataSet *ds = m_grid.dataSet();
    m_recordRow.assign(static_cast<size_t>(ds ? ds->rowCount() : 0), -1);
    for (int g = 0; g < groupCount(); ++g) {
        const Group &group = m_groups[static_cast<size_t>(g)];
        const int groupRow = static_cast<int>(m_entries.size());
        m_entries.push_back({-1, g});
        for (int r : group.records) {
            m_recordRow[static_cast<size_t>(r)] = group.expanded ? static_cast<int>(m_entries.size()) : groupRow;
            if (group.expanded)
                m_entries.push_back({r, g});
        }
    }
}

// The style may depend on the changed values, so the generation moves on before views ask again.
// For a record in a collapsed group the heading row is repainted.
void GridModel::rowChanged(int record)
{
    ++m_generation;
    const int row = rowOfRecord(record);
    if (row >= 0 && columnCount() > 0)
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void GridModel::headerChanged()
{
    if (columnCount() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// Returns -1 for a group heading as well as for a row out of range; callers use it to tell
// headings from records.
int GridModel::record(int row) const
{
    if (row < 0 || row >= rowCount())
        return -1;
    return grouped() ? m_entries[static_cast<size_t>(row)].record : row;
}

int GridModel::groupOfRow(int row) const
{
    if (!grouped() || row < 0 || row >= rowCount())
        return -1;
    return m_entries[static_cast<size_t>(row)].group;
}

int GridModel::rowOfRecord(int record) const
{
    if (record < 0)
        return -1;
    if (!grouped())
        return record < rowCount() ? record : -1;
    return record < static_cast<int>(m_recordRow.size()) ? m_recordRow[static_cast<size_t>(record)] : -1;
}

QString GridModel::groupText(int group) const
{
    if (group < 0 || group >= groupCount())
        return {};
    return m_grid.Column(m_groupColumn).Caption() + u" : "_s + m_groups[static_cast<size_t>(group)].text;
}

bool GridModel::groupExpanded(int group) const
{
    return group >= 0 && group < groupCount() && m_groups[static_cast<size_t>(group)].expanded;
}

// Searches the entries because a heading's row shifts whenever a group above it opens or closes.
int GridModel::groupRow(int group) const
{
    for (size_t row = 0; row < m_entries.size(); ++row)
        if (m_entries[row].record < 0 && m_entries[row].group == group)
            return static_cast<int>(row);
    return -1;
}

std::vector<int> GridModel::groupRows() const
{
    std::vector<int> rows;
    for (size_t row = 0; row < m_entries.size(); ++row)
        if (m_entries[row].record < 0)
            rows.push_back(static_cast<int>(row));
    return rows;
}

void GridModel::setGroupExpanded(int group, bool expanded)
{
    if (group < 0 || group >= groupCount() || groupExpanded(group) == expanded)
        return;
    Group &g = m_groups[static_cast<size_t>(group)];
    // The heading itself does not move, so the same range serves both directions: a heading in row
    // 4 with three records inserts or removes rows 5 to 7.
    const int first = groupRow(group) + 1;
    const int count = static_cast<int>(g.records.size());
    const QString key = groupKey(g.value);
    if (expanded)
        m_expandedKeys.insert(key);
    else
        m_expandedKeys.remove(key);
    // Qt's row notifications cannot describe an empty range.
    if (count == 0) {
        g.expanded = expanded;
        return;
    }
    // Qt wants the announcement before the rows change and the matching end call after, so
    // m_entries must stay untouched until buildEntries below.
    if (expanded)
        beginInsertRows({}, first, first + count - 1);
    else
        beginRemoveRows({}, first, first + count - 1);
    g.expanded = expanded;
    buildEntries();
    if (expanded)
        endInsertRows();
    else
        endRemoveRows();
    // The heading lies outside the announced range, and its expanded mark has changed too.
    Q_EMIT dataChanged(index(first - 1, 0), index(first - 1, columnCount() - 1));
}

void GridModel::setAllExpanded(bool expanded)
{
    // Expanding sets a standing flag, so groups that first appear in a later rebuild open as well.
    // Collapsing also has to forget the remembered keys, or those groups would open again.
    m_expandAll = expanded;
    if (!expanded)
        m_expandedKeys.clear();
    rebuild();
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    // Qt asks this for cells too; a table's cells have no children.
    if (parent.isValid())
        return 0;
    if (grouped())
        return static_cast<int>(m_entries.size());
    const db::DataSet *ds = m_grid.dataSet();
    return ds && ds->Active() ? ds->rowCount() : 0;
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_grid.m_columns.size());
}

// Gives -1 for an unbound column or one out of range, which lets callers test the result alone.
int GridModel::fieldIndex(int column) const
{
    return column >= 0 && column < static_cast<int>(m_fieldIndexes.size()) ? m_fieldIndexes[static_cast<size_t>(column)]
                                                                            : -1;
}

QVariant GridModel::cellValue(int record, int column) const
{
    const db::DataSet *ds = m_grid.dataSet();
    const int field = fieldIndex(column);
    return ds && field >= 0 ? ds->valueAt(record, field) : QVariant();
}

// The column's own format applies to dates and numbers only. Nulls and other field types take the
// field's display text even when a format is set.
QString GridModel::cellText(int record, int column) const
{
    const db::DataSet *ds = m_grid.dataSet();
    const int field = fieldIndex(column);
    if (!ds || field < 0)
        return {};
    const db::Field *f = ds->Fields(field);
    const QVariant value = ds->valueAt(record, field);
    const QString format = m_grid.Column(column).DisplayFormat();
    if (format.isEmpty() || value.isNull())
        return f->displayTextOf(value);
    if (f->DataType() == db::FieldType::DateTime)
        return text::formatDateTime(format, value.toDateTime());
    if (f->DataType() == db::FieldType::Float || f->DataType() == db::FieldType::Integer)
        return text::formatFloat(format, value.toDouble());
    return f->displayTextOf(value);
}

// Views ask for several roles of one cell in a row, so the last style is kept and the grid is
// asked once. Record, column and generation must all match. The reference stays good only until
// another cell's style is fetched, so callers copy what they need.
const CellStyle &GridModel::styleOf(int record, int column) const
{
    if (m_styleRecord != record || m_styleColumn != column || m_styleGeneration != m_generation) {
        m_styleRecord = record;
        m_styleColumn = column;
        m_styleGeneration = m_generation;
        m_style = m_grid.cellStyle(record, m_grid.Column(column));
    }
    return m_style;
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    const int column = index.column();
    const int rec = record(row);
    if (rec < 0) {
        const int group = groupOfRow(row);
        switch (role) {
        case Qt::DisplayRole:
            // The caption goes into the first visible column only, or it would repeat across the
            // row.
            return column == m_grid.firstVisibleColumn() ? QVariant(groupText(group)) : QVariant();
        case GroupRowRole:
            return true;
        case GroupExpandedRole:
            return groupExpanded(group);
        default:
            return {};
        }
    }
    const GridColumn &col = m_grid.Column(column);
    switch (role) {
    case Qt::DisplayRole:
        // A tick box or a picture takes the place of the text.
        return col.Tick() || !styleOf(rec, column).picture.isNull() ? QVariant() : QVariant(cellText(rec, column));
    case Qt::DecorationRole: {
        const QPixmap &picture = styleOf(rec, column).picture;
        return picture.isNull() ? QVariant() : QVariant(picture);
    }
    case Qt::EditRole: {
        const db::DataSet *ds = m_grid.dataSet();
        const int field = fieldIndex(column);
        if (!ds || field < 0)
            return {};
        // The edited row's own text: the dataset may still stand on the row being left.
        const db::Field &f = *ds->Fields(field);
        return rec == ds->currentRow() ? f.Text() : f.textOf(ds->valueAt(rec, field));
    }
    case Qt::CheckStateRole:
        if (!col.Tick())
            return {};
        // Compared as text, so a stored 1 and a checked value of "1" match despite their different
        // types. Any other value, null included, normally shows as unticked.
        return cellValue(rec, column).toString() == col.CheckedValue().toString() ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(col.Alignment());
    case Qt::ForegroundRole: {
        const QColor c = styleOf(rec, column).fontColor;
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::BackgroundRole: {
        const QColor c = styleOf(rec, column).background;
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::FontRole:
        if (styleOf(rec, column).bold) {
            QFont font = m_grid.view().font();
            font.setBold(true);
            return font;
        }
        return {};
    case GroupRowRole:
        return false;
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers keep Qt's default, the row number.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn &col = m_grid.Column(section);
    switch (role) {
    case Qt::DisplayRole:
        return col.Caption();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(col.HeaderAlignment());
    default:
        return {};
    }
}

// The checks run from left to right, and Fields is reached only once a dataset and a valid field
// index are certain. Group headings fail at once, as their record is -1.
bool GridModel::editable(int record, int column) const
{
    const db::DataSet *ds = m_grid.dataSet();
    const int field = fieldIndex(column);
    return record >= 0 && ds && field >= 0 && !m_grid.ReadOnly() && !m_grid.Column(column).ReadOnly()
        && !ds->Fields(field)->ReadOnly && ds->CanModify() && !m_grid.CellReadOnly(record, m_grid.Column(column));
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int rec = record(index.row());
    // A tick column is made checkable instead of editable, so no text editor opens over the box.
    if (editable(rec, index.column()))
        f |= m_grid.Column(index.column()).Tick() ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return f;
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int rec = record(index.row());
    if (!index.isValid() || !editable(rec, index.column()))
        return false;
    const GridColumn &col = m_grid.Column(index.column());
    // Each kind of column accepts only its own role; text sent to a tick column, or a tick to a
    // text column, is refused with false.
    if (role == Qt::CheckStateRole && col.Tick()) {
        const bool checked = value.toInt() == Qt::Checked;
        guard(&m_grid, [&] { writeCell(rec, index.column(), checked ? col.CheckedValue() : col.UncheckedValue(), false); });
        return true;
    }
    if (role == Qt::EditRole && !col.Tick()) {
        guard(&m_grid, [&] { writeCell(rec, index.column(), value, true); });
        return true;
    }
    return false;
}

// Relies on setData having passed editable, which ensures the dataset and field exist.
void GridModel::writeCell(int record, int column, const QVariant &value, bool asText)
{
    db::DataSet *ds = m_grid.dataSet();
    // Edit works on the current row, so the dataset moves first. Record numbers count from one
    // there: record 4 becomes SetRecNo(5).
    if (ds->currentRow() != record)
        ds->SetRecNo(record + 1);
    if (!m_grid.dataSource()->Edit())
        return;
    db::Field *f = ds->Fields(fieldIndex(column));
    // Typed text goes in through SetText as the user wrote it, while a tick's value is set
    // directly.
    if (asText)
        f->SetText(value.toString());
    else
        f->SetValue(value);
    // A tick is a complete change and is posted at once; typed text leaves the row in edit so that
    // other cells can follow.
    if (m_grid.Column(column).Tick())
        ds->Post();
}

} // namespace talix::ui
