// What the list benchmarks share: their scale database, made once and kept,
// and the sqlite3 shell's run of the same statement.
#pragma once

#include "bench/ShellScript.h"
#include "database/TalixDatabase.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <functional>
#include <memory>

// The scale database at file, made by generate when it is missing, older than
// this program (and the generator built into it) or of another schema, opened
// for TALIX with the server's clock on the benchmark's day.
inline std::unique_ptr<talix::db::SqliteConnection>
scaleDatabase(const QString &file, QDate today, const std::function<void(talix::db::SqliteConnection &)> &generate)
{
    const QFileInfo made(file);
    std::unique_ptr<talix::db::SqliteConnection> connection;
    if (made.exists() && made.lastModified() >= QFileInfo(QCoreApplication::applicationFilePath()).lastModified()) {
        try {
            connection = talix::database::open(file);
        } catch (const talix::Error &) {  // of another schema: made again
        }
    }
    if (!connection) {
        QFile::remove(file);
        std::printf("creating %s ...\n", qPrintable(file));
        generate(*talix::database::create(file));
        connection = talix::database::open(file);
    }
    talix::database::setSessionUser(*connection, QStringLiteral("TALIX"));
    connection->setServerTime(QDateTime(today, QTime(10, 0), Qt::UTC));
    return connection;
}

// Milliseconds the sqlite3 shell takes to run the script on the file.
inline double shellMs(const QString &script, const QString &file)
{
    return scriptMs(QStringLiteral("sqlite3"), {file}, script);
}
