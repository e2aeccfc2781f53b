// talix-db: creates TALIX databases (demo or scale data), in a file or on a
// PostgreSQL server, and reports what one holds.
#include "database/DemoData.h"
#include "database/TalixDatabase.h"
#include "database/TalixServer.h"

#include "platform/Errors.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Returns the exit status 2, so that main can report and leave with a single return.
int fail(const QString &message)
{
    std::fprintf(stderr, "talix-db: %s\n", qPrintable(message));
    return 2;
}

// The connection must already be set up by install(), as the OWNER.TABLE names are translated
// through its dialect; the same list then serves the file and the server.
void printCounts(talix::db::Connection &c)
{
    const std::pair<const char *, const char *> tables[] = {
        {"bulletins", "TALIX_VEN.BOLETIM_OCORRENCIA_DEV"}, {"bulletin items", "TALIX_VEN.BOLETIM_OCORRENCIA_DEV_ITEM"},
        {"customers", "TALIX_FIN.CLIENTE"},                {"receivable titles", "TALIX_FIN.TITULO_RECEBER"},
        {"instructions", "TALIX_FIN.INSTRUCAO_TITULO"},    {"payable titles", "TALIX_FIN.TITULO_PAGAR"},
        {"payments", "TALIX_FIN.PAGAMENTO_TITULO"},        {"suppliers", "TALIX_MAT.FORNECEDOR"},
    };
    for (const auto &[label, table] : tables) {
        // A table name cannot be a bound parameter, so it is joined into the text; the names come
        // only from the constant list above.
        const QVariant count = talix::database::oracleScalar(c, u"SELECT count(*) FROM "_s + QString::fromLatin1(table));
        // The longest label, "receivable titles", has 17 characters, so a width of 18 keeps the
        // numbers aligned.
        std::printf("  %-18s %lld\n", label, static_cast<long long>(count.toLongLong()));
    }
}

// What a location is called in messages: a server address may hold a password.
QString shownName(const QString &location, talix::db::Connection &c)
{
    // A file's path is shown as given. For a server the name is asked of the connection, so no
    // part of the address reaches the output.
    if (!talix::database::isServerAddress(location))
        return location;
    return u"database "_s + talix::database::scalar(c, u"SELECT current_database()"_s).toString() + u" on the server"_s;
}

// A new TALIX database at the location, set up for TALIX.
std::unique_ptr<talix::db::Connection> create(const QString &location)
{
    // The address test comes first, since a server address is not a path to look up on disk.
    if (talix::database::isServerAddress(location))
        return talix::database::createOnServer(location);
    // Stricter than database::create, which refuses only a file that holds tables: here an
    // existing empty file is refused too.
    if (QFileInfo::exists(location))
        throw talix::Error(u"\""_s + location + u"\" already exists"_s);
    return talix::database::create(location);
}

} // namespace

// Checks the options and the command before a database is created, so a mistyped call leaves no
// new database behind. Exit status is 0 for success or requested help and 2 for the errors
// reported here.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"talix-db"_s);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Creates a TALIX database, in a file or on a PostgreSQL server.\n"
        u"  talix-db demo FILE               demo data dated around today\n"
        u"  talix-db scale FILE --bulletins N   demo data plus N bulletins over the last year\n"
        u"  talix-db scale FILE --payables N    demo data plus N payable titles around today\n"
        u"  talix-db info FILE               what a TALIX database holds\n"
        u"FILE may be postgresql://user@host/database, an empty database made with createdb;\n"
        u"the password comes from ~/.pgpass or PGPASSWORD."_s);
    parser.addHelpOption();
    const QCommandLineOption dateOption(u"date"_s, u"The day the data is dated around (dd/mm/yyyy; default today)."_s,
                                        u"DATE"_s);
    const QCommandLineOption seedOption(u"seed"_s, u"Seed of the generator (default 1)."_s, u"N"_s, u"1"_s);
    const QCommandLineOption bulletinsOption(u"bulletins"_s, u"Bulletins of the scale data."_s, u"N"_s, u"0"_s);
    const QCommandLineOption payablesOption(u"payables"_s, u"Payable titles of the scale data."_s, u"N"_s, u"0"_s);
    const QCommandLineOption todayOption(u"on-today"_s, u"How many of them are dated on the day itself."_s, u"N"_s,
                                         u"0"_s);
    parser.addOptions({dateOption, seedOption, bulletinsOption, payablesOption, todayOption});
    parser.addPositionalArgument(u"command"_s, u"demo, scale or info"_s);
    parser.addPositionalArgument(u"file"_s, u"The database file or postgresql:// address."_s);
    // parse() hands errors back, where process() would print them and end the program itself; this
    // way they go through fail() with its prefix and status.
    if (!parser.parse(QCoreApplication::arguments()))
        return fail(parser.errorText());
    // Both the command and the location are required. Requested help goes to stdout with status 0;
    // the same text after a wrong argument count goes to stderr with status 2.
    if (parser.isSet(u"help"_s) || parser.positionalArguments().size() != 2) {
        std::fputs(qPrintable(parser.helpText()), parser.isSet(u"help"_s) ? stdout : stderr);
        return parser.isSet(u"help"_s) ? 0 : 2;
    }
    const QString command = parser.positionalArguments().at(0);
    const QString file = parser.positionalArguments().at(1);
    QDate today = QDate::currentDate();
    if (parser.isSet(dateOption)) {
        // Capital MM is the month; in Qt's formats mm means minutes. A day that does not exist,
        // such as 31/02/2024, gives an invalid date.
        today = QDate::fromString(parser.value(dateOption), u"dd/MM/yyyy"_s);
        if (!today.isValid())
            return fail(u"--date takes a date as dd/mm/yyyy"_s);
    }
    bool ok = false;
    // Accepts 0 to 4294967295; -1 or 1.5 clears ok. The check also applies to info, which makes no
    // use of the seed.
    const quint32 seed = parser.value(seedOption).toUInt(&ok);
    if (!ok)
        return fail(u"--seed takes a whole number"_s);

    try {
        if (command == u"info"_s) {
            // The temporary connection lives until the end of the full statement, so it stays open
            // while the counts are read and closes right after.
            if (talix::database::isServerAddress(file))
                printCounts(*talix::database::openOnServer(file));
            else
                printCounts(*talix::database::open(file));
            return 0;
        }
        // Tested before create(), or a misspelt command would still make a database.
        if (command != u"demo"_s && command != u"scale"_s)
            return fail(u"unknown command "_s + command);
        qint64 bulletins = 0;
        qint64 payables = 0;
        if (command == u"scale"_s) {
            bool payablesOk = false;
            bulletins = parser.value(bulletinsOption).toLongLong(&ok);
            payables = parser.value(payablesOption).toLongLong(&payablesOk);
            // An option left out counts as 0: --payables 500 alone gives 0 + 500 and passes,
            // neither option gives 0 and is refused. Each sign is tested separately, as -5 and 10
            // would still have a positive sum.
            if (!ok || !payablesOk || bulletins < 0 || payables < 0 || bulletins + payables == 0)
                return fail(u"scale needs --bulletins N or --payables N (N > 0), or both"_s);
        }
        // Times the creation of the tables together with the data, but not the counting that
        // follows.
        QElapsedTimer timer;
        timer.start();
        auto connection = create(file);
        if (command == u"scale"_s)
            talix::database::generateScale(*connection, today, bulletins, seed,
                                           parser.value(todayOption).toLongLong(), payables);
        else
            talix::database::generateDemo(*connection, today, seed);
        // The cast to double comes before the division, so 2345 ms prints as 2.3 s and not as
        // whole seconds.
        std::printf("%s: TALIX database dated around %s, made in %.1f s\n", qPrintable(shownName(file, *connection)),
                    qPrintable(today.toString(u"dd/MM/yyyy"_s)), static_cast<double>(timer.elapsed()) / 1000.0);
        // Counted by query on the same connection, so the figures show what the database holds and
        // not what was asked for.
        printCounts(*connection);
        return 0;
    } catch (const talix::Error &e) {
        // Errors thrown while opening, creating or filling the database arrive here as
        // talix::Error and end with the same status as a wrong option.
        return fail(e.message());
    }
}
