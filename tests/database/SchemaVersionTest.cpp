#include "database/TalixDatabase.h"

#include "platform/Errors.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A file of another version of the schema is refused with a message saying so,
// before any window meets a missing table.
TEST(SchemaVersion, AFileOfAnotherSchemaVersionIsRefusedByName)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"talix.db"_s);
    talix::database::create(file);
    EXPECT_NO_THROW(talix::database::open(file));
    talix::database::open(file)->execute(u"PRAGMA user_version = 1"_s);
    try {
        talix::database::open(file);
        ADD_FAILURE() << "opened";
    } catch (const talix::Error &e) {
        EXPECT_TRUE(e.message().contains(u"foi criado por outra versão do módulo"_s)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(file));
    }
}

} // namespace

// Two stations on one file: each has its own session rows and key lists.
TEST(SessionTables, EachConnectionHasItsOwnSessionRowsAndKeyLists)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"talix.db"_s);
    talix::database::create(path);
    auto first = talix::database::open(path);
    auto second = talix::database::open(path);
    const auto count = [](talix::db::SqliteConnection &c, const QString &sql) {
        return talix::database::scalar(c, sql).toInt();
    };
    for (auto *station : {first.get(), second.get()}) {
        talix::database::addSessionRow(*station, u"*BDE*LANGUAGE"_s, u"2"_s, 1);  // the same name on both
        talix::database::execute(*station, u"INSERT INTO \"TALIX.CLAUSULA_IN\" (CHAVE, NUMERO) VALUES (0, 7)"_s, {});
    }
    talix::database::execute(*second, u"DELETE FROM \"TALIX.CLAUSULA_IN\" WHERE CHAVE = 0"_s, {});
    EXPECT_EQ(count(*first, u"SELECT count(*) FROM \"TALIX.CLAUSULA_IN\" WHERE CHAVE = 0"_s), 1);
    EXPECT_EQ(count(*second, u"SELECT count(*) FROM \"TALIX.CLAUSULA_IN\" WHERE CHAVE = 0"_s), 0);
    EXPECT_EQ(count(*first, u"SELECT count(*) FROM \"TALIX.TALIX_SESSION\""_s), 1);
    second.reset();
    auto third = talix::database::open(path);  // a new session starts with none
    EXPECT_EQ(count(*third, u"SELECT count(*) FROM \"TALIX.TALIX_SESSION\""_s), 0);
}
