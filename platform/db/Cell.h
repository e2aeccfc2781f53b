// How a dataset keeps the values of the rows it read: one compact cell per
// value (a number, a day count, or bytes of text kept in the store) instead of
// a QVariant each, so that large results cost little memory and no allocation
// per value. Values become QVariants only when asked for.
#pragma once

#include "platform/db/FieldType.h"

#include <QVariant>
#include <bit>
#include <cstring>
#include <memory>
#include <vector>

namespace talix::db {

// Packed: 9 bytes instead of 16. A large result is mostly cells, and writing
// fresh memory is what storing rows costs most. A text's or blob's byte count
// lies in the store before its bytes (one byte for fewer than 128 of them, else
// a marker and four), so numbers and dates pay nothing for it.
struct __attribute__((packed)) Cell {
    enum Kind : quint8 { Null, Int, Real, Text, Date, Blob };
    Kind kind = Null;
    union {
        qint64 i;
        double d;  // Real, and Date as days since 1899-12-30
        const char *sized;  // Text and Blob: the count, then the bytes; null when empty
    } v{0};

    static constexpr quint8 kLongCount = 0x80;

    // The bytes of Text (UTF-8) and Blob, and their count.
    const char *bytes() const
    {
        if (!v.sized)
            return nullptr;
        return v.sized + (static_cast<quint8>(v.sized[0]) < kLongCount ? 1 : 1 + sizeof(quint32));
    }
    quint32 size() const
    {
        if (!v.sized)
            return 0;
        if (static_cast<quint8>(v.sized[0]) < kLongCount)
            return static_cast<quint8>(v.sized[0]);
        quint32 count = 0;
        std::memcpy(&count, v.sized + 1, sizeof count);
        return count;
    }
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
    // The bytes behind their count, as a text or blob cell points at them.
    const char *copySized(const char *data, size_t size)
    {
        if (size == 0)
            return nullptr;
        const bool shortCount = size < Cell::kLongCount;
        const size_t header = shortCount ? 1 : 1 + sizeof(quint32);
        auto *sized = static_cast<char *>(allocate(header + size, 1));
        if (shortCount) {
            sized[0] = static_cast<char>(size);
        } else {
            const auto count = static_cast<quint32>(size);
            sized[0] = static_cast<char>(Cell::kLongCount);
            std::memcpy(sized + 1, &count, sizeof count);
        }
        std::memcpy(sized + header, data, size);
        return sized;
    }
    // Forgets every cell and byte but keeps the blocks: the next rows (a query
    // reopened, a search repeated) are written into the same memory.
    void clear()
    {
        for (Block &b : m_blocks)
            b.used = 0;
        m_current = 0;
    }
    // Gives the blocks back.
    void release()
    {
        m_blocks.clear();
        m_current = 0;
    }
    size_t capacity() const;

private:
    friend class PackedCells;
    struct Block {
        std::unique_ptr<char[]> data;
        size_t used = 0;
        size_t capacity = 0;
    };
    // Inline: it runs for every row and every text read.
    void *allocate(size_t size, size_t alignment)
    {
        while (m_current < m_blocks.size()) {
            Block &b = m_blocks[m_current];
            const size_t start = (b.used + alignment - 1) & ~(alignment - 1);
            if (start + size <= b.capacity) {
                b.used = start + size;
                return b.data.get() + start;
            }
            if (m_current + 1 == m_blocks.size())
                break;
            ++m_current;
        }
        return newBlock(size);
    }
    void *newBlock(size_t size);

    std::vector<Block> m_blocks;
    size_t m_current = 0;  // the block being filled; those after it are kept from earlier rows
};

// A row's cells without the NULL ones: a bitmap of the columns that hold a
// value, then their cells in column order, in a cell store. Results of many
// columns are mostly NULL, and a cell spent on each is most of their memory.
// A row without NULLs keeps its cells alone, as they were read.
class PackedCells {
public:
    PackedCells() = default;  // every cell NULL

    // The non-NULL of `width` cells, copied into the store.
    static PackedCells pack(const Cell *cells, int width, CellStore &store);

    // The cell of a column, or nullptr when it is NULL. Inline: every read of a
    // value goes through it.
    const Cell *find(int column) const { return const_cast<PackedCells *>(this)->find(column); }
    Cell *find(int column)
    {
        if (!m_data)
            return nullptr;
        Cell *cells = reinterpret_cast<Cell *>(m_data + static_cast<size_t>(m_words) * sizeof(quint64));
        if (m_words == 0)
            return cells + column;
        const int word = column / 64;
        const quint64 bit = quint64(1) << (column % 64);
        const quint64 mine = wordAt(word);
        if (!(mine & bit))
            return nullptr;
        int before = std::popcount(mine & (bit - 1));
        for (int w = 0; w < word; ++w)
            before += std::popcount(wordAt(w));
        return cells + before;
    }
    // The cell of a column, a Null one when it is NULL.
    Cell at(int column) const
    {
        const Cell *c = find(column);
        return c ? *c : Cell();
    }
    // Every cell of the row, the NULL ones too.
    void unpack(Cell *cells, int width) const;

private:
    // The bitmap lies unaligned, as the cells do: no padding between rows.
    quint64 wordAt(int w) const
    {
        quint64 word;
        std::memcpy(&word, m_data + static_cast<size_t>(w) * sizeof word, sizeof word);
        return word;
    }

    char *m_data = nullptr;  // the bitmap's words, then the cells
    int m_words = 0;         // 0: no bitmap, every cell is there
};

// The cell's value as a QVariant of the field type's kind (QString, qint64,
// double, QDateTime, QByteArray, bool); a null QVariant for Null.
QVariant cellValue(const Cell &cell, FieldType type);
// Stores a value (already of the field's type) in a cell.
void setCell(Cell &cell, const QVariant &value, FieldType type, CellStore &store);

} // namespace talix::db
