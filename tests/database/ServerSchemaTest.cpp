// The TALIX tables on a PostgreSQL server are those of the embedded file:
// every table with the same columns, each read as the same field type and
// length, its keys, sequences and configuration rows.
#include "database/ServerSchema.h"
#include "tests/support/PgTestDatabase.h"
#include "tests/support/TalixDatabaseFixture.h"

#include "platform/Errors.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The defaulted comparison covers name, field type and declared length together, so a difference
// in one of them makes two columns unequal.
struct Column {
    QString name;
    talix::db::FieldType type;
    int length;
    bool operator==(const Column &) const = default;
};

// Reads the column descriptions from an open statement instead of from a catalogue, so the same
// code serves the file and the server. The table name is pasted into the SQL as it stands; the
// caller quotes it where the engine needs that.
std::vector<Column> columnsOf(talix::db::Connection &c, const QString &table)
{
    // The condition is false for each row, so the result has columns but no data, whatever the
    // table holds.
    auto s = c.prepare(u"SELECT * FROM "_s + table + u" WHERE 1 = 0"_s);
    s->step();
    // Names are compared in upper case because PostgreSQL folds unquoted names to lower case.
    std::vector<Column> columns;
    for (int i = 0; i < s->columnCount(); ++i)
        columns.push_back({s->columnName(i).toUpper(), talix::db::fieldTypeFromDeclared(s->declaredType(i)),
                           talix::db::declaredLength(s->declaredType(i))});
    return columns;
}

class ServerSchema : public ::testing::Test {
protected:
    void SetUp() override
    {
        TALIX_NEED_PG_SERVER();
        server = std::make_unique<talix::test::PgTestDatabase>();
        connection = server->connect();
        talix::database::createServerDatabase(*connection);
    }

    // Members are destroyed in reverse order, so the connection goes before the database object it
    // came from.
    std::unique_ptr<talix::test::PgTestDatabase> server;
    std::unique_ptr<talix::db::PgConnection> connection;
};

TEST_F(ServerSchema, HoldsEveryTableOfTheFileWithTheSameColumns)
{
    talix::test::TalixDatabaseFixture file;
    // In the file the schema is part of the table's name, as in "TALIX_FIN.BANCO", so the dot
    // picks out these tables and leaves SQLite's own aside.
    auto tables = file.connection().prepare(
        u"SELECT name FROM sqlite_master WHERE type = 'table' AND instr(name, '.') > 0 ORDER BY name"_s);
    int compared = 0;
    while (tables->step()) {
        const QString table = tables->value(0, talix::db::FieldType::String).toString();
        // The quotes make the dotted name one identifier on the file. On the server the same text
        // goes unquoted and reads as schema and table.
        const std::vector<Column> onFile = columnsOf(file.connection(), u'"' + table + u'"');
        const std::vector<Column> onServer = columnsOf(*connection, table);
        // The sizes must agree before the loop indexes both lists by the same position.
        ASSERT_EQ(onServer.size(), onFile.size()) << table.toStdString();
        for (size_t i = 0; i < onFile.size(); ++i)
            EXPECT_EQ(onServer[i], onFile[i]) << table.toStdString() << "." << onFile[i].name.toStdString();
        ++compared;
    }
    // Without this floor a catalogue query that found no table would pass with nothing compared.
    EXPECT_GT(compared, 90);
}

TEST_F(ServerSchema, KeysChecksAndSequencesHoldOnTheServer)
{
    // The configuration rows came along; a second one breaks the key.
    EXPECT_EQ(talix::database::scalar(*connection, u"SELECT count(*) FROM TALIX.CONFIG_TALIX"_s).toInt(), 1);
    EXPECT_GT(talix::database::scalar(*connection, u"SELECT count(*) FROM TALIX.ERRO_MENSAGEM"_s).toInt(), 0);
    // Sequences are the server's own.
    EXPECT_EQ(talix::database::scalar(*connection, u"SELECT nextval('talix_fin.sq_titulo_pagar')"_s).toInt(), 1);
    EXPECT_EQ(talix::database::scalar(*connection, u"SELECT nextval('talix_fin.sq_titulo_pagar')"_s).toInt(), 2);
    // A text longer than its column, a check and a missing parent are refused.
    EXPECT_THROW(connection->execute(u"INSERT INTO TALIX_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, repeat('x', 61))"_s),
                 talix::DatabaseError);
    // The value has eight characters, like the accepted one below, so its letter is what gets it
    // refused.
    EXPECT_THROW(connection->execute(u"INSERT INTO TALIX_FIN.BANCO (CODIGO_BANCO, NOME, CODIGO_ISPB)"
                                     u" VALUES (1, 'Banco', '12a45678')"_s),
                 talix::DatabaseError);
    // The same key with digits goes in, which also shows that the two refused inserts left no row
    // behind.
    connection->execute(u"INSERT INTO TALIX_FIN.BANCO (CODIGO_BANCO, NOME, CODIGO_ISPB) VALUES (1, 'Banco', '12345678')"_s);
    // Neither user ANA nor company 1 exists yet, and outside a transaction block the foreign keys
    // are checked as the statement ends.
    EXPECT_THROW(connection->execute(u"INSERT INTO TALIX.EMPRESA_USUARIO (USUARIO, CODIGO_EMPRESA) VALUES ('ANA', 1)"_s),
                 talix::DatabaseError);
    // Deferred to the commit, a child may come before its parent.
    connection->execute(u"BEGIN; SET CONSTRAINTS ALL DEFERRED;"
                        u" INSERT INTO TALIX.EMPRESA_USUARIO (USUARIO, CODIGO_EMPRESA) VALUES ('ANA', 1);"
                        u" INSERT INTO TALIX.USUARIO (CODIGO_USUARIO, USERNAME) VALUES (2, 'ANA');"
                        u" INSERT INTO TALIX_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Um');"
                        u" COMMIT"_s);
    EXPECT_EQ(talix::database::scalar(*connection, u"SELECT count(*) FROM TALIX.EMPRESA_USUARIO"_s).toInt(), 1);
    // The schemas are already there from SetUp, so making them a second time must fail.
    EXPECT_THROW(talix::database::createServerDatabase(*connection), talix::Error);
}

} // namespace
