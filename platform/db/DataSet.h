// The dataset core: rows held in memory, a current row, the states
// inactive/browse/edit/insert, the before/after events in the platform's order,
// and cached updates. Where rows come from and how a change reaches the
// database is left to the derived class (Query).
#pragma once

#include "platform/db/Cell.h"
#include "platform/db/Field.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <deque>
#include <functional>
#include <optional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace talix::db {

enum class DataSetState { Inactive, Browse, Edit, Insert, CalcFields };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };
enum class UpdateKind { Modify, Insert, Delete };

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;
};

using Bookmark = quint64;

class DataSet : public QObject {
    Q_OBJECT
public:
    using Event = std::function<void(DataSet &)>;

    explicit DataSet(QObject *parent = nullptr);
    ~DataSet() override;

    // ---- opening and closing
    void Open();
    void Close();
    bool Active() const { return m_state != DataSetState::Inactive; }
    void SetActive(bool active) { active ? Open() : Close(); }
    DataSetState State() const { return m_state; }

    // ---- fields
    int FieldCount() const { return static_cast<int>(m_fields.size()); }
    Field *Fields(int index);
    const Field *Fields(int index) const;
    Field *FindField(const QString &name);
    const Field *FindField(const QString &name) const;
    Field *FieldByName(const QString &name);  // throws talix::Error when missing
    const Field *FieldByName(const QString &name) const;
    QStringList fieldNames() const;
    // A field that keeps its type and settings across openings: the type of an
    // expression column the engine cannot tell, or a calculated field.
    void DeclareField(const QString &name, FieldType type, bool calculated = false);

    // ---- navigation
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    bool IsEmpty() const { return m_records.empty(); }
    int RecordCount() const { return static_cast<int>(m_records.size()); }
    int RecNo() const { return m_current + 1; }  // 1-based; 0 when empty
    void SetRecNo(int recNo);
    // keyFields "A;B"; values a single value or a QVariantList, one per key field.
    bool Locate(const QString &keyFields, const QVariant &values, LocateOptions options = {});
    Bookmark GetBookmark() const;
    bool BookmarkValid(Bookmark bookmark) const;
    void GotoBookmark(Bookmark bookmark);  // throws when the row is gone
    void DisableControls() { ++m_disableCount; }
    void EnableControls();
    bool ControlsDisabled() const { return m_disableCount > 0; }

    // ---- editing
    void Insert();
    void Append();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    // Posts a changed row, cancels an untouched one.
    void CheckBrowseMode();
    // Asks bound controls to write what they hold into the fields.
    void UpdateRecord();
    bool Modified() const { return m_modified; }
    bool CanModify() const;

    // ---- cached updates
    bool CachedUpdates() const { return m_cachedUpdates; }
    void SetCachedUpdates(bool on);
    bool UpdatesPending() const;
    // Writes every cached change, in the order made, inside the caller's
    // transaction. On failure nothing of the cache changes and what was written
    // is undone; the error goes on.
    void ApplyUpdates();
    // Forgets the cached changes as written.
    void CommitUpdates();
    // Undoes every cached change in the rows.
    void CancelUpdates();
    // The current row as the database holds it now: each field for which `stored`
    // gives a value takes it, an edit in progress is dropped and the row keeps no
    // change to write. No handler of an edit or a post runs.
    void RefreshRecord(const std::function<std::optional<QVariant>(const Field &)> &stored);
    UpdateStatus RecordUpdateStatus() const;

    // ---- for grids: any row without scrolling
    int rowCount() const { return RecordCount(); }
    int currentRow() const { return m_current; }
    QVariant valueAt(int row, int fieldIndex) const;

    // ---- events, in the platform's order
    Event BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    Event BeforeScroll, AfterScroll;
    Event BeforeInsert, OnNewRecord, AfterInsert;
    Event BeforeEdit, AfterEdit;
    Event BeforePost, AfterPost;
    Event BeforeCancel, AfterCancel;
    Event BeforeDelete, AfterDelete;
    Event OnCalcFields;

Q_SIGNALS:
    void stateChanged();
    // Rows were replaced, added or removed, or the dataset opened or closed.
    void dataSetChanged();
    void scrolled();
    void fieldChanged(talix::db::Field *field);
    // Controls holding typed text write it into their fields now.
    void updatingRecord();

protected:
    struct Change {
        UpdateStatus status = UpdateStatus::Unmodified;
        std::vector<QVariant> original;  // as read, while a cached change stands
        quint64 serial = 0;              // order of the cached change
        int deletedAt = -1;
    };

    struct Row {
        PackedCells cells;  // FieldCount() cells, the NULL ones left out
        quint64 id = 0;
        std::unique_ptr<Change> change;  // none while the row is as read

        UpdateStatus status() const { return change ? change->status : UpdateStatus::Unmodified; }
    };

    // Runs the statement and defines the fields (through addField).
    virtual void openCursor() = 0;
    // Steps to the next row of the result; false at its end.
    virtual bool nextRow() = 0;
    // Writes the current result row into the column cells (the fields openCursor
    // defined), each cell whole: they come unset. Calculated ones follow.
    virtual void readRow(Cell *cells) = 0;
    CellStore &cellStore() { return m_store; }
    // After the last row: a last look at what was read (types of untyped columns).
    virtual void rowsRead() {}
    virtual void closeCursor() {}
    // Writes one change to the database (cached or not).
    virtual void applyChange(UpdateKind kind, const std::vector<QVariant> &values,
                             const std::vector<QVariant> &oldValues) = 0;
    // Brackets an ApplyUpdates so a failure undoes what was written.
    virtual void beginApply() {}
    virtual void endApply(bool succeeded) { Q_UNUSED(succeeded); }
    virtual bool canWrite() const = 0;
    void connectNotify(const QMetaMethod &signal) override;

    // For openCursor: the field of a column (kept from a declaration or an earlier opening).
    Field *addField(const QString &name, FieldType type);
    // Gives a column read without a type the type of its values.
    void retypeField(int index, FieldType type);

private:
    friend class Field;

    QVariant fieldValue(int index) const;
    // The current row's cell while browsing (nullptr in edit, insert or calculation).
    // Inline: every typed read of a field goes through it.
    const Cell *fieldCell(int index) const
    {
        if (m_state != DataSetState::Browse || m_current < 0 || m_validating || index < 0 || index >= FieldCount())
            return nullptr;
        static const Cell null;
        const Cell *cell = m_currentRow->cells.find(index);
        return cell ? cell : &null;
    }
    void setFieldValue(Field &field, const QVariant &value);
    QVariant fieldOldValue(int index) const;

    void finishOpen();
    void calculate(QVariant *values);
    void calculate(Row &row);
    std::vector<QVariant> copyOf(const Row &row) const;
    void store(Row &row, const std::vector<QVariant> &values);
    // Writes the values of the fields (the calculated ones only, or all) into the row.
    void repack(Row &row, const std::vector<QVariant> &values, bool calculatedOnly);
    Change &changeOf(Row &row);
    void checkActive() const;
    void checkNotEmpty() const;
    void moveTo(int row);
    // The only way the current row changes, and after any change to the rows:
    // it keeps the current row's cells at hand for field reads.
    void setCurrent(int row);
    void notifyChanged();
    void notifyState();
    void fire(const Event &event) { if (event) event(*this); }
    void beginInsert(int position);
    Row newRow();
    int calcFieldCount() const;

    struct Declaration {
        QString name;
        FieldType type;
        bool calculated;
    };
    const Declaration *declaration(const QString &name) const;

    std::vector<Declaration> m_declarations;
    std::vector<std::unique_ptr<Field>> m_fields;
    std::vector<std::unique_ptr<Field>> m_previousFields;  // reused by name while opening
    // Rows in fixed-size chunks: a large result grows without moving every row
    // to new memory at each doubling.
    std::deque<Row> m_records;
    std::vector<Row> m_deleted;
    std::vector<QVariant> m_editBuffer;
    QVariant *m_calcBuffer = nullptr;
    CellStore m_store;
    const Field *m_validating = nullptr;
    QVariant m_validatingValue;
    DataSetState m_state = DataSetState::Inactive;
    int m_current = -1;
    const Row *m_currentRow = nullptr;  // row m_current (see setCurrent)
    std::vector<Cell> m_rowCells;       // a row's every cell, while it is read or rewritten
    bool m_eof = true;
    bool m_bof = true;
    bool m_modified = false;
    bool m_cachedUpdates = false;
    int m_disableCount = 0;
    bool m_scrollHeard = false;  // something was connected to scrolled()
    quint64 m_nextId = 1;
    quint64 m_nextSerial = 1;
};

// Gives the named fields of an open dataset one display format.
void SetDisplayFormat(DataSet &dataSet, std::initializer_list<const char *> fieldNames, const QString &format);

} // namespace talix::db
