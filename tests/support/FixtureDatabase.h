// A private database named "Data_Base" on one engine connection, for one test:
// the connection, the database component on it and single-value reads.
#pragma once

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/SqliteConnection.h"
#include "tests/support/QtPrinters.h"

#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

namespace talix::test {

class FixtureDatabase {
public:
    explicit FixtureDatabase(std::unique_ptr<db::SqliteConnection> connection) : m_connection(std::move(connection))
    {
        database.SetHandle(m_connection.get());
    }

    db::SqliteConnection &connection() { return *m_connection; }

    // The first column of the first row of an Oracle query (null when no row).
    QVariant scalar(const QString &oracleSql)
    {
        // A query reaches the first database of its name: with two fixtures alive
        // it would silently read the other one.
        if (db::Database::find(database.DatabaseName()) != &database) {
            ADD_FAILURE() << "another database of the same name answers this fixture's queries";
            return QVariant();
        }
        db::Query q(nullptr);
        q.SQL().Add(oracleSql);
        q.Open();
        return q.IsEmpty() ? QVariant() : q.Fields(0)->Value();
    }

    // How many rows an Oracle query returns.
    int count(const QString &oracleSql)
    {
        return scalar(QStringLiteral("select count(*) from (") + oracleSql + QStringLiteral(")")).toInt();
    }

private:
    std::unique_ptr<db::SqliteConnection> m_connection;  // outlives the database component below

public:
    db::Database database;
};

} // namespace talix::test
