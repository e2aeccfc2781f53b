/*
 * Turns SQL written for the file's engine into PostgreSQL statements and builds a whole TALIX
 * database from them. Scripts are split into token lists, sorted by their leading words, and
 * rendered by serverText, except for key counters, which become real sequences.
 * createServerDatabase first refuses a database that has TALIX schemas, then runs the remaining
 * steps in one transaction: Oracle functions, schemas and tables, routines, views.
 * serverStatements stands apart from that path: it only translates rows and counter updates, and
 * leaves running them to its caller.
 */
#include "database/ServerSchema.h"

#include "database/DdlText.h"
#include "database/ServerRoutines.h"
#include "database/ServerScripts.h"
#include "database/TalixDatabase.h"
#include "platform/Errors.h"
#include "platform/db/FileSqlOnServer.h"
#include "platform/db/SqlTokenizer.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace talix::database {
namespace {

using Tokens = std::vector<db::SqlToken>;

// The file's SQL in the server's terms, the TALIX owners as schemas.
QString serverText(const Tokens &tokens, bool indexStatement = false)
{
    return db::serverText(tokens, schemas(), indexStatement);
}

using db::fileStatements;
using db::leadingWords;

// Gives end() when the tokens are all blank, so compare before dereferencing.
Tokens::const_iterator firstWord(const Tokens &tokens)
{
    return std::find_if(tokens.begin(), tokens.end(), [](const db::SqlToken &t) { return !t.isBlank(); });
}

// A CREATE TABLE without its foreign keys, which the server checks against
// tables that exist (some reference tables made later): they come afterwards
// as ALTER TABLE, deferrable, so that a loader checks them at its commit.
void addTable(const Tokens &statement, QStringList &tables, QStringList &foreignKeys)
{
    const auto open = std::find_if(statement.begin(), statement.end(), [](const db::SqlToken &t) { return t.isSymbol(u"("); });
    // The text before the parenthesis reads CREATE TABLE name; section 2 onwards is the name
    // alone, which the ALTER TABLE statements reuse.
    const QString table = serverText(Tokens(statement.begin(), open)).section(u' ', 2).trimmed();
    QStringList kept;
    Tokens element;
    int depth = 0;
    // Closes one element of the table's list, a column or a constraint, and sorts its parts into
    // the table or the later foreign keys.
    const auto finish = [&] {
        const auto first = firstWord(element);
        const auto references = std::find_if(element.begin(), element.end(),
                                             [](const db::SqlToken &t) { return t.isName(u"REFERENCES"); });
        if (references == element.end()) {
            // CONSTRAINT has to be the first word of a table-level foreign key, because other
            // elements with REFERENCES are read as columns.
            kept << serverText(element);
        } else if (first != element.end() && first->isName(u"CONSTRAINT")) {
            foreignKeys << u"ALTER TABLE "_s + table + u" ADD "_s + serverText(element) + u" DEFERRABLE"_s;
        } else {  // a column's own: NAME TYPE ... REFERENCES ...
            // The column keeps what stands before REFERENCES; the rest moves to the ALTER TABLE,
            // so a column's NOT NULL or DEFAULT has to be written before REFERENCES.
            kept << serverText(Tokens(element.begin(), references));
            foreignKeys << u"ALTER TABLE "_s + table + u" ADD FOREIGN KEY ("_s + first->text + u") "_s
                    + serverText(Tokens(references, element.end())) + u" DEFERRABLE"_s;
        }
        element.clear();
    };
    for (auto it = open + 1; it != statement.end(); ++it) {
        if (it->isSymbol(u"("))
            ++depth;
        // The test reads depth before lowering it. In (A NUMBER(10,2), B DATE) the first closing
        // parenthesis finds 1 and leaves 0; the last finds 0, finishes B and ends the walk, so
        // text after the list is not carried over.
        if (it->isSymbol(u")") && depth-- == 0) {
            finish();
            break;
        }
        // Only a comma at depth 0 separates elements; the one inside NUMBER(10,2) is met at depth
        // 1 and stays with its column.
        if (it->isSymbol(u",") && depth == 0) {
            finish();
            continue;
        }
        element.push_back(*it);
    }
    tables << u"CREATE TABLE "_s + table + u" (\n  "_s + kept.join(u",\n  "_s) + u"\n)"_s;
}

// The sequence a TALIX_SEQUENCE row names ('OWNER.SEQ').
QString sequenceOf(const Tokens &insert)
{
    // The first string literal is the name. Its quotes are cut off: 'OWNER.SEQ' has 11 characters
    // and mid(1, 9) leaves OWNER.SEQ.
    for (const db::SqlToken &t : insert)
        if (t.kind == db::SqlToken::String)
            return u"CREATE SEQUENCE "_s + t.text.mid(1, t.text.size() - 2);
    throw Error(u"Uma sequência sem nome no DDL"_s);
}

} // namespace

QStringList serverTableStatements()
{
    QStringList out;
    QStringList foreignKeys;
    for (const char *script : ddlScripts()) {
        for (const Tokens &statement : fileStatements(QString::fromUtf8(script))) {
            const QStringList words = leadingWords(statement, 3);
            const QString kind = words.mid(0, 2).join(u' ');
            if (kind == u"CREATE VIEW"_s || kind == u"CREATE TRIGGER"_s)
                continue;  // written for the file's engine
            // The key counters are the server's own sequences; Oracle's
            // one-row table comes with the server's Oracle functions.
            const QString object = words.value(2);
            if (kind == u"INSERT INTO"_s && object == u"TALIX_SEQUENCE"_s) {
                out << sequenceOf(statement);
                continue;
            }
            // Has to come after the sequence case above, since this test matches those INSERTs too
            // and would drop the sequences.
            if (object == u"DUAL"_s || object == u"TALIX_SEQUENCE"_s)
                continue;
            if (kind == u"CREATE TABLE"_s) {
                addTable(statement, out, foreignKeys);
                continue;
            }
            // In CREATE UNIQUE INDEX the word INDEX is the third, so it is found in object and not
            // in kind.
            const bool index = kind == u"CREATE INDEX"_s || (kind == u"CREATE UNIQUE"_s && object == u"INDEX"_s);
            out << serverText(statement, index);
        }
    }
    // Foreign keys go last, after the INSERTs as well; adding a key makes the server check the
    // rows already in the table.
    return out + foreignKeys;
}

QStringList serverStatements(const QString &fileSql)
{
    QStringList out;
    for (const Tokens &statement : fileStatements(fileSql)) {
        // A counter moved past loaded keys: UPDATE TALIX_SEQUENCE SET LAST_VALUE = n WHERE NAME = 'OWNER.SEQ'.
        if (leadingWords(statement, 2) == QStringList{u"UPDATE"_s, u"TALIX_SEQUENCE"_s}) {
            // The first number and the last string literal of the statement are taken, whatever
            // columns they belong to, so the UPDATE must keep to the form shown above.
            QString last, name;
            for (const db::SqlToken &t : statement) {
                if (t.kind == db::SqlToken::Number && last.isEmpty())
                    last = t.text;
                else if (t.kind == db::SqlToken::String)
                    name = t.text;
            }
            if (last.isEmpty() || name.isEmpty())
                throw Error(u"Só se move uma sequência com LAST_VALUE = n WHERE NAME = 'SEQ': "_s + serverText(statement));
            // The name keeps its quotes and goes in as a text literal. With LAST_VALUE = 500 the
            // sequence's next value is 501.
            out << u"SELECT setval(%1, %2)"_s.arg(name.toLower(), last);
            continue;
        }
        out << serverText(statement);
    }
    return out;
}

namespace {

void refuseTalixSchemas(db::Connection &server)
{
    QStringList owners;
    // Lower case, because the server folds the unquoted names of CREATE SCHEMA that way in its
    // catalog.
    for (const QString &owner : schemas())
        owners << u'\'' + owner.toLower() + u'\'';
    const QString found = scalar(server, u"SELECT string_agg(nspname, ', ' ORDER BY nspname) FROM pg_catalog.pg_namespace"
                                         u" WHERE nspname IN (%1)"_s.arg(owners.join(u", "_s)))
                              .toString();
    // string_agg over no rows gives null, which reads as an empty string: none of the owners
    // exists yet.
    if (!found.isEmpty())
        throw Error(u"O banco de dados \"%1\" do servidor já contém esquemas do TALIX (%2); crie um banco vazio"
                    " (createdb) para o TALIX"_s.arg(scalar(server, u"SELECT current_database()"_s).toString(), found));
}

void addTables(db::Connection &server)
{
    // Schemas come first, as the tables and sequences are created inside them.
    for (const QString &owner : schemas())
        server.execute(u"CREATE SCHEMA "_s + owner);
    for (const QString &statement : serverTableStatements())
        server.execute(statement);
    server.execute(QString::fromUtf8(serverSessionTablesScript()));
}

void addViews(db::Connection &server)
{
    server.execute(QString::fromUtf8(serverViewsScript()));
}

} // namespace

void createServerDatabase(db::PgConnection &server)
{
    refuseTalixSchemas(server);
    // PostgreSQL rolls back DDL too, so a failure at any step leaves no schema behind; a leftover
    // one would make refuseTalixSchemas reject the next attempt.
    loadInTransaction(server, [&] {
        server.installOracleCompat();
        addTables(server);
        // The views come after the stored routines, as some call them.
        installServerRoutines(server);
        addViews(server);
    });
}

} // namespace talix::database
