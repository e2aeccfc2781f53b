// The payable title list with "Abertos" on a database of 200 000 payable titles:
// from the search to the rows on the screen, against the sqlite3 shell with the
// TALIX extension running the same translated statement with the same
// parameters, side by side in one run; and the window's memory per row.
#include "bench/ListStatement.h"
#include "bench/Median.h"
#include "bench/Memory.h"
#include "bench/ScaleDatabase.h"
#include "payable/U_Titulo_Pagar.h"

#include "database/DemoData.h"
#include "database/TalixDatabase.h"
#include "platform/db/DateConv.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTableView>
#include <QTemporaryFile>
#include <QToolButton>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const QDate kToday(2026, 12, 15);
constexpr qint64 kPayables = 200000;

// A parameter's value as the shell's ".parameter set" takes it.
QString shellValue(const talix::db::Param &p)
{
    const QVariant v = p.Value();
    if (v.isNull())
        return u"NULL"_s;
    switch (p.DataType()) {
    case talix::db::FieldType::DateTime:
        return QString::number(talix::db::dateTimeToDays(v.toDateTime()), 'g', 17);
    case talix::db::FieldType::String:
        return u"'"_s + v.toString().replace(u'\'', u"''"_s) + u"'"_s;
    default:
        return v.toString();
    }
}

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
    auto *view = list.findChild<QTableView *>();
    auto *search = list.findChild<QToolButton *>(u"B_Pesquisa"_s);

    // The shell's side: the statement as the list ran it, with its parameters.
    const talix::db::Query &q = *list.Q_TituloPagar;
    const auto translated = connection->dialect().translate(q.SQL().Text()).statements.front();
    QString setup = u".load "_s + QCoreApplication::applicationDirPath() + u"/../bin/talix\n"_s;
    for (int i = 0; i < translated.parameters.size(); ++i)
        setup += u".parameter set ?"_s + QString::number(i + 1) + u' '
            + shellValue(*q.ParamByName(translated.parameters[i])) + u'\n';
    QTemporaryFile script;
    script.open();
    script.write((setup + u".output /dev/null\n"_s + translated.sql + u";\n"_s).toUtf8());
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
        list.Q_TituloPagar->Close();
        QCoreApplication::processEvents();
        QElapsedTimer t;
        t.start();
        search->click();
        QCoreApplication::processEvents();  // painted
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        rows = view->model()->rowCount();
        return ms;
    };

    shell();
    module();  // warm the page cache
    std::vector<double> moduleMs, shellMs, ratios, withRoutines, withConstants, routineRatios;
    for (int run = 0; run < 5; ++run) {
        // Turned round, so that neither side always runs second.
        const bool moduleFirst = run % 2 == 0;
        const double m1 = moduleFirst ? module() : 0;
        const double s = shell();
        const double m = moduleFirst ? m1 : module();
        moduleMs.push_back(m);
        shellMs.push_back(s);
        ratios.push_back(m / s);
        const double c = runStatement(*connection, constants, bind).ms;
        const double r = runStatement(*connection, translated.sql, bind).ms;
        withRoutines.push_back(r);
        withConstants.push_back(c);
        routineRatios.push_back(r / c);
    }
    const double perRow = (shown - fixed) / rows;
    const double valuesPerRow = runStatement(*connection, translated.sql, bind, true).valueBytes / rows;
    std::printf("payable titles: %lld, open and due from today: %d rows\n", static_cast<long long>(kPayables), rows);
    std::printf("search to rows shown:            median %8.1f ms\n", median(moduleMs));
    std::printf("sqlite3 shell, same statement:   median %8.1f ms\n", median(shellMs));
    std::printf("ratio module / shell:            median %.2fx (goal <= 1.0x)  %s\n", median(ratios),
                median(ratios) <= 1.0 ? "met" : "NOT MET");
    std::printf("the statement, every row:        median %8.1f ms\n", median(withRoutines));
    std::printf("routine calls as constants:      median %8.1f ms\n", median(withConstants));
    std::printf("ratio statement / constants:     median %.2fx (goal <= 1.5x)  %s\n", median(routineRatios),
                median(routineRatios) <= 1.5 ? "met" : "NOT MET");
    std::printf("heap of the window, built:       %8.0f KiB\n", fixed / 1024);
    std::printf("heap of the window, %d rows:  %8.0f KiB: %.0f bytes a row\n", rows, shown / 1024, perRow);
    std::printf("the row's values (8 a number, a text's bytes): %.0f bytes\n", valuesPerRow);
    std::printf("window memory: %.0f KiB fixed + %.2fx the rows' values (goal <= 2x)  %s\n", fixed / 1024,
                perRow / valuesPerRow, perRow <= 2 * valuesPerRow ? "met" : "NOT MET");
    list.close();
    return 0;
}
