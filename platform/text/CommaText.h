// A string list as one comma-separated text, the way list boxes and settings
// of the desktop platform exchange them: an item holding a blank, a comma or a
// double quote is written in double quotes with inner quotes doubled.
#pragma once

#include <QStringList>

namespace talix::text {

QString commaText(const QStringList &items);
QStringList fromCommaText(const QString &text);

} // namespace talix::text
