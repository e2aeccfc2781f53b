// What a row of a list costs as the file grows: the same screen on a small
// and on a large file, side by side in one run, per row: the list's statement
// alone, and the list shown from the user's action.
#pragma once

#include "bench/Median.h"
#include "platform/db/SqliteConnection.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

struct ScaleFile {
    qint64 size = 0;  // what the file was made with: bulletins, titles
    std::unique_ptr<talix::db::SqliteConnection> connection;
    std::vector<double> statementUs, shownUs;
    int rows = 0;  // of the last list shown
};

// Milliseconds and the rows they were for.
struct RowsRun {
    double ms = 0;
    int rows = 0;
};

// One round of each to warm the page cache and the library, then five with
// the files in turns, so that neither always runs second.
inline void measureScale(std::vector<ScaleFile> &files, const std::function<RowsRun(ScaleFile &)> &statement,
                         const std::function<RowsRun(ScaleFile &)> &shown)
{
    for (ScaleFile &f : files) {
        statement(f);
        shown(f);
    }
    for (size_t run = 0; run < 5; ++run) {
        for (size_t i = 0; i < files.size(); ++i) {
            ScaleFile &f = files[(run + i) % files.size()];
            const RowsRun s = statement(f);
            f.statementUs.push_back(s.ms * 1e3 / s.rows);
            const RowsRun l = shown(f);
            f.shownUs.push_back(l.ms * 1e3 / l.rows);
            f.rows = l.rows;
        }
    }
}

// Each file's cost a row, and the largest against the smallest (goal <= 1.2x).
inline void printScale(const char *what, const std::vector<ScaleFile> &files)
{
    for (const ScaleFile &f : files)
        std::printf("%7lld %s, %d on the screen: statement %6.1f us a row, list shown %6.1f us a row\n",
                    static_cast<long long>(f.size), what, f.rows, median(f.statementUs), median(f.shownUs));
    const ScaleFile &small = files.front();
    const ScaleFile &large = files.back();
    const double statementRatio = median(large.statementUs) / median(small.statementUs);
    const double shownRatio = median(large.shownUs) / median(small.shownUs);
    std::printf("cost a row, %lld / %lld %s: statement %.2fx, list shown %.2fx (goal <= 1.2x)  %s\n",
                static_cast<long long>(large.size), static_cast<long long>(small.size), what, statementRatio,
                shownRatio, statementRatio <= 1.2 && shownRatio <= 1.2 ? "met" : "NOT MET");
}
