// The check digits and printed forms of the Brazilian taxpayer numbers: CPF
// (people, 11 digits) and CNPJ (companies, 14 digits). Dots, slashes and dashes of the printed
// form are ignored; any other character, or another count of digits, fails.
#pragma once

#include <QString>

namespace talix::text {

bool isValidCpf(const QString &cpf);
bool isValidCnpj(const QString &cnpj);

// The digits of a text laid into a mask whose '9's take them in order
// ("99.999.999/9999-99"); the text as it is when its count of digits is not
// the mask's.
QString maskDigits(const QString &text, const QString &mask);
// The printed forms: 999.999.999-99 and 99.999.999/9999-99.
QString formatCpf(const QString &cpf);
QString formatCnpj(const QString &cnpj);

} // namespace talix::text
