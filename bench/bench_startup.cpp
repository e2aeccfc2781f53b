// Start-up, as a user meets it: the host from its start to the bulletin list
// rendered (the demo database), against the least Qt program that shows a
// table and renders it; each a whole process, in turns, side by side in one
// run. And the disk flushes the host's start and stop make.
#include "bench/Median.h"
#include "bench/ScaleDatabase.h"

#include "database/DemoData.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

double runMs(const QString &program, const QStringList &arguments)
{
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(-1);
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), p.readAllStandardError().constData());
        std::exit(1);
    }
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    const QString file = u"/tmp/talix-bench-startup.db"_s;
    scaleDatabase(file, QDate::currentDate(),
                  [](talix::db::SqliteConnection &c) { talix::database::generateDemo(c, QDate::currentDate()); });
    QTemporaryDir dir;
    const QString host = QCoreApplication::applicationDirPath() + u"/../bin/talix-host"_s;
    const QStringList hostArguments = {u"--db"_s, file, u"--screenshot"_s, dir.filePath(u"host.png"_s)};
    const QString minimal = QCoreApplication::applicationDirPath() + u"/bench_minimal_table"_s;
    const QStringList minimalArguments = {dir.filePath(u"minimal.png"_s)};

    runMs(host, hostArguments);  // warm the file cache and the libraries
    runMs(minimal, minimalArguments);
    std::vector<double> hostMs, minimalMs, ratios;
    for (int run = 0; run < 15; ++run) {
        // Turned round, so that neither always runs second.
        const bool hostFirst = run % 2 == 0;
        const double h1 = hostFirst ? runMs(host, hostArguments) : 0;
        const double m = runMs(minimal, minimalArguments);
        const double h = hostFirst ? h1 : runMs(host, hostArguments);
        hostMs.push_back(h);
        minimalMs.push_back(m);
        ratios.push_back(h / m);
    }
    std::printf("host, start to the list rendered:   median %7.1f ms (min %.1f, max %.1f)\n", median(hostMs),
                *std::min_element(hostMs.begin(), hostMs.end()), *std::max_element(hostMs.begin(), hostMs.end()));
    std::printf("least Qt program showing a table:   median %7.1f ms (min %.1f, max %.1f)\n", median(minimalMs),
                *std::min_element(minimalMs.begin(), minimalMs.end()),
                *std::max_element(minimalMs.begin(), minimalMs.end()));
    std::printf("ratio host / least program:         median %.2fx (goal <= 1.3x)  %s\n", median(ratios),
                median(ratios) <= 1.3 ? "met" : "NOT MET");

    // The flushes, counted by the system call tracer where there is one.
    const QString strace = QStandardPaths::findExecutable(u"strace"_s);
    if (strace.isEmpty()) {
        std::printf("disk flushes of a start and stop: not counted (no strace)\n");
        return 0;
    }
    QProcess traced;
    traced.start(strace, QStringList{u"-f"_s, u"-c"_s, u"-e"_s, u"trace=fsync,fdatasync,sync_file_range"_s, host}
                             + hostArguments);
    traced.waitForFinished(-1);
    int flushes = 0;
    const QRegularExpression row(uR"(^\s*[\d.]+\s+[\d.]+\s+\d+\s+(\d+)\s+(?:\d+\s+)?(fsync|fdatasync|sync_file_range)\s*$)"_s,
                                 QRegularExpression::MultilineOption);
    for (auto it = row.globalMatch(QString::fromLocal8Bit(traced.readAllStandardError())); it.hasNext();)
        flushes += it.next().captured(1).toInt();
    std::printf("disk flushes of a start and stop:   %d (goal: at most one, for the session rows)  %s\n", flushes,
                flushes <= 1 ? "met" : "NOT MET");
    return 0;
}
