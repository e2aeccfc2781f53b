// Random input, from a fixed seed, for the routines that take what a user
// types or a device sends: the FEBRABAN digit routines and the serial packet
// splitter. None may crash, read out of range (the sanitized build tells) or
// throw anything but talix::Error, and each keeps what its header promises.
// The seed is fixed, so a failure comes back the same on the next run.
#include "banking/Febraban.h"
#include "platform/Errors.h"
#include "platform/serial/PacketSplitter.h"

#include <QDate>
#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <random>

using namespace Qt::StringLiterals;
using talix::serial::PacketSplitter;

namespace {

// The run counts trade coverage for time. kHuge is 1,048,576, used as a length in characters in
// one test and, times eight, in bytes in another.
constexpr int kTexts = 120'000;
constexpr int kStreams = 20'000;
constexpr qsizetype kHuge = 1 << 20;

// Each test owns one instance and every draw advances the same engine, so adding, removing or
// reordering a draw changes all the inputs that follow it.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_engine(seed) {}

    // Both ends are included, so low must not exceed high.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(m_engine); }
    // The array is taken by reference so that N is deduced. Because between() includes its upper
    // end, the last index asked for is N - 1.
    template <typename T, std::size_t N> const T &pick(const T (&items)[N]) { return items[between(0, int(N) - 1)]; }

private:
    std::mt19937_64 m_engine;
};

// ASCII digits mostly; then what a keyboard, a paste or a bad scan adds:
// letters, blanks, punctuation, NUL, accents and digits of other scripts, which
// QChar::isDigit accepts as well (Arabic-Indic, fullwidth, Devanagari), other
// numbers it does not, and halves of surrogate pairs.
QChar character(Random &random)
{
    static const char16_t strange[] = {
        0x00E9, 0x00C7, 0x0663, 0x0660, 0x0669, 0xFF10, 0xFF19, 0x096B, 0x00B2,
        0x00BD, 0x2167, 0x0000, 0xFFFD, 0xFEFF, 0x00A0, 0x2003, 0xD835, 0xDFD9,
    };
    // One draw from 0 to 99 splits into bands: 75 in 100 are ASCII digits, 5 letters, 4 blanks, 4
    // punctuation, and the remaining 12 come from the table above.
    const int kind = random.between(0, 99);
    if (kind < 75)
        return QChar(u'0' + random.between(0, 9));
    if (kind < 80)
        return QChar(random.chance(0.5) ? u'a' + random.between(0, 25) : u'A' + random.between(0, 25));
    if (kind < 84)
        return QChar(random.chance(0.5) ? u' ' : u'\t');
    // The literal holds 11 characters, so index 10 is the line feed and the terminating NUL is not
    // reached.
    if (kind < 88)
        return QChar(u"-./,+*#()\r\n"[random.between(0, 10)]);
    return QChar(random.pick(strange));
}

QString randomText(Random &random, qsizetype length)
{
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += character(random);
    return text;
}

// A valid barcode or typeable line with a few characters changed, added or
// taken away, so that the routines get past their first check.
QString mutated(Random &random)
{
    static const QString valid[] = {
        u"00193373700000001000500940144816060680935031"_s,
        u"00190500954014481606906809350314337370000000100"_s,
        u"83630000001234500012026122000000000000000000"_s,
        u"82890000005000012342027010511111111111111111"_s,
    };
    QString text = random.pick(valid);
    // Zero changes is one of four equal outcomes, so the untouched text is tested too. Three
    // insertions or removals turn 44 characters into 47 or 41.
    for (int changes = random.between(0, 3); changes > 0; --changes) {
        // The position may equal the size. An insertion then appends, while a replacement is
        // skipped and a removal does nothing, so a change can leave the text as it was.
        const qsizetype at = random.between(0, int(text.size()));
        switch (random.between(0, 2)) {
        case 0:
            if (at < text.size())
                text[at] = character(random);
            break;
        case 1:
            text.insert(at, character(random));
            break;
        default:
            text.remove(at, 1);
        }
    }
    return text;
}

QString anyText(Random &random)
{
    if (random.chance(0.3))
        return mutated(random);
    // Most random texts are 40 to 50 characters long, which surrounds the lengths 44 and 47 where
    // exercise() expects results to change. The others run from empty to 200.
    return randomText(random, random.chance(0.6) ? random.between(40, 50) : random.between(0, 200));
}

QDate issueDate(Random &random)
{
    // One date in five is null, standing for an unknown issue date. The others span 18,300 days
    // from the start of 1990, into early 2040.
    if (random.chance(0.2))
        return {};
    return QDate(1990, 1, 1).addDays(random.between(0, 50 * 366));
}

bool isAsciiDigit(const QString &text)
{
    // Compared by range rather than with QChar::isDigit, which would also accept digits of other
    // scripts.
    return text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9';
}

QString digitsOf(const QString &text)
{
    // Digits of other scripts are kept as they are, not turned into ASCII, so the result still
    // tests how a routine reads them.
    QString digits;
    for (QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits;
}

// Runs one routine; its refusal of a character that is no digit is fine.
template <typename Call>
void survive(const char *routine, const QString &input, Call &&call)
{
    // A talix::Error leaves the lambda at once, so the expectations after the throwing call are
    // not checked for that input. Its handler must stay ahead of the general one, which reports a
    // failure.
    try {
        call();
    } catch (const talix::Error &) {
    } catch (const std::exception &e) {
        ADD_FAILURE() << routine << " threw " << e.what() << " on \"" << input.toStdString() << '"';
    }
}

void exercise(const QString &input, Random &random)
{
    // Cut to 200 characters so that a failed expectation on a text of a million characters does
    // not flood the log.
    const std::string shown = input.left(200).toStdString();
    survive("ConfereDVCodigoBarra", input, [&] {
        // Only acceptance is constrained: a text shorter than 5 characters must not pass, while a
        // refusal is right for any length.
        if (ConfereDVCodigoBarra(input)) {
            EXPECT_GE(input.size(), 5) << shown;
        }
    });
    survive("ConfereDACsLinhaDigitavel", input, [&] {
        if (ConfereDACsLinhaDigitavel(input)) {
            EXPECT_GE(input.size(), 32) << shown;
        }
    });
    survive("CalculaDigitoModulo", input, [&] {
        static const int moduli[] = {10, 11, 0, 1, 2, 9, 12, -1, -11, std::numeric_limits<int>::max(),
                                     std::numeric_limits<int>::min()};
        // Seven draws in ten use 10 or 11, where real results are expected; the rest pick from the
        // whole list, extremes of int included.
        const int modulo = random.chance(0.7) ? 10 + random.between(0, 1) : random.pick(moduli);
        const int digit = CalculaDigitoModulo(input, modulo);
        if (modulo == 10 || modulo == 11) {
            EXPECT_TRUE(digit >= 0 && digit <= 9) << modulo << ' ' << digit << ' ' << shown;
            // Removing everything that is not a digit must not alter the result, which shows that
            // the routine skips such characters instead of counting their positions.
            EXPECT_EQ(CalculaDigitoModulo(digitsOf(input), modulo), digit) << shown;
        } else {
            EXPECT_EQ(digit, 0) << modulo << ' ' << shown;
        }
    });
    survive("DigitoModulo11Pesos2a7", input, [&] {
        EXPECT_TRUE(isAsciiDigit(DigitoModulo11Pesos2a7(input))) << shown;
    });
    survive("StrZero", input, [&] {
        static const int widths[] = {0, -1, -44, 5'000, std::numeric_limits<int>::min()};
        const int width = random.chance(0.8) ? random.between(0, 60) : random.pick(widths);
        const QString trimmed = input.trimmed();
        const QString padded = StrZero(input, width);
        // Padding never shortens: " 12 " at width 5 must give "00012", and at width 1 or any
        // negative width "12". The last check below counts the zeros, so the padding can hold
        // nothing else.
        EXPECT_EQ(padded.size(), std::max<qsizetype>(trimmed.size(), width)) << width << ' ' << shown;
        EXPECT_TRUE(padded.endsWith(trimmed)) << shown;
        EXPECT_EQ(padded.left(padded.size() - trimmed.size()).count(u'0'), padded.size() - trimmed.size());
    });
    survive("LinhaDigitavelParaCodBarra", input, [&] {
        const QString barcode = LinhaDigitavelParaCodBarra(input);
        EXPECT_LE(barcode.size(), std::min<qsizetype>(input.size(), 44)) << shown;
        // From 47 characters on, a result that is returned at all must have exactly 44; shorter
        // input may give less, but never more than it held.
        if (input.size() >= 47) {
            EXPECT_EQ(barcode.size(), 44) << shown;
        }
    });
    // Drawn once and shared by the three routines below, because their answers about the due date
    // are compared for the same issue date.
    const QDate issued = issueDate(random);
    // Lives outside the lambda so that the decoder's check can use it. If VencimentoCodBar throws,
    // it stays null and the decoder must then report a null date as well.
    QDateTime due;
    survive("VencimentoCodBar", input, [&] {
        due = VencimentoCodBar(input, issued);
        if (due.isValid()) {
            EXPECT_EQ(due.time(), QTime(0, 0)) << shown;
            EXPECT_TRUE(!issued.isValid() || due.date() >= issued) << shown;
        }
    });
    survive("DecompoeCodBarFEBRABAN", input, [&] {
        TCodBarFEBRABAN decoded;
        decoded.Valor = -1;
        const QString refusal = DecompoeCodBarFEBRABAN(input, issued, decoded);
        // Over 44 characters the decoder must refuse and leave the barcode empty. Up to 44 it
        // stores the input and the due date even when it refuses, so those two are checked before
        // the refusal is looked at.
        if (input.size() > 44) {
            EXPECT_FALSE(refusal.isEmpty()) << shown;
            EXPECT_TRUE(decoded.codigoBarra.isEmpty()) << shown;
            return;
        }
        EXPECT_EQ(decoded.codigoBarra, input) << shown;
        EXPECT_EQ(decoded.DataVencimento, due) << shown;
        if (!refusal.isEmpty())
            return;
        const QString *blocks[] = {&decoded.linhaDigitavelBloco1, &decoded.linhaDigitavelBloco2,
                                   &decoded.linhaDigitavelBloco3, &decoded.linhaDigitavelBloco4};
        for (int i = 0; i < 4; ++i) {
            // Each block is 11 characters of the barcode followed by one check digit, and four
            // blocks cover all 44. For i = 2 the slice is characters 22 to 32, counted from zero.
            EXPECT_EQ(blocks[i]->chopped(1), input.mid(11 * i, 11)) << i << ' ' << shown;
            EXPECT_TRUE(isAsciiDigit(blocks[i]->right(1))) << i << ' ' << shown;
        }
    });
    survive("CodBarTemVencimento", input, [&] {
        if (CodBarTemVencimento(input, issued)) {
            EXPECT_EQ(input.size(), 44) << shown;
        }
    });
}

TEST(FebrabanFuzz, EveryRoutineTakesAnyText)
{
    Random random(0x7A11'F00D);
    // Stops after the first failing text, so the log holds the failures of one input only.
    for (int i = 0; i < kTexts && !::testing::Test::HasFailure(); ++i)
        exercise(anyText(random), random);

    // The nines give the largest digit sum for this length; the others repeat the size with
    // non-ASCII digits, mixed characters and NULs.
    const QString huge[] = {QString(kHuge, u'9'), QString(kHuge, u'\u0663'), randomText(random, kHuge),
                            QString(kHuge, QChar(0))};
    for (const QString &input : huge)
        exercise(input, random);
}

// The packets of a whole stream, found the plain way.
QStringList packetsOf(const QByteArray &stream, const QByteArray &start, const QByteArray &stop, qsizetype max)
{
    QStringList packets;
    qsizetype at = 0;
    for (;;) {
        // With a start text, bytes ahead of it are skipped. Without one, a packet begins right
        // where the previous stop text ended.
        if (!start.isEmpty()) {
            const qsizetype opened = stream.indexOf(start, at);
            if (opened < 0)
                break;
            at = opened + start.size();
        }
        // The stop text must not be empty: with no start text either, the search would match at
        // the same place forever. A start text met before the stop is content, so with start "A"
        // and stop "\r", "xAbAc\r" gives "bAc".
        const qsizetype closed = stream.indexOf(stop, at);
        if (closed < 0)
            break;
        // A packet of exactly max bytes is kept. A longer one is dropped whole, yet the scan still
        // moves past its stop text, so the next packet is found normally. Latin-1 maps each byte
        // to one character, which keeps sizes comparable.
        if (closed - at <= max)
            packets += QString::fromLatin1(stream.mid(at, closed - at));
        at = closed + stop.size();
    }
    return packets;
}

// A delimiter of one to three bytes, drawn from few values so that they recur
// in the stream and overlap each other.
QByteArray delimiter(Random &random)
{
    static const char bytes[] = {'\r', '\n', '\x02', '\x03', '\0', 'A'};
    QByteArray text;
    for (int size = random.between(1, 3); size > 0; --size)
        text += random.pick(bytes);
    return text;
}

QByteArray stream(Random &random, const QByteArray &start, const QByteArray &stop)
{
    QByteArray bytes;
    const int size = random.between(0, 1000);
    // The size is tested before each append, so a three-byte delimiter can overshoot the target by
    // two bytes.
    while (bytes.size() < size) {
        const int kind = random.between(0, 99);
        if (kind < 10 && !start.isEmpty())
            bytes += start;
        else if (kind < 20 && !stop.isEmpty())
            bytes += stop;
        else if (kind < 30)
            bytes += stop.left(random.between(0, int(stop.size())));
        else if (kind < 35)
            bytes += '\0';
        else
            bytes += char(random.between(0, 255));
    }
    return bytes;
}

qsizetype bound(const PacketSplitter &splitter)
{
    // The most that may have to wait is a full packet plus a delimiter lacking its last byte: 64
    // bytes with delimiters of 1 and 3 allow 66. The outer maximum turns -1 into 0 when all three
    // sizes are zero.
    return std::max<qsizetype>(
        splitter.maxPacketSize() + std::max(splitter.startText().size(), splitter.stopText().size()) - 1, 0);
}

// Feeds the stream in random pieces; the packets each piece completes.
QList<QStringList> feedInPieces(PacketSplitter &splitter, QByteArrayView bytes, Random &random, int largest)
{
    QList<QStringList> fed;
    while (!bytes.isEmpty()) {
        // Empty pieces are allowed and must do no harm, but largest has to be at least 1 or the
        // loop would not end.
        const qsizetype size = std::min<qsizetype>(random.between(0, largest), bytes.size());
        fed += splitter.feed(bytes.first(size));
        bytes = bytes.sliced(size);
        if (splitter.pending() > bound(splitter)) {
            ADD_FAILURE() << "holds " << splitter.pending() << " bytes, more than " << bound(splitter);
            break;
        }
    }
    return fed;
}

TEST(PacketSplitterFuzz, GivesThePacketsOfTheWholeStreamHoweverItArrives)
{
    Random random(0x5E'41A1);
    for (int i = 0; i < kStreams && !::testing::Test::HasFailure(); ++i) {
        PacketSplitter splitter;
        // The two delimiters are drawn independently, so they can be equal or one can contain the
        // other.
        splitter.setStartText(random.chance(0.5) ? QByteArray() : delimiter(random));
        splitter.setStopText(random.chance(0.1) ? QByteArray() : delimiter(random));
        const int max = random.chance(0.2) ? int(PacketSplitter::kDefaultMaxPacketSize) : random.between(0, 64);
        splitter.setMaxPacketSize(max);
        const QByteArray bytes = stream(random, splitter.startText(), splitter.stopText());
        const QList<QStringList> fed = feedInPieces(splitter, bytes, random, random.chance(0.5) ? 8 : 300);

        QStringList packets;
        for (const QStringList &piece : fed) {
            // Without a stop text packetsOf cannot serve as the reference, so only two things are
            // checked: at most one packet for each feed, and the size limit.
            if (splitter.stopText().isEmpty()) {
                EXPECT_LE(piece.size(), 1);
            }
            packets += piece;
        }
        for (const QString &packet : packets)
            EXPECT_LE(packet.size(), max);
        if (!splitter.stopText().isEmpty()) {
            // The pieces are joined before comparing, so the feed on which a packet came out does
            // not matter, only content and order.
            EXPECT_EQ(packets, packetsOf(bytes, splitter.startText(), splitter.stopText(), max))
                << i << ": " << bytes.toHex().toStdString();
        }
    }
}

TEST(PacketSplitterFuzz, StaysWithinItsBoundWhenNoStopTextComes)
{
    Random random(0xB16'5EED);
    for (const QByteArray &start : {QByteArray(), QByteArray("\x02")}) {
        PacketSplitter splitter;
        splitter.setStartText(start);
        splitter.setStopText("\r\n");
        QByteArray bytes = start;
        while (bytes.size() < 8 * kHuge) {
            const char byte = char(random.between(0, 255));
            // Replacing each carriage return keeps "\r\n" from ever forming in the 8 MiB, while
            // the start byte can still recur as content.
            bytes += byte == '\r' ? '\0' : byte;
        }
        for (const QStringList &piece : feedInPieces(splitter, bytes, random, 65536))
            EXPECT_TRUE(piece.isEmpty());
        // The first "\r\n" ends the oversized packet, which must be dropped without a trace; the
        // short one after it must come through, proving that the splitter recovers.
        EXPECT_EQ(splitter.feed("\r\n" + start + "OK\r\n"), QStringList{u"OK"_s});
    }
}

} // namespace
