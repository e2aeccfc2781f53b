/*
 * Tests the check digits of Brazilian CPF and CNPJ numbers and the rounding of doubles to decimal
 * places. A table sends each number to one of the two validators, while the rounding tests try
 * ties, near-ties and large amounts that binary doubles cannot hold exactly.
 */
#include "platform/text/Rounding.h"
#include "platform/text/TaxId.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TaxIdCase {
    const char *number;
    bool cpf;
    bool valid;
};

class TaxId : public ::testing::TestWithParam<TaxIdCase> {};

TEST_P(TaxId, ChecksBothDigits)
{
    const TaxIdCase &c = GetParam();
    const QString number = QString::fromLatin1(c.number);
    // The flag picks the validator, so the same digits can pass one and fail the other:
    // 52998224725 is a valid CPF but too short for a CNPJ.
    EXPECT_EQ(c.cpf ? talix::text::isValidCpf(number) : talix::text::isValidCnpj(number), c.valid) << c.number;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TaxId,
    ::testing::Values(TaxIdCase{"52998224725", true, true}, TaxIdCase{"529.982.247-25", true, true},
                      TaxIdCase{"52998224715", true, false},   // first digit wrong
                      TaxIdCase{"52998224724", true, false},   // second digit wrong
                      TaxIdCase{"5299822472", true, false},    // ten digits
                      TaxIdCase{"52998224725x", true, false},  // a letter
                      TaxIdCase{"", true, false},
                      TaxIdCase{"11222333000181", false, true}, TaxIdCase{"11.222.333/0001-81", false, true},
                      TaxIdCase{"11222333000191", false, false}, TaxIdCase{"11222333000182", false, false},
                      TaxIdCase{"52998224725", false, false}));

TEST(Rounding, HalfToEvenTakesTheEvenNeighbourOfATie)
{
    // 2.665 lies between 2.66 and 2.67 and goes to the even 6, while 2.675 goes up to the even 8.
    EXPECT_DOUBLE_EQ(talix::text::roundHalfEven(2.665, 2), 2.66);
    EXPECT_DOUBLE_EQ(talix::text::roundHalfEven(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(talix::text::roundHalfEven(2.6651, 2), 2.67);
    EXPECT_DOUBLE_EQ(talix::text::roundHalfEven(-0.125, 2), -0.12);
    EXPECT_DOUBLE_EQ(talix::text::roundHalfEven(100.005, 2), 100.0);
}

// Large amounts keep their cents: no tie is seen where there is none.
TEST(Rounding, LargeAmountsKeepTheirCents)
{
    // Amounts already at two places must come back unchanged; the three functions share one
    // signature, so one list holds them.
    for (const double amount : {5000000.0, 3000000000.0, 123456789.12, 98765432.1})
        for (const auto round : {&talix::text::roundHalfAway, &talix::text::roundHalfEven, &talix::text::truncPlaces})
            EXPECT_DOUBLE_EQ(round(amount, 2), amount) << amount;
    EXPECT_DOUBLE_EQ(talix::text::roundHalfAway(1234567.005, 2), 1234567.01);
    // Scaling by 100 can land just under the whole number of cents, and cutting there would give
    // 1234567.28.
    EXPECT_DOUBLE_EQ(talix::text::truncPlaces(1234567.29, 2), 1234567.29);
}

} // namespace
