/*
 * Checks the routines that validate, convert and decode Brazilian payment barcodes, using fixed
 * digit strings whose results can be worked out by hand. Bank slips come as a 44-digit barcode and
 * a 47-digit typeable line: both are checked, then the line is converted and compared with the
 * barcode. Utility codes go through DecompoeCodBarFEBRABAN, which returns an error text, empty on
 * success, and fills the TCodBarFEBRABAN handed to it. The parameterised suites run one test body
 * over a table of rows, so a new bank or segment needs just another row.
 */
#include "banking/Febraban.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Banco do Brasil's published example: the barcode and its typeable line.
const QString kBoleto = u"00193373700000001000500940144816060680935031"_s;
// Same digits as the barcode, reordered: bank and currency 0019 with 05009, then two fields of
// ten, closed by check digits 5, 9 and 4 at indexes 9, 20 and 31. Index 32 holds the general digit
// 3, and the last 14 digits are 3737 and the amount 0000000100.
const QString kLinha = u"00190500954014481606906809350314337370000000100"_s;

TEST(Febraban, ABankSlipBarcodeAndItsLineCheckAndConvert)
{
    EXPECT_TRUE(ConfereDVCodigoBarra(kBoleto));
    EXPECT_FALSE(ConfereDVCodigoBarra(QString(kBoleto).replace(4, 1, u"4"_s)));     // a wrong general digit
    EXPECT_FALSE(ConfereDVCodigoBarra(QString(kBoleto).replace(30, 1, u"9"_s)));    // a digit mistyped
    // A wrong length is answered with false, while a non-digit in a barcode of full length throws.
    EXPECT_FALSE(ConfereDVCodigoBarra(u"0019"_s));                                   // too short
    EXPECT_THROW(ConfereDVCodigoBarra(QString(kBoleto).replace(10, 1, u"x"_s)), talix::Error);

    EXPECT_TRUE(ConfereDACsLinhaDigitavel(kLinha));
    for (int campo : {9, 20, 31}) {  // the check digit of each field, changed
        QString errada = kLinha;
        // Picks 1 for a 0 and 0 for anything else, so the new digit differs from the old one
        // whatever the sample line holds.
        errada[campo] = kLinha.at(campo) == u'0' ? u'1' : u'0';
        EXPECT_FALSE(ConfereDACsLinhaDigitavel(errada)) << campo;
    }
    // 31 characters stop just before the third check digit at index 31.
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

// Modulus 10 on 83630000001: weights 2, 1 from the right, digits of each product added, give
// 2+3+3+3+7 = 18, so 2. Modulus 11 on 82890000005: weights 2 to 9 from the right give 145,
// remainder 2, so 11 - 2 = 9. Punctuation changes nothing, and empty text or a modulus other than
// 10 and 11 yields 0.
INSTANTIATE_TEST_SUITE_P(Cases, ModulusDigit,
                         ::testing::Values(DigitCase{"83630000001", 10, 2}, DigitCase{"8363.0000-001", 10, 2},
                                           DigitCase{"82890000005", 11, 9}, DigitCase{"00001234202", 11, 5},
                                           DigitCase{"0", 10, 0}, DigitCase{"", 11, 0},
                                           DigitCase{"83630000001", 12, 0}));

TEST(Febraban, TheFixedWeightDigitPadsToSevenDigits)
{
    // Weights 2 to 7 from the right sum to 77, a multiple of 11, and the digit is then 0, not 11.
    EXPECT_EQ(DigitoModulo11Pesos2a7(u"123456"_s), u"0"_s);
    // Blanks are trimmed first. The seventh digit takes weight 2 again: the sum is 126, remainder
    // 5, digit 6.
    EXPECT_EQ(DigitoModulo11Pesos2a7(u" 7654321 "_s), u"6"_s);
    EXPECT_EQ(StrZero(u" 42 "_s, 5), u"00042"_s);
}

TEST(Febraban, AUtilityBarcodeIsDecodedIntoBlocksDueDateAndValue)
{
    const QDate emissao(2026, 12, 1);
    TCodBarFEBRABAN codBar;
    // Segment 3, value identifier 6 (modulus 10), R$ 123,45 due 20/12/2026.
    EXPECT_TRUE(DecompoeCodBarFEBRABAN(u"83630000001234500012026122000000000000000000"_s, emissao, codBar).isEmpty());
    // A block is 11 barcode digits plus their own check digit: 83630000001 and 2.
    EXPECT_EQ(codBar.linhaDigitavelBloco1, u"836300000012"_s);
    EXPECT_EQ(codBar.linhaDigitavelBloco2, u"234500012021"_s);
    EXPECT_EQ(codBar.linhaDigitavelBloco3, u"612200000000"_s);
    EXPECT_EQ(codBar.linhaDigitavelBloco4, u"000000000000"_s);
    // The amount is the 11 digits from index 4, in cents: 00000012345.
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

    // Index 3 holds the check digit of the whole code; here 4 stands where 3 is due.
    EXPECT_EQ(DecompoeCodBarFEBRABAN(u"83640000001234500012026122000000000000000000"_s, emissao, codBar),
              u"Atenção! Dígito Verificador não confere!"_s);
    EXPECT_EQ(DecompoeCodBarFEBRABAN(QString(45, u'8'), emissao, codBar),
              u"Atenção! Quantidade de dígitos do Código de Barra Incorreta!"_s);
    // The same codBar decoded two codes above, yet after a refusal its codigoBarra must be empty.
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
    // Skipping the sign moves the weights of the leading 836, whose share grows from 13 to 20, so
    // the check digit is 6 instead of 3. The amount field reads -0000012345 and must give 0, not
    // -123.45.
    EXPECT_DOUBLE_EQ(codBar.Valor, 0);
}

// Slips of several banks, their check digits computed by the FEBRABAN rules:
// the barcode and its line agree, and any check digit changed is caught.
struct SlipCase {
    const char *name;
    const char *barcode;
    const char *line;
};

class BankSlip : public ::testing::TestWithParam<SlipCase> {};

TEST_P(BankSlip, BarcodeAndLineAgreeAndEachCheckDigitCounts)
{
    const QString codigo = QString::fromLatin1(GetParam().barcode);
    const QString linha = QString::fromLatin1(GetParam().line);
    EXPECT_TRUE(ConfereDVCodigoBarra(codigo));
    EXPECT_TRUE(ConfereDACsLinhaDigitavel(linha));
    EXPECT_EQ(LinhaDigitavelParaCodBarra(linha), codigo);
    // Takes a position counted from 1 and works on a copy. The digit goes up by one and 9 wraps to
    // 0, so it stays a single, different digit.
    const auto outro = [](QString texto, int posicao) {
        texto[posicao - 1] = QChar(u'0' + (texto.at(posicao - 1).digitValue() + 1) % 10);
        return texto;
    };
    EXPECT_FALSE(ConfereDVCodigoBarra(outro(codigo, 5)));
    for (int posicao : {10, 21, 32})
        EXPECT_FALSE(ConfereDACsLinhaDigitavel(outro(linha, posicao))) << posicao;
}

// The rows share the factor 9123 and the amount 1234.56 and differ in bank and free field. The
// names become part of the test names, where GoogleTest accepts just ASCII letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Banks, BankSlip,
    ::testing::Values(
        SlipCase{"Bradesco", "23792912300001234563381260007829564300001230", "23793381286000782956143000012302291230000123456"},
        SlipCase{"Itau", "34198912300001234561091234567812345678901000", "34191091233456781234156789010008891230000123456"},
        SlipCase{"Caixa", "10499912300001234561234567890123456789012345", "10491234566789012345767890123457991230000123456"},
        SlipCase{"Santander", "03399912300001234569123456700000123456780101", "03399123475670000012034567801013991230000123456"}),
    [](const ::testing::TestParamInfo<SlipCase> &p) { return std::string(p.param.name); });

// A remainder that leaves 10 or 11 makes the slip's general digit 1.
TEST(Febraban, ASlipsGeneralDigitIsOneWhereTheRemainderLeavesNone)
{
    // The weighted sum is 100, remainder 1, and 11 - 1 = 10 is no single digit, so 1 is used.
    EXPECT_TRUE(ConfereDVCodigoBarra(u"00191100000000000030000000000000000000000000"_s));
    // Without the 1 at index 5 the sum is 92, remainder 4: the digit due is 7, and the 1 is
    // refused.
    EXPECT_FALSE(ConfereDVCodigoBarra(u"00191000000000000030000000000000000000000000"_s));
}

// Utility barcodes of segment 6 read their due date after the company's
// CNPJ (position 24), the others at position 20; identifiers 6 and 7 use
// modulus 10, the others modulus 11.
struct UtilityCase {
    const char *name;
    const char *barcode;
    const char *blocks[4];
    double value;
    QDate due;  // invalid: none
};

class UtilityBarcode : public ::testing::TestWithParam<UtilityCase> {};

TEST_P(UtilityBarcode, DecodesItsBlocksValueAndDueDate)
{
    const UtilityCase &c = GetParam();
    const QString codigo = QString::fromLatin1(c.barcode);
    TCodBarFEBRABAN lido;
    // Stops here on a failed decode, since the comparisons below read what it filled in.
    ASSERT_TRUE(DecompoeCodBarFEBRABAN(codigo, QDate(2026, 12, 1), lido).isEmpty());
    EXPECT_EQ(lido.linhaDigitavelBloco1, QLatin1StringView(c.blocks[0]));
    EXPECT_EQ(lido.linhaDigitavelBloco2, QLatin1StringView(c.blocks[1]));
    EXPECT_EQ(lido.linhaDigitavelBloco3, QLatin1StringView(c.blocks[2]));
    EXPECT_EQ(lido.linhaDigitavelBloco4, QLatin1StringView(c.blocks[3]));
    EXPECT_DOUBLE_EQ(lido.Valor, c.value);
    // For a row without due date both sides are invalid dates, which compare equal.
    EXPECT_EQ(lido.DataVencimento.date(), c.due);
    EXPECT_EQ(CodBarTemVencimento(codigo, QDate(2026, 12, 1)), c.due.isValid());
    QString errado = codigo;
    errado[3] = QChar(u'0' + (codigo.at(3).digitValue() + 1) % 10);
    EXPECT_EQ(DecompoeCodBarFEBRABAN(errado, QDate(2026, 12, 1), lido), u"Atenção! Dígito Verificador não confere!"_s);
}

// In the segment 6 rows the eight digits 12345678 precede the date. Segment6NoDate has 99999999
// there, which is no calendar date, yet the code still decodes with its amount.
INSTANTIATE_TEST_SUITE_P(
    Cases, UtilityBarcode,
    ::testing::Values(
        UtilityCase{"Segment6Modulus11", "86810000009876512345678202703150000000000000",
                    {"868100000096", "876512345679", "820270315000", "000000000000"}, 987.65, QDate(2027, 3, 15)},
        UtilityCase{"Segment6NoDate", "86610000000150012345678999999990000000000000",
                    {"866100000003", "150012345677", "899999999001", "000000000000"}, 15.00, QDate()},
        UtilityCase{"Segment2Modulus11", "82990000000100000012026123111111111111111111",
                    {"829900000006", "100000012021", "612311111116", "111111111112"}, 10.00, QDate(2026, 12, 31)}),
    [](const ::testing::TestParamInfo<UtilityCase> &p) { return std::string(p.param.name); });

} // namespace
