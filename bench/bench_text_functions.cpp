// Oracle's REPLACE and RPAD as registered on SQLite, against the engine's own
// built-ins over the same texts (SQLite's replace() and printf() padding), at
// two sizes ten times apart, side by side in one run. A function whose time grows
// with the text's length shows the same ratio between sizes as the built-in;
// one that grows with its square shows ten times more.
#include "bench/Median.h"
#include "platform/db/SqliteConnection.h"

#include <sqlite3.h>

#include <QElapsedTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRuns = 5;

// Median milliseconds of one statement that gives one row, its parameter the length.
double timed(sqlite3 *db, const char *sql, int length)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        sqlite3_bind_int(statement, 1, length);
        QElapsedTimer timer;
        timer.start();
        if (sqlite3_step(statement) != SQLITE_ROW)
            std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        sqlite3_finalize(statement);
    }
    return median(times);
}

struct Pair {
    const char *what;
    const char *ours;
    const char *engines;  // nullptr: the same SQL
};

} // namespace

int main()
{
    // Ours hide the built-ins of the same name, so the engine's run on a bare connection.
    auto connection = talix::db::SqliteConnection::open(u":memory:"_s);
    sqlite3 *plain = nullptr;
    sqlite3_open(":memory:", &plain);
    // The texts are built by printf() on both, so only the function measured differs.
    const Pair pairs[] = {
        {"replace, every character doubled", "select length(replace(replace(printf('%.*c', ?1, 'a'), 'a', 'ab'), 'b', 'cd'))",
         nullptr},
        {"replace, one long search", "select length(replace(printf('%.*c', ?1, 'a'), printf('b%.*c', 999, 'a'), 'x'))",
         nullptr},
        {"rpad with a blank", "select length(rpad('x', ?1))", "select length(printf('x%-*s', ?1 - 1, ''))"},
    };
    std::printf("%-34s %12s %12s %12s %12s %10s %10s\n", "median ms of 5", "ours 100k", "ours 1M", "engine 100k",
                "engine 1M", "ours x10", "engine x10");
    for (const Pair &p : pairs) {
        const char *engines = p.engines ? p.engines : p.ours;
        const double ours1 = timed(connection->handle(), p.ours, 100000);
        const double ours10 = timed(connection->handle(), p.ours, 1000000);
        const double engine1 = timed(plain, engines, 100000), engine10 = timed(plain, engines, 1000000);
        std::printf("%-34s %12.2f %12.2f %12.2f %12.2f %10.1f %10.1f\n", p.what, ours1, ours10, engine1, engine10,
                    ours10 / ours1, engine10 / engine1);
    }
    sqlite3_close(plain);
    return 0;
}
