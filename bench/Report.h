// How the benchmarks print their figures and goals, one line each.
#pragma once

#include "bench/Median.h"

#include <cstdio>
#include <functional>
#include <vector>

inline void printMedianMs(const char *what, const std::vector<double> &ms)
{
    std::printf("%-33s median %8.1f ms\n", what, median(ms));
}

// A ratio against its goal (at most `goal`), and whether it is met.
inline void printRatioGoal(const char *what, double ratio, double goal)
{
    std::printf("%-33s median %.2fx (goal <= %.1fx)  %s\n", what, ratio, goal, ratio <= goal ? "met" : "NOT MET");
}

// A window's heap: its fixed part (`fixedAs` says how it was taken), what it
// holds with its rows, and what a row costs against the bytes of its values.
inline void printWindowMemory(const char *fixedAs, double fixedBytes, int rows, double shownBytes,
                              double valuesPerRow)
{
    const double perRow = (shownBytes - fixedBytes) / rows;
    std::printf("heap of the window, %s: %8.0f KiB\n", fixedAs, fixedBytes / 1024);
    std::printf("heap of the window, %d rows: %8.0f KiB: %.0f bytes a row\n", rows, shownBytes / 1024, perRow);
    std::printf("the row's values (8 a number, a text's bytes): %.0f bytes\n", valuesPerRow);
    std::printf("window memory: %.0f KiB fixed + %.2fx the rows' values (goal <= 2x)  %s\n", fixedBytes / 1024,
                perRow / valuesPerRow, perRow <= 2 * valuesPerRow ? "met" : "NOT MET");
}

// A list measured in rounds: the module to its rows shown against the shell
// running the same statement, in turns; the statement alone against the same
// SQL with its routine calls as constants.
struct ListRuns {
    std::vector<double> module, shell, moduleRatios, statement, constants, statementRatios;
};

// Five rounds after one of each to warm the caches; `afterRound` runs after
// each round's statement (what it read is still at hand).
inline ListRuns measureList(const std::function<double()> &module, const std::function<double()> &shell,
                            const std::function<double()> &statement, const std::function<double()> &constants,
                            const std::function<void()> &afterRound = {})
{
    shell();
    module();
    ListRuns runs;
    for (int run = 0; run < 5; ++run) {
        // Turned round, so that neither side always runs second.
        const bool moduleFirst = run % 2 == 0;
        const double first = moduleFirst ? module() : 0;
        const double s = shell();
        const double m = moduleFirst ? first : module();
        runs.module.push_back(m);
        runs.shell.push_back(s);
        runs.moduleRatios.push_back(m / s);
        const double c = constants();
        const double r = statement();
        if (afterRound)
            afterRound();
        runs.statement.push_back(r);
        runs.constants.push_back(c);
        runs.statementRatios.push_back(r / c);
    }
    return runs;
}

inline void printListRuns(const char *moduleWhat, const char *shellWhat, const ListRuns &runs)
{
    printMedianMs(moduleWhat, runs.module);
    printMedianMs(shellWhat, runs.shell);
    printRatioGoal("ratio module / shell:", median(runs.moduleRatios), 1.0);
    printMedianMs("the statement, every row:", runs.statement);
    printMedianMs("routine calls as constants:", runs.constants);
    printRatioGoal("ratio statement / constants:", median(runs.statementRatios), 1.5);
}
