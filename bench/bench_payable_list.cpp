// The payable title list with "Abertos" on a database of 200 000 payable titles:
// from the search to the rows on the screen, against the sqlite3 shell with the
// TALIX extension running the same translated statement with the same
// parameters, side by side in one run; and the window's memory per row.
#include "bench/ListStatement.h"
#include "bench/PayableSearch.h"
#include "bench/Median.h"
#include "bench/Report.h"
#include "bench/Memory.h"
#include "bench/ScaleDatabase.h"
#include "bench/ShellScript.h"
#include "payable/U_Titulo_Pagar.h"

#include "database/DemoData.h"
#include "database/TalixDatabase.h"
#include "platform/db/DateConv.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const QDate kToday(2026, 12, 15);
constexpr qint64 kPayables = 200000;

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString file = u"/tmp/talix-bench-payables.db"_s;
    auto connection = scaleDatabase(file, kToday, [](talix::db::SqliteConnection &c) { talix::database::generateScale(c, kToday, 0, 1, 0, kPayables); });
    talix::db::Database database;
    database.SetHandle(connection.get());

    // The window's memory: built (its fixed part), then showing its first
    // search, "Abertos" alone.
    const size_t before = heapBytes();
    TF_Titulo_Pagar list;
    const double fixed = static_cast<double>(heapBytes()) - static_cast<double>(before);
    list.show();
    QCoreApplication::processEvents();
    const double shown = static_cast<double>(heapBytes()) - static_cast<double>(before);

    // The shell's side: the statement as the list ran it, with its parameters.
    const talix::db::Query &q = *list.Q_TituloPagar;
    const auto translated = connection->dialect().translate(q.SQL().Text()).statements.front();
    QTemporaryFile script;
    script.open();
    script.write(sqliteShellScript(translated, q.Params()).toUtf8());
    script.flush();
    auto shell = [&] { return shellMs(script.fileName(), file); };
    // The statement alone, and with its routine calls as constants.
    const auto bind = [&](talix::db::Statement &s) {
        for (int i = 0; i < translated.parameters.size(); ++i)
            s.bind(i + 1, q.ParamByName(translated.parameters[i])->Value());
    };
    const QString constants = withRoutinesAsConstants(translated.sql);

    int rows = 0;
    auto module = [&] {
        const PayableSearch search = searchPayables(list);
        rows = search.rows;
        return search.ms;
    };

    const ListRuns runs = measureList(
        module, shell, [&] { return runStatement(*connection, translated.sql, bind).ms; },
        [&] { return runStatement(*connection, constants, bind).ms; });
    const double valuesPerRow = runStatement(*connection, translated.sql, bind, true).valueBytes / rows;
    std::printf("payable titles: %lld, open and due from today: %d rows\n", static_cast<long long>(kPayables), rows);
    printListRuns("search to rows shown:", "sqlite3 shell, same statement:", runs);
    printWindowMemory("built", fixed, rows, shown, valuesPerRow);
    list.close();
    return 0;
}
