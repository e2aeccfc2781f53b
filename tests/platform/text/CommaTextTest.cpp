#include "platform/text/CommaText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using talix::text::commaText;
using talix::text::fromCommaText;

TEST(CommaText, ItemsWithBlanksCommasOrQuotesAreQuotedAndComeBackWhole)
{
    const QStringList lists[] = {
        {},
        {u"NOME"_s},
        {u"NOME"_s, u"VALOR desc"_s},
        {u"a,b"_s, u"diz \"oi\""_s, u""_s},
        {u"Razão Social"_s, u"CODIGO"_s},
    };
    for (const QStringList &items : lists) {
        SCOPED_TRACE(items.join(u'|').toStdString());
        EXPECT_EQ(fromCommaText(commaText(items)), items);
    }
    EXPECT_EQ(commaText({u"NOME"_s, u"VALOR desc"_s}), u"NOME,\"VALOR desc\""_s);
    EXPECT_EQ(commaText({u"diz \"oi\""_s}), u"\"diz \"\"oi\"\"\""_s);
}

TEST(CommaText, ReadsTextWrittenByHand)
{
    const std::pair<QString, QStringList> cases[] = {
        {u" A , B "_s, {u"A"_s, u"B"_s}},              // blanks around plain items go
        {u"\"CODIGO\""_s, {u"CODIGO"_s}},              // a quoted name comes back plain
        {u"A,"_s, {u"A"_s, u""_s}},                    // a trailing comma ends in an empty item
        {u"\"A\"x,B"_s, {u"A"_s, u"B"_s}},             // text after a closing quote belongs to no item
        {u"\"open"_s, {u"open"_s}},                    // an unclosed quote runs to the end
    };
    for (const auto &[text, items] : cases)
        EXPECT_EQ(fromCommaText(text), items) << text.toStdString();
}
