// A list's statement as the engines' own shells run it: the sqlite3 shell
// with the TALIX extension, and psql on the server with the session's
// settings, each with the parameter values the list bound.
#pragma once

#include "platform/db/DateConv.h"
#include "platform/db/Driver.h"
#include "platform/db/OracleDialect.h"
#include "platform/db/Params.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// A parameter's value as the sqlite3 shell's ".parameter set" takes it.
inline QString sqliteShellValue(const talix::db::Param &p)
{
    const QVariant v = p.Value();
    if (v.isNull())
        return QStringLiteral("NULL");
    switch (p.DataType()) {
    case talix::db::FieldType::DateTime:
        return QString::number(talix::db::dateTimeToDays(v.toDateTime()), 'g', 17);
    case talix::db::FieldType::String:
        return u'\'' + v.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
    default:
        return v.toString();
    }
}

// The same value as a literal of the server's SQL, typed as the driver binds it.
inline QString serverLiteral(const talix::db::Param &p)
{
    const QVariant v = p.boundValue();
    if (v.isNull())
        return QStringLiteral("NULL");
    switch (p.DataType()) {
    case talix::db::FieldType::DateTime:
        return QStringLiteral("TIMESTAMP '%1'").arg(v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    case talix::db::FieldType::Integer:
    case talix::db::FieldType::Float:
        return v.toString();
    default:
        return u'\'' + v.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
    }
}

// What a shell script does with the statement's rows: reads them all and
// writes nothing, or writes how many there are.
enum class ShellRows { Read, Counted };

inline QString shellStatement(const QString &sql, ShellRows rows)
{
    return rows == ShellRows::Read ? sql + QStringLiteral(";\n")
                                   : QStringLiteral("SELECT count(*) FROM (") + sql + QStringLiteral(") counted;\n");
}

// The sqlite3 shell's script: the extension, the parameters, the statement.
inline QString sqliteShellScript(const talix::db::EngineStatement &statement, const talix::db::Params &params,
                                 ShellRows rows = ShellRows::Read)
{
    QString script = QStringLiteral(".load ") + QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/talix\n");
    for (int i = 0; i < statement.parameters.size(); ++i)
        script += QStringLiteral(".parameter set ?%1 ").arg(i + 1)
            + sqliteShellValue(*params.FindParam(statement.parameters[i])) + u'\n';
    if (rows == ShellRows::Read)
        script += QStringLiteral(".output /dev/null\n");
    return script + shellStatement(statement.sql, rows);
}

// psql's script: the settings of the connected session (its search path and
// TALIX values), then the statement with its parameters written as literals.
inline QString psqlScript(talix::db::Connection &session, const talix::db::EngineStatement &statement,
                          const talix::db::Params &params, ShellRows rows = ShellRows::Read)
{
    QString script = QStringLiteral("\\o /dev/null\n");
    // The session's own settings are not listed in pg_settings: asked by name.
    auto settings = session.prepare(QStringLiteral(
        "SELECT name, current_setting(name, true) FROM unnest(ARRAY['search_path', 'talix.user', 'talix.user_id',"
        " 'talix.clock', 'talix.company']) name WHERE current_setting(name, true) IS NOT NULL"));
    while (settings->step())
        script += QStringLiteral("SELECT set_config('%1', '%2', false);\n")
                      .arg(settings->value(0, talix::db::FieldType::String).toString(),
                           settings->value(1, talix::db::FieldType::String).toString().replace(u'\'', QStringLiteral("''")));
    QString sql = statement.sql;
    // $10 before $1.
    for (int i = static_cast<int>(statement.parameters.size()); i >= 1; --i)
        sql.replace(QRegularExpression(QStringLiteral("\\$%1(?![0-9])").arg(i)),
                    serverLiteral(*params.FindParam(statement.parameters[i - 1])));
    if (rows == ShellRows::Counted)
        script += QStringLiteral("\\o\n");
    return script + shellStatement(sql, rows);
}

// Runs the script file through the program's standard input; what it wrote.
inline QByteArray runScript(const QString &program, const QStringList &arguments, const QString &script)
{
    QProcess p;
    p.setStandardInputFile(script);
    p.start(program, arguments);
    p.waitForFinished(-1);
    if (p.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(program), p.readAllStandardError().constData());
    return p.readAllStandardOutput();
}

// Milliseconds a program takes to run the script file.
inline double scriptMs(const QString &program, const QStringList &arguments, const QString &script)
{
    QElapsedTimer t;
    t.start();
    runScript(program, arguments, script);
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}
