/*
 * Checks amounts written out in Portuguese against the exact wording expected, first in reais by
 * default and then with the words of another currency.
 */
#include "platform/text/AmountInWords.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Amount {
    double value;
    const char *words;
};

class AmountInWords : public ::testing::TestWithParam<Amount> {};

// Runs once for each amount in the list below; comparing as std::string makes a failure print
// readable text.
TEST_P(AmountInWords, ReadsAsWritten)
{
    EXPECT_EQ(talix::text::amountInWords(GetParam().value).toStdString(), std::string(GetParam().words));
}

// The last group is joined by "e" when it is below a hundred or a round hundred (1001, 1100),
// otherwise by a comma (1234). "de" comes before the currency only when nothing follows the
// millions or billions. 2.675 is stored slightly below its written value, yet must round to 68
// centavos.
INSTANTIATE_TEST_SUITE_P(
    Receipts, AmountInWords,
    ::testing::Values(Amount{0.01, "um centavo"}, Amount{0.5, "cinquenta centavos"}, Amount{1, "um real"},
                      Amount{1.01, "um real e um centavo"}, Amount{2, "dois reais"}, Amount{0, "zero reais"},
                      Amount{16.15, "dezesseis reais e quinze centavos"}, Amount{100, "cem reais"},
                      Amount{101, "cento e um reais"}, Amount{110.10, "cento e dez reais e dez centavos"},
                      Amount{999.99, "novecentos e noventa e nove reais e noventa e nove centavos"},
                      Amount{1000, "mil reais"}, Amount{1001, "mil e um reais"}, Amount{1100, "mil e cem reais"},
                      Amount{1234.78, "mil, duzentos e trinta e quatro reais e setenta e oito centavos"},
                      Amount{21000, "vinte e um mil reais"}, Amount{100000, "cem mil reais"},
                      Amount{1000000, "um milhão de reais"},
                      Amount{2500000.5, "dois milhões e quinhentos mil reais e cinquenta centavos"},
                      Amount{1000001, "um milhão e um reais"},
                      Amount{1200345.67, "um milhão, duzentos mil, trezentos e quarenta e cinco reais e sessenta e sete centavos"},
                      Amount{3000000000, "três bilhões de reais"},
                      Amount{2.675, "dois reais e sessenta e oito centavos"}, Amount{-5, "menos cinco reais"}));

TEST(AmountInWordsCurrency, TakesTheCurrencysWords)
{
    // Singular and plural are given separately for the unit and the cents: 1.01 uses both
    // singulars, 2000000 the plural after "de".
    const talix::text::CurrencyWords dolar{u"dólar"_s, u"dólares"_s, u"centavo"_s, u"centavos"_s};
    EXPECT_EQ(talix::text::amountInWords(1.01, dolar), u"um dólar e um centavo"_s);
    EXPECT_EQ(talix::text::amountInWords(2000000, dolar), u"dois milhões de dólares"_s);
}

} // namespace
