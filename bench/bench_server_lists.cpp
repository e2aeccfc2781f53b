// The bulletin list and the payable title list on a PostgreSQL server, from
// the search to the rows on the screen, against psql running the same
// translated statement with the same parameters; and the same lists on the
// file's engine against the sqlite3 shell: the same generated rows on both,
// side by side in one run. The server is the one TALIX_PG_URL names, else a
// private one started here (tools/pg-server).
#include "bench/Median.h"
#include "bench/PayableSearch.h"
#include "bench/Report.h"
#include "bench/ScaleDatabase.h"
#include "bench/ShellScript.h"
#include "bulletin/U_BoletimDevolucaoFinanceira.h"
#include "database/DemoData.h"
#include "database/ServerSchema.h"
#include "database/TalixDatabase.h"
#include "database/TalixServer.h"
#include "payable/U_Titulo_Pagar.h"
#include "platform/db/Database.h"
#include "platform/db/PgConnection.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBDateEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QFile>
#include <QUrl>

#include <cstdio>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Fixed rather than the machine's date: the generated rows, the server's time and the bulletin
// list's date range all hang on it, and a run on another day must find the same rows.
const QDate kToday(2026, 12, 15);
constexpr qint64 kBulletins = 20000;
constexpr qint64 kOnToday = 4000;
constexpr qint64 kPayables = 40000;
// Dropped and created again by every run. It goes into the SQL without quotes, where PostgreSQL
// folds it to lower case, and into psql's address as it stands, so it must stay a plain lower-case
// name.
const QString kServerDatabase = u"talix_bench_lists"_s;

QString pgServer(const QStringList &arguments)
{
    // Runs the tool to its end and gives back what it printed. For "start" that is the server's
    // address, so the trailing newline has to go before it is used as a URL.
    QProcess p;
    p.start(QStringLiteral(TALIX_SOURCE_DIR "/tools/pg-server"), arguments);
    // -1 lifts QProcess's default limit of 30 seconds.
    p.waitForFinished(-1);
    if (p.exitCode() != 0)
        qFatal("tools/pg-server %s failed: %s", qPrintable(arguments.join(u' ')), p.readAllStandardError().constData());
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// A list measured once: the time to its rows on the screen, how many, and the
// statement it ran with its parameters.
struct ListShown {
    double ms = 0;
    int rows = 0;
    talix::db::EngineStatement statement;
    // The unique_ptr makes a ListShown move-only: the lists hand it out by value and measure()
    // passes it on by reference.
    std::unique_ptr<talix::db::Params> params = std::make_unique<talix::db::Params>();
};

void keep(ListShown &shown, talix::db::Query &q, double ms)
{
    // Takes from the query what the shell script needs while the window that owns it still lives.
    // The time comes in as an argument, so the counting and translating here are not part of it.
    shown.ms = ms;
    shown.rows = q.RecordCount();
    // Translated by the dialect of the connection in use, so the shell gets that engine's own
    // text. Only the first statement of the translation is kept.
    shown.statement = q.database().connection().dialect().translate(q.SQL().Text()).statements.front();
    shown.params->assign(q.Params());
}

// The bulletins of today still pending, every customer.
ListShown bulletinList()
{
    TF_BoletimDevolucaoFinanceira list;
    list.show();
    list.findChild<talix::ui::DBRadioGroup *>(u"rgSituacao"_s)->SetItemIndex(0);
    list.findChild<talix::ui::DBDateEdit *>(u"dtInicial"_s)->SetDate(kToday);
    list.findChild<talix::ui::DBDateEdit *>(u"dtFinal"_s)->SetDate(kToday);
    // The search that showing the window made is closed and the empty grid painted before the
    // clock starts, so that only the new search and its painting are timed.
    list.MainTable->Close();
    QCoreApplication::processEvents();
    QElapsedTimer t;
    t.start();
    list.atualizaGrid();
    QCoreApplication::processEvents();  // painted
    ListShown shown;
    // The elapsed time is read before keep() begins its work.
    keep(shown, *list.MainTable, static_cast<double>(t.nsecsElapsed()) / 1e6);
    return shown;
}

// The payable titles open and due from today, as the window's first search.
ListShown payableList()
{
    TF_Titulo_Pagar list;
    list.show();
    QCoreApplication::processEvents();
    // The time is the one searchPayables gives; making and showing the window stay outside it.
    const PayableSearch search = searchPayables(list);
    ListShown shown;
    keep(shown, *list.Q_TituloPagar, search.ms);
    return shown;
}

struct Engine {
    const char *name;
    // Not owned: main's connections must outlive the Engine.
    talix::db::Connection *connection;
    QString shell;  // the engine's own shell
    QStringList shellArguments;
    std::function<QString(const ListShown &, ShellRows)> script;
};

struct Figures {
    // One entry a round, the same index in all three, so each ratio compares runs made next to
    // each other.
    std::vector<double> list, shell, ratio;
    int rows = 0, shellRows = -1;
};

// Rounds of the list on one engine against its shell, in turns; the database
// component works on that engine's connection meanwhile.
Figures measure(talix::db::Database &database, const Engine &engine, const char *list,
                const std::function<ListShown()> &show)
{
    database.SetHandle(engine.connection);
    // Detaches on every way out, so the component never keeps a connection past its measurement.
    const auto detach = qScopeGuard([&] { database.SetHandle(nullptr); });
    // Gives the statement and parameters for the scripts and warms the caches; its time is not
    // among the figures.
    const ListShown first = show();
    // Kept, to run by hand: /tmp/talix-bench-server-lists-<list>-<engine>[-count].sql.
    const QString name = u"/tmp/talix-bench-server-lists-%1-%2"_s.arg(QString::fromLatin1(list), QString::fromLatin1(engine.name));
    QFile script(name + u".sql"_s), counting(name + u"-count.sql"_s);
    for (auto [file, rows] : {std::pair{&script, ShellRows::Read}, std::pair{&counting, ShellRows::Counted}}) {
        if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(file->fileName()));
        file->write(engine.script(first, rows).toUtf8());
        // QFile buffers what it writes, so the script must be closed before the shell opens it.
        file->close();
    }
    const auto shell = [&] { return scriptMs(engine.shell, engine.shellArguments, script.fileName()); };
    Figures f;
    f.rows = first.rows;
    // Counted once, outside the rounds. Output that is no number gives 0, which print() shows
    // beside the list's own count.
    f.shellRows = runScript(engine.shell, engine.shellArguments, counting.fileName()).trimmed().toInt();
    for (int run = 0; run < 5; ++run) {
        const bool listFirst = run % 2 == 0;
        // The order changes each round, so that neither side always finds the caches warmed by the
        // other. In round 0 the list runs here and l takes a; in round 1 a is an unused 0, the
        // shell runs first and the list after it.
        const double a = listFirst ? show().ms : 0;
        const double s = shell();
        const double l = listFirst ? a : show().ms;
        f.list.push_back(l);
        f.shell.push_back(s);
        f.ratio.push_back(l / s);
    }
    return f;
}

void print(const char *list, const char *engine, const char *shell, const Figures &f)
{
    std::printf("%s on %s: %d rows (the shell's statement: %d)\n", list, engine, f.rows, f.shellRows);
    printMedianMs("  search to rows shown:", f.list);
    std::printf("  %-31s median %8.1f ms\n", shell, median(f.shell));
    // The median of the rounds' ratios, not the ratio of the two medians above.
    std::printf("  %-31s median %.2fx\n", "ratio list / shell:", median(f.ratio));
}

} // namespace

int main(int argc, char **argv)
{
    // QApplication reads this when it is made, so it must be set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QString url = qEnvironmentVariable("TALIX_PG_URL");
    const bool ownServer = url.isEmpty();
    if (ownServer)
        url = pgServer({u"start"_s});
    // Declared before the connections, so it runs after they are closed; a server named by
    // TALIX_PG_URL is left running.
    const auto stop = qScopeGuard([&] {
        if (ownServer)
            pgServer({u"stop"_s, url});
    });

    // The same rows on the server and in a file.
    std::printf("creating the server's database %s ...\n", qPrintable(kServerDatabase));
    QElapsedTimer made;
    made.start();
    {
        // A session cannot drop the database it is connected to, hence a connection of its own.
        // FORCE ends sessions still open on the old one.
        const auto maintenance = talix::db::PgConnection::open(url);
        maintenance->execute(u"DROP DATABASE IF EXISTS %1 WITH (FORCE)"_s.arg(kServerDatabase));
        maintenance->execute(u"CREATE DATABASE "_s + kServerDatabase);
    }
    auto server = talix::db::PgConnection::open(url, kServerDatabase);
    talix::database::createServerDatabase(*server);
    talix::database::install(*server);
    talix::database::generateScale(*server, kToday, kBulletins, 1, kOnToday, kPayables);
    // Freshly loaded tables have no planner statistics until they are analyzed, and the plans
    // timed would rest on guesses.
    server->execute(u"ANALYZE"_s);
    talix::database::setSessionUser(*server, u"TALIX"_s);
    server->setServerTime(QDateTime(kToday, QTime(10, 0), Qt::UTC));
    std::printf("  made in %.0f s\n", static_cast<double>(made.elapsed()) / 1000);
    const QString file = u"/tmp/talix-bench-server-lists.db"_s;
    // The arguments must stay those of the server's generateScale above, or the server / file
    // ratios compare different rows.
    auto sqlite = scaleDatabase(file, kToday, [](talix::db::SqliteConnection &c) {
        talix::database::generateScale(c, kToday, kBulletins, 1, kOnToday, kPayables);
    });

    QUrl address(url);
    address.setPath(u'/' + kServerDatabase);
    // -X leaves out the user's psqlrc, -q, -A and -t leave only bare values, so that a count can
    // be read as a number, and ON_ERROR_STOP makes a failing statement fail psql.
    const Engine onServer{"PostgreSQL", server.get(), u"psql"_s,
                          {u"-X"_s, u"-q"_s, u"-A"_s, u"-t"_s, u"-v"_s, u"ON_ERROR_STOP=1"_s, u"-f"_s, u"-"_s, address.toString()},
                          [&](const ListShown &s, ShellRows rows) { return psqlScript(*server, s.statement, *s.params, rows); }};
    const Engine onFile{"SQLite", sqlite.get(), u"sqlite3"_s, {file},
                        [](const ListShown &s, ShellRows rows) { return sqliteShellScript(s.statement, *s.params, rows); }};

    talix::db::Database database;
    std::printf("bulletins: %lld (%lld of today), payable titles: %lld; five rounds each\n",
                static_cast<long long>(kBulletins), static_cast<long long>(kOnToday), static_cast<long long>(kPayables));
    const Figures bulletinsServer = measure(database, onServer, "bulletins", bulletinList);
    const Figures bulletinsFile = measure(database, onFile, "bulletins", bulletinList);
    const Figures payablesServer = measure(database, onServer, "payables", payableList);
    const Figures payablesFile = measure(database, onFile, "payables", payableList);
    print("bulletin list", "PostgreSQL", "psql, same statement:", bulletinsServer);
    print("bulletin list", "SQLite", "sqlite3 shell, same statement:", bulletinsFile);
    // A ratio of medians, as server and file were measured one after the other and have no rounds
    // in common.
    std::printf("  bulletin list, server / file:   median %.2fx\n", median(bulletinsServer.list) / median(bulletinsFile.list));
    print("payable list", "PostgreSQL", "psql, same statement:", payablesServer);
    print("payable list", "SQLite", "sqlite3 shell, same statement:", payablesFile);
    std::printf("  payable list, server / file:    median %.2fx\n", median(payablesServer.list) / median(payablesFile.list));
    return 0;
}
