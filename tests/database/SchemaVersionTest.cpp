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
