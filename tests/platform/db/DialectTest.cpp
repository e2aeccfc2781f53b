/*
 * Checks how Oracle SQL is rewritten for SQLite and PostgreSQL. The text tables pair an Oracle
 * statement with the exact engine text expected, and both targets get their dialect from one
 * helper that supplies the schemas and the routine lookup the rewriting depends on. A translation
 * is a list of statements: one for a plain query, several for a block, none for a role switch, and
 * an error where no faithful form exists. A further table runs expressions on a database, to show
 * that the rewritten text also yields Oracle's values. The last test asks something else: whether
 * a condition stays within the clause it is put into.
 */
#include "platform/db/OracleDialect.h"
#include "platform/db/SqlTokenizer.h"
#include "tests/support/TestDatabase.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using talix::db::EngineStatement;
using talix::db::OracleDialect;

namespace {

OracleDialect dialect(OracleDialect::Target target = OracleDialect::Target::Sqlite)
{
    OracleDialect d(target);
    // A listed schema is what marks talix.empresa as an owner and its table. In t.valor the part
    // before the dot is not listed, so it stays an alias with its column.
    d.setSchemas({u"TALIX"_s, u"TALIX_FIN"_s, u"TALIX_VEN"_s});
    // Asked with the engine's own name of the routine.
    d.setRoutineLookup([](const QString &name) {
        // Oracle lets a function without arguments be called without parentheses, so
        // TALIX.PKG_TALIX.Get_Empresa looks just like a column. The lookup's yes is what adds the
        // () to it. A name already followed by parentheses, such as pkg_x.f(1), is rewritten
        // without being known here.
        return name == u"TALIX.PKG_TALIX.GET_EMPRESA"_s || name == u"talix.pkg_talix__get_empresa"_s;
    });
    return d;
}

// The engine text is compared character for character, so blanks and letter case count. Both text
// suites use this pair.
struct TextCase {
    const char *oracle;
    const char *engine;
};

class DialectText : public ::testing::TestWithParam<TextCase> {};

TEST_P(DialectText, TranslatesToEngineForm)
{
    const auto d = dialect();
    const auto t = d.translate(QString::fromUtf8(GetParam().oracle));
    // Stops the test here on an empty result, before the first element is read.
    ASSERT_EQ(t.statements.size(), 1);
    EXPECT_EQ(t.statements[0].sql.toStdString(), GetParam().engine);
}

// Each bind name gets one number whatever its case: :a, :b, :A give ?1, ?2, ?1. Strings and
// comments stay as they are, but '' becomes NULL. Oracle ranks || with + and - and works from left
// to right, while SQLite binds it tighter, so it becomes a function call: a + b || c turns into
// talix_concat((a + b), c), and a || b * 2 - c into (talix_concat(a, b * 2) - c). A rownum
// condition moves to LIMIT, and the where goes with it when nothing else is left there.
INSTANTIATE_TEST_SUITE_P(
    OracleForms, DialectText,
    ::testing::Values(
        TextCase{"select * from talix_fin.titulo_receber t", "select * from \"TALIX_FIN.TITULO_RECEBER\" t"},
        // A table without an alias is named by its own name, as Oracle allows.
        TextCase{"select empresa.codigo from talix.empresa where empresa.x = 1",
                 "select empresa.codigo from \"TALIX.EMPRESA\" EMPRESA where empresa.x = 1"},
        TextCase{"select 1 from talix.empresa, talix_fin.indice i",
                 "select 1 from \"TALIX.EMPRESA\" EMPRESA, \"TALIX_FIN.INDICE\" i"},
        TextCase{"select 1 from t join talix_fin.indice on 1 = 1",
                 "select 1 from t join \"TALIX_FIN.INDICE\" INDICE on 1 = 1"},
        TextCase{"delete from talix_fin.indice where 1 = 0", "delete from \"TALIX_FIN.INDICE\" where 1 = 0"},
        TextCase{"update talix_fin.indice set x = 1", "update \"TALIX_FIN.INDICE\" set x = 1"},
        TextCase{"select t.valor from talix_fin.titulo_receber t where t.x = 1",
                 "select t.valor from \"TALIX_FIN.TITULO_RECEBER\" t where t.x = 1"},
        TextCase{"select TALIX.PKG_TALIX.Get_Empresa EMPRESA from dual",
                 "select \"TALIX.PKG_TALIX.GET_EMPRESA\"() EMPRESA from dual"},
        TextCase{"select talix_fin.pkg_titulo_receber.valor_aberto(:k) v from dual",
                 "select \"TALIX_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO\"(?1) v from dual"},
        TextCase{"select pkg_x.f(1) from dual", "select \"PKG_X.F\"(1) from dual"},
        TextCase{"SELECT sq_instrucao_titulo.NEXTVAL SEQUENCIAL FROM DUAL",
                 "SELECT nextval('SQ_INSTRUCAO_TITULO') SEQUENCIAL FROM DUAL"},
        TextCase{"select talix_fin.sq_x.currval from dual", "select currval('TALIX_FIN.SQ_X') from dual"},
        TextCase{"select user \"USER\", uid, sysdate from dual", "select user() \"USER\", uid(), sysdate() from dual"},
        TextCase{"DELETE TALIX.CLAUSULA_IN WHERE CHAVE = :Chave", "DELETE FROM \"TALIX.CLAUSULA_IN\" WHERE CHAVE = ?1"},
        TextCase{"delete from t where a = :a", "delete from t where a = ?1"},
        TextCase{"select :a, :b, :A from dual", "select ?1, ?2, ?1 from dual"},
        TextCase{"select ':x' from t /* :y */ where c = '' -- :z", "select ':x' from t /* :y */ where c = NULL -- :z"},
        TextCase{"select a from t minus select a from u", "select a from t EXCEPT select a from u"},
        TextCase{"select a || b x from t", "select talix_concat(a, b) x from t"},
        TextCase{"select 'n: ' || nvl(a, b) || c from t", "select talix_concat(talix_concat('n: ', nvl(a, b)), c) from t"},
        TextCase{"select a + b || c from t", "select talix_concat((a + b), c) from t"},
        TextCase{"select a || b * 2 - c from t", "select (talix_concat(a, b * 2) - c) from t"},
        TextCase{"select nvl(a || b, 'x') from t", "select nvl(talix_concat(a, b), 'x') from t"},
        TextCase{"select case when x = 1 then a || b else c end from t",
                 "select case when x = 1 then talix_concat(a, b) else c end from t"},
        TextCase{"select t.a || '-' || :p from t", "select talix_concat(talix_concat(t.a, '-'), ?1) from t"},
        TextCase{"select a from t where rownum = 1", "select a from t LIMIT 1"},
        // The file's writing transaction holds its only write lock: a row lock has nothing to add.
        TextCase{"select a from t where x = 1 and rownum <= 5 for update",
                 "select a from t where x = 1 LIMIT 5"},
        TextCase{"select k from t where k = (select max(k) from u) for update of t.k nowait",
                 "select k from t where k = (select max(k) from u)"}));

// A type of its own, so that the server's cases are not run against the SQLite dialect.
class ServerDialectText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ServerDialectText, TranslatesToServerForm)
{
    const auto d = dialect(OracleDialect::Target::PostgreSql);
    const auto t = d.translate(QString::fromUtf8(GetParam().oracle));
    ASSERT_EQ(t.statements.size(), 1);
    EXPECT_EQ(t.statements[0].sql.toStdString(), GetParam().engine);
}

// Schemas stay schemas here, and the package joins the routine's name: pkg_x.f becomes pkg_x__f.
// DECODE turns into CASE with an IS NULL pair in each test, because Oracle's DECODE matches NULL
// with NULL and = does not. Its arguments are copied with their blanks, hence the double spaces
// expected. GREATEST and LEAST need replacements because PostgreSQL's own skip NULL arguments,
// where Oracle's return NULL. rownum < 3 becomes LIMIT 2 inside the subquery it belongs to.
// Unnamed subqueries in FROM are numbered in order: talix_from_1, talix_from_2.
INSTANTIATE_TEST_SUITE_P(
    OracleForms, ServerDialectText,
    ::testing::Values(
        TextCase{"select * from talix_fin.titulo_receber t", "select * from talix_fin.titulo_receber t"},
        TextCase{"select empresa.codigo from talix.empresa where empresa.x = 1",
                 "select empresa.codigo from talix.empresa where empresa.x = 1"},
        TextCase{"select TALIX.PKG_TALIX.Get_Empresa EMPRESA from dual",
                 "select talix.pkg_talix__get_empresa() EMPRESA from dual"},
        TextCase{"select talix_fin.pkg_titulo_receber.valor_aberto(:k) v from dual",
                 "select talix_fin.pkg_titulo_receber__valor_aberto($1) v from dual"},
        TextCase{"select TALIX_FIN.VALOR_INDICE(:i, :d) from dual", "select TALIX_FIN.VALOR_INDICE($1, $2) from dual"},
        TextCase{"select pkg_x.f(1) from dual", "select pkg_x__f(1) from dual"},
        TextCase{"SELECT sq_instrucao_titulo.NEXTVAL SEQUENCIAL FROM DUAL",
                 "SELECT talix_oracle.nextval('sq_instrucao_titulo') SEQUENCIAL FROM DUAL"},
        TextCase{"select talix_fin.sq_x.currval from dual", "select talix_oracle.currval('talix_fin.sq_x') from dual"},
        TextCase{"select user \"USER\", uid, sysdate from dual",
                 "select talix_oracle.session_user_name() \"user\", talix_oracle.uid(), talix_oracle.sysdate() from dual"},
        // The row's address: a column named ROWID in the result, a text elsewhere.
        TextCase{"select rowid, nome, c.rowid from cliente c where rowid = :r order by rowid",
                 "select ctid::text AS rowid, nome, c.ctid::text AS rowid from cliente c where ctid::text = $1 order by ctid::text"},
        // A quoted name in upper case is Oracle's unquoted name; in mixed case it is itself.
        TextCase{"select \"RAZAO_SOCIAL\", x \"Código Fornecedor\" from t order by \"VALOR TOTAL\"",
                 "select \"razao_social\", x \"Código Fornecedor\" from t order by \"valor total\""},
        TextCase{"select greatest(a, b), least(a, b), trim(c) from t",
                 "select oracle.greatest(a, b), oracle.least(a, b), talix_oracle.trim(c) from t"},
        TextCase{"DELETE TALIX.CLAUSULA_IN WHERE CHAVE = :Chave", "DELETE FROM TALIX.CLAUSULA_IN WHERE CHAVE = $1"},
        TextCase{"select :a, :b, :A from dual where c = ''", "select $1, $2, $1 from dual where c = NULL"},
        TextCase{"select a from t minus select a from u", "select a from t EXCEPT select a from u"},
        TextCase{"select 'n: ' || nvl(a, b) || c from t", "select talix_concat(talix_concat('n: ', coalesce(a, b)), c) from t"},
        TextCase{"select a from t where rownum = 1 and x = 2", "select a from t where x = 2 LIMIT 1"},
        TextCase{"select (select b from u where u.k = t.k and rownum < 3) from t where x = 1",
                 "select (select b from u where u.k = t.k LIMIT 2) from t where x = 1"},
        TextCase{"select decode(:c, 0, t.c, :c) from t",
                 "select (CASE WHEN ($1) = ( 0) OR (($1) IS NULL AND ( 0) IS NULL) THEN  t.c ELSE  $1 END) from t"},
        TextCase{"select decode(a, 'I', 'X', decode(b, 1, 'Y')) from t",
                 "select (CASE WHEN (a) = ( 'I') OR ((a) IS NULL AND ( 'I') IS NULL) THEN  'X' ELSE  (CASE WHEN (b)"
                 " = ( 1) OR ((b) IS NULL AND ( 1) IS NULL) THEN  'Y' END) END) from t"},
        TextCase{"select a from t where k = :k for update", "select a from t where k = $1 for update"},
        // The server wants a name on a subquery in FROM; one in a select list or a condition keeps none.
        TextCase{"select x.* from (select a from t) x, (select (select max(b) from u) m from v where c in (select c from w))"
                 " where 1 = 1",
                 "select x.* from (select a from t) x, (select (select max(b) from u) m from v where c in (select c from w))"
                 " talix_from_1  where 1 = 1"},
        TextCase{"select * from (select a from t) join (select a from u) on 1 = 1",
                 "select * from (select a from t) talix_from_1  join (select a from u) talix_from_2  on 1 = 1"},
        TextCase{"select * from (select a from t)order by 1", "select * from (select a from t) talix_from_1 order by 1"},
        // Constants group nothing: the server refuses text and NULL there and reads numbers as positions.
        TextCase{"select a, null n, sum(b) from t group by a, null, 'x', f(c, 1) having sum(b) > 0",
                 "select a, null n, sum(b) from t group by a, f(c, 1) having sum(b) > 0"},
        TextCase{"select (select 1 from u group by null) from t group by null",
                 "select (select 1 from u group by null) from t group by null"}));

// BEGIN and END yield nothing themselves; the four statements between them come out in source
// order. A routine call becomes a SELECT of the function, and COMMIT is marked by its kind, so
// that the code running the block can end the transaction itself.
TEST(Dialect, BlockRunsEachStatementAndCallsRoutines)
{
    const auto d = dialect();
    const auto t = d.translate(u"BEGIN  TALIX_FIS.PKG_X.grava;  DELETE TALIX_FIN.T; COMMIT; talix.pkg_talix.set_empresa(:empresa); END;"_s);
    ASSERT_TRUE(t.isBlock);
    ASSERT_EQ(t.statements.size(), 4);
    EXPECT_EQ(t.statements[0].sql, u"SELECT \"TALIX_FIS.PKG_X.GRAVA\"()"_s);
    EXPECT_EQ(t.statements[1].sql, u"DELETE FROM \"TALIX_FIN.T\""_s);
    EXPECT_EQ(t.statements[2].kind, EngineStatement::Commit);
    EXPECT_EQ(t.statements[3].sql, u"SELECT \"TALIX.PKG_TALIX.SET_EMPRESA\"(?1)"_s);
    // The names are listed by bind number: ?1 takes the value of empresa.
    EXPECT_EQ(t.statements[3].parameters, QStringList{u"empresa"_s});
}

// The owner remains a real schema and the whole name is written in lower case, whereas SQLite gets
// one quoted upper-case name. COMMIT is marked by its kind here too.
TEST(Dialect, ABlockOnTheServerCallsThePackagedRoutineInItsOwnersSchema)
{
    const auto t = dialect(OracleDialect::Target::PostgreSql)
                       .translate(u"BEGIN TALIX.PKG_TALIX.SET_EMPRESA(:empresa); COMMIT; END;"_s);
    ASSERT_EQ(t.statements.size(), 2);
    EXPECT_EQ(t.statements[0].sql, u"SELECT talix.pkg_talix__set_empresa($1)"_s);
    EXPECT_EQ(t.statements[1].kind, EngineStatement::Commit);
}

// Oracle numbers rows as they pass the where clause and sorts afterwards, while LIMIT cuts after
// sorting, so rownum <= 3 with order by would pick other rows. rownum > 1 and rownum = 2 are true
// for no row, because the first candidate gets 1, fails and leaves the number unused. Under OR the
// bound does not cover the whole condition, and in a union a trailing LIMIT would cut the combined
// result. Both targets have to throw in these cases.
TEST(Dialect, RownumIsRefusedWhereLimitWouldNotMeanTheSame)
{
    for (const auto target : {OracleDialect::Target::Sqlite, OracleDialect::Target::PostgreSql}) {
        const auto d = dialect(target);
        for (const char *sql : {"select rownum from t", "select a from t where rownum > 1",
                                "select a from t where rownum = 2", "select a from t where x = 1 or rownum = 1",
                                "select a from t where rownum <= 3 order by a",
                                "select a from t where rownum = 1 union select b from u"}) {
            SCOPED_TRACE(sql);
            EXPECT_THROW(d.translate(QString::fromUtf8(sql)), talix::Error);
        }
    }
}

TEST(Dialect, ATranslationOutlivesTheCache)
{
    auto d = dialect();
    // Held as a value across setSchemas, so the text checked last must not depend on the cache
    // entry it came from.
    const auto t = d.translate(u"select a from talix.t"_s);
    d.setSchemas({u"TALIX_FIN"_s});  // empties the cache
    // TALIX is no longer a schema, so the same source now passes unchanged. An entry left over
    // from before would have given the quoted name.
    EXPECT_EQ(d.translate(u"select a from talix.t"_s).statements[0].sql, u"select a from talix.t"_s);
    EXPECT_EQ(t.statements[0].sql, u"select a from \"TALIX.T\" T"_s);
}

// The statement is accepted but yields an empty list, so code that runs a translation can't take a
// first element for granted.
TEST(Dialect, RoleSwitchIsNothingToTheEngine)
{
    EXPECT_TRUE(dialect().translate(u"SET ROLE TALIX_USER IDENTIFIED BY SECRET"_s).statements.empty());
}

// An assignment or a DECLARE section makes the whole block fail at translation, before any of its
// statements could run.
TEST(Dialect, RefusesPlsqlItCannotRun)
{
    const auto d = dialect();
    EXPECT_THROW(d.translate(u"BEGIN x := 1; END;"_s), talix::Error);
    EXPECT_THROW(d.translate(u"DECLARE n NUMBER; BEGIN NULL; END;"_s), talix::Error);
}

// The Oracle semantics SQLite lacks, shown on the engine itself.
struct ResultCase {
    const char *expression;
    // The type chooses the comparison: a null QVariant expects NULL, a double is compared as a
    // number, and anything else as text.
    QVariant expected;
};

class DialectResult : public ::testing::TestWithParam<ResultCase> {};

// Selects the expression from a table with one row, so that it passes through both the translation
// and the engine.
TEST_P(DialectResult, GivesOracleResult)
{
    talix::test::TestDatabase db;
    // One row holding a text, a NULL, a number and a date. The date is a count of days with the
    // time as a fraction: .75 is 18 hours, so d - 44999 gives 1.75, and trunc drops the fraction
    // to leave 1.
    db.exec(u"create table t(a varchar2(10), b varchar2(10), n number, d date);"
            u"insert into t values('x', null, 10, 45000.75);"_s);
    const QVariant got = db.scalar(u"select "_s + QString::fromUtf8(GetParam().expression) + u" from t"_s);
    const QVariant &want = GetParam().expected;
    if (want.isNull()) {
        EXPECT_TRUE(got.isNull()) << got.toString().toStdString();
    } else if (want.typeId() == QMetaType::Double) {
        EXPECT_DOUBLE_EQ(got.toDouble(), want.toDouble());
    } else {
        EXPECT_EQ(got.toString().toStdString(), want.toString().toStdString());
    }
}

// The last case shows why the rank of || matters: Oracle works out 10 - 2 first and appends x,
// giving 8x. With SQLite's own ranking 2 || 'x' would come first, and 10 - '2x' would read the
// text as 2 and give a plain 8.
INSTANTIATE_TEST_SUITE_P(
    OracleSemantics, DialectResult,
    ::testing::Values(ResultCase{"a || b", u"x"_s},                  // NULL inside || counts as empty
                      ResultCase{"b || b", QVariant()},              // but NULL || NULL is NULL
                      ResultCase{"'n=' || n", u"n=10"_s},            // numbers as Oracle writes them
                      ResultCase{"nvl('', 'empty')", u"empty"_s},    // '' is NULL
                      ResultCase{"d - 44999", QVariant(1.75)},       // date arithmetic gives days
                      ResultCase{"trunc(d) - 44999", QVariant(1.0)},
                      ResultCase{"n - 2 || 'x'", u"8x"_s}));         // || shares + - precedence

} // namespace

// A condition a user writes may only narrow the query it is put into.
TEST(Dialect, ASelfContainedExpressionCannotReachBeyondItsClause)
{
    // Equal numbers of parentheses are not enough. In "1 = 1) X union select * from t where (1 =
    // 1" they match, but the first one closes a level the text never opened, so it would end the
    // clause around it. A doubled quote, as in 'd''Ouro%', stays inside its string, and a union is
    // accepted within parentheses. Comments are refused even when closed, as are a semicolon, an
    // unclosed quote or parenthesis, and an ORDER BY or LIMIT at the outer level. SQLite takes
    // brackets and backticks as quotes around a name, so a lone ' inside them opens no string.
    const std::pair<const char *, bool> cases[] = {
        {"codigo = 1 and nome like 'd''Ouro%'", true},
        {"codigo in (select codigo from t union select 2 from dual)", true},  // inside parentheses
        {"\"Razão Social\" = 'x'", true},
        {"1 = 1) X union select * from t where (1 = 1", false},
        {"1 = 1 -- the rest", false},
        {"1 = 1 /* closed */", false},
        {"nome = 'open", false},
        {"\"open = 1", false},
        {"codigo = 1; delete t", false},
        {"(codigo = 1", false},
        {"codigo = 1 order by 1", false},
        {"codigo = 1 limit 1", false},
        {"cast(0 as [']) ) union select p from secrets --'])", false},  // bracket quoting hides the string
        {"cast(0 as `'`) ) union select p from secrets --'`)", false},    // and so does a backtick
    };
    // The text is added to the message because the loop would otherwise not tell which case
    // failed.
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(talix::db::isSelfContainedExpression(QString::fromUtf8(text)), expected) << text;
}
