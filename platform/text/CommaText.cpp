/*
 * Turns a string list into one comma-separated line and back. Quoting is decided item by item in
 * needsQuotes, and fromCommaText undoes it with a single index that moves forward over the text.
 * Each branch there must leave the index on the comma after its item, or at the end of the text.
 */
#include "platform/text/CommaText.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace talix::text {

namespace {

// An empty item is quoted as well, so a list of one empty item becomes "" and stays distinct from
// an empty list, which gives no text at all.
bool needsQuotes(const QString &item)
{
    return item.isEmpty()
        || std::any_of(item.begin(), item.end(), [](QChar c) { return c <= u' ' || c == u',' || c == u'"'; });
}

} // namespace

QString commaText(const QStringList &items)
{
    QStringList out;
    for (const QString &item : items) {
        if (needsQuotes(item)) {
            QString quoted = item;
            out << u'"' + quoted.replace(u'"', u"\"\""_s) + u'"';
        } else {
            out << item;
        }
    }
    return out.join(u',');
}

QStringList fromCommaText(const QString &text)
{
    QStringList items;
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < n && text[i] <= u' ')
            ++i;
    };
    skipBlanks();
    while (i < n) {
        QString item;
        if (text[i] == u'"') {
            ++i;
            while (i < n) {
                if (text[i] == u'"') {
                    if (i + 1 < n && text[i + 1] == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
            while (i < n && text[i] != u',')
                ++i;  // text after a closing quote belongs to no item
        } else {
            // An unquoted item runs to the next comma, so blanks inside it survive and only the
            // outer ones are trimmed.
            while (i < n && text[i] != u',')
                item += text[i++];
            item = item.trimmed();
        }
        items << item;
        if (i < n && text[i] == u',') {
            ++i;
            skipBlanks();
            // A comma at the very end would stop the loop, so its empty last item is added here:
            // "a," gives two items.
            if (i == n)
                items << QString();
        }
    }
    return items;
}

} // namespace talix::text
