// How a dataset keeps the values of the rows it read: one compact cell per
// value (a number, a day count, or bytes of text kept in the store) instead of
// a QVariant each, so that large results cost little memory and no allocation
// per value. Values become QVariants only when asked for.
#pragma once

#include "platform/db/FieldType.h"

#include <QVariant>
#include <cstring>
#include <memory>
#include <vector>

namespace talix::db {

// Packed: 13 bytes instead of 16. A large result is mostly cells, and writing
// fresh memory is what storing rows costs most.
struct __attribute__((packed)) Cell {
    enum Kind : quint8 { Null, Int, Real, Text, Date, Blob };
    Kind kind = Null;
    quint32 size = 0;  // bytes of Text and Blob
    union {
        qint64 i;
        double d;  // Real, and Date as days since 1899-12-30
        const char *bytes;  // UTF-8 text or blob bytes, owned by the store
    } v{0};
};

// Owns the cells and bytes of a dataset's rows; everything goes at once. One
// run of blocks for both: a row's text lies right after its cells, so rows are
// written and read back as one stream.
class CellStore {
public:
    CellStore() = default;
    CellStore(const CellStore &) = delete;
    CellStore &operator=(const CellStore &) = delete;

    Cell *allocateCells(size_t count)  // Null cells
    {
        Cell *cells = allocateUnsetCells(count);
        for (size_t i = 0; i < count; ++i)
            new (cells + i) Cell();
        return cells;
    }
    // Cells the caller writes whole before any read: rows being read are written once, not twice.
    Cell *allocateUnsetCells(size_t count)
    {
        return static_cast<Cell *>(allocate(count * sizeof(Cell), alignof(Cell)));
    }
    const char *copyBytes(const char *data, size_t size)
    {
        if (size == 0)
            return nullptr;
        auto *bytes = static_cast<char *>(allocate(size, 1));
        std::memcpy(bytes, data, size);
        return bytes;
    }
    void clear();

private:
    struct Block {
        std::unique_ptr<char[]> data;
        size_t used = 0;
        size_t capacity = 0;
    };
    // Inline: it runs for every row and every text read.
    void *allocate(size_t size, size_t alignment)
    {
        if (!m_blocks.empty()) {
            Block &b = m_blocks.back();
            const size_t start = (b.used + alignment - 1) & ~(alignment - 1);
            if (start + size <= b.capacity) {
                b.used = start + size;
                return b.data.get() + start;
            }
        }
        return newBlock(size);
    }
    void *newBlock(size_t size);

    std::vector<Block> m_blocks;
};

// The cell's value as a QVariant of the field type's kind (QString, qint64,
// double, QDateTime, QByteArray, bool); a null QVariant for Null.
QVariant cellValue(const Cell &cell, FieldType type);
// Stores a value (already of the field's type) in a cell.
void setCell(Cell &cell, const QVariant &value, FieldType type, CellStore &store);

} // namespace talix::db
