// Reading a large result through Query against raw sqlite3 prepare/step loops
// over the same columns, side by side in one run. The main baseline reads each
// value into the type a Qt program works with (QString, double, QDateTime), as
// Query hands them out; the bare loop only touches the engine's own values
// (UTF-8 bytes, doubles) and is printed for reference. Prints the median times,
// their ratios and the memory a row takes in the dataset.
#include "bench/Median.h"
#include "platform/db/Database.h"
#include "platform/db/DateConv.h"
#include "platform/db/Query.h"
#include "platform/db/SqliteConnection.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <malloc.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRows = 200000;
const char *kSelect = "select id, cliente, empresa, situacao, valor, saldo, juros, nome, historico, documento, "
                      "emissao, vencimento from titulo order by id";

void createData(talix::db::SqliteConnection &c)
{
    c.execute(u"create table titulo (id integer primary key, cliente integer, empresa integer, situacao integer,"
              u" valor number, saldo number, juros number, nome varchar2(60), historico varchar2(200),"
              u" documento varchar2(20), emissao date, vencimento date)"_s);
    c.execute(u"begin"_s);
    auto insert = c.prepare(u"insert into titulo values (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)"_s);
    for (int i = 1; i <= kRows; ++i) {
        const QVariantList values{i, i % 5000, i % 7, i % 3, i * 1.25, i * 0.5, 0.01 * (i % 100),
                                  u"Cliente %1 Comércio Ltda"_s.arg(i % 5000),
                                  u"Título de venda número %1, parcela %2 de 6"_s.arg(i).arg(i % 6 + 1),
                                  u"DUP-%1"_s.arg(i, 8, 10, QChar(u'0')), 46000.0 + i % 400, 46030.0 + i % 400};
        for (int k = 0; k < values.size(); ++k)
            insert->bind(k + 1, values[k]);
        insert->step();
        insert->reset();
    }
    c.execute(u"commit"_s);
}

// What a caller does with each value, so that neither loop can skip reading.
struct Sink {
    double sum = 0;
    qint64 chars = 0;
};

double rawQtLoop(sqlite3 *db, Sink &sink)
{
    QElapsedTimer timer;
    timer.start();
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, kSelect, -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < 4; ++c)
            sink.sum += static_cast<double>(sqlite3_column_int64(stmt, c));
        for (int c = 4; c < 7; ++c)
            sink.sum += sqlite3_column_double(stmt, c);
        for (int c = 7; c < 10; ++c) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c));
            sink.chars += QString::fromUtf8(text, sqlite3_column_bytes(stmt, c)).size();
        }
        for (int c = 10; c < 12; ++c)
            sink.sum += talix::db::daysToDateTime(sqlite3_column_double(stmt, c)).date().day();
    }
    sqlite3_finalize(stmt);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double rawLoop(sqlite3 *db, Sink &sink)
{
    QElapsedTimer timer;
    timer.start();
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, kSelect, -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < 4; ++c)
            sink.sum += static_cast<double>(sqlite3_column_int64(stmt, c));
        for (int c = 4; c < 7; ++c)
            sink.sum += sqlite3_column_double(stmt, c);
        for (int c = 7; c < 10; ++c) {
            sqlite3_column_text(stmt, c);
            sink.chars += sqlite3_column_bytes(stmt, c);
        }
        for (int c = 10; c < 12; ++c)
            sink.sum += sqlite3_column_double(stmt, c);
    }
    sqlite3_finalize(stmt);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Allocated bytes, the allocator's own mappings (large blocks) included.
size_t heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

double queryLoop(Sink &sink, size_t *bytesPerRow)
{
    QElapsedTimer timer;
    timer.start();
    const size_t before = heapBytes();
    talix::db::Query q(nullptr);
    q.SQL().Add(QString::fromLatin1(kSelect));
    q.Open();
    if (bytesPerRow)
        *bytesPerRow = (heapBytes() - before) / static_cast<size_t>(q.RecordCount());
    std::vector<talix::db::Field *> f;
    for (int i = 0; i < q.FieldCount(); ++i)
        f.push_back(q.Fields(i));
    for (q.First(); !q.Eof(); q.Next()) {
        for (int c = 0; c < 7; ++c)
            sink.sum += f[static_cast<size_t>(c)]->AsFloat();
        for (int c = 7; c < 10; ++c)
            sink.chars += f[static_cast<size_t>(c)]->AsString().size();
        for (int c = 10; c < 12; ++c)
            sink.sum += f[static_cast<size_t>(c)]->AsDateTime().date().day();
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString path = QDir::tempPath() + u"/talix-bench-query.db"_s;
    QFile::remove(path);
    auto connection = talix::db::SqliteConnection::open(path);
    createData(*connection);
    talix::db::Database database;
    database.SetHandle(connection.get());

    Sink sink;
    size_t bytesPerRow = 0;
    rawLoop(connection->handle(), sink);  // warm the page cache
    queryLoop(sink, &bytesPerRow);
    std::vector<double> bare, raw, query, ratios, bareRatios;
    for (int run = 0; run < 7; ++run) {
        const double b = rawLoop(connection->handle(), sink);
        const double r = rawQtLoop(connection->handle(), sink);
        const double q = queryLoop(sink, nullptr);
        bare.push_back(b);
        raw.push_back(r);
        query.push_back(q);
        ratios.push_back(q / r);
        bareRatios.push_back(q / b);
    }
    std::printf("rows: %d, columns: 12 (4 integer, 3 number, 3 text, 2 date)\n", kRows);
    std::printf("raw loop, engine values only:  median %7.1f ms\n", median(bare));
    std::printf("raw loop, into Qt values:      median %7.1f ms\n", median(raw));
    std::printf("Query open + read every field: median %7.1f ms\n", median(query));
    std::printf("ratio Query / raw into Qt values: median %.2fx (goal <= 1.5x)\n", median(ratios));
    std::printf("ratio Query / raw engine values:  median %.2fx\n", median(bareRatios));
    std::printf("dataset memory: %zu bytes per row\n", bytesPerRow);
    std::fprintf(stderr, "(checksum %.0f %lld)\n", sink.sum, static_cast<long long>(sink.chars));
    database.SetHandle(nullptr);
    connection.reset();
    QFile::remove(path);
    return 0;
}
