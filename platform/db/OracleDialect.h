// Turns the module's Oracle SQL into statements an engine runs. The module's
// SQL stays as the Oracle text it was written in; this is the one place that
// knows how each Oracle form is said on each engine:
//
//   Oracle form                 SQLite form                  PostgreSQL form
//   --------------------------  ---------------------------  ------------------------------
//   OWNER.TABLE (known owner)   "OWNER.TABLE"                OWNER.TABLE (owners are schemas)
//   OWNER.PKG.FUNC(x)           "OWNER.PKG.FUNC"(x)          owner.pkg__func(x)
//   PKG.FUNC(x)                 "PKG.FUNC"(x)                pkg__func(x)
//   OWNER.FUNC(x)               "OWNER.FUNC"(x)              OWNER.FUNC(x)
//   a routine without ( )       gets ()                      gets ()
//   seq.NEXTVAL                 nextval('SEQ')               nextval('seq')
//   OWNER.seq.CURRVAL           currval('OWNER.SEQ')         currval('owner.seq')
//   SYSDATE, USER, UID          sysdate(), user(), uid()     talix_oracle.sysdate(), ...
//   GREATEST, LEAST, TRIM       as written                   oracle.greatest, oracle.least,
//                                                            talix_oracle.trim (keywords there)
//   NVL(a, b)                   nvl(a, b)                    coalesce(a, b)
//   :name (one value per name)  ?N                           $N
//
// and on both:
//
//   DELETE table WHERE ...      DELETE FROM table WHERE ...
//   ''                          NULL (Oracle has no empty text)
//   a || b                      talix_concat(a, b) (NULL counts as empty;
//                               || + - share one precedence as in Oracle)
//   MINUS                       EXCEPT
//   SET ROLE ...                nothing
//   WHERE ... ROWNUM <= n       LIMIT n at the end of that query (= 1 and < n too,
//                               joined by AND; any other use is refused)
//   BEGIN s1; s2; COMMIT; END;  each statement on its own; a routine call
//                               "P.R(x);" runs as SELECT with the call; COMMIT
//                               commits the session's transaction
//
// Outer joins written with (+) and PL/SQL with cursors or loops are not
// translated: the module writes those in forms valid on both engines. On the
// server the functions and date arithmetic come from the schema that
// platform/db/pg/oracle_compat.sql creates.
#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

namespace talix::db {

struct EngineStatement {
    enum Kind { Sql, Commit, Rollback };
    Kind kind = Sql;
    QString sql;
    QStringList parameters;  // the Oracle parameter name bound to ?1, ?2, ...
};

// Implicitly shared, so a copy out of the cache costs a reference count.
struct Translation {
    QList<EngineStatement> statements;
    bool isBlock = false;
};

class OracleDialect {
public:
    enum class Target { Sqlite, PostgreSql };
    explicit OracleDialect(Target target = Target::Sqlite) : m_target(target) {}
    Target target() const { return m_target; }

    // Owners whose objects are reached as "OWNER.NAME".
    void setSchemas(const QStringList &schemas);
    // Tells whether a dotted name, as the engine names it (unquoted), is a
    // routine, so that a call without parentheses (OWNER.PKG.FUNC) is taken for one.
    void setRoutineLookup(std::function<bool(const QString &)> isRoutine);

    // Throws talix::Error for forms it cannot translate. A copy, not a reference
    // into the cache: the statements it holds may run SQL that is translated in
    // turn and empties the cache.
    Translation translate(const QString &oracleSql) const;
    void clearCache() { m_cache.clear(); }

private:
    Translation translateUncached(const QString &oracleSql) const;
    EngineStatement translateStatement(const QString &sql) const;

    Target m_target;
    QSet<QString> m_schemas;
    std::function<bool(const QString &)> m_isRoutine;
    mutable QHash<QString, Translation> m_cache;
};

} // namespace talix::db
