#include "database/TalixDatabase.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct HostRun {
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
    environment.remove(u"QT_QPA_PLATFORM"_s);
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(TALIX_HOST), arguments);
    HostRun run;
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
    EXPECT_TRUE(QFile::exists(picture)) << "the error window rendered";
}

// The payable list opens on its own; a window the host does not know is refused.
TEST(Host, TheWindowOptionPicksTheEntry)
{
    QTemporaryDir dir;
    const QString file = emptyDatabase(dir);
    const QString picture = dir.filePath(u"janela.png"_s);
    for (const QString &window : {u"payables"_s, u"banks"_s}) {
        QFile::remove(picture);
        const HostRun run = host({u"--db"_s, file, u"--window"_s, window, u"--screenshot"_s, picture});
        ASSERT_TRUE(run.finished) << "the host hung";
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(QFile::exists(picture)) << window.toStdString();
    }

    const HostRun wrong = host({u"--db"_s, file, u"--window"_s, u"banks; rm -rf /"_s, u"--screenshot"_s, picture});
    ASSERT_TRUE(wrong.finished);
    EXPECT_NE(wrong.exitCode, 0);
    EXPECT_TRUE(wrong.err.contains(u"--window takes"_s)) << wrong.err.toStdString();
}

} // namespace
