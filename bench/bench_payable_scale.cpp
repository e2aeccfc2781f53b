// What a row of the payable title list costs as the file grows: the same
// search ("Abertos", due from today) on a file of 10 000 and on one of
// 1 000 000 payable titles: the list's statement alone, and the search to the
// rows on the screen.
#include "bench/ListStatement.h"
#include "bench/PayableSearch.h"
#include "bench/ScaleDatabase.h"
#include "bench/ScaleRuns.h"

#include "database/DemoData.h"
#include "database/TalixDatabase.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace {

const QDate kToday(2026, 12, 15);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<ScaleFile> files;
    for (const qint64 titles : {qint64(10000), qint64(1000000)}) {
        ScaleFile f;
        f.size = titles;
        f.connection = scaleDatabase(u"/tmp/talix-bench-payable-scale-%1.db"_s.arg(titles), kToday,
                                     [titles](talix::db::SqliteConnection &c) {
                                         talix::database::generateScale(c, kToday, 0, 1, 0, titles);
                                     });
        files.push_back(std::move(f));
    }

    // The window's first search gives the statement and its parameters, the
    // same on both files.
    talix::db::Database database;
    database.SetHandle(files.front().connection.get());
    TF_Titulo_Pagar list;
    list.show();
    QCoreApplication::processEvents();
    const talix::db::Query &q = *list.Q_TituloPagar;
    const auto translated = files.front().connection->dialect().translate(q.SQL().Text()).statements.front();
    QVariantList values;
    for (const QString &name : translated.parameters)
        values << q.ParamByName(name)->Value();

    measureScale(
        files,
        [&](ScaleFile &f) {
            const StatementRun run = runStatement(*f.connection, translated.sql, [&](talix::db::Statement &s) {
                for (int i = 0; i < values.size(); ++i)
                    s.bind(i + 1, values[i]);
            });
            return RowsRun{run.ms, run.rows};
        },
        [&](ScaleFile &f) {
            database.SetHandle(f.connection.get());
            const PayableSearch shown = searchPayables(list);
            return RowsRun{shown.ms, shown.rows};
        });
    printScale("payable titles", files);
    list.close();
    return 0;
}
