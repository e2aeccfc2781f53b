/*
 * Feeds byte chunks to a splitter and checks which packets come out and how many bytes stay held.
 * Chunks need not match packets: what is incomplete waits for the next feed. Delimiters and the
 * size limit are set before the first feed, because changing a delimiter drops the held bytes. A
 * table covers the cutting rules; the tests after it cover the byte conversion, the limit on
 * memory and the change of delimiters.
 */
#include "platform/serial/PacketSplitter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using talix::serial::PacketSplitter;

namespace {

// One stream and its outcome. An empty start or stop means that there is no such delimiter;
// pending is what remains held after the last chunk.
struct SplitCase {
    const char *name;
    QByteArray start;
    QByteArray stop;
    qsizetype max;
    QList<QByteArray> chunks;
    QStringList packets;
    qsizetype pending;
};

TEST(PacketSplitter, CutsTheStreamAtItsDelimiters)
{
    const QByteArray crlf = "\r\n";
    const qsizetype big = PacketSplitter::kDefaultMaxPacketSize;
    // Held bytes include half-seen delimiters: "34\r" leaves 3, and the last "<" of "y<" leaves 1
    // while the y is dropped. The maximum counts data only, so with a limit of 4 "1234\r" can
    // still become a packet, while "12345" is thrown away up to and including its stop text.
    const SplitCase cases[] = {
        {"one packet", {}, crlf, big, {"7891234567895\r\n"}, {u"7891234567895"_s}, 0},
        {"split across chunks", {}, crlf, big, {"AB", "C\r", "\nDE", "F\r\n"}, {u"ABC"_s, u"DEF"_s}, 0},
        {"several in one chunk", {}, crlf, big, {"1\r\n2\r\n3\r\n"}, {u"1"_s, u"2"_s, u"3"_s}, 0},
        {"an incomplete packet is held", {}, crlf, big, {"12\r\n34\r"}, {u"12"_s}, 3},
        {"an empty packet", {}, crlf, big, {"\r\n"}, {u""_s}, 0},
        {"a carriage return inside", {}, crlf, big, {"A\r\r\n"}, {u"A\r"_s}, 0},
        {"part of a long stop text is data", {}, "END", big, {"xxENxE", "ND"}, {u"xxENx"_s}, 0},
        {"NUL as the stop text", {}, "\0"_ba, big, {"AB\0CD\0"_ba}, {u"AB"_s, u"CD"_s}, 0},
        {"bytes before the start text go", "\x02", "\x03", big, {"junk\x02" "ABC\x03" "more\x02" "DEF\x03"},
         {u"ABC"_s, u"DEF"_s}, 0},
        {"a start text in pieces", "<<", ">>", big, {"x<", "<AB>", ">y<"}, {u"AB"_s}, 1},
        {"a start text inside a packet is data", "\x02", "\x03", big, {"\x02" "A\x02" "B\x03"}, {u"A\x02" "B"_s}, 0},
        {"a packet of the maximum size", {}, crlf, 4, {"1234\r", "\n"}, {u"1234"_s}, 0},
        {"a longer one goes up to its stop text", {}, crlf, 4, {"12345\r\nOK\r\n"}, {u"OK"_s}, 0},
        {"the same in pieces", {}, crlf, 4, {"123", "45", "6\r", "\nOK\r\n"}, {u"OK"_s}, 0},
        {"a long one between start texts", "\x02", "\x03", 3, {"\x02" "ABCD\x03\x02" "XY\x03"}, {u"XY"_s}, 0},
        {"without a stop text each chunk is one", {}, {}, big, {"AB", "CD\r\n"}, {u"AB"_s, u"CD\r\n"_s}, 0},
        {"... after its start text", "\x02", {}, big, {"x\x02" "AB", "CD", "\x02" "EF"}, {u"AB"_s, u"EF"_s}, 0},
    };
    for (const SplitCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A new splitter for each case, so bytes held by one cannot leak into the next.
        PacketSplitter splitter;
        splitter.setStartText(c.start);
        splitter.setStopText(c.stop);
        splitter.setMaxPacketSize(c.max);
        QStringList packets;
        for (const QByteArray &chunk : c.chunks)
            packets += splitter.feed(chunk);
        EXPECT_EQ(packets, c.packets);
        EXPECT_EQ(splitter.pending(), c.pending);
    }
}

TEST(PacketSplitter, EveryByteComesBackAsOneLatin1Character)
{
    PacketSplitter splitter;
    splitter.setStopText("\r\n");
    const QByteArray packet = "A\0B\xe9\xff\x80"_ba;
    const QStringList packets = splitter.feed(packet + "\r\n");
    ASSERT_EQ(packets.size(), 1);
    // Bytes map to the code points of the same number, so 0x80 becomes U+0080 and not a
    // Windows-1252 character. That makes toLatin1 give back the exact bytes.
    EXPECT_EQ(packets.first(), QString(u"A\0B\u00e9\u00ff\u0080"_s));
    EXPECT_EQ(packets.first().toLatin1(), packet);
}

TEST(PacketSplitter, ADeviceThatNeverEndsAPacketIsHeldWithinTheMaximum)
{
    for (const QByteArray &start : {QByteArray(), QByteArray("\x02")}) {
        SCOPED_TRACE(start.isEmpty() ? "without a start text" : "with a start text");
        PacketSplitter splitter;
        splitter.setStartText(start);
        splitter.setStopText("\r\n");
        splitter.setMaxPacketSize(100);
        EXPECT_TRUE(splitter.feed(start).isEmpty());
        for (int i = 0; i < 1000; ++i) {
            // Chunks of 97 do not divide the limit of 100: the first fits, and the second crosses
            // it midway at 194.
            ASSERT_TRUE(splitter.feed(QByteArray(97, 'A')).isEmpty());
            // One byte over the limit, because a first \r of the two-byte stop text may have to be
            // held as well.
            ASSERT_LE(splitter.pending(), 101);
        }
        EXPECT_TRUE(splitter.feed(QByteArray(10'000'000, 'B')).isEmpty());
        EXPECT_LE(splitter.pending(), 101);
        // The leading \r\n closes the discarded run; reading then starts again with a normal
        // packet.
        EXPECT_EQ(splitter.feed("\r\n" + start + "GOOD\r\n"), QStringList{u"GOOD"_s});
        EXPECT_EQ(splitter.pending(), 0);
    }
}

TEST(PacketSplitter, ChangingADelimiterDropsWhatWasHeld)
{
    PacketSplitter splitter;
    splitter.setStopText("\r\n");
    splitter.feed("old");
    splitter.setStopText("\n");
    EXPECT_EQ(splitter.pending(), 0);
    EXPECT_EQ(splitter.feed("new\n"), QStringList{u"new"_s});
    // Were these bytes kept, the next feed would give "halfx" before "ok". Once they are dropped,
    // the "x\n" ahead of the start text is noise.
    splitter.feed("\x02" "half");
    splitter.setStartText("\x02");
    EXPECT_EQ(splitter.feed("x\n\x02" "ok\n"), QStringList{u"ok"_s});
}

} // namespace
