/*
 * Runs the host executable as a child process and judges it from outside: by its exit code, by
 * what it prints and by whether the screenshot file appears. A test puts a database in place, in a
 * temporary file or on a PostgreSQL server, and passes its address on the command line to host(),
 * which returns what it observed in a HostRun. Tests assert finished before the rest, since a run
 * that timed out has no meaningful exit code. The server tests share a fixture that creates a
 * fresh database with one known user.
 */
#include "database/TalixDatabase.h"
#include "tests/support/PgTalixDatabase.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct HostRun {
    // Stays -1 until host() fills it in, so a run that was never read cannot pass for an exit with
    // 0.
    int exitCode = -1;
    bool finished = false;
    QString out;
    QString err;
};

// Runs talix-host without a display, as on a server or in CI; a host that hangs fails the run.
HostRun host(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child would otherwise inherit the display of the desktop the tests run on, and its
    // headless start would go untested there.
    environment.remove(u"QT_QPA_PLATFORM"_s);
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(TALIX_HOST), arguments);
    HostRun run;
    // Also returns false when the process could not start, so a missing executable fails the same
    // assertion as a hang of 60 seconds.
    run.finished = process.waitForFinished(60000);
    if (!run.finished)
        process.kill();
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// A TALIX file with one user and no rows else.
QString emptyDatabase(const QTemporaryDir &dir)
{
    const QString file = dir.filePath(u"talix.db"_s);
    // The connection goes out of scope on return, before the host process opens the file.
    const auto connection = talix::database::create(file);
    connection->execute(u"INSERT INTO \"TALIX.USUARIO\" (CODIGO_USUARIO, USERNAME) VALUES (1, 'TALIX')"_s);
    return file;
}

TEST(Host, HelpNeedsNoDisplay)
{
    const HostRun run = host({u"--help"_s});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(u"--screenshot"_s));
}

TEST(Host, AUserTheDatabaseDoesNotKnowIsRefused)
{
    QTemporaryDir dir;
    const QString file = emptyDatabase(dir);
    // The name has to be handled as data: quote text that would make a pasted condition true, an
    // empty name and 100,000 characters all get the same refusal as a plain unknown name.
    for (const QString &user : {u"NINGUEM"_s, u"' or 1=1 --"_s, u""_s, QString(100000, u'x')}) {
        const HostRun run = host({u"--db"_s, file, u"--user"_s, user, u"--screenshot"_s, dir.filePath(u"s.png"_s)});
        ASSERT_TRUE(run.finished);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_TRUE(run.err.contains(u"knows no user"_s)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath(u"s.png"_s)));
    }
}

// With a table the list reads gone, the error window would wait for an OK nobody gives.
TEST(Host, AnErrorHeadlessIsToldAndEndsTheHost)
{
    QTemporaryDir dir;
    const QString file = emptyDatabase(dir);
    talix::database::open(file)->execute(u"DROP TABLE \"TALIX_VEN.BOLETIM_OCORRENCIA_DEV\""_s);
    const QString picture = dir.filePath(u"erro.png"_s);
    const HostRun run = host({u"--db"_s, file, u"--screenshot"_s, picture});
    ASSERT_TRUE(run.finished) << "the host hung";
    EXPECT_NE(run.exitCode, 0);
    EXPECT_FALSE(run.err.trimmed().isEmpty());
    // Unlike a refused user, a failure after the start still leaves a picture, because the error
    // window itself is captured.
    EXPECT_TRUE(QFile::exists(picture)) << "the error window rendered";
}

// The payable list opens on its own; a window the host does not know is refused.
TEST(Host, TheWindowOptionPicksTheEntry)
{
    QTemporaryDir dir;
    const QString file = emptyDatabase(dir);
    const QString picture = dir.filePath(u"janela.png"_s);
    for (const QString &window : {u"payables"_s, u"banks"_s}) {
        // The picture of the previous window would satisfy the check below, so it is removed
        // before each run.
        QFile::remove(picture);
        const HostRun run = host({u"--db"_s, file, u"--window"_s, window, u"--screenshot"_s, picture});
        ASSERT_TRUE(run.finished) << "the host hung";
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(QFile::exists(picture)) << window.toStdString();
    }

    // The picture of the last accepted window still exists here, so this run is judged by exit
    // code and message alone.
    const HostRun wrong = host({u"--db"_s, file, u"--window"_s, u"banks; rm -rf /"_s, u"--screenshot"_s, picture});
    ASSERT_TRUE(wrong.finished);
    EXPECT_NE(wrong.exitCode, 0);
    EXPECT_TRUE(wrong.err.contains(u"--window takes"_s)) << wrong.err.toStdString();
}

// The host on a TALIX database on a PostgreSQL server (TALIX_PG_URL).
class HostOnServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come first: the lines below already connect to the server.
        TALIX_NEED_PG_SERVER();
        server = std::make_unique<talix::test::PgTalixDatabase>();
        talix::database::oracleScalar(server->connection(),
                                      u"INSERT INTO TALIX.USUARIO (CODIGO_USUARIO, USERNAME) VALUES (1, 'TALIX')"_s);
    }

    std::unique_ptr<talix::test::PgTalixDatabase> server;
    QTemporaryDir dir;
};

TEST_F(HostOnServer, OpensTheModule)
{
    if (!server->hasRoutines())
        GTEST_SKIP() << "the server database has no stored routines, which the windows call";
    const QString picture = dir.filePath(u"lista.png"_s);
    const HostRun run = host({u"--db"_s, talix::test::serverAddress(server->name()), u"--screenshot"_s, picture});
    ASSERT_TRUE(run.finished) << "the host hung";
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(picture));
}

TEST_F(HostOnServer, RefusesWhatItCannotOpenWithoutShowingThePassword)
{
    const QString password = u"Segredo-42"_s;
    talix::test::PgTestDatabase empty;
    // Three different stages fail: the user lookup in a complete database, the recognition of an
    // empty one, and the connection to a name that does not exist.
    const struct {
        QString database;
        QString user;
        QString message;
    } cases[] = {
        {server->name(), u"NINGUEM"_s, u"knows no user NINGUEM"_s},
        {empty.name(), u"TALIX"_s, u"não é um banco de dados TALIX"_s},
        {u"talix_nao_existe"_s, u"TALIX"_s, u"Não foi possível conectar ao PostgreSQL"_s},
    };
    for (const auto &c : cases) {
        const HostRun run = host({u"--db"_s, talix::test::serverAddress(c.database, password), u"--user"_s, c.user,
                                  u"--screenshot"_s, dir.filePath(u"s.png"_s)});
        ASSERT_TRUE(run.finished);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        // The password travels inside the address, so a message that quoted the address would
        // reveal it; both output streams are searched.
        EXPECT_FALSE((run.err + run.out).contains(password)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath(u"s.png"_s)));
    }
}

} // namespace
