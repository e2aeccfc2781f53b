/*
 * Packs the rows of a dataset into a cell store and converts single cells to and from QVariant.
 * PackedCells::pack writes a row's cells into memory that CellStore hands out, and newBlock adds a
 * block when the kept ones are full. Packed rows and text cells only point into the store, so they
 * are valid until it is cleared or released.
 */
#include "platform/db/Cell.h"

#include "platform/db/DateConv.h"

#include <algorithm>

namespace talix::db {
namespace {
// Blocks double from small, as most results are a few rows, up to a size under
// the allocator's mmap threshold, so that freed blocks are reused, not faulted in again.
constexpr size_t kFirstBlock = 4 * 1024;
constexpr size_t kLargestBlock = 64 * 1024;
} // namespace

// Called when no kept block has room. Sizes run 4, 8, 16, 32 and 64 KB, then stay at 64; a larger
// request gets a block of exactly its size, and the block after that is 64 KB again.
void *CellStore::newBlock(size_t size)
{
    const size_t grown = m_blocks.empty() ? kFirstBlock : std::min(m_blocks.back().capacity * 2, kLargestBlock);
    const size_t capacity = std::max(size, grown);
    m_blocks.push_back({std::make_unique_for_overwrite<char[]>(capacity), size, capacity});
    m_current = m_blocks.size() - 1;
    return m_blocks.back().data.get();
}

// Copies the cells, not the text they point to, so that text must live as long as the packed row.
PackedCells PackedCells::pack(const Cell *cells, int width, CellStore &store)
{
    PackedCells packed;
    int present = 0;
    for (int c = 0; c < width; ++c)
        present += cells[c].kind != Cell::Null;
    // Without NULLs m_words stays 0, which tells find to index the cells directly.
    if (present == width) {
        packed.m_data = static_cast<char *>(store.allocate(static_cast<size_t>(width) * sizeof(Cell), 1));
        std::memcpy(static_cast<void *>(packed.m_data), cells, static_cast<size_t>(width) * sizeof(Cell));
        return packed;
    }
    // Rounds up to whole words: 70 columns take 2 words, so with 3 values the row needs 16 + 3 * 9
    // = 43 bytes instead of 630.
    packed.m_words = (width + 63) / 64;
    const size_t bitmap = static_cast<size_t>(packed.m_words) * sizeof(quint64);
    packed.m_data = static_cast<char *>(store.allocate(bitmap + static_cast<size_t>(present) * sizeof(Cell), 1));
    char *out = packed.m_data + bitmap;
    for (int w = 0; w < packed.m_words; ++w) {
        quint64 word = 0;
        for (int c = w * 64; c < std::min(width, w * 64 + 64); ++c) {
            if (cells[c].kind == Cell::Null)
                continue;
            // The bit and the cell are written in the same column order; find counts the bits
            // before a column to reach its cell.
            word |= quint64(1) << (c % 64);
            std::memcpy(out, &cells[c], sizeof(Cell));
            out += sizeof(Cell);
        }
        std::memcpy(packed.m_data + static_cast<size_t>(w) * sizeof word, &word, sizeof word);
    }
    return packed;
}

void PackedCells::unpack(Cell *cells, int width) const
{
    for (int c = 0; c < width; ++c)
        cells[c] = at(c);
}

size_t CellStore::capacity() const
{
    size_t total = 0;
    for (const Block &b : m_blocks)
        total += b.capacity;
    return total;
}

QVariant cellValue(const Cell &cell, FieldType type)
{
    switch (cell.kind) {
    case Cell::Null:
        return {};
    // The engine's integer follows the declared type: 1 reads as 1.0 in a Float field and as true
    // in a Boolean one.
    case Cell::Int:
        if (type == FieldType::Float)
            return QVariant(static_cast<double>(cell.v.i));
        if (type == FieldType::Boolean)
            return QVariant(cell.v.i != 0);
        return QVariant(static_cast<qint64>(cell.v.i));
    case Cell::Real:
        return QVariant(cell.v.d);
    case Cell::Date:
        return QVariant(daysToDateTime(cell.v.d));
    case Cell::Text:
        return QVariant(QString::fromUtf8(cell.bytes(), static_cast<qsizetype>(cell.size())));
    case Cell::Blob:
        return QVariant(QByteArray(cell.bytes(), static_cast<qsizetype>(cell.size())));
    }
    return {};
}

void setCell(Cell &cell, const QVariant &value, FieldType type, CellStore &store)
{
    // Starts from Null, so a null value needs nothing more.
    cell = Cell();
    if (value.isNull())
        return;
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
        cell.kind = Cell::Int;
        cell.v.i = value.toLongLong();
        return;
    case QMetaType::Bool:
        cell.kind = Cell::Int;
        cell.v.i = value.toBool() ? 1 : 0;
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        // A double given to a DateTime field is taken as a day count.
        cell.kind = type == FieldType::DateTime ? Cell::Date : Cell::Real;
        cell.v.d = value.toDouble();
        return;
    case QMetaType::QDateTime:
        cell.kind = Cell::Date;
        cell.v.d = dateTimeToDays(value.toDateTime());
        return;
    case QMetaType::QDate:
        cell.kind = Cell::Date;
        cell.v.d = dateToDays(value.toDate());
        return;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        cell.kind = Cell::Blob;
        cell.v.sized = store.copySized(bytes.constData(), static_cast<size_t>(bytes.size()));
        return;
    }
    // Strings and the types not listed are kept as UTF-8. An empty text stays of kind Text without
    // bytes, and so differs from NULL.
    default: {
        const QByteArray utf8 = value.toString().toUtf8();
        cell.kind = Cell::Text;
        cell.v.sized = store.copySized(utf8.constData(), static_cast<size_t>(utf8.size()));
        return;
    }
    }
}

} // namespace talix::db
