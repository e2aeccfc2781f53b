// The TALIX database on a PostgreSQL server as talix-db makes it: the file's
// views with their columns, Oracle's DUAL, the triggers, each session's own
// private rows, and the demo data of the file.
#include "database/DemoData.h"
#include "tests/support/PgTalixDatabase.h"
#include "tests/support/TalixDatabaseFixture.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using talix::database::oracleScalar;

// Asks for no rows at all (WHERE 1 = 0) and takes the names from the statement itself, so an empty
// view gives its columns too. The names are put in upper case because PostgreSQL folds unquoted
// names to lower case, and the two engines could not be compared otherwise. engineName goes into
// the SQL as it stands, so the caller must quote it where the engine needs that.
QStringList columnNames(talix::db::Connection &c, const QString &engineName)
{
    auto s = c.prepare(u"SELECT * FROM "_s + engineName + u" WHERE 1 = 0"_s);
    s->step();
    QStringList names;
    for (int i = 0; i < s->columnCount(); ++i)
        names << s->columnName(i).toUpper();
    return names;
}

// Works on the SQLite file only, since it reads sqlite_master. The names come sorted, and on the
// file a name such as TALIX_FIN.V_TITULO_PAGAR is one name with a dot in it, not a schema and a
// view.
QStringList fileObjects(talix::db::Connection &file, const QString &type)
{
    auto s = file.prepare(u"SELECT name FROM sqlite_master WHERE type = ?1 ORDER BY name"_s);
    s->bind(1, type);
    QStringList names;
    while (s->step())
        names << s->value(0, talix::db::FieldType::String).toString();
    return names;
}

// googletest builds a new fixture object for each test, so each one starts with its own
// PgTalixDatabase and no test sees rows left by another.
class ServerDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        TALIX_NEED_PG_SERVER();
        server = std::make_unique<talix::test::PgTalixDatabase>();
    }

    // Null until SetUp has run. It outlives the sessions a test opens, since those are locals of
    // the test body and go before the fixture does.
    std::unique_ptr<talix::test::PgTalixDatabase> server;
};

TEST_F(ServerDatabase, HoldsTheViewsOfTheFileWithTheSameColumns)
{
    talix::test::TalixDatabaseFixture file;
    const QStringList views = fileObjects(file.connection(), u"view"_s);
    // Without a lower bound an empty list would let the loop below pass without comparing
    // anything.
    ASSERT_GE(views.size(), 10);
    for (const QString &view : views) {
        // Its figures come from the payable routines.
        if (view == u"TALIX_FIN.V_TITULO_PAGAR"_s && !server->hasRoutines()) {
            // to_regclass gives null for a name that does not exist instead of raising an error,
            // so the view's absence can be tested with a plain query.
            EXPECT_TRUE(oracleScalar(server->connection(), u"SELECT to_regclass('talix_fin.v_titulo_pagar')"_s).isNull());
            continue;
        }
        // The server reads the bare name as schema.view, while the file needs quotes around the
        // whole dotted name. The lists must agree in order as well as in names.
        EXPECT_EQ(columnNames(server->connection(), view), columnNames(file.connection(), u'"' + view + u'"'))
            << view.toStdString();
    }
}

TEST_F(ServerDatabase, AllTabColumnsDescribesTheTablesAsTheFileDoes)
{
    talix::test::TalixDatabaseFixture file;
    // Joins four attributes into one string, so a single scalar compares type, length, nullability
    // and position at once.
    const QString query = u"SELECT DATA_TYPE || '/' || DATA_LENGTH || '/' || NULLABLE || '/' || COLUMN_ID FROM ALL_TAB_COLUMNS"
                          u" WHERE OWNER = :1 AND TABLE_NAME = :2 AND COLUMN_NAME = :3"_s;
    const QStringList cases[] = {{u"TALIX_FIN"_s, u"BANCO"_s, u"NOME"_s},
                                 {u"TALIX_FIN"_s, u"TITULO_PAGAR"_s, u"SEQUENCIAL_TITULO_PAGAR"_s},
                                 {u"TALIX_FIN"_s, u"HISTORICO_OCORRENCIA"_s, u"DATA"_s},
                                 {u"TALIX_FIN"_s, u"CONFIG_BOLETO"_s, u"NOME_CAMPO"_s},
                                 {u"TALIX"_s, u"USUARIO"_s, u"USERNAME"_s}};
    for (const QStringList &c : cases) {
        const QVariantList args(c.begin(), c.end());
        const QVariant onFile = oracleScalar(file.connection(), query, args);
        // A null on both sides would turn into two equal empty strings and pass below, so the file
        // must first be seen to describe the column.
        EXPECT_FALSE(onFile.isNull()) << c.join(u'.').toStdString();
        EXPECT_EQ(oracleScalar(server->connection(), query, args).toString(), onFile.toString()) << c.join(u'.').toStdString();
    }
}

TEST_F(ServerDatabase, DualTakesTheHarmlessUpdateAndKeepsItsOneRow)
{
    talix::db::PgConnection &c = server->connection();
    auto update = c.prepare(u"UPDATE DUAL SET DUMMY = DUMMY"_s);
    update->step();
    EXPECT_EQ(update->rowsAffected(), 1);
    // TRUNCATE is tried apart from DELETE because PostgreSQL fires no DELETE trigger for it.
    for (const QString &refused : {u"INSERT INTO DUAL (DUMMY) VALUES ('Y')"_s, u"DELETE FROM DUAL"_s, u"TRUNCATE DUAL"_s})
        EXPECT_THROW(c.execute(refused), talix::DatabaseError) << refused.toStdString();
    // One row holding X gives "1X"; a second X would give "2X".
    EXPECT_EQ(oracleScalar(c, u"SELECT count(*) || DUMMY FROM DUAL GROUP BY DUMMY"_s).toString(), u"1X"_s);
}

// The same occurrences on the file and on the server leave the title alike.
TEST_F(ServerDatabase, OccurrencesKeepTheTitlesAbatementAndDueDateAsOnTheFile)
{
    talix::test::TalixDatabaseFixture file;
    // Occurrence 1 adds to the abatement, 2 sets the due date, and 3 is like 1 but with
    // ATUALIZA_TITULO 0, so it must leave the title alone. The title starts with the same current
    // and original due date.
    const QString setUp[] = {
        u"INSERT INTO TALIX_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, CAMPO_MODIFICACAO, TIPO_MODIFICACAO,"
        u" TIPO_COMPLEMENTO, ATUALIZA_TITULO) VALUES (1, 'ABATIMENTO', 'A', 'A', 'N', 1)"_s,
        u"INSERT INTO TALIX_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, CAMPO_MODIFICACAO, TIPO_COMPLEMENTO,"
        u" ATUALIZA_TITULO) VALUES (2, 'VENCIMENTO', 'V', 'D', 1)"_s,
        u"INSERT INTO TALIX_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, CAMPO_MODIFICACAO, TIPO_MODIFICACAO,"
        u" TIPO_COMPLEMENTO, ATUALIZA_TITULO) VALUES (3, 'SÓ HISTÓRICO', 'A', 'A', 'N', 0)"_s,
        u"INSERT INTO TALIX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL)"
        u" VALUES (1, to_date('10/01/2027', 'DD/MM/YYYY'), to_date('10/01/2027', 'DD/MM/YYYY'))"_s,
    };
    // QString::arg replaces every %1 at once, so the first number is both the key and the seconds
    // added to the creation time (a day has 86400). Rows inserted within the same second thus
    // still have a creation order.
    const QString history = u"INSERT INTO TALIX_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR,"
                            u" SEQUENCIAL_TITULO_PAGAR, DATA, COMPLEMENTO, DATA_CRIACAO) VALUES (%1, %2, 1, SYSDATE, '%3', SYSDATE + %1 / 86400)"_s;
    // The steps build on each other and must run in this order. 10 and 5,5 add up to 15,5, and the
    // 99 changes nothing. Deleting row 5 brings back the date of row 4; deleting rows 1 and 4
    // leaves 5,5 and the original date, 10/01/2027.
    const struct {
        QString statement;
        const char *title;  // abatement / due date
    } steps[] = {
        {history.arg(1).arg(1).arg(u"10"_s), "10/10/01/2027"},
        {history.arg(2).arg(1).arg(u"5,5"_s), "15,5/10/01/2027"},
        {history.arg(3).arg(3).arg(u"99"_s), "15,5/10/01/2027"},
        {history.arg(4).arg(2).arg(u"20/02/2027"_s), "15,5/20/02/2027"},
        {history.arg(5).arg(2).arg(u"25/02/2027"_s), "15,5/25/02/2027"},
        {u"DELETE FROM TALIX_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA = 5"_s, "15,5/20/02/2027"},
        {u"DELETE FROM TALIX_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA IN (1, 4)"_s, "5,5/10/01/2027"},
    };
    const QString title = u"SELECT ABATIMENTO || '/' || to_char(DATA_VENCIMENTO, 'DD/MM/YYYY')"
                          u" FROM TALIX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1"_s;
    // The casts give both pointers the same base type, which the braced list needs to deduce its
    // own.
    for (talix::db::Connection *c : {static_cast<talix::db::Connection *>(&file.connection()),
                                      static_cast<talix::db::Connection *>(&server->connection())}) {
        talix::database::loadInTransaction(*c, [&] {
            for (const QString &s : setUp)
                oracleScalar(*c, s);
        });
        for (const auto &step : steps) {
            oracleScalar(*c, step.statement);
            EXPECT_EQ(oracleScalar(*c, title).toString(), QString::fromLatin1(step.title))
                << step.statement.toStdString() << (c == &server->connection() ? " on the server" : " on the file");
        }
    }
}

TEST_F(ServerDatabase, EachSessionKeepsItsOwnPrivateRows)
{
    auto first = server->session();
    auto second = server->session();
    talix::database::addSessionRow(*first, u"*BDE*USER NAME"_s, u"ANA"_s, 1);
    talix::database::addSessionRow(*second, u"*BDE*USER NAME"_s, u"RUI"_s, 1);
    // The repeated 0 shows that a key may occur twice. Key 1 must stay out of the count, so key 0
    // gives two rows of 7, "2/14".
    for (int key : {0, 0, 1})
        oracleScalar(*first, u"INSERT INTO TALIX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (:1, 7)"_s, {key});
    oracleScalar(*second, u"INSERT INTO TALIX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 8)"_s);
    const QString user = u"SELECT C_VALUE FROM TALIX.TALIX_SESSION WHERE NAME = '*BDE*USER NAME'"_s;
    const QString keys = u"SELECT count(*) || '/' || sum(NUMERO) FROM TALIX.CLAUSULA_IN WHERE CHAVE = 0"_s;
    EXPECT_EQ(oracleScalar(*first, user).toString(), u"ANA"_s);
    EXPECT_EQ(oracleScalar(*second, user).toString(), u"RUI"_s);
    EXPECT_EQ(oracleScalar(*first, keys).toString(), u"2/14"_s);
    EXPECT_EQ(oracleScalar(*second, keys).toString(), u"1/8"_s);
    // What one session deletes is its own.
    oracleScalar(*first, u"DELETE TALIX.CLAUSULA_IN WHERE CHAVE = 0"_s);
    oracleScalar(*first, u"DELETE TALIX.TALIX_SESSION"_s);
    // With no rows left the sum is null, which joins as an empty string, hence nothing after the
    // slash.
    EXPECT_EQ(oracleScalar(*first, keys).toString(), u"0/"_s);
    EXPECT_EQ(oracleScalar(*second, keys).toString(), u"1/8"_s);
    EXPECT_EQ(oracleScalar(*second, user).toString(), u"RUI"_s);
    // A session that ends leaves nothing to the next.
    second.reset();
    // The first session has deleted its row and the second still had one when it ended, so a row
    // found here would be a leftover.
    auto third = server->session();
    EXPECT_EQ(oracleScalar(*third, u"SELECT count(*) FROM talix.talix_session_rows"_s).toInt(), 0);
}

TEST_F(ServerDatabase, TheSessionUserIsTheOneTheDatabaseKnows)
{
    talix::db::PgConnection &c = server->connection();
    talix::database::loadInTransaction(c, [&] {
        oracleScalar(c, u"INSERT INTO TALIX.USUARIO (CODIGO_USUARIO, USERNAME) VALUES (42, 'ANA')"_s);
        oracleScalar(c, u"INSERT INTO TALIX_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'Três')"_s);
        oracleScalar(c, u"INSERT INTO TALIX.EMPRESA_USUARIO (USUARIO, CODIGO_EMPRESA) VALUES ('ANA', 3)"_s);
    });
    // An aggregate without GROUP BY returns one row even when no company is permitted, so the user
    // and UID can be read in that case too.
    const QString who = u"SELECT USER || '/' || UID || '/' || count(E.CODIGO_EMPRESA) FROM TALIX.EMPRESAS_PERMITIDAS E"_s;
    talix::database::setSessionUser(c, u"ana"_s);
    // The name was given in lower case and comes back as ANA, matched to user 42 and her one
    // company. RUI below has no USUARIO row and gets UID 0 and no companies.
    EXPECT_EQ(oracleScalar(c, who).toString(), u"ANA/42/1"_s);
    talix::database::setSessionUser(c, u"RUI"_s);
    EXPECT_EQ(oracleScalar(c, who).toString(), u"RUI/0/0"_s);
}

TEST_F(ServerDatabase, HoldsTheDemoDataOfTheFile)
{
    if (!server->hasRoutines())
        GTEST_SKIP() << "the server database has no stored routines, which the demo data calls";
    // A fixed day, passed to both generators with the same last argument, keeps the two loads
    // comparable whenever the test runs.
    const QDate today(2026, 12, 15);
    talix::test::TalixDatabaseFixture file;
    talix::database::generateDemo(file.connection(), today, 7);
    talix::database::generateDemo(server->connection(), today, 7);
    // The dot keeps the schema tables and drops names without one, such as SQLite's own tables.
    const QStringList tables = fileObjects(file.connection(), u"table"_s).filter(u"."_s);
    ASSERT_GT(tables.size(), 90);
    for (const QString &table : tables) {
        const QString count = u"SELECT count(*) FROM "_s + table;
        // Compares the number of rows only, not what they hold.
        EXPECT_EQ(oracleScalar(server->connection(), count).toLongLong(), oracleScalar(file.connection(), count).toLongLong())
            << table.toStdString();
    }
    // The sequences give keys after those loaded.
    const std::pair<QString, QString> keys[] = {
        {u"TALIX_FIN.SQ_TITULO_PAGAR"_s, u"SELECT max(SEQUENCIAL_TITULO_PAGAR) FROM TALIX_FIN.TITULO_PAGAR"_s},
        {u"TALIX_FIN.SQ_INSTRUCAO_TITULO"_s, u"SELECT max(SEQUENCIAL_INSTRUCAO_RECEBER) FROM TALIX_FIN.INSTRUCAO_TITULO"_s},
        {u"TALIX_FIN.SQ_CONFIG_BOLETO"_s, u"SELECT max(SEQUENCIAL_CONFIG_BOLETO) FROM TALIX_FIN.CONFIG_BOLETO"_s},
    };
    // Reading NEXTVAL uses up a value. It must be above the highest loaded key, or the next insert
    // that takes its key from the sequence could meet an existing one.
    for (const auto &[sequence, highest] : keys)
        EXPECT_GT(oracleScalar(server->connection(), u"SELECT "_s + sequence + u".NEXTVAL FROM DUAL"_s).toLongLong(),
                  oracleScalar(server->connection(), highest).toLongLong())
            << sequence.toStdString();
}

} // namespace
