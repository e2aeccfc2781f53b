// The check digits of the Brazilian taxpayer numbers: CPF (people, 11 digits)
// and CNPJ (companies, 14 digits). Dots, slashes and dashes of the printed
// form are ignored; any other character, or another count of digits, fails.
#pragma once

#include <QString>

namespace talix::text {

bool isValidCpf(const QString &cpf);
bool isValidCnpj(const QString &cnpj);

} // namespace talix::text
