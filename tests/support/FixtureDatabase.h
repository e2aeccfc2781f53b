// A private database named "Data_Base" on one engine connection, for one test:
// the connection, the database component on it and single-value reads.
// A fixture that makes the connection says which engine it is.
#pragma once

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Driver.h"
#include "tests/support/QtPrinters.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

namespace talix::test {

class FixtureDatabase {
public:
    explicit FixtureDatabase(std::unique_ptr<db::Connection> connection) : m_connection(std::move(connection))
    {
        database.SetHandle(m_connection.get());
    }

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

    // The first column of every row of an Oracle query, as text.
    QStringList texts(const QString &oracleSql)
    {
        db::Query q(nullptr);
        q.SQL().Add(oracleSql);
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out << q.Fields(0)->AsString();
        return out;
    }

    // How many rows an Oracle query returns.
    int count(const QString &oracleSql)
    {
        return scalar(QStringLiteral("select count(*) from (") + oracleSql + QStringLiteral(")")).toInt();
    }

protected:
    db::Connection &handle() { return *m_connection; }

private:
    std::unique_ptr<db::Connection> m_connection;  // outlives the database component below

public:
    db::Database database;
};

} // namespace talix::test
