// talix-host: loads the module library as the suite does. It opens a TALIX
// database, hands the module its connection through DBSync, opens the window
// and unloads the library again.
#include "api/TalixModule.h"

#include "platform/Errors.h"
#include "platform/db/SqliteConnection.h"
#include "database/DemoData.h"
#include "database/TalixDatabase.h"
#include "database/TalixServer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QTimer>
#include <QWidget>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

QString moduleLibraryPath()
{
    // Looks beside the executable, whatever the working directory. Qt needs the application object
    // for this path, so call it only after that exists.
    return QCoreApplication::applicationDirPath() + u"/libtalix_devolucao.so"_s;
}

// Hands back the exit code, so callers can write return fail(...). The process ends with 2 for
// these errors, 1 when a dialog interrupts a screenshot, and 0 otherwise.
int fail(const QString &message)
{
    std::fprintf(stderr, "talix-host: %s\n", qPrintable(message));
    return 2;
}

// The session settings the suite hands the module before DBSync, as rows of
// this connection's own.
void writeSessionRows(talix::db::Connection &c, const QString &user, const QString &language)
{
    const std::pair<QString, QString> rows[] = {
        {u"*BDE*USER NAME"_s, user}, {u"*BDE*LANGUAGE"_s, language}, {u"*BDE*DEFAULT COMPANY"_s, u"1"_s}};
    // Rows are numbered from 1 in the order listed: user name 1, language 2, company 3.
    int n = 0;
    for (const auto &[name, value] : rows)
        talix::database::addSessionRow(c, name, value, ++n);
}

// Headless, a window that wants an answer would wait forever: the module's
// error window or a message says what went wrong on stderr, is rendered to
// `picture` and closed, and the host reports the failure.
class HeadlessWatch final {
public:
    explicit HeadlessWatch(QString picture) : m_picture(std::move(picture))
    {
        // A modal dialog runs its own event loop, and the timer fires inside it. That is how the
        // dialog can be closed while the module's entry call is still waiting. The timer is a
        // member, so the callback cannot outlive the object it captures.
        QObject::connect(&m_timer, &QTimer::timeout, [this] { closeModal(); });
        m_timer.start(20);
    }
    bool failed() const { return m_failed; }

private:
    void closeModal()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Any modal dialog counts as a failure, even one that only informs.
        m_failed = true;
        // Memo1 is the text box of the module's error window. A dialog without one is reported by
        // its title.
        const QObject *memo = dialog->findChild<QObject *>(u"Memo1"_s);
        const QString text = memo ? memo->property("plainText").toString() : dialog->windowTitle();
        std::fprintf(stderr, "talix-host: %s\n", qPrintable(text));
        // Rendered before reject() hides it. If several dialogs appear in turn, each one
        // overwrites the picture, so the last remains.
        dialog->grab().save(m_picture, "PNG");
        dialog->reject();
    }

    QString m_picture;
    QTimer m_timer;
    bool m_failed = false;
};

} // namespace

int main(int argc, char **argv)
{
    // Collected by hand because no application object exists yet to supply them; parse() is used
    // below for the same reason, with errors and help handled here.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Opens the Devolução Financeira module on a TALIX database."_s);
    parser.addHelpOption();
    const QCommandLineOption dbOption(
        u"db"_s,
        u"TALIX database file (default talix-demo.db), or postgresql://user@host/database for one on a server "
        u"(the password from ~/.pgpass or PGPASSWORD)."_s,
        u"FILE"_s, u"talix-demo.db"_s);
    const QCommandLineOption userOption(u"user"_s, u"Database user of the session."_s, u"NAME"_s, u"TALIX"_s);
    const QCommandLineOption languageOption(u"language"_s, u"1 Portuguese, 2 Spanish, 3 English."_s, u"N"_s, u"1"_s);
    const QCommandLineOption nonModalOption(u"nonmodal"_s, u"Open the window non-modally."_s);
    const QCommandLineOption screenshotOption(u"screenshot"_s, u"Render the window to a PNG file and exit."_s,
                                              u"FILE"_s);
    const QCommandLineOption windowOption(u"window"_s, u"The window to open: bulletins (default), payables or banks."_s,
                                          u"NAME"_s, u"bulletins"_s);
    const QCommandLineOption cacheOption(u"page-cache"_s, u"Most MiB of the database file the engine caches (default 256)."_s,
                                         u"MIB"_s);
    const QCommandLineOption mapOption(u"memory-map"_s, u"Most MiB of the database file mapped into memory (default 1024, 0 for none)."_s,
                                       u"MIB"_s);
    parser.addOptions({dbOption, userOption, languageOption, nonModalOption, windowOption, screenshotOption, cacheOption,
                       mapOption});
    // Read before the GUI starts, so --help and a wrong option need no display.
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(u"help"_s)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    talix::db::SqliteMemory memory;  // what is not given follows the file
    // Pairs each option with the field it fills. An option not given leaves its field untouched;
    // text or a negative number is refused. MiB become bytes by a shift of 20 bits: 256 gives
    // 268435456.
    for (auto [option, bytes] : {std::pair{&cacheOption, &memory.pageCacheBytes}, {&mapOption, &memory.memoryMapBytes}}) {
        if (!parser.isSet(*option))
            continue;
        bool ok = false;
        const qint64 mib = parser.value(*option).toLongLong(&ok);
        if (!ok || mib < 0)
            return fail(u"--"_s + option->names().front() + u" takes a number of MiB"_s);
        *bytes = mib << 20;
    }

    // Each window the host can open, by the exported entry that opens it.
    static const QHash<QString, const char *> entries = {{u"bulletins"_s, "Ex_F_BoletimDevolucaoFinanceira"},
                                                        {u"payables"_s, "Ex_F_Titulo_Pagar"},
                                                        {u"banks"_s, "Ex_F_Banco"}};
    // Checked before anything is opened, so the later lookup of the entry name is certain to find
    // one.
    const QString windowName = parser.value(windowOption);
    if (!entries.contains(windowName))
        return fail(u"--window takes bulletins, payables or banks"_s);
    const bool screenshot = parser.isSet(screenshotOption);
    // A screenshot needs no display.
    if (screenshot && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while this object is built, so the variable has to be set
    // above. A value already in the environment is kept.
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"talix-host"_s);
    const QString language = parser.value(languageOption);
    if (language != u"1"_s && language != u"2"_s && language != u"3"_s)
        return fail(u"--language takes 1, 2 or 3"_s);

    // Declared outside the try block because the module works through a plain pointer to it. The
    // host stays the owner and must keep it alive until LibExit has run.
    std::unique_ptr<talix::db::Connection> connection;
    try {
        const QString location = parser.value(dbOption);
        // As a login would, the host takes only a user the database knows.
        const QString user = parser.value(userOption).trimmed().toUpper();
        // Shared by both kinds of database. The user is checked before setSessionUser, so an
        // unknown name never becomes the session's.
        const auto knowsUser = [&](talix::db::Connection &c) {
            return talix::database::oracleScalar(c, u"SELECT COUNT(*) FROM TALIX.USUARIO WHERE USERNAME = :1"_s, {user})
                       .toInt()
                > 0;
        };
        if (talix::database::isServerAddress(location)) {
            auto server = talix::database::openOnServer(location);
            if (!knowsUser(*server))
                return fail(u"the database knows no user "_s + user.left(60));
            talix::database::setSessionUser(*server, user);
            connection = std::move(server);
        } else {
            std::unique_ptr<talix::db::SqliteConnection> file;
            // A missing file is not an error: it is created and filled with demo data based on
            // today's date, before the user check reads it. The cache and map options reach only a
            // file that already exists.
            if (QFileInfo::exists(location)) {
                file = talix::database::open(location, memory);
            } else {
                file = talix::database::create(location);
                talix::database::generateDemo(*file, QDate::currentDate());
            }
            if (!knowsUser(*file))
                return fail(u"the database knows no user "_s + user.left(60));
            talix::database::setSessionUser(*file, user);
            connection = std::move(file);
        }
        // Must be done before DBSync hands the connection over. Being inside the try block, a
        // database error here ends in a message and exit code 2.
        writeSessionRows(*connection, user, language);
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
    auto entry = reinterpret_cast<EntryFn>(library.resolve(entries.value(windowName)));
    auto libExit = reinterpret_cast<ExitFn>(library.resolve("LibExit"));
    // All three are required before the first is called, so a module that has been given the
    // connection can also be told to let it go.
    if (!dbSync || !entry || !libExit)
        return fail(u"the module library lacks its entry points"_s);

    // The handle is opaque to the interface, and the module casts it straight back to
    // talix::db::Connection. It must therefore be a pointer to exactly that base type, not to the
    // SQLite or server class.
    dbSync(nullptr, reinterpret_cast<TalixEngineHandle *>(static_cast<talix::db::Connection *>(connection.get())),
           nullptr);
    if (screenshot) {
        // Has to exist before the entry is called, since a dialog could block inside that call.
        const HeadlessWatch watch(parser.value(screenshotOption));
        // 0 asks for a non-modal window, so the call returns with the window still open and ready
        // to be rendered.
        entry(nullptr, 0);
        QApplication::processEvents();
        // The watch has already printed the message and saved the dialog's picture, so only the
        // shutdown is left.
        if (watch.failed()) {
            libExit();
            return 1;
        }
        // If several top-level windows are visible, the last one in Qt's list is taken.
        QWidget *window = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                window = w;
        if (!window) {
            libExit();
            return fail(u"the module opened no window"_s);
        }
        QApplication::processEvents();
        // The result is kept rather than returned at once, so the window closes and the module
        // shuts down whether or not the file was written.
        const bool saved = window->grab().save(parser.value(screenshotOption), "PNG");
        window->close();
        libExit();
        return saved ? 0 : fail(u"cannot write "_s + parser.value(screenshotOption));
    }
    const bool modal = !parser.isSet(nonModalOption);
    entry(nullptr, modal ? 1 : 0);
    if (!modal) {
        // The suite's own loop keeps a non-modal window alive; here the host's does.
        QApplication::setQuitOnLastWindowClosed(true);
        QApplication::exec();
    }
    // LibExit comes first, while the library's code is still loaded and the connection still open.
    libExit();
    library.unload();
    return 0;
}
