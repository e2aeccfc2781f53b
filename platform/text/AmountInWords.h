// Amounts in Brazilian Portuguese words, as receipts and cheques write them:
// "mil, duzentos e trinta e quatro reais e setenta e oito centavos".
#pragma once

#include <QString>

namespace talix::text {

// The words of the currency and of its hundredth.
struct CurrencyWords {
    QString unitSingular = QStringLiteral("real");
    QString unitPlural = QStringLiteral("reais");
    QString centSingular = QStringLiteral("centavo");
    QString centPlural = QStringLiteral("centavos");
};

// A whole number in words (up to the trillions): 101 "cento e um", 1001 "mil e um".
QString numberInWords(qint64 value);
// An amount rounded to the cent, in words with its currency: "um real e um centavo",
// "um milhão de reais", "cinquenta centavos", "zero reais".
QString amountInWords(double value, const CurrencyWords &words = {});

} // namespace talix::text
