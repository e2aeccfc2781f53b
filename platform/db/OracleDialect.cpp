#include "platform/db/OracleDialect.h"

#include "platform/Errors.h"
#include "platform/db/SqlTokenizer.h"

#include <QSet>
#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace talix::db {
namespace {

using Tokens = std::vector<SqlToken>;

// What differs between the engines, read by the one translator.
struct EngineForms {
    // A dotted name is one quoted name (SQLite has no schemas); else owners are
    // the server's schemas and names stay unquoted, in lower case where we write them.
    bool dottedNameQuoted;
    QString packageJoin;  // between a package and its routine
    QChar parameterMark;
    QString sequenceRoutines;  // the schema of NEXTVAL and CURRVAL as calls
    QString rowId;             // ROWID's value in the engine's terms; empty: ROWID itself
    QHash<QString, QString> pseudoColumns;  // SYSDATE and the like, as calls
    QHash<QString, QString> functions;      // Oracle functions the engine says otherwise
    // DECODE as a CASE: the server has no DECODE for every mix of types (a
    // numeric key against the literal 0), and a CASE takes any.
    bool decodeAsCase = false;
    // Row locks (SELECT ... FOR UPDATE). An engine without them holds the one
    // write lock from the start of every writing transaction instead.
    bool rowLocks = true;
    // A name on every subquery in a FROM list, which Oracle leaves optional.
    bool namedDerivedTables = false;
    // Constants in GROUP BY, which Oracle takes (they change no group) and the
    // server refuses (text, NULL) or reads as column positions (numbers).
    bool constantsInGroupBy = true;
    // Oracle stores unquoted names in upper case, so "NAME" is the name NAME;
    // the server stores them in lower case.
    bool quotedNamesInLowerCase = false;
};

const EngineForms &formsOf(OracleDialect::Target target)
{
    static const EngineForms sqlite{
        .dottedNameQuoted = true,
        .packageJoin = u"."_s,
        .parameterMark = u'?',
        .pseudoColumns = {{u"SYSDATE"_s, u"sysdate()"_s}, {u"SYSTIMESTAMP"_s, u"sysdate()"_s}, {u"USER"_s, u"user()"_s},
                          {u"UID"_s, u"uid()"_s}},
        .rowLocks = false};
    static const EngineForms server{
        .dottedNameQuoted = false,
        .packageJoin = u"__"_s,
        .parameterMark = u'$',
        .sequenceRoutines = u"talix_oracle."_s,
        .rowId = u"ctid::text"_s,
        .pseudoColumns = {{u"SYSDATE"_s, u"talix_oracle.sysdate()"_s}, {u"SYSTIMESTAMP"_s, u"talix_oracle.sysdate()"_s},
                          {u"USER"_s, u"talix_oracle.session_user_name()"_s}, {u"UID"_s, u"talix_oracle.uid()"_s}},
        // The server parses GREATEST, LEAST and TRIM as its own (which skip NULLs
        // or give empty text); orafce's NVL overloads leave NVL(NULL, 2) ambiguous.
        .functions = {{u"GREATEST"_s, u"oracle.greatest"_s}, {u"LEAST"_s, u"oracle.least"_s},
                      {u"TRIM"_s, u"talix_oracle.trim"_s}, {u"NVL"_s, u"coalesce"_s}},
        .decodeAsCase = true,
        .namedDerivedTables = true,
        .constantsInGroupBy = false,
        .quotedNamesInLowerCase = true};
    return target == OracleDialect::Target::Sqlite ? sqlite : server;
}

// The engine's name of a routine written OWNER.PKG.FUNC, PKG.FUNC or OWNER.FUNC.
QString routineName(const QStringList &names, const QSet<QString> &schemas, const EngineForms &forms)
{
    if (forms.dottedNameQuoted)
        return names.join(u'.');
    const bool owned = names.size() > 2 || schemas.contains(names.first());
    const QString owner = owned ? names.first().toLower() + u'.' : QString();
    QStringList rest = names.mid(owned ? 1 : 0);
    for (QString &n : rest)
        n = n.toLower();
    return owner + rest.join(forms.packageJoin);
}

const QSet<QString> &sqlKeywords()
{
    static const QSet<QString> words = {
        u"SELECT"_s, u"FROM"_s, u"WHERE"_s, u"AND"_s, u"OR"_s, u"NOT"_s, u"THEN"_s, u"ELSE"_s,
        u"WHEN"_s, u"CASE"_s, u"END"_s, u"IN"_s, u"IS"_s, u"LIKE"_s, u"BETWEEN"_s, u"AS"_s,
        u"ON"_s, u"BY"_s, u"DISTINCT"_s, u"ALL"_s, u"UNION"_s, u"MINUS"_s, u"EXCEPT"_s,
        u"INTERSECT"_s, u"JOIN"_s, u"LEFT"_s, u"RIGHT"_s, u"INNER"_s, u"OUTER"_s, u"FULL"_s,
        u"CROSS"_s, u"HAVING"_s, u"GROUP"_s, u"ORDER"_s, u"SET"_s, u"VALUES"_s, u"INTO"_s,
        u"ASC"_s, u"DESC"_s, u"EXISTS"_s, u"ESCAPE"_s, u"INSERT"_s, u"UPDATE"_s, u"DELETE"_s,
        u"WITH"_s, u"OVER"_s, u"PARTITION"_s, u"RETURN"_s, u"PRIOR"_s};
    return words;
}

bool isKeyword(const SqlToken &t)
{
    return t.kind == SqlToken::Name && sqlKeywords().contains(t.text.toUpper());
}

bool isArithmetic(const SqlToken &t)
{
    return t.kind == SqlToken::Symbol
        && (t.text == u"+" || t.text == u"-" || t.text == u"*" || t.text == u"/" || t.text == u"||");
}

QString partName(const SqlToken &t)
{
    if (t.kind == SqlToken::QuotedName)
        return t.text.mid(1, t.text.size() - 2).replace(u"\"\""_s, u"\""_s);
    return t.text.toUpper();
}

QString quoted(const QString &name)
{
    QString inner = name;
    inner.replace(u'"', u"\"\""_s);
    return u'"' + inner + u'"';
}

// The significant (non-blank) tokens of a range, by index.
std::vector<int> significant(const Tokens &tokens)
{
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(tokens.size()); ++i)
        if (!tokens[i].isBlank())
            out.push_back(i);
    return out;
}

// ---- names, routines, sequences, pseudo-columns -------------------------------------------

// The name at `at` stands in a FROM list (after FROM, JOIN or a comma) and no
// alias follows it (`after` is the next significant token).
bool tableWithoutAlias(const Tokens &in, int at, int after)
{
    const auto previous = [&in](int from) {
        while (from >= 0 && in[from].isBlank())
            --from;
        return from;
    };
    const int before = previous(at - 1);
    if (before < 0 || !(in[before].isName(u"FROM") || in[before].isName(u"JOIN") || in[before].isSymbol(u",")))
        return false;
    // The table a DELETE removes from takes no alias.
    if (in[before].isName(u"FROM")) {
        const int verb = previous(before - 1);
        if (verb >= 0 && in[verb].isName(u"DELETE"))
            return false;
    }
    if (after >= static_cast<int>(in.size()))
        return true;
    const SqlToken &next = in[after];
    if (next.kind == SqlToken::Symbol)
        return next.text != u"(" && next.text != u".";
    static const QStringList ends = {u"WHERE"_s, u"JOIN"_s,  u"LEFT"_s,   u"RIGHT"_s,     u"INNER"_s,  u"FULL"_s,
                                     u"CROSS"_s, u"ON"_s,    u"GROUP"_s,  u"ORDER"_s,     u"UNION"_s,  u"MINUS"_s,
                                     u"EXCEPT"_s, u"INTERSECT"_s, u"HAVING"_s, u"CONNECT"_s, u"START"_s, u"FOR"_s,
                                     u"NATURAL"_s, u"USING"_s, u"SET"_s, u"LIMIT"_s};
    if (next.kind != SqlToken::Name)
        return false;
    return std::any_of(ends.begin(), ends.end(), [&next](const QString &word) { return next.isName(word); });
}

Tokens rewriteNames(const Tokens &in, const QSet<QString> &schemas,
                    const std::function<bool(const QString &)> &isRoutine, const EngineForms &forms)
{
    Tokens out;
    const int n = static_cast<int>(in.size());
    auto nextSignificant = [&](int from) {
        for (int j = from; j < n; ++j)
            if (!in[j].isBlank())
                return j;
        return n;
    };
    for (int i = 0; i < n; ++i) {
        const SqlToken &t = in[i];
        if (t.kind != SqlToken::Name && t.kind != SqlToken::QuotedName) {
            out.push_back(t);
            continue;
        }
        // A dotted chain written without blanks: a.b.c
        std::vector<const SqlToken *> parts{&t};
        int j = i;
        while (j + 2 < n && in[j + 1].isSymbol(u".")
               && (in[j + 2].kind == SqlToken::Name || in[j + 2].kind == SqlToken::QuotedName)) {
            parts.push_back(&in[j + 2]);
            j += 2;
        }
        const int after = nextSignificant(j + 1);
        const bool followedByParen = after < n && in[after].isSymbol(u"(");
        QStringList names;
        for (const SqlToken *p : parts)
            names << partName(*p);
        const QString full = names.join(u'.');
        const QString last = names.last();

        const auto routineCall = [&] {
            const QString name = routineName(names, schemas, forms);
            return forms.dottedNameQuoted ? quoted(name) : name;
        };
        if (parts.size() >= 2 && parts.back()->kind == SqlToken::Name && (last == u"NEXTVAL" || last == u"CURRVAL")) {
            QString sequence = names.mid(0, names.size() - 1).join(u'.');
            if (!forms.dottedNameQuoted)
                sequence = sequence.toLower();
            out.push_back({SqlToken::Name, forms.sequenceRoutines + last.toLower() + u"('"_s + sequence + u"')"_s});
        } else if (parts.size() >= 2 && followedByParen) {
            if (!forms.dottedNameQuoted && parts.size() == 2 && schemas.contains(names.first()))
                for (int k = i; k <= j; ++k)
                    out.push_back(in[k]);
            else
                out.push_back({forms.dottedNameQuoted ? SqlToken::QuotedName : SqlToken::Name, routineCall()});
        } else if (parts.size() >= 2 && isRoutine
                   // On the server each question is a round trip: alias.column is never a routine there.
                   && (forms.dottedNameQuoted || parts.size() > 2 || schemas.contains(names.first()))
                   && isRoutine(routineName(names, schemas, forms))) {
            out.push_back({SqlToken::Name, routineCall() + u"()"_s});
        } else if (parts.size() >= 2 && schemas.contains(names.first()) && forms.dottedNameQuoted) {
            out.push_back({SqlToken::QuotedName, quoted(names[0] + u'.' + names[1])});
            for (size_t k = 2; k < parts.size(); ++k) {
                out.push_back({SqlToken::Symbol, u"."_s});
                out.push_back(*parts[k]);
            }
            // Oracle lets a table listed without an alias be named by its own
            // name ("FROM talix_fis.empresa WHERE empresa.codigo_empresa = ...").
            if (parts.size() == 2 && tableWithoutAlias(in, i, after)) {
                out.push_back({SqlToken::Space, u" "_s});
                out.push_back({SqlToken::Name, names[1]});
            }
        } else if (!forms.rowId.isEmpty() && parts.size() <= 2 && parts.back()->kind == SqlToken::Name && last == u"ROWID"
                   && !followedByParen) {
            // The row's address, named ROWID where it is a whole column of the result.
            const QString table = parts.size() == 2 ? parts.front()->text + u'.' : QString();
            out.push_back({SqlToken::Name, table + forms.rowId});
            const auto before = std::find_if(out.rbegin() + 1, out.rend(), [](const SqlToken &o) { return !o.isBlank(); });
            const bool wholeColumn = before != out.rend()
                && (before->isName(u"SELECT") || before->isName(u"DISTINCT") || before->isSymbol(u","))
                && after < n && (in[after].isSymbol(u",") || in[after].isName(u"FROM"));
            if (wholeColumn)
                out.push_back({SqlToken::Name, u" AS rowid"_s});
        } else if (parts.size() == 1 && t.kind == SqlToken::Name && !followedByParen && forms.pseudoColumns.contains(last)) {
            out.push_back({SqlToken::Name, forms.pseudoColumns.value(last)});
        } else if (parts.size() == 1 && t.kind == SqlToken::Name && followedByParen && forms.functions.contains(last)) {
            out.push_back({SqlToken::Name, forms.functions.value(last)});
        } else if (parts.size() == 1 && t.kind == SqlToken::Name && last == u"MINUS") {
            out.push_back({SqlToken::Name, u"EXCEPT"_s});
        } else {
            for (int k = i; k <= j; ++k)
                out.push_back(in[k]);
        }
        i = j;
    }
    return out;
}

QString joinTokens(const Tokens &tokens);

// A quoted name in Oracle's upper case, as the engine stores the same name unquoted.
void quotedNamesInLowerCase(Tokens &tokens)
{
    for (SqlToken &t : tokens)
        if (t.kind == SqlToken::QuotedName && t.text == t.text.toUpper())
            t.text = t.text.toLower();
}

// ---- ROWNUM as LIMIT ------------------------------------------------------------------------

// "WHERE ROWNUM = 1", "ROWNUM <= n" or "ROWNUM < n", joined to the rest of the
// WHERE by AND: LIMIT at the end of that query. Oracle counts rows before it
// groups, sorts or unites them, so a query that does any of that is refused,
// as is every other use.
void rownumAsLimit(Tokens &tokens)
{
    static const QStringList clauses = {u"GROUP"_s,     u"ORDER"_s,   u"HAVING"_s, u"UNION"_s, u"MINUS"_s,
                                        u"INTERSECT"_s, u"EXCEPT"_s, u"CONNECT"_s, u"START"_s};
    while (true) {
        const auto sig = significant(tokens);
        const int count = static_cast<int>(sig.size());
        const auto tok = [&](int k) -> const SqlToken & { return tokens[static_cast<size_t>(sig[k])]; };
        int s = 0;
        while (s < count && !tok(s).isName(u"ROWNUM"))
            ++s;
        if (s == count)
            return;
        const auto refuse = [&] {
            throw Error(u"ROWNUM só se traduz em WHERE ROWNUM = 1, ROWNUM <= n ou ROWNUM < n unidos por AND, "
                        "sem ORDER BY, GROUP BY nem UNION: "_s + joinTokens(tokens).trimmed());
        };
        if (s < 2 || s + 2 >= count || tok(s + 2).kind != SqlToken::Number)
            refuse();
        bool whole = false;
        const qint64 n = tok(s + 2).text.toLongLong(&whole);
        qint64 limit = -1;
        if (whole && tok(s + 1).isSymbol(u"=") && n == 1)
            limit = 1;
        else if (whole && tok(s + 1).isSymbol(u"<="))
            limit = n;
        else if (whole && tok(s + 1).isSymbol(u"<"))
            limit = std::max<qint64>(n - 1, 0);
        if (limit < 0)
            refuse();
        // The query it is in: from the "(" that opens it (or the start) to its ")" (or the end).
        int lo = -1;
        for (int k = s - 1, depth = 0; k >= 0 && lo < 0; --k) {
            if (tok(k).isSymbol(u")"))
                ++depth;
            else if (tok(k).isSymbol(u"(") && depth-- == 0)
                lo = k;
        }
        int where = -1;
        int end = count;  // where its WHERE clause ends: the query's ")", FOR UPDATE or the end
        for (int k = lo + 1, depth = 0; k < count && end == count; ++k) {
            const SqlToken &t = tok(k);
            if (t.isSymbol(u"(")) {
                ++depth;
            } else if (t.isSymbol(u")")) {
                if (depth-- == 0)
                    end = k;
            } else if (depth == 0) {
                if (t.isName(u"WHERE"))
                    where = k;
                else if (t.isName(u"FOR") && k > s)
                    end = k;
                else if ((t.isName(u"ROWNUM") && k != s) || (t.isName(u"OR") && where >= 0)
                         || std::any_of(clauses.begin(), clauses.end(), [&t](const QString &w) { return t.isName(w); }))
                    refuse();
            }
        }
        const int next = s + 3;
        if (where < 0 || !(tok(s - 1).isName(u"WHERE") || tok(s - 1).isName(u"AND"))
            || !(next == end || (tok(next).isName(u"AND") && next + 1 < end)))
            refuse();
        const int insertAt = sig[end - 1] + 1;
        tokens.insert(tokens.begin() + insertAt,
                      {{SqlToken::Space, u" "_s}, {SqlToken::Name, u"LIMIT"_s}, {SqlToken::Space, u" "_s},
                       {SqlToken::Number, QString::number(limit)}});
        // Drops "ROWNUM ... AND" right after WHERE, else the condition with the
        // WHERE or AND before it, and the blank before that.
        if (tok(s - 1).isName(u"WHERE") && next < end) {
            tokens.erase(tokens.begin() + sig[s], tokens.begin() + sig[next + 1]);
        } else {
            tokens.erase(tokens.begin() + sig[s - 2] + 1, tokens.begin() + sig[s + 2] + 1);
        }
    }
}

// ---- subqueries in FROM ----------------------------------------------------------------------

// Names each subquery of a FROM list that has no name: "FROM (SELECT ...) WHERE"
// becomes "FROM (SELECT ...) talix_from_1 WHERE".
void nameDerivedTables(Tokens &tokens)
{
    static const QStringList notNames = {u"CONNECT"_s, u"START"_s, u"FOR"_s, u"LIMIT"_s, u"NATURAL"_s, u"USING"_s};
    static const QStringList endFrom = {u"WHERE"_s, u"GROUP"_s, u"ORDER"_s, u"HAVING"_s, u"UNION"_s, u"MINUS"_s,
                                        u"EXCEPT"_s, u"INTERSECT"_s, u"CONNECT"_s, u"START"_s, u"FOR"_s, u"LIMIT"_s};
    const auto sig = significant(tokens);
    const int count = static_cast<int>(sig.size());
    const auto tok = [&](int k) -> const SqlToken & { return tokens[static_cast<size_t>(sig[k])]; };
    const auto isOneOf = [](const SqlToken &t, const QStringList &words) {
        return std::any_of(words.begin(), words.end(), [&t](const QString &w) { return t.isName(w); });
    };
    std::vector<bool> inFrom{false}, derived{false};  // per open parenthesis
    std::vector<int> unnamed;                          // the ")" that close one without a name
    for (int k = 0; k < count; ++k) {
        const SqlToken &t = tok(k);
        if (t.isSymbol(u"(")) {
            const bool query = k + 1 < count && (tok(k + 1).isName(u"SELECT") || tok(k + 1).isName(u"WITH"));
            const bool listed = k > 0
                && (tok(k - 1).isName(u"FROM") || tok(k - 1).isName(u"JOIN") || (tok(k - 1).isSymbol(u",") && inFrom.back()));
            inFrom.push_back(false);
            derived.push_back(query && listed);
        } else if (t.isSymbol(u")") && inFrom.size() > 1) {
            const bool wasDerived = derived.back();
            inFrom.pop_back();
            derived.pop_back();
            const bool named = k + 1 < count
                && (tok(k + 1).kind == SqlToken::QuotedName
                    || (tok(k + 1).kind == SqlToken::Name && !isKeyword(tok(k + 1)) && !isOneOf(tok(k + 1), notNames)));
            if (wasDerived && !named)
                unnamed.push_back(sig[k]);
        } else if (t.isName(u"FROM")) {
            inFrom.back() = true;
        } else if (isOneOf(t, endFrom)) {
            inFrom.back() = false;
        }
    }
    for (int i = static_cast<int>(unnamed.size()) - 1; i >= 0; --i)
        tokens.insert(tokens.begin() + unnamed[static_cast<size_t>(i)] + 1,
                      {{SqlToken::Space, u" "_s}, {SqlToken::Name, u"talix_from_%1"_s.arg(i + 1)},
                       {SqlToken::Space, u" "_s}});
}

// ---- constants in GROUP BY ------------------------------------------------------------------

// Drops the constants (NULL, text, numbers) of each GROUP BY list that groups
// by something else too.
void dropGroupConstants(Tokens &tokens)
{
    static const QStringList ends = {u"HAVING"_s, u"ORDER"_s, u"UNION"_s, u"MINUS"_s, u"EXCEPT"_s, u"INTERSECT"_s,
                                     u"LIMIT"_s, u"FOR"_s, u"WINDOW"_s};
    const auto sig = significant(tokens);
    const int count = static_cast<int>(sig.size());
    const auto tok = [&](int k) -> const SqlToken & { return tokens[static_cast<size_t>(sig[k])]; };
    struct List {
        std::vector<std::pair<int, int>> items;  // each item's first and last token
        std::vector<bool> constant;
    };
    std::vector<List> lists;
    for (int k = 0; k + 1 < count; ++k) {
        if (!(tok(k).isName(u"GROUP") && tok(k + 1).isName(u"BY")))
            continue;
        List list{};
        int depth = 0, start = k + 2, j = k + 2;
        const auto close = [&](int end) {
            if (end >= start) {
                list.items.emplace_back(sig[start], sig[end]);
                list.constant.push_back(end == start
                                        && (tok(start).kind == SqlToken::String || tok(start).kind == SqlToken::Number
                                            || tok(start).isName(u"NULL")));
            }
        };
        for (; j < count; ++j) {
            const SqlToken &t = tok(j);
            if (t.isSymbol(u"(")) {
                ++depth;
            } else if (t.isSymbol(u")")) {
                if (depth-- == 0)
                    break;
            } else if (depth == 0 && (t.isSymbol(u";") || std::any_of(ends.begin(), ends.end(), [&t](const QString &w) {
                                          return t.isName(w);
                                      }))) {
                break;
            } else if (depth == 0 && t.isSymbol(u",")) {
                close(j - 1);
                start = j + 1;
            }
        }
        close(j - 1);
        const bool some = std::find(list.constant.begin(), list.constant.end(), true) != list.constant.end();
        const bool all = std::find(list.constant.begin(), list.constant.end(), false) == list.constant.end();
        if (some && !all)
            lists.push_back(std::move(list));
        k = j - 1;
    }
    for (auto l = lists.rbegin(); l != lists.rend(); ++l) {
        Tokens kept;
        for (size_t i = 0; i < l->items.size(); ++i) {
            if (l->constant[i])
                continue;
            if (!kept.empty())
                kept.insert(kept.end(), {{SqlToken::Symbol, u","_s}, {SqlToken::Space, u" "_s}});
            kept.insert(kept.end(), tokens.begin() + l->items[i].first, tokens.begin() + l->items[i].second + 1);
        }
        const int first = l->items.front().first;
        tokens.erase(tokens.begin() + first, tokens.begin() + l->items.back().second + 1);
        tokens.insert(tokens.begin() + first, kept.begin(), kept.end());
    }
}

// ---- FOR UPDATE ------------------------------------------------------------------------------

// Drops the statement's closing FOR UPDATE [OF ...] [NOWAIT | WAIT n].
void dropRowLock(Tokens &tokens)
{
    const auto sig = significant(tokens);
    int depth = 0;
    for (size_t k = 0; k + 1 < sig.size(); ++k) {
        const SqlToken &t = tokens[static_cast<size_t>(sig[k])];
        if (t.isSymbol(u"("))
            ++depth;
        else if (t.isSymbol(u")"))
            --depth;
        else if (depth == 0 && t.isName(u"FOR") && tokens[static_cast<size_t>(sig[k + 1])].isName(u"UPDATE")) {
            const int from = k > 0 ? sig[k - 1] + 1 : sig[k];
            tokens.erase(tokens.begin() + from, tokens.end());
            return;
        }
    }
}

// ---- DELETE without FROM, '' as NULL ---------------------------------------------------------

void addDeleteFrom(Tokens &tokens)
{
    const auto sig = significant(tokens);
    if (sig.size() >= 2 && tokens[sig[0]].isName(u"DELETE") && !tokens[sig[1]].isName(u"FROM"))
        tokens.insert(tokens.begin() + sig[0] + 1, {{SqlToken::Space, u" "_s}, {SqlToken::Name, u"FROM"_s}});
}

void emptyTextAsNull(Tokens &tokens)
{
    for (SqlToken &t : tokens)
        if (t.kind == SqlToken::String && t.text == u"''")
            t = {SqlToken::Name, u"NULL"_s};
}

// ---- DECODE as CASE -----------------------------------------------------------------------

// DECODE(e, s1, r1, ..., [d]) as CASE WHEN e = s1 OR both are NULL THEN r1 ...
// ELSE d END: Oracle's DECODE takes NULL as matching NULL.
Tokens decodeAsCase(const Tokens &in)
{
    Tokens out;
    const auto append = [&out](const Tokens &part) { out.insert(out.end(), part.begin(), part.end()); };
    const auto text = [&append](const QString &sql) { append(tokenizeSql(sql)); };
    for (size_t i = 0; i < in.size(); ++i) {
        size_t open = i + 1;
        while (open < in.size() && in[open].isBlank())
            ++open;
        if (!in[i].isName(u"DECODE") || open >= in.size() || !in[open].isSymbol(u"(")) {
            out.push_back(in[i]);
            continue;
        }
        std::vector<Tokens> args(1);
        int depth = 0;
        size_t close = open + 1;
        for (; close < in.size(); ++close) {
            const SqlToken &t = in[close];
            if (t.isSymbol(u"("))
                ++depth;
            else if (t.isSymbol(u")") && depth-- == 0)
                break;
            if (t.isSymbol(u",") && depth == 0)
                args.emplace_back();
            else
                args.back().push_back(t);
        }
        if (close >= in.size() || args.size() < 3) {  // not Oracle's DECODE: left to the engine
            out.push_back(in[i]);
            continue;
        }
        for (Tokens &arg : args)
            arg = decodeAsCase(arg);
        const Tokens &expression = args.front();
        text(u"(CASE"_s);
        for (size_t a = 1; a + 1 < args.size(); a += 2) {
            text(u" WHEN ("_s);
            append(expression);
            text(u") = ("_s);
            append(args[a]);
            text(u") OR (("_s);
            append(expression);
            text(u") IS NULL AND ("_s);
            append(args[a]);
            text(u") IS NULL) THEN "_s);
            append(args[a + 1]);
        }
        if (args.size() % 2 == 0) {
            text(u" ELSE "_s);
            append(args.back());
        }
        text(u" END)"_s);
        i = close;
    }
    return out;
}

// ---- || with Oracle's NULL rule and precedence ----------------------------------------------

class ConcatRewriter {
public:
    explicit ConcatRewriter(const Tokens &tokens) : m_t(tokens), m_sig(significant(tokens)) {}

    QString render() { return render(0, static_cast<int>(m_sig.size())); }

private:
    const SqlToken &tok(int s) const { return m_t[m_sig[s]]; }
    int count() const { return static_cast<int>(m_sig.size()); }

    bool endsOperand(int s) const
    {
        const SqlToken &t = tok(s);
        switch (t.kind) {
        case SqlToken::Number:
        case SqlToken::String:
        case SqlToken::QuotedName:
        case SqlToken::Parameter:
            return true;
        case SqlToken::Name:
            return !isKeyword(t) || t.isName(u"END");
        case SqlToken::Symbol:
            return t.text == u")";
        default:
            return false;
        }
    }

    int matchForward(int s) const  // s at "(" -> index of its ")"
    {
        int depth = 0;
        for (int k = s; k < count(); ++k) {
            if (tok(k).isSymbol(u"("))
                ++depth;
            else if (tok(k).isSymbol(u")") && --depth == 0)
                return k;
        }
        return count() - 1;
    }
    int caseEnd(int s) const  // s at CASE -> its END
    {
        int depth = 0;
        for (int k = s; k < count(); ++k) {
            if (tok(k).isName(u"CASE"))
                ++depth;
            else if (tok(k).isName(u"END") && --depth == 0)
                return k;
        }
        return count() - 1;
    }
    // Last index of the operand that starts at s, or -1.
    int operandEnd(int s, int hi) const
    {
        while (s < hi && (tok(s).isSymbol(u"-") || tok(s).isSymbol(u"+")))
            ++s;
        if (s >= hi)
            return -1;
        const SqlToken &t = tok(s);
        int end = s;
        if (t.isSymbol(u"(")) {
            end = matchForward(s);
        } else if (t.isName(u"CASE")) {
            end = caseEnd(s);
        } else if (t.kind == SqlToken::Number || t.kind == SqlToken::String || t.kind == SqlToken::Parameter) {
            end = s;
        } else if ((t.kind == SqlToken::Name && !isKeyword(t)) || t.kind == SqlToken::QuotedName) {
            while (end + 2 < hi && tok(end + 1).isSymbol(u".") && tok(end + 2).kind != SqlToken::Symbol)
                end += 2;
            if (end + 1 < hi && tok(end + 1).isSymbol(u"("))
                end = matchForward(end + 1);
        } else {
            return -1;
        }
        return std::min(end, hi - 1);
    }

    QString render(int lo, int hi)
    {
        QString out;
        int s = lo;
        while (s < hi) {
            // Is there a || chain whose first operand starts here?
            const auto chain = chainAt(s, lo, hi);
            if (!chain.empty()) {
                appendPiece(out, renderChain(chain), s);
                s = chain.back().second + 1;
                continue;
            }
            if (tok(s).isSymbol(u"(")) {
                const int close = std::min(matchForward(s), hi - 1);
                appendPiece(out, u"("_s + render(s + 1, close) + u")"_s, s);
                s = close + 1;
                continue;
            }
            appendPiece(out, tok(s).kind == SqlToken::Parameter ? u':' + tok(s).text : tok(s).text, s);
            ++s;
        }
        return out;
    }

    // Keeps the blanks that stood before a token, so that the output reads like the input.
    void appendPiece(QString &out, const QString &piece, int s) const
    {
        const int from = s == 0 ? 0 : m_sig[s - 1] + 1;
        for (int k = from; k < m_sig[s]; ++k)
            out += m_t[k].text;
        out += piece;
    }

    // Operands (as [first, last] index pairs) with the operators between them,
    // when a chain holding || starts at s; empty otherwise.
    std::vector<std::pair<int, int>> chainAt(int s, int lo, int hi)
    {
        if (s > lo && endsOperand(s - 1) && !tok(s).isSymbol(u"-") && !tok(s).isSymbol(u"+"))
            return {};
        if (s > lo && isArithmetic(tok(s - 1)))
            return {};
        std::vector<std::pair<int, int>> items;
        bool hasConcat = false;
        int k = s;
        while (true) {
            const int end = operandEnd(k, hi);
            if (end < 0)
                break;
            items.emplace_back(k, end);
            if (end + 1 < hi && isArithmetic(tok(end + 1)) && operandEnd(end + 2, hi) >= 0) {
                hasConcat = hasConcat || tok(end + 1).text == u"||";
                items.emplace_back(end + 1, end + 1);  // operator
                k = end + 2;
                continue;
            }
            break;
        }
        if (!hasConcat)
            return {};
        return items;
    }

    QString renderOperand(std::pair<int, int> range)
    {
        QString text;
        for (int k = range.first; k <= range.second;) {
            if (tok(k).isSymbol(u"(")) {
                const int close = matchForward(k);
                text += u"("_s + render(k + 1, close) + u")"_s;
                k = close + 1;
            } else if (tok(k).isName(u"CASE")) {
                const int end = caseEnd(k);
                text += render(k, end + 1).trimmed();
                k = end + 1;
            } else {
                text += tok(k).kind == SqlToken::Parameter ? u':' + tok(k).text : tok(k).text;
                if (tok(k).kind == SqlToken::Name && k < range.second && !tok(k + 1).isSymbol(u"(")
                    && !tok(k + 1).isSymbol(u"."))
                    text += u' ';
                ++k;
            }
        }
        return text;
    }

    QString renderChain(const std::vector<std::pair<int, int>> &items)
    {
        // Terms of the additive level (* and / bind tighter), then a left fold,
        // since in Oracle || + - share one precedence.
        std::vector<QString> terms;
        std::vector<QString> ops;
        terms.push_back(renderOperand(items[0]));
        for (size_t k = 1; k + 1 < items.size(); k += 2) {
            const QString op = tok(items[k].first).text;
            const QString operand = renderOperand(items[k + 1]);
            if (op == u"*" || op == u"/") {
                terms.back() = terms.back() + u' ' + op + u' ' + operand;
            } else {
                ops.push_back(op);
                terms.push_back(operand);
            }
        }
        QString acc = terms[0];
        for (size_t k = 0; k < ops.size(); ++k) {
            if (ops[k] == u"||")
                acc = u"talix_concat("_s + acc + u", "_s + terms[k + 1] + u")"_s;
            else
                acc = u"("_s + acc + u' ' + ops[k] + u' ' + terms[k + 1] + u")"_s;
        }
        return acc;
    }

    const Tokens &m_t;
    std::vector<int> m_sig;
};

bool containsConcat(const Tokens &tokens)
{
    for (const SqlToken &t : tokens)
        if (t.isSymbol(u"||"))
            return true;
    return false;
}

QString joinTokens(const Tokens &tokens)
{
    QString out;
    for (const SqlToken &t : tokens)
        out += t.kind == SqlToken::Parameter ? u':' + t.text : t.text;
    return out;
}

// :name -> ?N or $N, one number per name.
QString numberParameters(const QString &sql, QChar mark, QStringList &names)
{
    QString out;
    QHash<QString, int> index;
    for (const SqlToken &t : tokenizeSql(sql)) {
        if (t.kind != SqlToken::Parameter) {
            out += t.text;
            continue;
        }
        const QString key = t.text.toUpper();
        auto it = index.find(key);
        if (it == index.end()) {
            names << t.text;
            it = index.insert(key, static_cast<int>(names.size()));
        }
        out += mark + QString::number(*it);
    }
    return out;
}

std::vector<Tokens> splitStatements(const Tokens &tokens, int from, int to)
{
    std::vector<Tokens> out(1);
    int depth = 0;
    for (int i = from; i < to; ++i) {
        const SqlToken &t = tokens[i];
        if (t.isSymbol(u"("))
            ++depth;
        else if (t.isSymbol(u")"))
            --depth;
        if (depth == 0 && t.isSymbol(u";")) {
            out.emplace_back();
            continue;
        }
        out.back().push_back(t);
    }
    return out;
}

} // namespace

void OracleDialect::setSchemas(const QStringList &schemas)
{
    m_schemas.clear();
    for (const QString &s : schemas)
        m_schemas.insert(s.toUpper());
    clearCache();
}

void OracleDialect::setRoutineLookup(std::function<bool(const QString &)> isRoutine)
{
    m_isRoutine = std::move(isRoutine);
    clearCache();
}

Translation OracleDialect::translate(const QString &oracleSql) const
{
    auto it = m_cache.constFind(oracleSql);
    if (it != m_cache.constEnd())
        return *it;
    if (m_cache.size() > 2000)
        m_cache.clear();
    return *m_cache.insert(oracleSql, translateUncached(oracleSql));
}

EngineStatement OracleDialect::translateStatement(const QString &sql) const
{
    const EngineForms &forms = formsOf(m_target);
    Tokens tokens = rewriteNames(tokenizeSql(sql), m_schemas, m_isRoutine, forms);
    if (forms.quotedNamesInLowerCase)
        quotedNamesInLowerCase(tokens);
    rownumAsLimit(tokens);
    if (!forms.rowLocks)
        dropRowLock(tokens);
    if (forms.namedDerivedTables)
        nameDerivedTables(tokens);
    if (!forms.constantsInGroupBy)
        dropGroupConstants(tokens);
    addDeleteFrom(tokens);
    emptyTextAsNull(tokens);
    if (forms.decodeAsCase)
        tokens = decodeAsCase(tokens);
    const QString text = containsConcat(tokens) ? ConcatRewriter(tokens).render() : joinTokens(tokens);
    EngineStatement statement;
    statement.sql = numberParameters(text, forms.parameterMark, statement.parameters);
    return statement;
}

Translation OracleDialect::translateUncached(const QString &oracleSql) const
{
    Translation result;
    const Tokens tokens = tokenizeSql(oracleSql);
    const auto sig = significant(tokens);
    // Roles are the server's business; an engine without them has nothing to switch.
    if (sig.size() >= 2 && tokens[sig[0]].isName(u"SET") && tokens[sig[1]].isName(u"ROLE"))
        return result;
    if (sig.empty() || !(tokens[sig[0]].isName(u"BEGIN") || tokens[sig[0]].isName(u"DECLARE"))) {
        result.statements.push_back(translateStatement(oracleSql));
        return result;
    }
    if (tokens[sig[0]].isName(u"DECLARE"))
        throw Error(u"Bloco PL/SQL com declarações não é suportado: "_s + oracleSql);

    // BEGIN ... END; : the statements between, one by one.
    int endIndex = -1;
    for (auto it = sig.rbegin(); it != sig.rend(); ++it) {
        if (tokens[*it].isName(u"END")) {
            endIndex = *it;
            break;
        }
    }
    if (endIndex < 0)
        throw Error(u"Bloco PL/SQL sem END: "_s + oracleSql);
    result.isBlock = true;
    for (Tokens &part : splitStatements(tokens, sig[0] + 1, endIndex)) {
        const auto partSig = significant(part);
        if (partSig.empty())
            continue;
        const SqlToken &first = part[partSig[0]];
        if (first.isName(u"COMMIT")) {
            result.statements.push_back({EngineStatement::Commit, {}, {}});
        } else if (first.isName(u"ROLLBACK")) {
            result.statements.push_back({EngineStatement::Rollback, {}, {}});
        } else if (first.isName(u"NULL") && partSig.size() == 1) {
            continue;
        } else if (first.isName(u"SELECT") || first.isName(u"INSERT") || first.isName(u"UPDATE")
                   || first.isName(u"DELETE") || first.isName(u"WITH")) {
            result.statements.push_back(translateStatement(joinTokens(part).trimmed()));
        } else if (first.kind == SqlToken::Name || first.kind == SqlToken::QuotedName) {
            // A routine call. Anything else (assignments, IF, loops) is not a call.
            for (const SqlToken &t : part)
                if (t.isSymbol(u":=") || t.isName(u"IF") || t.isName(u"LOOP") || t.isName(u"FOR"))
                    throw Error(u"Instrução PL/SQL não suportada: "_s + joinTokens(part).trimmed());
            QString call = joinTokens(part).trimmed();
            const auto callSig = significant(part);
            bool hasParen = false;
            for (int s : callSig)
                hasParen = hasParen || part[s].isSymbol(u"(");
            if (!hasParen)
                call += u"()"_s;
            result.statements.push_back(translateStatement(u"SELECT "_s + call));
        } else {
            throw Error(u"Instrução PL/SQL não suportada: "_s + joinTokens(part).trimmed());
        }
    }
    return result;
}

} // namespace talix::db
