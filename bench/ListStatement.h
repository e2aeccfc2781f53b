// What the list benchmarks measure of a list's statement: the statement alone
// with every row stepped, the same SQL with its routine calls replaced by
// constants, and the bytes of the values its rows hold.
#pragma once

#include "platform/db/Driver.h"
#include "platform/db/SqliteConnection.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <functional>

// The engine SQL with each call of a stored routine ("TALIX_FIN.PKG_X.Y"(...),
// "TALIX_FIN.Y"(...)) replaced by the constant 1.
inline QString withRoutinesAsConstants(QString engineSql)
{
    static const QRegularExpression call(QStringLiteral(R"("TALIX[A-Z_]*\.(?:[A-Z_]+\.)?[A-Z_]+"\([^()]*\))"));
    return engineSql.replace(call, QStringLiteral("1"));
}

struct StatementRun {
    double ms = 0;
    int rows = 0;
    double valueBytes = 0;  // 8 for a number or date, a text's UTF-8 bytes
};

// Runs the statement as a list does (read-only), every row stepped; the
// values' bytes are counted only when asked (outside the time that counts).
inline StatementRun runStatement(talix::db::SqliteConnection &connection, const QString &engineSql,
                                 const std::function<void(talix::db::Statement &)> &bind, bool countBytes = false,
                                 const std::function<void(talix::db::Statement &)> &eachRow = {})
{
    StatementRun run;
    QElapsedTimer t;
    t.start();
    auto s = connection.prepareReadOnly(engineSql);
    bind(*s);
    while (s->step()) {
        ++run.rows;
        if (eachRow)
            eachRow(*s);
        if (!countBytes)
            continue;
        for (int c = 0; c < s->columnCount(); ++c) {
            switch (s->storedType(c)) {
            case talix::db::FieldType::Integer:
            case talix::db::FieldType::Float:
                run.valueBytes += 8;
                break;
            case talix::db::FieldType::String:
                run.valueBytes += s->value(c, talix::db::FieldType::String).toString().toUtf8().size();
                break;
            case talix::db::FieldType::Blob:
                run.valueBytes += s->value(c, talix::db::FieldType::Blob).toByteArray().size();
                break;
            default:
                break;
            }
        }
    }
    run.ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    return run;
}
