// Splits SQL text into tokens. Comments, strings and quoted identifiers are
// kept whole, so that nothing inside them is ever taken for a parameter, a
// name or a keyword.
#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace talix::db {

struct SqlToken {
    enum Kind { Space, Comment, String, QuotedName, Name, Number, Parameter, Symbol };
    Kind kind;
    QString text;  // the token as written (Parameter: the name without the colon)
    qsizetype offset = -1;  // where it starts in the tokenized text

    bool isName(QStringView word) const { return kind == Name && text.compare(word, Qt::CaseInsensitive) == 0; }
    bool isSymbol(QStringView symbol) const { return kind == Symbol && text == symbol; }
    bool isBlank() const { return kind == Space || kind == Comment; }
};

std::vector<SqlToken> tokenizeSql(const QString &sql);

// The parameter names of a statement in order of first use, each once
// (names compare without regard to letter case).
QStringList sqlParameterNames(const QString &sql);

// True when the text is one expression that cannot reach beyond the clause it
// is put into: parentheses balanced, every string and quoted name closed, no
// comment, no statement separator, no bracket or backtick quoting, and no set
// operator or clause keyword outside parentheses. A condition written by a user can then only narrow the
// rows of the query it is added to.
bool isSelfContainedExpression(const QString &sql);

} // namespace talix::db
