// talix-host: loads the module library as the suite does. It opens a TALIX
// database, hands the module its connection through DBSync, opens the window
// and unloads the library again.
#include "TalixModule.h"

#include "Errors.h"
#include "db/SqliteConnection.h"
#include "DemoData.h"
#include "TalixDatabase.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QLibrary>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

QString moduleLibraryPath()
{
    return QCoreApplication::applicationDirPath() + u"/libtalix_devolucao.so"_s;
}

int fail(const QString &message)
{
    std::fprintf(stderr, "talix-host: %s\n", qPrintable(message));
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"talix-host"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Opens the Devolução Financeira module on a TALIX database."_s);
    parser.addHelpOption();
    const QCommandLineOption dbOption(u"db"_s, u"TALIX database file (default talix-demo.db)."_s, u"FILE"_s,
                                      u"talix-demo.db"_s);
    const QCommandLineOption userOption(u"user"_s, u"Database user of the session."_s, u"NAME"_s, u"TALIX"_s);
    const QCommandLineOption languageOption(u"language"_s, u"1 Portuguese, 2 Spanish, 3 English."_s, u"N"_s, u"1"_s);
    const QCommandLineOption nonModalOption(u"nonmodal"_s, u"Open the window non-modally."_s);
    const QCommandLineOption screenshotOption(u"screenshot"_s, u"Render the window to a PNG file and exit."_s,
                                              u"FILE"_s);
    parser.addOptions({dbOption, userOption, languageOption, nonModalOption, screenshotOption});
    if (!parser.parse(QCoreApplication::arguments()))
        return fail(parser.errorText());
    if (parser.isSet(u"help"_s)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    const QString language = parser.value(languageOption);
    if (language != u"1"_s && language != u"2"_s && language != u"3"_s)
        return fail(u"--language takes 1, 2 or 3"_s);

    std::unique_ptr<talix::db::SqliteConnection> connection;
    try {
        const QString file = parser.value(dbOption);
        if (QFileInfo::exists(file)) {
            connection = talix::database::open(file);
        } else {
            connection = talix::database::create(file);
            talix::database::generateDemo(*connection, QDate::currentDate());
        }
        talix::database::setSessionUser(*connection, parser.value(userOption));
    } catch (const talix::Error &e) {
        return fail(e.message());
    }

    QLibrary library(moduleLibraryPath());
    if (!library.load())
        return fail(library.errorString());
    using DBSyncFn = void (*)(void *, TalixEngineHandle *, void *);
    using EntryFn = void (*)(void *, unsigned char);
    using ExitFn = void (*)();
    auto dbSync = reinterpret_cast<DBSyncFn>(library.resolve("DBSync"));
    auto entry = reinterpret_cast<EntryFn>(library.resolve("Ex_F_BoletimDevolucaoFinanceira"));
    auto libExit = reinterpret_cast<ExitFn>(library.resolve("LibExit"));
    if (!dbSync || !entry || !libExit)
        return fail(u"the module library lacks its entry points"_s);

    dbSync(nullptr, reinterpret_cast<TalixEngineHandle *>(static_cast<talix::db::Connection *>(connection.get())),
           nullptr);
    entry(nullptr, parser.isSet(nonModalOption) ? 0 : 1);
    libExit();
    library.unload();
    return 0;
}
