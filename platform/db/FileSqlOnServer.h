// SQL written for the file's engine (the embedded database's DDL, fixture
// rows) in the server's terms: "OWNER.NAME" of a known owner becomes the
// schema's name, Oracle's column types the server's, a row-id key an
// identity, blob literals and GLOB patterns the server's.
#pragma once

#include "platform/db/SqlTokenizer.h"

#include <QStringList>

#include <vector>

namespace talix::db {

using SqlTokens = std::vector<SqlToken>;

// The statements of a script, each as its tokens, comments left out; a
// trigger's body keeps its semicolons up to its END.
std::vector<SqlTokens> fileStatements(const QString &script);

// The words that open a statement, in upper case (a quoted name as written).
QStringList leadingWords(const SqlTokens &statement, int count);

// A statement in the server's terms, without its closing semicolon. An
// index is named within its table's schema: its first name loses the owner.
QString serverText(const SqlTokens &tokens, const QStringList &owners, bool indexStatement = false);

} // namespace talix::db
