// Reading a large result: the dataset (Query open + read every field) side by
// side with what a Qt programmer would write instead, in one run:
//   raw        sqlite3 prepare/step, the engine's own values only
//   raw-qt     the same loop turning each value into its Qt type (QString, QDateTime)
//   raw-keep   the same again, keeping every row in a vector (what a dataset holds)
//   qsqlquery  QSqlQuery, forward only, QVariant per value
//   qsqlmodel  QSqlQueryModel, every row fetched and every cell read
//   query      talix::db::Query
// Each variant runs in fresh processes (the first open pays for its memory)
// and, separately, repeated within one process (a search reopened); the order
// of the variants turns round from one round to the next. Prints min, median
// and max of each, the goals and whether they are met.
#include "bench/Median.h"
#include "bench/Memory.h"
#include "platform/db/Database.h"
#include "platform/db/DateConv.h"
#include "platform/db/Query.h"
#include "platform/db/SqliteConnection.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <map>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRows = 200000;
constexpr int kRounds = 5;   // fresh processes per variant
constexpr int kRepeats = 6;  // opens within one process
constexpr int kRepeatRounds = 3;
const char *kSelect = "select id, cliente, empresa, situacao, valor, saldo, juros, nome, historico, documento, "
                      "emissao, vencimento from titulo order by id";
const QStringList kVariants = {u"raw"_s, u"raw-qt"_s, u"raw-keep"_s, u"qsqlquery"_s, u"qsqlmodel"_s, u"query"_s};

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

// The bytes of the values themselves: 8 for each number and date, the text's UTF-8 bytes.
double rawBytesPerRow(sqlite3 *db)
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, "select avg(length(cast(nome as blob)) + length(cast(historico as blob))"
                           " + length(cast(documento as blob))) from titulo", -1, &stmt, nullptr);
    sqlite3_step(stmt);
    const double text = sqlite3_column_double(stmt, 0);
    sqlite3_finalize(stmt);
    return 9 * 8 + text;
}

// What a caller does with each value, so that no loop can skip reading.
struct Sink {
    double sum = 0;
    qint64 chars = 0;
};

struct Row {
    qint64 id, cliente, empresa, situacao;
    double valor, saldo, juros;
    QString nome, historico, documento;
    QDateTime emissao, vencimento;
};

QString textAt(sqlite3_stmt *stmt, int c)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)), sqlite3_column_bytes(stmt, c));
}

// One open and read of the variant; what it keeps lives in `kept` until the next.
class Runner {
public:
    Runner(const QString &variant, const QString &path) : m_variant(variant)
    {
        if (variant == u"qsqlquery"_s || variant == u"qsqlmodel"_s) {
            m_qt = QSqlDatabase::addDatabase(u"QSQLITE"_s);
            m_qt.setDatabaseName(path);
            m_qt.open();
        } else {
            m_connection = talix::db::SqliteConnection::open(path);
            m_database.SetHandle(m_connection.get());
        }
    }
    ~Runner()
    {
        m_query.reset();
        m_model.reset();
        m_database.SetHandle(nullptr);
    }

    // Milliseconds; bytes the rows kept take, when it keeps them.
    double run(Sink &sink, size_t &kept)
    {
        const size_t before = heapBytes();
        QElapsedTimer timer;
        timer.start();
        if (m_variant == u"raw"_s)
            raw(sink, false, nullptr);
        else if (m_variant == u"raw-qt"_s)
            raw(sink, true, nullptr);
        else if (m_variant == u"raw-keep"_s) {
            m_rows.clear();
            raw(sink, true, &m_rows);
        } else if (m_variant == u"qsqlquery"_s)
            qsqlQuery(sink);
        else if (m_variant == u"qsqlmodel"_s)
            qsqlModel(sink);
        else
            query(sink);
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        const size_t after = heapBytes();
        kept = after > before ? after - before : 0;
        return ms;
    }

private:
    void raw(Sink &sink, bool qtValues, std::vector<Row> *keep)
    {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(m_connection->handle(), kSelect, -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            if (!qtValues) {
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
                continue;
            }
            Row r{sqlite3_column_int64(stmt, 0), sqlite3_column_int64(stmt, 1), sqlite3_column_int64(stmt, 2),
                  sqlite3_column_int64(stmt, 3), sqlite3_column_double(stmt, 4), sqlite3_column_double(stmt, 5),
                  sqlite3_column_double(stmt, 6), textAt(stmt, 7), textAt(stmt, 8), textAt(stmt, 9),
                  talix::db::daysToDateTime(sqlite3_column_double(stmt, 10)),
                  talix::db::daysToDateTime(sqlite3_column_double(stmt, 11))};
            sink.sum += static_cast<double>(r.id + r.cliente + r.empresa + r.situacao) + r.valor + r.saldo + r.juros
                + r.emissao.date().day() + r.vencimento.date().day();
            sink.chars += r.nome.size() + r.historico.size() + r.documento.size();
            if (keep)
                keep->push_back(std::move(r));
        }
        sqlite3_finalize(stmt);
    }

    void qsqlQuery(Sink &sink)
    {
        QSqlQuery q(m_qt);
        q.setForwardOnly(true);
        q.exec(QString::fromLatin1(kSelect));
        while (q.next()) {
            for (int c = 0; c < 7; ++c)
                sink.sum += q.value(c).toDouble();
            for (int c = 7; c < 10; ++c)
                sink.chars += q.value(c).toString().size();
            for (int c = 10; c < 12; ++c)
                sink.sum += talix::db::daysToDateTime(q.value(c).toDouble()).date().day();
        }
    }

    void qsqlModel(Sink &sink)
    {
        m_model = std::make_unique<QSqlQueryModel>();
        m_model->setQuery(QString::fromLatin1(kSelect), m_qt);
        while (m_model->canFetchMore())
            m_model->fetchMore();
        const int rows = m_model->rowCount();
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < 7; ++c)
                sink.sum += m_model->index(r, c).data().toDouble();
            for (int c = 7; c < 10; ++c)
                sink.chars += m_model->index(r, c).data().toString().size();
            for (int c = 10; c < 12; ++c)
                sink.sum += talix::db::daysToDateTime(m_model->index(r, c).data().toDouble()).date().day();
        }
    }

    void query(Sink &sink)
    {
        // The same query object reopened, as a window repeats its search.
        if (!m_query) {
            m_query = std::make_unique<talix::db::Query>(nullptr);
            m_query->SQL().Add(QString::fromLatin1(kSelect));
        }
        talix::db::Query &q = *m_query;
        q.Close();
        q.Open();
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
    }

    QString m_variant;
    std::unique_ptr<talix::db::SqliteConnection> m_connection;
    talix::db::Database m_database;
    QSqlDatabase m_qt;
    std::vector<Row> m_rows;
    std::unique_ptr<QSqlQueryModel> m_model;
    std::unique_ptr<talix::db::Query> m_query;
};

// The child: runs one variant `repeats` times and prints "ms ms ... | kept-bytes-of-the-first".
int child(const QString &variant, const QString &path, int repeats)
{
    Sink sink;
    std::vector<double> times;
    size_t firstKept = 0;
    {
        Runner runner(variant, path);
        for (int i = 0; i < repeats; ++i) {
            size_t kept = 0;
            times.push_back(runner.run(sink, kept));
            if (i == 0)
                firstKept = kept;
        }
    }
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    for (double t : times)
        std::printf("%.3f ", t);
    std::printf("| %zu\n", firstKept);
    std::fprintf(stderr, "(checksum %.0f %lld)\n", sink.sum, static_cast<long long>(sink.chars));
    return 0;
}

struct Figures {
    std::vector<double> fresh;        // the first open of a fresh process, one a round
    std::vector<double> repeated;     // the opens after the first, within one process
    std::vector<double> roundMedian;  // of the repeated opens, one a round
    size_t keptBytes = 0;
};

void runChild(const QString &variant, const QString &path, int repeats, Figures &into)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {u"--variant"_s, variant, path, QString::number(repeats)});
    p.waitForFinished(-1);
    const QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    const QStringList parts = out.split(u'|');
    const QStringList times = parts.value(0).split(u' ', Qt::SkipEmptyParts);
    if (times.isEmpty()) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(variant), p.readAllStandardError().constData());
        std::exit(1);
    }
    if (repeats == 1) {
        into.fresh.push_back(times[0].toDouble());
        into.keptBytes = parts.value(1).trimmed().toULongLong();
    } else {
        std::vector<double> round;
        for (qsizetype i = 1; i < times.size(); ++i)
            round.push_back(times[i].toDouble());
        into.repeated.insert(into.repeated.end(), round.begin(), round.end());
        into.roundMedian.push_back(median(round));
    }
}

void line(const char *what, const std::vector<double> &v)
{
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    std::printf("  %-10s min %7.1f  median %7.1f  max %7.1f ms\n", what, *lo, median(v), *hi);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == u"--variant"_s)
        return child(args[2], args[3], args[4].toInt());

    const QString path = QDir::tempPath() + u"/talix-bench-query.db"_s;
    QFile::remove(path);
    double rawBytes = 0;
    {
        auto connection = talix::db::SqliteConnection::open(path);
        createData(*connection);
        rawBytes = rawBytesPerRow(connection->handle());
    }
    std::map<QString, Figures> figures;
    // Turned round each round, so that no variant always follows the same one.
    for (int round = 0; round < kRounds; ++round)
        for (qsizetype i = 0; i < kVariants.size(); ++i) {
            const QString &variant = kVariants[(i + round) % kVariants.size()];
            runChild(variant, path, 1, figures[variant]);
        }
    for (int round = 0; round < kRepeatRounds; ++round)
        for (qsizetype i = 0; i < kVariants.size(); ++i) {
            const QString &variant = kVariants[(i + round) % kVariants.size()];
            runChild(variant, path, kRepeats, figures[variant]);
        }
    QFile::remove(path);

    std::printf("rows: %d, columns: 12 (4 integer, 3 number, 3 text, 2 date); %.0f bytes of values a row\n", kRows,
                rawBytes);
    std::printf("first open in a fresh process (%d processes each):\n", kRounds);
    for (const QString &v : kVariants)
        line(qPrintable(v), figures[v].fresh);
    std::printf("opens repeated within one process (%d each):\n", kRepeatRounds * (kRepeats - 1));
    for (const QString &v : kVariants)
        line(qPrintable(v), figures[v].repeated);
    std::printf("memory the rows kept take:\n");
    for (const char *v : {"raw-keep", "qsqlmodel", "query"}) {
        const double perRow = static_cast<double>(figures[QString::fromLatin1(v)].keptBytes) / kRows;
        std::printf("  %-10s %6.0f bytes a row (%.2fx the values)\n", v, perRow, perRow / rawBytes);
    }

    // Ratios of the same round, run close together, then their median: a
    // busy moment of the machine weighs on both sides of a ratio.
    const auto ratio = [&](const char *a, const char *b, bool fresh) {
        const Figures &fa = figures[QString::fromLatin1(a)];
        const Figures &fb = figures[QString::fromLatin1(b)];
        const std::vector<double> &va = fresh ? fa.fresh : fa.roundMedian;
        const std::vector<double> &vb = fresh ? fb.fresh : fb.roundMedian;
        std::vector<double> ratios;
        for (size_t i = 0; i < va.size() && i < vb.size(); ++i)
            ratios.push_back(va[i] / vb[i]);
        return median(ratios);
    };
    const double freshRatio = ratio("query", "raw-keep", true);
    const double repeatRatio = ratio("query", "raw-qt", false);
    const double modelFactor = ratio("qsqlmodel", "query", true);
    const double memoryRatio = static_cast<double>(figures[u"query"_s].keptBytes) / kRows / rawBytes;
    const auto verdict = [](bool met) { return met ? "met" : "NOT MET"; };
    std::printf("goals:\n");
    std::printf("  fresh open, query / raw-keep:          %.2fx (goal <= 1.1x)  %s\n", freshRatio,
                verdict(freshRatio <= 1.1));
    std::printf("  repeated open, query / raw-qt:         %.2fx (goal <= 1.2x)  %s\n", repeatRatio,
                verdict(repeatRatio <= 1.2));
    std::printf("  fresh open, qsqlmodel / query:         %.2fx faster (goal >= 4x)  %s\n", modelFactor,
                verdict(modelFactor >= 4));
    std::printf("  dataset memory / the values:           %.2fx (goal <= 1.5x)  %s\n", memoryRatio,
                verdict(memoryRatio <= 1.5));
    return 0;
}
