/*
 * Validates CPF and CNPJ numbers by recomputing their two check digits, and lays digits into
 * printed masks. Both validators pass their weights to checks(), which strips the punctuation,
 * tests the length and then compares the digits. Formatting is independent of this and puts a
 * number with wrong check digits into its mask as well.
 */
#include "platform/text/TaxId.h"

#include <array>
#include <span>

namespace talix::text {
namespace {

// The digits of the number, or empty when it holds anything but digits and
// the printed form's punctuation.
QString digitsOf(const QString &number)
{
    QString digits;
    for (const QChar c : number) {
        if (c >= u'0' && c <= u'9')
            digits += c;
        else if (c != u'.' && c != u'-' && c != u'/' && c != u' ')
            return {};
    }
    return digits;
}

// Modulus-11 digit of the first weights.size() digits with those weights.
int checkDigit(const QString &digits, std::span<const int> weights)
{
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i)
        sum += (digits.at(static_cast<qsizetype>(i)).unicode() - u'0') * weights[i];
    const int r = sum % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so they become 0. For
    // 111444777 the CPF weights sum to 162, the remainder is 8 and the digit is 3.
    return r < 2 ? 0 : 11 - r;
}

bool checks(const QString &number, int length, std::span<const int> first, std::span<const int> second)
{
    const QString d = digitsOf(number);
    // This also rejects the empty result for a foreign character, and it keeps the at() calls
    // below in range.
    if (d.size() != length)
        return false;
    // The second weight list is one longer than the first because it also covers the first check
    // digit.
    return checkDigit(d, first) == d.at(length - 2).unicode() - u'0'
        && checkDigit(d, second) == d.at(length - 1).unicode() - u'0';
}

} // namespace

bool isValidCpf(const QString &cpf)
{
    static constexpr std::array first = {10, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr std::array second = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    return checks(cpf, 11, first, second);
}

bool isValidCnpj(const QString &cnpj)
{
    static constexpr std::array first = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr std::array second = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    return checks(cnpj, 14, first, second);
}

QString maskDigits(const QString &text, const QString &mask)
{
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits += c;
    // Equal counts guarantee a digit for each 9 in the mask, so digits.at(next++) cannot run past
    // the end.
    if (digits.size() != mask.count(u'9'))
        return text;
    QString out;
    qsizetype next = 0;
    for (const QChar m : mask)
        out += m == u'9' ? digits.at(next++) : m;
    return out;
}

QString formatCpf(const QString &cpf)
{
    return maskDigits(cpf, QStringLiteral("999.999.999-99"));
}

QString formatCnpj(const QString &cnpj)
{
    return maskDigits(cnpj, QStringLiteral("99.999.999/9999-99"));
}

} // namespace talix::text
