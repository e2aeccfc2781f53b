#include "banking/Febraban.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Banco do Brasil's published example: the barcode and its typeable line.
const QString kBoleto = u"00193373700000001000500940144816060680935031"_s;
const QString kLinha = u"00190500954014481606906809350314337370000000100"_s;

TEST(Febraban, ABankSlipBarcodeAndItsLineCheckAndConvert)
{
    EXPECT_TRUE(ConfereDVCodigoBarra(kBoleto));
    EXPECT_FALSE(ConfereDVCodigoBarra(QString(kBoleto).replace(4, 1, u"4"_s)));     // a wrong general digit
    EXPECT_FALSE(ConfereDVCodigoBarra(QString(kBoleto).replace(30, 1, u"9"_s)));    // a digit mistyped
    EXPECT_FALSE(ConfereDVCodigoBarra(u"0019"_s));                                   // too short
    EXPECT_THROW(ConfereDVCodigoBarra(QString(kBoleto).replace(10, 1, u"x"_s)), talix::Error);

    EXPECT_TRUE(ConfereDACsLinhaDigitavel(kLinha));
    for (int campo : {9, 20, 31}) {  // the check digit of each field, changed
        QString errada = kLinha;
        errada[campo] = kLinha.at(campo) == u'0' ? u'1' : u'0';
        EXPECT_FALSE(ConfereDACsLinhaDigitavel(errada)) << campo;
    }
    EXPECT_FALSE(ConfereDACsLinhaDigitavel(kLinha.left(31)));
    EXPECT_EQ(LinhaDigitavelParaCodBarra(kLinha), kBoleto);
}

struct DigitCase {
    const char *texto;
    int modulo;
    int digito;
};

class ModulusDigit : public ::testing::TestWithParam<DigitCase> {};

TEST_P(ModulusDigit, IsComputedOverTheDigitsOnly)
{
    EXPECT_EQ(CalculaDigitoModulo(QString::fromLatin1(GetParam().texto), GetParam().modulo), GetParam().digito);
}

INSTANTIATE_TEST_SUITE_P(Cases, ModulusDigit,
                         ::testing::Values(DigitCase{"83630000001", 10, 2}, DigitCase{"8363.0000-001", 10, 2},
                                           DigitCase{"82890000005", 11, 9}, DigitCase{"00001234202", 11, 5},
                                           DigitCase{"0", 10, 0}, DigitCase{"", 11, 0},
                                           DigitCase{"83630000001", 12, 0}));

TEST(Febraban, TheFixedWeightDigitPadsToSevenDigits)
{
    EXPECT_EQ(DigitoModulo11Pesos2a7(u"123456"_s), u"0"_s);
    EXPECT_EQ(DigitoModulo11Pesos2a7(u" 7654321 "_s), u"6"_s);
    EXPECT_EQ(StrZero(u" 42 "_s, 5), u"00042"_s);
}

TEST(Febraban, AUtilityBarcodeIsDecodedIntoBlocksDueDateAndValue)
{
    const QDate emissao(2026, 12, 1);
    TCodBarFEBRABAN codBar;
    // Segment 3, value identifier 6 (modulus 10), R$ 123,45 due 20/12/2026.
    EXPECT_TRUE(DecompoeCodBarFEBRABAN(u"83630000001234500012026122000000000000000000"_s, emissao, codBar).isEmpty());
    EXPECT_EQ(codBar.linhaDigitavelBloco1, u"836300000012"_s);
    EXPECT_EQ(codBar.linhaDigitavelBloco2, u"234500012021"_s);
    EXPECT_EQ(codBar.linhaDigitavelBloco3, u"612200000000"_s);
    EXPECT_EQ(codBar.linhaDigitavelBloco4, u"000000000000"_s);
    EXPECT_DOUBLE_EQ(codBar.Valor, 123.45);
    EXPECT_EQ(codBar.DataVencimento.date(), QDate(2026, 12, 20));
    // Value identifier 8 (modulus 11), R$ 500,00 due 05/01/2027.
    EXPECT_TRUE(DecompoeCodBarFEBRABAN(u"82890000005000012342027010511111111111111111"_s, emissao, codBar).isEmpty());
    EXPECT_EQ(codBar.linhaDigitavelBloco1, u"828900000059"_s);
    EXPECT_EQ(codBar.linhaDigitavelBloco4, u"111111111112"_s);
    EXPECT_DOUBLE_EQ(codBar.Valor, 500.0);

    // A due date before the title's issue date is no due date.
    EXPECT_FALSE(CodBarTemVencimento(u"83630000001234500012026122000000000000000000"_s, QDate(2026, 12, 21)));
    EXPECT_TRUE(CodBarTemVencimento(u"83630000001234500012026122000000000000000000"_s, emissao));

    EXPECT_EQ(DecompoeCodBarFEBRABAN(u"83640000001234500012026122000000000000000000"_s, emissao, codBar),
              u"Atenção! Dígito Verificador não confere!"_s);
    EXPECT_EQ(DecompoeCodBarFEBRABAN(QString(45, u'8'), emissao, codBar),
              u"Atenção! Quantidade de dígitos do Código de Barra Incorreta!"_s);
    EXPECT_TRUE(codBar.codigoBarra.isEmpty());
}

// Digits of other scripts are no barcode digits, and a sign or blank in the
// amount makes no amount.
TEST(Febraban, OnlyAsciiDigitsCount)
{
    QString arabe = kBoleto;
    for (QChar &c : arabe)
        c = QChar(0x0660 + c.digitValue());  // ARABIC-INDIC DIGIT ZERO ...
    EXPECT_THROW(ConfereDVCodigoBarra(arabe), talix::Error);
    EXPECT_EQ(CalculaDigitoModulo(u"\u0661\u0662\u0663"_s, 10), 0);

    TCodBarFEBRABAN codBar;
    // The check digit skips the sign, so only the amount can tell.
    EXPECT_TRUE(DecompoeCodBarFEBRABAN(u"8366-000001234500012026122000000000000000000"_s, QDate(2026, 12, 1), codBar)
                    .isEmpty());
    EXPECT_DOUBLE_EQ(codBar.Valor, 0);
}

} // namespace
