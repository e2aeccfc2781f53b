// Turns the module's Oracle SQL into statements an engine runs. The module's
// SQL stays as the Oracle text it was written in; this is the one place that
// knows how each Oracle form is said on the engine:
//
//   Oracle form                          SQLite form
//   -----------------------------------  -----------------------------------------
//   OWNER.TABLE (a known owner)          "OWNER.TABLE"
//   OWNER.PKG.FUNC / OWNER.PKG.FUNC(x)   "OWNER.PKG.FUNC"() / "OWNER.PKG.FUNC"(x)
//   seq.NEXTVAL / OWNER.seq.CURRVAL      nextval('SEQ') / currval('OWNER.SEQ')
//   SYSDATE, USER, UID                   sysdate(), user(), uid()
//   DELETE table WHERE ...               DELETE FROM table WHERE ...
//   ''                                   NULL (Oracle has no empty text)
//   a || b                               talix_concat(a, b) (NULL counts as empty;
//                                        || + - share one precedence as in Oracle)
//   MINUS                                EXCEPT
//   SET ROLE ...                         nothing (SQLite has no roles)
//   :name (one value per name)           ?N
//   BEGIN s1; s2; COMMIT; END;           each statement on its own; a routine call
//                                        "P.R(x);" runs as SELECT "P.R"(x); COMMIT
//                                        commits the session's transaction
//
// Outer joins written with (+) and PL/SQL with cursors or loops are not
// translated: the module writes those in forms valid on both engines.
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
    // Owners whose objects are reached as "OWNER.NAME".
    void setSchemas(const QStringList &schemas);
    // Tells whether an upper-case dotted name is a routine (so that a call
    // without parentheses, such as OWNER.PKG.FUNC, is taken for one).
    void setRoutineLookup(std::function<bool(const QString &)> isRoutine);

    // Throws talix::Error for forms it cannot translate. A copy, not a reference
    // into the cache: the statements it holds may run SQL that is translated in
    // turn and empties the cache.
    Translation translate(const QString &oracleSql) const;
    void clearCache() { m_cache.clear(); }

private:
    Translation translateUncached(const QString &oracleSql) const;
    EngineStatement translateStatement(const QString &sql) const;

    QSet<QString> m_schemas;
    std::function<bool(const QString &)> m_isRoutine;
    mutable QHash<QString, Translation> m_cache;
};

} // namespace talix::db
