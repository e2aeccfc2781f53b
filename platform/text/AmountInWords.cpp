/*
 * Spells whole numbers and currency amounts in Portuguese. numberInWords splits a value into
 * groups of three digits, has group() spell each non-zero one, adds the scale word and joins them.
 * amountInWords works in whole cents and calls numberInWords separately for the units and the
 * cents, with the currency's names supplied by the caller.
 */
#include "platform/text/AmountInWords.h"

#include "platform/text/Rounding.h"

#include <QStringList>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace talix::text {
namespace {

// Indexed by the number itself, 0 to 19, since these have words of their own; from 20 on, a tens
// word and a unit word are combined.
constexpr std::array<const char *, 20> kUnits = {
    "zero", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove", "dez",
    "onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
constexpr std::array<const char *, 10> kTens = {"", "", "vinte", "trinta", "quarenta", "cinquenta",
                                                "sessenta", "setenta", "oitenta", "noventa"};
// "cento" serves 101 to 199; exactly 100 is "cem", which group() handles before using this table.
constexpr std::array<const char *, 10> kHundreds = {"", "cento", "duzentos", "trezentos", "quatrocentos", "quinhentos",
                                                    "seiscentos", "setecentos", "oitocentos", "novecentos"};

// The groups of three digits from the thousands up: singular and plural.
struct Scale {
    const char *singular;
    const char *plural;
};
constexpr std::array<Scale, 5> kScales = {{{"", ""},
                                           {"mil", "mil"},
                                           {"milhão", "milhões"},
                                           {"bilhão", "bilhões"},
                                           {"trilhão", "trilhões"}}};

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// 1 to 999.
QString group(int n)
{
    if (n == 100)
        return u"cem"_s;
    QStringList parts;
    if (n >= 100)
        parts << utf8(kHundreds[static_cast<size_t>(n / 100)]);
    const int rest = n % 100;
    if (rest >= 20) {
        parts << utf8(kTens[static_cast<size_t>(rest / 10)]);
        if (rest % 10)
            parts << utf8(kUnits[static_cast<size_t>(rest % 10)]);
    } else if (rest > 0) {
        parts << utf8(kUnits[static_cast<size_t>(rest)]);
    }
    return parts.join(u" e "_s);
}

} // namespace

QString numberInWords(qint64 value)
{
    if (value == 0)
        return utf8(kUnits[0]);
    if (value < 0)
        return u"menos "_s + numberInWords(-value);
    std::array<int, kScales.size()> groups{};
    // Lowest group first: 1234567 gives 567, 234, 1, and the index picks the scale word.
    for (size_t i = 0; i < groups.size() && value > 0; ++i, value /= 1000)
        groups[i] = static_cast<int>(value % 1000);
    QStringList words;  // the non-zero groups, highest first
    int last = 0;       // the value of the lowest non-zero group
    for (size_t i = groups.size(); i-- > 0;) {
        const int g = groups[i];
        if (g == 0)
            continue;
        const Scale &scale = kScales[i];
        // A thousand is "mil", not "um mil".
        QString text = (i == 1 && g == 1) ? QString() : group(g);
        if (i > 0)
            text += (text.isEmpty() ? QString() : u" "_s) + utf8(g == 1 ? scale.singular : scale.plural);
        words << text;
        last = g;
    }
    if (words.size() == 1)
        return words.front();
    // The last group joins with "e" when it is below a hundred or a round hundred; the others with commas.
    const QString lastWords = words.takeLast();
    // 1200 gives "mil e duzentos" and 1005 "mil e cinco", but 1234 gives "mil, duzentos e trinta e
    // quatro".
    const bool withE = last < 100 || last % 100 == 0;
    return words.join(u", "_s) + (withE ? u" e "_s : u", "_s) + lastWords;
}

QString amountInWords(double value, const CurrencyWords &words)
{
    // Rounding to whole cents before splitting lets a carry reach the units: 1.999 becomes 200
    // cents, so 2 units and 0 cents.
    const qint64 inCents = std::llround(roundHalfAway(std::abs(value), 2) * 100);
    const qint64 whole = inCents / 100;
    const auto cents = static_cast<int>(inCents % 100);
    // The sign depends on the rounded amount, so -0.001 reads as plain zero.
    const QString sign = value < 0 && (whole > 0 || cents > 0) ? u"menos "_s : QString();
    QString unit;
    // Zero units are left out when there are cents: 0.50 is just "cinquenta" and the cent name,
    // while 0 gives "zero" with the plural unit.
    if (whole > 0 || cents == 0) {
        unit = numberInWords(whole) + u' ';
        // Round millions and above take "de": "um milhão de reais".
        if (whole >= 1000000 && whole % 1000000 == 0)
            unit += u"de "_s;
        unit += whole == 1 ? words.unitSingular : words.unitPlural;
    }
    if (cents == 0)
        return sign + unit;
    const QString cent = numberInWords(cents) + u' ' + (cents == 1 ? words.centSingular : words.centPlural);
    return sign + (unit.isEmpty() ? cent : unit + u" e "_s + cent);
}

} // namespace talix::text
