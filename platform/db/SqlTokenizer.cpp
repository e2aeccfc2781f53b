/*
 * Cuts SQL into tokens in one pass from left to right, and uses them to collect parameter names
 * and to judge whether a fragment stays within its clause. The tokens cover the text without gaps,
 * blanks and comments included. Tokenizing never reports an error: an unclosed string or comment
 * simply runs to the end of the text, and a caller that minds has to look for it, as
 * isSelfContainedExpression does.
 */
#include "platform/db/SqlTokenizer.h"

#include <QSet>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace talix::db {
namespace {

bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
// A name may hold $ and # but not begin with them; at the start of a token they are symbols.
bool isNamePart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

} // namespace

std::vector<SqlToken> tokenizeSql(const QString &sql)
{
    std::vector<SqlToken> tokens;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto push = [&](SqlToken::Kind kind, qsizetype from, qsizetype to) {
        tokens.push_back({kind, sql.mid(from, to - from), from});
    };
    // Each branch moves i on by at least one character, which is what ends the loop. Symbols come
    // last because they would take the first character of a comment or a parameter.
    while (i < n) {
        const QChar c = sql[i];
        const qsizetype start = i;
        if (c.isSpace()) {
            while (i < n && sql[i].isSpace())
                ++i;
            push(SqlToken::Space, start, i);
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            // The line break stays out of the comment and begins the next token.
            while (i < n && sql[i] != u'\n')
                ++i;
            push(SqlToken::Comment, start, i);
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            push(SqlToken::Comment, start, i);
        } else if (c == u'\'' || c == u'"') {
            ++i;
            while (i < n) {
                if (sql[i] == c) {
                    // A doubled quote is a quote inside the literal, so 'it''s' is one token.
                    if (i + 1 < n && sql[i + 1] == c) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            push(c == u'\'' ? SqlToken::String : SqlToken::QuotedName, start, i);
        } else if (c == u':' && i + 1 < n && (isNamePart(sql[i + 1]) || sql[i + 1] == u'"')) {
            // The name may begin with a digit: ":1" is the parameter "1".
            ++i;
            if (sql[i] == u'"') {
                const qsizetype end = sql.indexOf(u'"', i + 1);
                const qsizetype stop = end < 0 ? n : end;
                // The text leaves out the colon and the quotes while offset points at the colon,
                // so the token's length in the SQL is not text.size().
                tokens.push_back({SqlToken::Parameter, sql.mid(i + 1, stop - i - 1), start});
                i = end < 0 ? n : end + 1;
            } else {
                while (i < n && isNamePart(sql[i]))
                    ++i;
                tokens.push_back({SqlToken::Parameter, sql.mid(start + 1, i - start - 1), start});
            }
        } else if (isNameStart(c)) {
            while (i < n && isNamePart(sql[i]))
                ++i;
            push(SqlToken::Name, start, i);
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && sql[i + 1].isDigit())) {
            while (i < n && (sql[i].isDigit() || sql[i] == u'.'))
                ++i;
            // The e belongs to the number only when digits follow, with or without a sign: "1e-5"
            // is one token, "1em" is the number 1 and the name em.
            if (i < n && (sql[i] == u'e' || sql[i] == u'E') && i + 1 < n
                && (sql[i + 1].isDigit() || ((sql[i + 1] == u'+' || sql[i + 1] == u'-') && i + 2 < n && sql[i + 2].isDigit()))) {
                i += 2;
                while (i < n && sql[i].isDigit())
                    ++i;
            }
            push(SqlToken::Number, start, i);
        } else {
            // "::" has to be taken whole, or its second colon would begin a parameter: "x::int" is
            // a name, a symbol and a name.
            static const char *twoChar[] = {"||", "<>", "!=", "<=", ">=", ":=", "=>", "^=", "::"};
            for (const char *op : twoChar) {
                if (i + 1 < n && sql[i] == QLatin1Char(op[0]) && sql[i + 1] == QLatin1Char(op[1])) {
                    i += 2;
                    break;
                }
            }
            if (i == start)
                ++i;
            push(SqlToken::Symbol, start, i);
        }
    }
    return tokens;
}

QStringList sqlParameterNames(const QString &sql)
{
    QStringList names;
    QSet<QString> seen;
    for (const SqlToken &t : tokenizeSql(sql)) {
        if (t.kind != SqlToken::Parameter)
            continue;
        // Upper case serves the comparison alone: ":Id" followed by ":ID" gives one name, "Id".
        const QString key = t.text.toUpper();
        if (!seen.contains(key)) {
            seen.insert(key);
            names.append(t.text);
        }
    }
    return names;
}

bool isSelfContainedExpression(const QString &sql)
{
    static const QStringList clauseWords = {u"UNION"_s, u"INTERSECT"_s, u"EXCEPT"_s, u"MINUS"_s, u"ORDER"_s,
                                            u"GROUP"_s, u"HAVING"_s, u"LIMIT"_s, u"OFFSET"_s, u"WINDOW"_s,
                                            u"FROM"_s, u"WHERE"_s, u"RETURNING"_s};
    int depth = 0;
    for (const SqlToken &t : tokenizeSql(sql)) {
        switch (t.kind) {
        case SqlToken::Comment:
            // A comment left at the end could swallow the part of the query that comes after the
            // expression.
            return false;
        // 'it''s' has four quotes and passes; an unclosed 'abc has one and is refused.
        case SqlToken::String:
        case SqlToken::QuotedName:
            // A closed literal holds an even number of its quotes (inner ones doubled).
            if (t.text.size() < 2 || t.text.count(t.text.front()) % 2 != 0)
                return false;
            break;
        case SqlToken::Symbol:
            // The engine also quotes names in brackets and backticks, which this
            // tokenizer does not read as quotes: what they enclose would go unseen.
            if (t.text == u";"_s || t.text == u"["_s || t.text == u"]"_s || t.text == u"`"_s)
                return false;
            // The depth may not fall below zero even for a moment: "1) OR (1" has as many of each
            // parenthesis but is refused at the first.
            if (t.text == u"("_s)
                ++depth;
            else if (t.text == u")"_s && --depth < 0)
                return false;
            break;
        case SqlToken::Name:
            // Inside parentheses these words belong to a subquery: "id IN (SELECT id FROM t)"
            // passes, "1 = 1 ORDER BY 1" does not.
            if (depth == 0 && clauseWords.contains(t.text, Qt::CaseInsensitive))
                return false;
            break;
        default:
            break;
        }
    }
    // A parenthesis still open would take in what follows. An empty text passes.
    return depth == 0;
}

} // namespace talix::db
