// What a row of the bulletin list costs as the file grows: the same first
// screen (today, pending) on a file of 10 000 and on one of 1 000 000
// bulletins: the list's statement alone, and the exported entry to the list
// on the screen.
#include "bench/ListStatement.h"
#include "bench/ModuleEntry.h"
#include "bench/ScaleDatabase.h"
#include "bench/ScaleRuns.h"
#include "bulletin/U_BoletimDevolucaoFinanceira.h"

#include "database/DemoData.h"
#include "database/TalixDatabase.h"

#include <QApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const QDate kToday(2026, 12, 15);
constexpr qint64 kOnToday = 5000;

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<ScaleFile> files;
    for (const qint64 bulletins : {qint64(10000), qint64(1000000)}) {
        ScaleFile f;
        f.size = bulletins;
        f.connection = scaleDatabase(u"/tmp/talix-bench-scale-%1.db"_s.arg(bulletins), kToday,
                                     [bulletins](talix::db::SqliteConnection &c) {
                                         talix::database::generateScale(c, kToday, bulletins, 1, kOnToday);
                                     });
        files.push_back(std::move(f));
    }

    const QString oracle = TF_BoletimDevolucaoFinanceira::SqlBoletins().join(u'\n');
    ModuleEntry entry;
    measureScale(
        files,
        [&](ScaleFile &f) {
            talix::db::SqliteConnection &c = *f.connection;
            const StatementRun run = runStatement(c, c.dialect().translate(oracle).statements.front().sql,
                                                  [](talix::db::Statement &s) { bindFirstScreen(s, kToday); });
            return RowsRun{run.ms, run.rows};
        },
        [&](ScaleFile &f) {
            const double ms = entry.showBulletins(*f.connection);
            return RowsRun{ms, entry.rows};
        });
    printScale("bulletins", files);
    return 0;
}
