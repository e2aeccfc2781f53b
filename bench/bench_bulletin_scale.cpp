// What a row of the bulletin list costs as the file grows: the same first
// screen (today, pending) on a file of 10 000 and on one of 1 000 000
// bulletins, side by side in one run, per row shown: the list's statement
// alone, and the exported entry to the list on the screen.
#include "bench/ListStatement.h"
#include "bench/Median.h"
#include "bench/ModuleEntry.h"
#include "bench/ScaleDatabase.h"
#include "bulletin/U_BoletimDevolucaoFinanceira.h"

#include "database/DemoData.h"
#include "database/TalixDatabase.h"

#include <QApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const QDate kToday(2026, 12, 15);
constexpr qint64 kOnToday = 5000;

struct File {
    qint64 bulletins;
    std::unique_ptr<talix::db::SqliteConnection> connection;
    std::vector<double> statementUs, entryUs;
    int rows = 0;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<File> files;
    for (const qint64 bulletins : {qint64(10000), qint64(1000000)}) {
        auto connection =
            scaleDatabase(u"/tmp/talix-bench-scale-%1.db"_s.arg(bulletins), kToday,
                          [bulletins](talix::db::SqliteConnection &c) {
                              talix::database::generateScale(c, kToday, bulletins, 1, kOnToday);
                          });
        files.push_back({bulletins, std::move(connection), {}, {}, 0});
    }

    const QString oracle = TF_BoletimDevolucaoFinanceira::SqlBoletins().join(u'\n');
    auto statement = [&](talix::db::SqliteConnection &c) {
        return runStatement(c, c.dialect().translate(oracle).statements.front().sql,
                            [](talix::db::Statement &s) { bindFirstScreen(s, kToday); });
    };
    ModuleEntry entry;
    for (File &f : files) {  // warm the page cache and the library
        statement(*f.connection);
        entry.showBulletins(*f.connection);
    }
    for (int run = 0; run < 5; ++run) {
        // Turned round, so that neither file always runs second.
        for (int i = 0; i < 2; ++i) {
            File &f = files[(run + i) % 2];
            const StatementRun screen = statement(*f.connection);
            f.statementUs.push_back(screen.ms * 1e3 / screen.rows);
            f.entryUs.push_back(entry.showBulletins(*f.connection) * 1e3 / entry.rows);
            f.rows = entry.rows;
        }
    }
    for (const File &f : files)
        std::printf("%7lld bulletins, %d on the screen: statement %6.1f us a row, entry to list shown %6.1f us a row\n",
                    static_cast<long long>(f.bulletins), f.rows, median(f.statementUs), median(f.entryUs));
    const double statementRatio = median(files[1].statementUs) / median(files[0].statementUs);
    const double entryRatio = median(files[1].entryUs) / median(files[0].entryUs);
    std::printf("cost a row, 1 000 000 / 10 000 bulletins: statement %.2fx, list shown %.2fx (goal <= 1.2x)  %s\n",
                statementRatio, entryRatio, statementRatio <= 1.2 && entryRatio <= 1.2 ? "met" : "NOT MET");
    return 0;
}
