// talix-db run as a user runs it on a PostgreSQL server: it makes the TALIX
// database in an empty one, reports it, refuses what it cannot do with a clear
// message, and never shows the password of an address.
#include "tests/support/PgTalixDatabase.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct CommandRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the program without a shell, so an address needs no quoting, and returns once it has
// ended or the wait runs out. 300000 ms is five minutes, after which the process is killed.
CommandRun talixDb(const QStringList &arguments)
{
    QProcess process;
    process.start(QString::fromUtf8(TALIX_DB), arguments);
    CommandRun run;
    if (!process.waitForFinished(300000))
        process.kill();
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

const QString kPassword = u"Segredo-42"_s;

class TalixDbOnServer : public ::testing::Test {
protected:
    void SetUp() override { TALIX_NEED_PG_SERVER(); }
};

// The demo command fills a database that starts with no TALIX schemas, and info then reads the
// same one in a second process, so what it reports must have been committed.
TEST_F(TalixDbOnServer, MakesTheDemoDatabaseAndReportsIt)
{
    talix::test::PgTestDatabase empty;
    const CommandRun made = talixDb({u"demo"_s, talix::test::serverAddress(empty.name()), u"--date"_s, u"15/12/2026"_s});
    // The failure is excused just when the routine is absent from the server. With the routine
    // present, a non-zero exit code falls through to the assertion and shows the program's own
    // error text.
    if (made.exitCode != 0 && !empty.connect()->hasFunction(u"talix_fin.pkg_titulo_pagar__valor_aberto"_s))
        GTEST_SKIP() << "the server database has no stored routines, which the demo data calls";
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    EXPECT_TRUE(made.out.contains(u"database "_s + empty.name() + u" on the server"_s)) << made.out.toStdString();
    const CommandRun info = talixDb({u"info"_s, talix::test::serverAddress(empty.name())});
    ASSERT_EQ(info.exitCode, 0) << info.err.toStdString();
    // The count may have several digits but must not start with zero, and the run of spaces leaves
    // the column width free.
    EXPECT_TRUE(info.out.contains(QRegularExpression(u"bulletins +[1-9]"_s))) << info.out.toStdString();
}

TEST_F(TalixDbOnServer, ReportsAnEmptyTalixDatabase)
{
    talix::test::PgTalixDatabase made;
    const CommandRun info = talixDb({u"info"_s, talix::test::serverAddress(made.name())});
    ASSERT_EQ(info.exitCode, 0) << info.err.toStdString();
    // The line break right after the zero makes it the whole number: "10" or "05" would not match.
    EXPECT_TRUE(info.out.contains(QRegularExpression(u"payable titles +0\n"_s))) << info.out.toStdString();
}

TEST_F(TalixDbOnServer, RefusesWithAClearMessageAndNoPassword)
{
    talix::test::PgTalixDatabase made;
    talix::test::PgTestDatabase empty;
    // Each row gives a command, its target and a piece of the expected message. The first two
    // targets already hold the schemas, the third exists without them, and the last is a name that
    // no test here creates.
    const struct {
        QString command;
        QString database;
        QString message;
    } cases[] = {
        {u"demo"_s, made.name(), u"já contém esquemas do TALIX"_s},
        {u"scale"_s, made.name(), u"já contém esquemas do TALIX"_s},
        {u"info"_s, empty.name(), u"não é um banco de dados TALIX"_s},
        {u"info"_s, u"talix_nao_existe"_s, u"Não foi possível conectar ao PostgreSQL"_s},
    };
    for (const auto &c : cases) {
        // The address carries the password and each command gets the same extra option, info
        // included; the message must still be the one about the database.
        const CommandRun run = talixDb({c.command, talix::test::serverAddress(c.database, kPassword), u"--bulletins"_s, u"5"_s});
        EXPECT_EQ(run.exitCode, 2) << c.command.toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        // Both streams are searched, since an address could be echoed in ordinary output as well
        // as in an error.
        EXPECT_FALSE((run.err + run.out).contains(kPassword)) << run.err.toStdString();
    }
}

} // namespace
