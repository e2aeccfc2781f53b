/*
 * Keeps the rows of a cursor in memory and lets callers move through them, edit them and send the
 * changes back. Open reads each row into packed cells in m_store; fieldValue then reads from the
 * current row, the edit buffer or the calculation buffer, by m_state. Typing goes into
 * m_editBuffer, and Post either writes it at once through applyChange or, with cached updates,
 * records a Change that ApplyUpdates replays later. Moving and inserting first settle a pending
 * edit through CheckBrowseMode. Events fire around each step, while signals to controls wait as
 * long as controls are disabled.
 */
#include "platform/db/DataSet.h"

#include "platform/Errors.h"

#include <QMetaMethod>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace talix::db {
namespace {


// `a` is the stored value and `b` the wanted one. NULL matches only NULL. Numbers and dates
// compare by value unless the wanted value is a string; then both compare as text, so a stored 10
// matches "10", and also "1" with partialKey.
bool sameValue(const QVariant &a, const QVariant &b, const LocateOptions &options)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    const bool numeric = a.typeId() == QMetaType::Double || a.typeId() == QMetaType::LongLong
        || a.typeId() == QMetaType::Int;
    if (numeric && b.typeId() != QMetaType::QString)
        return a.toDouble() == b.toDouble();
    if (a.typeId() == QMetaType::QDateTime && b.typeId() != QMetaType::QString)
        return a.toDateTime() == b.toDateTime();
    const QString x = a.toString();
    const QString y = b.toString();
    const Qt::CaseSensitivity cs = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return options.partialKey ? x.startsWith(y, cs) : x.compare(y, cs) == 0;
}

} // namespace

DataSet::DataSet(QObject *parent) : QObject(parent) {}

DataSet::~DataSet() = default;

// ---- opening and closing ----------------------------------------------------------------------

void DataSet::Open()
{
    if (Active())
        return;
    fire(BeforeOpen);
    // The old fields are set aside rather than destroyed, so that addField can take back those
    // that match.
    m_previousFields = std::move(m_fields);
    m_fields.clear();
    m_records.clear();
    m_deleted.clear();
    m_store.clear();
    try {
        openCursor();
        // Counted before the calculated fields are added: cells from this index on are not the
        // cursor's to fill.
        const int columns = FieldCount();
        // Calculated fields come after the columns, as declared.
        for (const Declaration &d : m_declarations)
            if (d.calculated && !FindField(d.name))
                addField(d.name, d.type);
        const int width = FieldCount();
        m_rowCells.resize(static_cast<size_t>(width));
        while (nextRow()) {
            Row row;
            // Open does not restart the count, so a bookmark taken before a reopening does not hit
            // a new row by chance.
            row.id = m_nextId++;
            readRow(m_rowCells.data());
            // m_rowCells is reused, also by repack, and may hold calculated values of another row
            // whose text is gone from the store.
            for (int c = columns; c < width; ++c)
                m_rowCells[static_cast<size_t>(c)] = Cell();
            row.cells = PackedCells::pack(m_rowCells.data(), width, m_store);
            m_records.push_back(std::move(row));
        }
        rowsRead();
    } catch (...) {
        // The set is still Inactive here, as finishOpen has not run. Rows and store are emptied
        // together because the rows point into the store.
        m_records.clear();
        m_store.clear();
        m_fields = std::move(m_previousFields);
        m_previousFields.clear();
        closeCursor();
        throw;
    }
    finishOpen();
    fire(AfterOpen);
    fire(AfterScroll);
}

// Runs once all rows are in memory. The calculated fields are filled before the state becomes
// Browse, so whoever hears the signals finds complete rows.
void DataSet::finishOpen()
{
    m_previousFields.clear();
    if (calcFieldCount() > 0)
        for (Row &row : m_records)
            calculate(row);
    m_state = DataSetState::Browse;
    setCurrent(m_records.empty() ? -1 : 0);
    m_bof = true;
    m_eof = m_records.empty();
    m_modified = false;
    notifyState();
    notifyChanged();
}

// Drops rows, pending changes and any unposted edit without asking. The fields stay in m_fields,
// so that their formats and handlers are there for the next Open.
void DataSet::Close()
{
    if (!Active())
        return;
    fire(BeforeClose);
    m_records.clear();
    m_deleted.clear();
    m_store.clear();
    m_editBuffer.clear();
    m_state = DataSetState::Inactive;
    setCurrent(-1);
    m_eof = m_bof = true;
    m_modified = false;
    closeCursor();
    notifyState();
    notifyChanged();
    fire(AfterClose);
}

// ---- fields -----------------------------------------------------------------------------------

const Field *DataSet::Fields(int index) const
{
    if (index < 0 || index >= FieldCount())
        throw Error(u"Índice de campo fora dos limites (%1)"_s.arg(index));
    return m_fields[static_cast<size_t>(index)].get();
}

Field *DataSet::Fields(int index)
{
    return const_cast<Field *>(std::as_const(*this).Fields(index));
}

// Ignores case and returns the first match or nullptr; FieldByName is the variant that throws.
const Field *DataSet::FindField(const QString &name) const
{
    for (const auto &f : m_fields)
        if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

Field *DataSet::FindField(const QString &name)
{
    return const_cast<Field *>(std::as_const(*this).FindField(name));
}

const Field *DataSet::FieldByName(const QString &name) const
{
    if (const Field *f = FindField(name))
        return f;
    throw Error(u"Campo '"_s + name + u"' não encontrado"_s);
}

Field *DataSet::FieldByName(const QString &name)
{
    return const_cast<Field *>(std::as_const(*this).FieldByName(name));
}

QStringList DataSet::fieldNames() const
{
    QStringList names;
    for (const auto &f : m_fields)
        names << f->FieldName();
    return names;
}

// Declaring a name again replaces its earlier entry. A field that already exists is not touched:
// the declaration is read by addField, at the next Open.
void DataSet::DeclareField(const QString &name, FieldType type, bool calculated)
{
    for (Declaration &d : m_declarations) {
        if (d.name.compare(name, Qt::CaseInsensitive) == 0) {
            d.type = type;
            d.calculated = calculated;
            return;
        }
    }
    m_declarations.push_back({name, type, calculated});
}

const DataSet::Declaration *DataSet::declaration(const QString &name) const
{
    for (const Declaration &d : m_declarations)
        if (d.name.compare(name, Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

Field *DataSet::addField(const QString &name, FieldType type)
{
    const Declaration *declared = declaration(name);
    // A declared type wins over the type the caller found.
    const FieldType wanted = declared ? declared->type : type;
    const bool calculated = declared && declared->calculated;
    std::unique_ptr<Field> field;
    // A field of the same name and type keeps its settings (formats, labels, handlers).
    for (auto it = m_previousFields.begin(); it != m_previousFields.end(); ++it) {
        // The type must match too; a field whose type changed is built anew, with default
        // settings.
        if ((*it)->FieldName().compare(name, Qt::CaseInsensitive) == 0 && (*it)->DataType() == wanted) {
            field = std::move(*it);
            m_previousFields.erase(it);
            break;
        }
    }
    if (!field)
        field = std::make_unique<Field>(*this, name, wanted, calculated);
    // A field taken back may have stood at another position in the previous result, so its index
    // is set again.
    field->m_index = FieldCount();
    field->m_calculated = calculated;
    m_fields.push_back(std::move(field));
    return m_fields.back().get();
}

int DataSet::calcFieldCount() const
{
    return static_cast<int>(std::count_if(m_fields.begin(), m_fields.end(),
                                          [](const auto &f) { return f->Calculated(); }));
}

// Changes a field's type after rows were read, and converts the cells that are there. It can do so
// in place because cells are all of one size; only a new text needs more room in the store. Kinds
// other than those tested below stay as they are.
void DataSet::retypeField(int index, FieldType type)
{
    Field &field = *m_fields[static_cast<size_t>(index)];
    field.m_type = type;
    field.Alignment = (type == FieldType::Integer || type == FieldType::Float) ? (Qt::AlignRight | Qt::AlignVCenter)
                                                                              : (Qt::AlignLeft | Qt::AlignVCenter);
    for (Row &row : m_records) {
        Cell *found = row.cells.find(index);
        if (!found)
            continue;
        Cell &cell = *found;
        if (type == FieldType::Float && cell.kind == Cell::Int) {
            cell.kind = Cell::Real;
            cell.v.d = static_cast<double>(cell.v.i);
        } else if (type == FieldType::String && (cell.kind == Cell::Int || cell.kind == Cell::Real)) {
            const QVariant number = cell.kind == Cell::Int ? QVariant(cell.v.i) : QVariant(cell.v.d);
            setCell(cell, field.convert(number), type, m_store);
        }
    }
}

// Runs the handler over a copy of the row's values, then writes back the calculated fields alone.
void DataSet::calculate(Row &row)
{
    if (!OnCalcFields)
        return;
    std::vector<QVariant> values = copyOf(row);
    calculate(values.data());
    repack(row, values, true);
}

void DataSet::calculate(QVariant *values)
{
    if (!OnCalcFields)
        return;
    // While the state is CalcFields, fieldValue and setFieldValue work on m_calcBuffer. Both
    // members get their earlier values back when the handler returns, and also when it throws.
    const QScopedValueRollback state(m_state, DataSetState::CalcFields);
    const QScopedValueRollback buffer(m_calcBuffer, values);
    OnCalcFields(*this);
}

QVariant DataSet::fieldValue(int index) const
{
    // During OnValidate the field shows the value being checked, although the edit buffer still
    // holds the old one.
    if (m_validating && m_validating->Index() == index)
        return m_validatingValue;
    if (index < 0 || index >= FieldCount())
        return {};
    switch (m_state) {
    case DataSetState::Browse:
        return m_current >= 0 ? cellValue(m_currentRow->cells.at(index),
                                          m_fields[static_cast<size_t>(index)]->DataType())
                              : QVariant();
    case DataSetState::Edit:
    case DataSetState::Insert:
        return m_editBuffer[static_cast<size_t>(index)];
    case DataSetState::CalcFields:
        return m_calcBuffer[index];
    case DataSetState::Inactive:
        break;
    }
    return {};
}

// Gives the value before the pending changes. If 10 was read, posted as 20 under cached updates
// and is now being edited to 30, the answer is 10, from the recorded original. Without a recorded
// original it is the row's own cell, which an edit leaves alone until Post. An inserted row has no
// old values.
QVariant DataSet::fieldOldValue(int index) const
{
    if (m_current < 0 || m_state == DataSetState::Inactive)
        return {};
    const Row &row = m_records[static_cast<size_t>(m_current)];
    if (m_state == DataSetState::Insert || row.status() == UpdateStatus::Inserted || index < 0 || index >= FieldCount())
        return {};
    if (row.change && !row.change->original.empty())
        return row.change->original[static_cast<size_t>(index)];
    return cellValue(row.cells.at(index), m_fields[static_cast<size_t>(index)]->DataType());
}

void DataSet::setFieldValue(Field &field, const QVariant &value)
{
    const bool calcState = m_state == DataSetState::CalcFields;
    // A calculation may write calculated fields only; any other writing needs the Edit or Insert
    // state.
    if (calcState ? !field.Calculated() : (m_state != DataSetState::Edit && m_state != DataSetState::Insert))
        throw Error(u"O conjunto de dados não está em modo de edição ou inclusão"_s);
    if (field.ReadOnly && !calcState)
        throw Error(u"O campo '"_s + field.FieldName() + u"' não pode ser modificado"_s);
    if (calcState) {
        // Values set by a calculation skip validation, OnChange and the modified flags, so
        // calculating does not make a row look edited.
        m_calcBuffer[field.Index()] = value;
        return;
    }
    if (field.OnValidate) {
        // The check sees the new value; when it throws, the field keeps the old one.
        const QScopedValueRollback<const Field *> validating(m_validating, &field);
        m_validatingValue = value;
        field.OnValidate(field);
    }
    m_editBuffer[static_cast<size_t>(field.Index())] = value;
    if (field.DataType() == FieldType::Blob || field.DataType() == FieldType::Memo)
        field.m_modified = true;
    // CheckBrowseMode decides by this flag whether leaving the row posts or cancels.
    m_modified = true;
    // Recalculated before OnChange, so that the handler already sees the calculated fields that
    // follow from the new value.
    if (!field.Calculated() && calcFieldCount() > 0)
        calculate(m_editBuffer.data());
    if (field.OnChange)
        field.OnChange(field);
    if (!ControlsDisabled())
        Q_EMIT fieldChanged(&field);
}

// ---- navigation -------------------------------------------------------------------------------

void DataSet::checkActive() const
{
    if (!Active())
        throw Error(u"Operação não permitida num conjunto de dados fechado"_s);
}

void DataSet::checkNotEmpty() const
{
    if (m_records.empty())
        throw Error(u"Operação não permitida num conjunto de dados vazio"_s);
}

void DataSet::moveTo(int row)
{
    fire(BeforeScroll);
    setCurrent(row);
    // Reading a whole result row by row must not pay for telling nobody (nor
    // for asking under Qt's lock whether anybody listens).
    if (m_scrollHeard && !ControlsDisabled())
        Q_EMIT scrolled();
    fire(AfterScroll);
}

// m_currentRow spares Browse reads the indexing into m_records. Inserting or erasing rows can
// invalidate it, so setCurrent must be called again after such a change, even when the index is
// the same.
void DataSet::setCurrent(int row)
{
    m_current = row;
    m_currentRow = row >= 0 ? &m_records[static_cast<size_t>(row)] : nullptr;
}

// Qt calls this when something connects to a signal; moveTo stays silent until the first listener
// of scrolled appears.
void DataSet::connectNotify(const QMetaMethod &signal)
{
    // Never cleared: a scroll told to nobody after a disconnection costs little.
    if (signal == QMetaMethod::fromSignal(&DataSet::scrolled))
        m_scrollHeard = true;
}

void DataSet::First()
{
    checkActive();
    CheckBrowseMode();
    moveTo(m_records.empty() ? -1 : 0);
    m_bof = true;
    m_eof = m_records.empty();
}

void DataSet::Last()
{
    checkActive();
    CheckBrowseMode();
    moveTo(static_cast<int>(m_records.size()) - 1);
    m_eof = true;
    m_bof = m_records.empty();
}

// Past the last row the position stays and only m_eof is set, which ends a reading loop. With 3
// rows, Next at index 2 stays at 2 with m_eof true.
void DataSet::Next()
{
    // In Browse state there is nothing to settle, so a loop over many rows skips both checks.
    if (m_state != DataSetState::Browse) {
        checkActive();
        CheckBrowseMode();
    }
    if (m_current + 1 < RecordCount()) {
        moveTo(m_current + 1);
        m_bof = m_eof = false;
    } else {
        m_eof = true;
    }
}

void DataSet::Prior()
{
    checkActive();
    CheckBrowseMode();
    if (m_current > 0) {
        moveTo(m_current - 1);
        m_bof = m_eof = false;
    } else {
        m_bof = true;
    }
}

int DataSet::MoveBy(int distance)
{
    checkActive();
    CheckBrowseMode();
    if (m_records.empty())
        return 0;
    // Stops at the first or last row. With 10 rows and index 7, a distance of 5 gives target 9 and
    // moved 2; since 2 differs from 5, m_eof is set. A distance of 2 ends on the same row without
    // setting it.
    const int target = std::clamp(m_current + distance, 0, RecordCount() - 1);
    const int moved = target - m_current;
    if (moved != 0)
        moveTo(target);
    m_bof = distance < 0 && moved != distance;
    m_eof = distance > 0 && moved != distance;
    return moved;
}

void DataSet::SetRecNo(int recNo)
{
    checkActive();
    CheckBrowseMode();
    // recNo counts from 1. A number out of range is ignored, though a pending edit has already
    // been posted or cancelled.
    if (recNo < 1 || recNo > RecordCount())
        return;
    moveTo(recNo - 1);
    m_bof = m_eof = false;
}

// Searches from the first row on, whatever the current one is, and stops at the first match.
// Several key fields are separated by semicolons and need a list with one value for each, in the
// same order. Without a match the position stays and the result is false.
bool DataSet::Locate(const QString &keyFields, const QVariant &values, LocateOptions options)
{
    checkActive();
    CheckBrowseMode();
    std::vector<int> indexes;
    for (const QString &name : keyFields.split(u';', Qt::SkipEmptyParts))
        indexes.push_back(FieldByName(name.trimmed())->Index());
    const QVariantList wanted = values.typeId() == QMetaType::QVariantList ? values.toList() : QVariantList{values};
    if (static_cast<size_t>(wanted.size()) != indexes.size())
        throw Error(u"Locate: número de valores diferente do número de campos"_s);
    for (int r = 0; r < RecordCount(); ++r) {
        const Row &row = m_records[static_cast<size_t>(r)];
        bool match = true;
        for (size_t k = 0; k < indexes.size() && match; ++k)
            match = sameValue(cellValue(row.cells.at(indexes[k]), m_fields[static_cast<size_t>(indexes[k])]->DataType()),
                              wanted[static_cast<qsizetype>(k)], options);
        if (match) {
            moveTo(r);
            m_bof = m_eof = false;
            return true;
        }
    }
    return false;
}

// The row's id, not its index, so it stays right when other rows are inserted or deleted. 0 means
// there is no current row.
Bookmark DataSet::GetBookmark() const
{
    return m_current >= 0 ? m_records[static_cast<size_t>(m_current)].id : 0;
}

bool DataSet::BookmarkValid(Bookmark bookmark) const
{
    return bookmark != 0
        && std::any_of(m_records.begin(), m_records.end(), [&](const Row &r) { return r.id == bookmark; });
}

void DataSet::GotoBookmark(Bookmark bookmark)
{
    checkActive();
    CheckBrowseMode();
    for (int r = 0; r < RecordCount(); ++r) {
        if (m_records[static_cast<size_t>(r)].id == bookmark) {
            moveTo(r);
            m_bof = m_eof = false;
            return;
        }
    }
    throw Error(u"Registro não encontrado"_s);
}

void DataSet::EnableControls()
{
    // Disabling nests: only the call that brings the count to zero sends the signals, once, for
    // all that was held back meanwhile. A call too many does nothing.
    if (m_disableCount > 0 && --m_disableCount == 0) {
        Q_EMIT stateChanged();
        Q_EMIT dataSetChanged();
    }
}

// Reads a row without moving to it. For the current row in edit it gives what was typed, not what
// is stored.
QVariant DataSet::valueAt(int row, int fieldIndex) const
{
    if (row < 0 || row >= RecordCount() || fieldIndex < 0 || fieldIndex >= FieldCount())
        return {};
    if (row == m_current && (m_state == DataSetState::Edit || m_state == DataSetState::Insert))
        return m_editBuffer[static_cast<size_t>(fieldIndex)];
    return cellValue(m_records[static_cast<size_t>(row)].cells.at(fieldIndex),
                     m_fields[static_cast<size_t>(fieldIndex)]->DataType());
}

// ---- editing ----------------------------------------------------------------------------------

bool DataSet::CanModify() const
{
    // With cached updates a change only touches memory at first, so the cursor need not be
    // writable.
    return m_cachedUpdates || canWrite();
}

DataSet::Row DataSet::newRow()
{
    Row row;  // every cell NULL
    row.id = m_nextId++;
    return row;
}

// Gives the values in field order, so a value's place in the vector equals its field's Index; the
// edit buffer and the recorded originals rely on this.
std::vector<QVariant> DataSet::copyOf(const Row &row) const
{
    std::vector<QVariant> values;
    values.reserve(m_fields.size());
    for (const auto &f : m_fields)
        values.push_back(cellValue(row.cells.at(f->Index()), f->DataType()));
    return values;
}

void DataSet::store(Row &row, const std::vector<QVariant> &values)
{
    repack(row, values, false);
}

void DataSet::repack(Row &row, const std::vector<QVariant> &values, bool calculatedOnly)
{
    const int width = FieldCount();
    m_rowCells.resize(static_cast<size_t>(width));
    // Starting from the existing cells keeps the fields that are not rewritten, and their text
    // stays where it is in the store.
    row.cells.unpack(m_rowCells.data(), width);
    for (const auto &f : m_fields)
        if ((!calculatedOnly || f->Calculated()) && static_cast<size_t>(f->Index()) < values.size())
            setCell(m_rowCells[static_cast<size_t>(f->Index())], values[static_cast<size_t>(f->Index())], f->DataType(),
                    m_store);
    // The row's earlier cells stay in the store until it is cleared: a row is
    // rewritten by an edit or its calculated fields, not in bulk.
    row.cells = PackedCells::pack(m_rowCells.data(), width, m_store);
}

DataSet::Change &DataSet::changeOf(Row &row)
{
    if (!row.change)
        row.change = std::make_unique<Change>();
    return *row.change;
}

// The new row stands in m_records with NULL cells while its values gather in m_editBuffer; Post
// stores them into it and Cancel takes the row out.
void DataSet::beginInsert(int position)
{
    checkActive();
    if (!CanModify())
        throw Error(u"Não é possível modificar um conjunto de dados somente leitura"_s);
    CheckBrowseMode();
    fire(BeforeInsert);
    fire(BeforeScroll);
    m_records.insert(m_records.begin() + position, newRow());
    setCurrent(position);
    m_editBuffer.assign(static_cast<size_t>(FieldCount()), QVariant());
    for (auto &f : m_fields)
        f->m_modified = false;
    // Set before OnNewRecord, whose handler could not write default values in Browse state.
    m_state = DataSetState::Insert;
    m_bof = m_eof = false;
    notifyState();
    notifyChanged();
    try {
        fire(OnNewRecord);
    } catch (...) {
        Cancel();
        throw;
    }
    // Cleared after OnNewRecord, so defaults alone do not count as typing: a new row left
    // untouched is dropped by CheckBrowseMode, not posted.
    m_modified = false;
    fire(AfterInsert);
    fire(AfterScroll);
}

void DataSet::Insert()
{
    // Inserts before the current row; an empty set has index -1, which becomes 0.
    beginInsert(std::max(m_current, 0));
}

void DataSet::Append()
{
    beginInsert(RecordCount());
}

void DataSet::Edit()
{
    checkActive();
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert)
        return;
    if (m_records.empty()) {
        Insert();
        return;
    }
    if (!CanModify())
        throw Error(u"Não é possível modificar um conjunto de dados somente leitura"_s);
    fire(BeforeEdit);
    // The edit works on a copy. The row's cells stay as they were, which is how Cancel can simply
    // drop the buffer and how Post still finds the old values.
    m_editBuffer = copyOf(m_records[static_cast<size_t>(m_current)]);
    for (auto &f : m_fields)
        f->m_modified = false;
    m_state = DataSetState::Edit;
    m_modified = false;
    notifyState();
    fire(AfterEdit);
}

// Gives listeners the chance to write into the fields before Post stores the buffer or
// CheckBrowseMode looks at m_modified.
void DataSet::UpdateRecord()
{
    if (!ControlsDisabled())
        Q_EMIT updatingRecord();
}

// An exception from BeforePost or from applyChange leaves the state and the buffer as they are, so
// the user can correct the row and post again.
void DataSet::Post()
{
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        return;
    UpdateRecord();
    fire(BeforePost);
    Row &row = m_records[static_cast<size_t>(m_current)];
    const bool inserting = m_state == DataSetState::Insert;
    if (m_cachedUpdates) {
        Change &change = changeOf(row);
        if (inserting) {
            change.status = UpdateStatus::Inserted;
        } else if (change.status == UpdateStatus::Unmodified) {
            // Recorded at the first change only, so later posts keep the values first read. An
            // inserted row posted again stays Inserted and gets no original.
            change.original = copyOf(row);
            change.status = UpdateStatus::Modified;
        }
        // The serial is kept too: a row changed again holds its first place in the order of
        // ApplyUpdates.
        if (change.serial == 0)
            change.serial = m_nextSerial++;
    } else {
        // Written at once; a failure leaves the row in edit with what was typed.
        applyChange(inserting ? UpdateKind::Insert : UpdateKind::Modify, m_editBuffer,
                    inserting ? std::vector<QVariant>(m_editBuffer.size()) : copyOf(row));
    }
    store(row, m_editBuffer);
    m_editBuffer.clear();
    m_state = DataSetState::Browse;
    m_modified = false;
    notifyState();
    notifyChanged();
    fire(AfterPost);
}

void DataSet::Cancel()
{
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        return;
    fire(BeforeCancel);
    // Dropping a new row moves to another one, so the scroll handlers hear of it.
    const bool scrolls = m_state == DataSetState::Insert;
    if (scrolls) {
        m_records.erase(m_records.begin() + m_current);
        // The index stays, so the row after the dropped one becomes current. When the dropped row
        // was the last, the new last one does, and in an empty set the index becomes -1.
        setCurrent(std::min(m_current, RecordCount() - 1));
        m_eof = m_records.empty();
    }
    m_editBuffer.clear();
    m_state = DataSetState::Browse;
    m_modified = false;
    notifyState();
    notifyChanged();
    fire(AfterCancel);
    if (scrolls)
        fire(AfterScroll);
}

// Settles a pending edit before the position or the rows change: posts it when a field was set,
// otherwise cancels it. As it may post, it may also throw, and the caller then stops before
// moving.
void DataSet::CheckBrowseMode()
{
    checkActive();
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        return;
    UpdateRecord();
    if (m_modified)
        Post();
    else
        Cancel();
}

void DataSet::Delete()
{
    checkActive();
    // A row still being inserted was never stored, so deleting it is just a cancel, without the
    // delete events.
    if (m_state == DataSetState::Insert) {
        Cancel();
        return;
    }
    checkNotEmpty();
    if (!CanModify())
        throw Error(u"Não é possível modificar um conjunto de dados somente leitura"_s);
    CheckBrowseMode();
    fire(BeforeDelete);
    fire(BeforeScroll);
    const auto it = m_records.begin() + m_current;
    if (m_cachedUpdates) {
        // A row inserted and deleted within the same cached updates leaves no trace, as there is
        // nothing to delete in the database.
        if (it->status() != UpdateStatus::Inserted) {
            Row removed = std::move(*it);
            Change &change = changeOf(removed);
            change.deletedAt = m_current;
            // A fresh serial puts the deletion after every change made so far; earlier edits of
            // the row are no longer applied on their own.
            change.serial = m_nextSerial++;
            change.status = UpdateStatus::Deleted;
            m_deleted.push_back(std::move(removed));
        }
    } else {
        const auto values = copyOf(*it);
        // Comes before the erase, so the row stays in the set when the deletion fails.
        applyChange(UpdateKind::Delete, values, values);
    }
    m_records.erase(it);
    setCurrent(std::min(m_current, RecordCount() - 1));
    m_eof = m_records.empty();
    notifyChanged();
    fire(AfterDelete);
    fire(AfterScroll);
}

// ---- cached updates ---------------------------------------------------------------------------

void DataSet::SetCachedUpdates(bool on)
{
    if (on == m_cachedUpdates)
        return;
    // The mode cannot change while changes wait, since they are applied only in cached mode.
    if (Active() && UpdatesPending())
        throw Error(u"Há atualizações pendentes"_s);
    m_cachedUpdates = on;
}

// Counts posted changes and deletions. What is typed in the current row joins them only with Post.
bool DataSet::UpdatesPending() const
{
    return !m_deleted.empty()
        || std::any_of(m_records.begin(), m_records.end(), [](const Row &r) { return r.status() != UpdateStatus::Unmodified; });
}

UpdateStatus DataSet::RecordUpdateStatus() const
{
    return m_current >= 0 ? m_records[static_cast<size_t>(m_current)].status() : UpdateStatus::Unmodified;
}

// Sends the recorded changes between beginApply and endApply. It does not clear the change marks
// itself, and CommitUpdates does that; after a failure the changes are thus still there for
// another attempt.
void DataSet::ApplyUpdates()
{
    checkActive();
    if (!m_cachedUpdates)
        throw Error(u"A operação exige atualizações em cache"_s);
    CheckBrowseMode();
    // These point straight into m_records and m_deleted, so neither may gain or lose rows until
    // the loop ends.
    std::vector<const Row *> changes;
    for (const Row &r : m_records)
        if (r.status() != UpdateStatus::Unmodified)
            changes.push_back(&r);
    for (const Row &r : m_deleted)
        changes.push_back(&r);
    // Rows and deletions come from two lists; the serial brings them back into the order in which
    // they were first recorded.
    std::sort(changes.begin(), changes.end(),
              [](const Row *a, const Row *b) { return a->change->serial < b->change->serial; });
    if (changes.empty())
        return;
    beginApply();
    try {
        for (const Row *r : changes) {
            const auto values = copyOf(*r);
            // A row deleted without an earlier edit has no recorded original; its own values are
            // then the old ones.
            const auto &old = r->change->original.empty() ? values : r->change->original;
            switch (r->status()) {
            case UpdateStatus::Inserted:
                applyChange(UpdateKind::Insert, values, std::vector<QVariant>(values.size()));
                break;
            case UpdateStatus::Modified:
                applyChange(UpdateKind::Modify, values, old);
                break;
            case UpdateStatus::Deleted:
                applyChange(UpdateKind::Delete, old, old);
                break;
            case UpdateStatus::Unmodified:
                break;
            }
        }
    } catch (...) {
        endApply(false);
        throw;
    }
    endApply(true);
}

// Makes the present values the new starting point: fieldOldValue now returns them, and
// CancelUpdates can no longer go back beyond them.
void DataSet::CommitUpdates()
{
    m_deleted.clear();
    for (Row &r : m_records)
        r.change.reset();
    for (auto &f : m_fields)
        f->m_modified = false;
}

// Overwrites the current row with the values `stored` supplies. An empty optional keeps the
// field's value, while a null QVariant sets it to NULL.
void DataSet::RefreshRecord(const std::function<std::optional<QVariant>(const Field &)> &stored)
{
    checkActive();
    // The edit is dropped without Cancel and its events. A row being inserted therefore stays in
    // the set and takes the supplied values.
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert) {
        m_editBuffer.clear();
        m_state = DataSetState::Browse;
        m_modified = false;
        notifyState();
    }
    if (m_current < 0 || m_current >= RecordCount())
        return;
    Row &row = m_records[static_cast<size_t>(m_current)];
    std::vector<QVariant> values = copyOf(row);
    for (const auto &f : m_fields)
        if (std::optional<QVariant> value = stored(*f))
            values[static_cast<size_t>(f->Index())] = *value;
    store(row, values);
    // The row now counts as unmodified, so ApplyUpdates passes over it.
    row.change.reset();
    for (auto &f : m_fields)
        f->m_modified = false;
    notifyChanged();
}

void DataSet::CancelUpdates()
{
    if (!Active())
        return;
    Cancel();
    // Remembered by id, because the erasing and inserting below shift the indexes.
    const Bookmark current = GetBookmark();
    std::erase_if(m_records, [](const Row &r) { return r.status() == UpdateStatus::Inserted; });
    for (Row &r : m_records) {
        if (r.change && !r.change->original.empty())
            store(r, r.change->original);
        r.change.reset();
    }
    // Deleted rows come back where they stood, latest deletion first.
    std::sort(m_deleted.begin(), m_deleted.end(),
              [](const Row &a, const Row &b) { return a.change->serial > b.change->serial; });
    // Take A B C D with B and then C deleted, both at index 1. C goes back first, giving A C D,
    // then B at 1 gives A B C D; the other order would end in A C B D.
    for (Row &r : m_deleted) {
        if (!r.change->original.empty())
            store(r, r.change->original);
        // The inserted rows are gone by now, so the list may be shorter than the recorded place.
        const int at = std::clamp(r.change->deletedAt, 0, RecordCount());
        r.change.reset();
        m_records.insert(m_records.begin() + at, std::move(r));
    }
    m_deleted.clear();
    if (calcFieldCount() > 0)
        for (Row &r : m_records)
            calculate(r);
    // Returns to the row that was current, or to the first one when that row was an insertion and
    // is gone.
    int at = m_records.empty() ? -1 : 0;
    for (int i = 0; i < RecordCount(); ++i)
        if (m_records[static_cast<size_t>(i)].id == current)
            at = i;
    setCurrent(at);
    m_eof = m_records.empty();
    notifyChanged();
}

void DataSet::notifyChanged()
{
    if (!ControlsDisabled())
        Q_EMIT dataSetChanged();
}

void DataSet::notifyState()
{
    if (!ControlsDisabled())
        Q_EMIT stateChanged();
}

void SetDisplayFormat(DataSet &dataSet, std::initializer_list<const char *> fieldNames, const QString &format)
{
    // An unknown name throws, and the names before it keep their new format.
    for (const char *name : fieldNames) {
        Field *field = dataSet.FieldByName(QString::fromLatin1(name));
        field->DisplayFormat = format;
        // Controls already showing the field show it anew, as after a change of its value.
        if (dataSet.Active() && !dataSet.ControlsDisabled())
            Q_EMIT dataSet.fieldChanged(field);
    }
}

} // namespace talix::db
