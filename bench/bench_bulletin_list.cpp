// From the exported entry to the bulletin list on the screen with its rows, on
// a database of 100 000 bulletins of which the first screen (today, pending)
// holds 20 000, against the sqlite3 shell with the TALIX extension running the
// same bulletin query with the same parameters, side by side in one run.
#include "bench/Median.h"
#include "bench/Report.h"
#include "bench/Memory.h"
#include "bench/ScaleDatabase.h"
#include "bench/ListStatement.h"
#include "bench/ModuleEntry.h"
#include "bulletin/U_BoletimDevolucaoFinanceira.h"

#include "database/DemoData.h"
#include "database/Routines.h"
#include "database/TalixDatabase.h"
#include "platform/db/DateConv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const QDate kToday(2026, 12, 15);
constexpr qint64 kBulletins = 100000;
constexpr qint64 kOnToday = 20000;

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString file = u"/tmp/talix-bench-bulletins.db"_s;
    auto connection = scaleDatabase(file, kToday, [](talix::db::SqliteConnection &c) { talix::database::generateScale(c, kToday, kBulletins, 1, kOnToday); });

    // The shell's side: the list's query as the engine runs it, the same parameters.
    const QString oracle = TF_BoletimDevolucaoFinanceira::SqlBoletins().join(u'\n');
    const QString engine = connection->dialect().translate(oracle).statements.front().sql;
    const QString day = QString::number(talix::db::dateToDays(kToday));
    QTemporaryFile script;
    script.open();
    script.write((u".load "_s + QCoreApplication::applicationDirPath() + u"/../bin/talix\n"
                  u".parameter set ?1 0\n.parameter set ?2 "_s + day + u"\n.parameter set ?3 "_s + day
                  + u"\n.parameter set ?4 'P'\n.output /dev/null\n"_s + engine + u";\n"_s)
                     .toUtf8());
    script.flush();
    auto shell = [&] { return shellMs(script.fileName(), file); };
    // The statement alone, every row stepped, and the same with its routine
    // calls replaced by constants: what the routines cost.
    const QString constants = withRoutinesAsConstants(engine);
    const auto bind = [](talix::db::Statement &s) { bindFirstScreen(s, kToday); };
    std::vector<qint64> listed;
    auto statement = [&](const QString &sql) {
        listed.clear();
        return runStatement(*connection, sql, bind, false, [&](talix::db::Statement &s) {
                   listed.push_back(s.value(1, talix::db::FieldType::Integer).toLongLong());
               }).ms;
    };
    // What the routines must read in any case: their one read of each listed
    // bulletin's figures, by the engine alone (prepared once, no values taken),
    // inside one read as under the list's statement.
    auto engineReads = [&] {
        sqlite3_exec(connection->handle(), "BEGIN", nullptr, nullptr, nullptr);
        const auto end = qScopeGuard([&] { sqlite3_exec(connection->handle(), "COMMIT", nullptr, nullptr, nullptr); });
        sqlite3_stmt *figures = nullptr;
        sqlite3_prepare_v2(connection->handle(), talix::database::bulletinFiguresStatement(), -1, &figures, nullptr);
        QElapsedTimer t;
        t.start();
        for (const qint64 id : listed) {
            sqlite3_bind_int64(figures, 1, id);
            sqlite3_step(figures);
            sqlite3_reset(figures);
        }
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        sqlite3_finalize(figures);
        return ms;
    };

    ModuleEntry entry;
    auto module = [&] { return entry.showBulletins(*connection); };

    std::vector<double> reads;
    const ListRuns runs = measureList(
        module, shell, [&] { return statement(engine); }, [&] { return statement(constants); },
        [&] { reads.push_back(engineReads()); });
    // The window's memory: on the first screen, and on a day without bulletins
    // (its fixed part); what a row adds, against the bytes of the row's values.
    module();
    const int rows = entry.rows;
    const double shown = entry.windowBytes;
    connection->setServerTime(QDateTime(kToday.addDays(400), QTime(10, 0), Qt::UTC));
    module();
    const double fixed = entry.windowBytes;
    const int emptyRows = entry.rows;
    connection->setServerTime(QDateTime(kToday, QTime(10, 0), Qt::UTC));
    const double valuesPerRow = runStatement(*connection, engine, bind, true).valueBytes / rows;
    std::printf("bulletins: %lld, on the first screen: %d rows\n", static_cast<long long>(kBulletins), rows);
    printListRuns("export call to list shown:", "sqlite3 shell, same query:", runs);
    std::printf("  of which the routines' figures,\n");
    printMedianMs("  one read a bulletin, engine alone:", reads);
    std::printf("  and the routine calls themselves:  median %8.1f ms\n",
                median(runs.statement) - median(runs.constants) - median(reads));
    printWindowMemory(qPrintable(u"%1 rows"_s.arg(emptyRows)), fixed, rows, shown, valuesPerRow);
    return 0;
}
