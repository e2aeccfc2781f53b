/*
 * Checks the conversions between numbers, dates and text, with a comma for decimals and a point
 * for thousands. A table of picture strings drives formatFloat; one plain test covers the writers
 * and parsers, including input refused by an exception and input answered with an invalid value.
 */
#include "platform/text/Format.h"

#include "platform/Errors.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct FloatCase {
    const char *format;
    double value;
    const char *expected;
};

class FormatFloat : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FormatFloat, WithTheModulesSeparators)
{
    const auto &c = GetParam();
    // With a std::string on one side, the comparison looks at the characters and not at the
    // pointer in expected.
    EXPECT_EQ(talix::text::formatFloat(QString::fromUtf8(c.format), c.value).toStdString(), c.expected);
}

// -0.001 rounds to zero and must lose its sign. In the three-part pictures -3 takes the second
// part, whose parentheses replace the minus, and 0 takes the third.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatFloat,
    ::testing::Values(FloatCase{",0.00", 1234567.891, "1.234.567,89"}, FloatCase{",0.00", 0.5, "0,50"},
                      FloatCase{",0.00", -1234.5, "-1.234,50"}, FloatCase{"0.00", 1234.5, "1234,50"},
                      FloatCase{"0.00", 2.675, "2,68"}, FloatCase{"0.00", -0.001, "0,00"},
                      FloatCase{"Total:,0", 12345, "Total:12.345"}, FloatCase{"#,##0.##", 1000.5, "1.000,5"},
                      FloatCase{"#.##", 0, "0"}, FloatCase{"0.00;(0.00);zero", -3, "(3,00)"},
                      FloatCase{"0.00;(0.00);zero", 0, "zero"}, FloatCase{"\"R$ \",0.00", 10, "R$ 10,00"},
                      FloatCase{"000", 7, "007"}));

TEST(TextConversion, NumbersAndDatesReadAndWrittenAsTheModuleDoes)
{
    EXPECT_EQ(talix::text::floatToStr(2.5), u"2,5"_s);
    EXPECT_EQ(talix::text::floatToStr(100), u"100"_s);
    EXPECT_DOUBLE_EQ(talix::text::strToFloat(u"1.234,5"_s), 1234.5);
    EXPECT_THROW(talix::text::strToFloat(u"1,2x"_s), talix::Error);
    EXPECT_EQ(talix::text::strToInt(u" 12 "_s), 12);
    EXPECT_THROW(talix::text::strToInt(u"1,5"_s), talix::Error);
    EXPECT_THROW(talix::text::strToInt(QString()), talix::Error);
    EXPECT_EQ(talix::text::dateToStr(QDate(2026, 3, 5)), u"05/03/2026"_s);
    EXPECT_EQ(talix::text::strToDateTime(u"05/03/2026"_s), QDateTime(QDate(2026, 3, 5), QTime(0, 0), Qt::UTC));
    // An impossible day gives an invalid QDateTime, not an exception as the number parsers do.
    EXPECT_FALSE(talix::text::strToDateTime(u"31/02/2026"_s).isValid());
}

} // namespace
