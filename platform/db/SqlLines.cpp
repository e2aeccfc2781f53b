/*
 * Keeps SQL as a list of lines and calls the owner back after each change, when the lines are
 * already in their new state.
 */
#include "platform/db/SqlLines.h"

using namespace Qt::StringLiterals;

namespace talix::db {

QString SqlLines::Text() const
{
    QString text;
    for (const QString &line : m_lines)
        text += line + u'\n';
    return text;
}

void SqlLines::SetText(const QString &text)
{
    QString normalized = text;
    normalized.replace(u"\r\n"_s, u"\n"_s);
    if (normalized.endsWith(u'\n'))
        normalized.chop(1);
    // Text ends each line with a break, so one trailing break is dropped: "a\nb\n" makes two
    // lines. A lone break is one empty line; an empty text is none.
    m_lines = normalized.isEmpty() && text.isEmpty() ? QStringList() : normalized.split(u'\n');
    changed();
}

void SqlLines::SetLines(const QStringList &lines)
{
    m_lines = lines;
    changed();
}

void SqlLines::Clear()
{
    m_lines.clear();
    changed();
}

void SqlLines::Add(const QString &line)
{
    // A text with line breaks becomes several lines, as a string list would make it.
    QString normalized = line;
    normalized.replace(u"\r\n"_s, u"\n"_s);
    m_lines.append(normalized.split(u'\n'));
    changed();
}

void SqlLines::Insert(int index, const QString &line)
{
    // Unlike Add, does not split at line breaks. An index equal to Count appends.
    m_lines.insert(index, line);
    changed();
}

void SqlLines::Delete(int index)
{
    m_lines.removeAt(index);
    changed();
}

void SqlLines::Set(int index, const QString &line)
{
    m_lines[index] = line;
    changed();
}

} // namespace talix::db
