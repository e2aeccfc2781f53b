// The reader on a real tty: the slave side of a pseudo-terminal is the port,
// the test writes to the master side as the device would.
#include "platform/serial/PacketReader.h"

#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using talix::serial::PacketReader;
using talix::serial::PortSettings;

namespace {

// Upper limit in milliseconds for one wait. A wait ends as soon as its condition holds, so only a
// failing test takes this long.
constexpr int kPatience = 5000;

// Holds both ends of the terminal. The fixture keeps its own descriptor of the slave side, so the
// terminal stays alive while the reader closes and opens it by name.
class PacketReaderOnPty : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(openpty(&m_master, &m_slave, nullptr, nullptr, nullptr), 0) << std::strerror(errno);
        // The test and the reader share one thread. A blocking write to a full terminal would stop
        // the event loop that lets the reader empty it, and neither would go on.
        ASSERT_EQ(fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK), 0);
        reader.setStopText("\r\n");
    }

    void TearDown() override
    {
        // The reader closes before the master does, so that teardown does not look to it like a
        // device going away.
        reader.close();
        closeMaster();
        if (m_slave >= 0)
            ::close(m_slave);
    }

    PortSettings port() const
    {
        PortSettings settings;
        settings.portName = QString::fromLocal8Bit(ttyname(m_slave));
        return settings;
    }

    // As much as the tty takes now, the rest once the reader has made room.
    void send(QByteArrayView bytes)
    {
        while (!bytes.isEmpty()) {
            const ssize_t written = ::write(m_master, bytes.data(), bytes.size());
            if (written > 0) {
                bytes = bytes.sliced(written);
                continue;
            }
            // Only a full terminal is worth waiting for; another error fails the test. The wait
            // below runs the event loop, and that is when the reader takes bytes and makes room.
            ASSERT_EQ(errno, EAGAIN) << std::strerror(errno);
            QSocketNotifier room(m_master, QSocketNotifier::Write);
            QSignalSpy roomMade(&room, &QSocketNotifier::activated);
            ASSERT_TRUE(roomMade.wait(kPatience));
        }
    }

    void closeMaster()
    {
        if (m_master >= 0)
            ::close(m_master);
        // Marks the master as closed, so TearDown does not close the descriptor again after a test
        // has done so.
        m_master = -1;
    }

    PacketReader reader;
    // The spies take the reader's address and so are declared after it. They are connected before
    // a test body runs, which puts them ahead of slots a test connects itself.
    QSignalSpy packets{&reader, &PacketReader::packet};
    QSignalSpy states{&reader, &PacketReader::openChanged};

    QStringList received() const
    {
        QStringList texts;
        for (const QList<QVariant> &arguments : packets)
            texts += arguments.first().toString();
        return texts;
    }

    bool waitForPackets(qsizetype count)
    {
        // At least, not exactly: one read can bring several packets at once. Tests compare
        // received() afterwards to catch extra ones.
        return QTest::qWaitFor([&] { return packets.size() >= count; }, kPatience);
    }

private:
    int m_master = -1;
    int m_slave = -1;
};

TEST_F(PacketReaderOnPty, SignalsEachPacketTheDeviceSends)
{
    ASSERT_TRUE(reader.open(port())) << reader.errorString().toStdString();
    EXPECT_TRUE(reader.isOpen());
    EXPECT_EQ(states.size(), 1);

    send("7891234567895\r\n");
    ASSERT_TRUE(waitForPackets(1));

    send("78912");
    // Waits until the first five bytes are held, so the packet is really put together from two
    // reads: 78912 and 34567 give 7891234567.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader.pending() == 5; }, kPatience));
    send("34567\r\n");
    ASSERT_TRUE(waitForPackets(2));

    send("A\r\nB\r\nC\r\n");
    ASSERT_TRUE(waitForPackets(5));
    EXPECT_EQ(received(), (QStringList{u"7891234567895"_s, u"7891234567"_s, u"A"_s, u"B"_s, u"C"_s}));
}

TEST_F(PacketReaderOnPty, NoiseBeforeTheStartTextGoes)
{
    reader.setStartText("\x02");
    reader.setStopText("\x03");
    ASSERT_TRUE(reader.open(port())) << reader.errorString().toStdString();
    // The literals are split after \x02 because A to F are hex digits and would otherwise be read
    // as part of the escape.
    send("noise\x02" "ABC\x03 more noise \x02" "DEF\x03");
    ASSERT_TRUE(waitForPackets(2));
    EXPECT_EQ(received(), (QStringList{u"ABC"_s, u"DEF"_s}));
}

TEST_F(PacketReaderOnPty, AStreamWithoutStopTextIsDroppedAndReadingGoesOn)
{
    ASSERT_TRUE(reader.open(port())) << reader.errorString().toStdString();
    send(QByteArray(100'000, 'A'));
    // The first \r\n ends the oversized run, which yields no packet, so GOOD is the only one.
    send("\r\nGOOD\r\n");
    ASSERT_TRUE(waitForPackets(1));
    EXPECT_EQ(received(), QStringList{u"GOOD"_s});
    EXPECT_EQ(reader.pending(), 0);
}

TEST_F(PacketReaderOnPty, NulAndBytesBeyondAsciiArriveAsTheirCharacters)
{
    ASSERT_TRUE(reader.open(port())) << reader.errorString().toStdString();
    // The _ba suffix keeps the full length; a plain literal passed as a QByteArrayView would end
    // at its first NUL.
    send("A\0B\xe9\xff\r\n"_ba);
    ASSERT_TRUE(waitForPackets(1));
    EXPECT_EQ(received(), QStringList{u"A\0B\u00e9\u00ff"_s});
}

TEST_F(PacketReaderOnPty, WhatArrivesWhileASlotRunsAnEventLoopIsReadAfterIt)
{
    ASSERT_TRUE(reader.open(port())) << reader.errorString().toStdString();
    // The port object shows how many bytes still wait unread in the device, which the reader's own
    // pending() does not tell.
    const QSerialPort *device = reader.findChild<QSerialPort *>();
    ASSERT_NE(device, nullptr);
    QObject::connect(&reader, &PacketReader::packet, [&](const QString &text) {
        if (text != u"A"_s)
            return;
        // A message box about the first packet, while the device sends more.
        send("C\r\nD");
        // The four bytes of "C\r\nD" must stay in the device while this slot runs its event loop.
        // Reading them here would risk delivering C before B, which came in with A.
        EXPECT_TRUE(QTest::qWaitFor([&] { return device->bytesAvailable() == 4; }, kPatience));
    });
    send("A\r\nB\r\n");
    ASSERT_TRUE(waitForPackets(3));
    send("\r\n");
    ASSERT_TRUE(waitForPackets(4));
    EXPECT_EQ(received(), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
}

TEST_F(PacketReaderOnPty, OpeningAgainClosesFirstAndClosingSaysSo)
{
    ASSERT_TRUE(reader.open(port()));
    ASSERT_TRUE(reader.open(port())) << reader.errorString().toStdString();
    EXPECT_TRUE(reader.isOpen());
    send("X\r\n");
    ASSERT_TRUE(waitForPackets(1));
    reader.close();
    EXPECT_FALSE(reader.isOpen());
    reader.close();
    QList<bool> changes;
    for (const QList<QVariant> &arguments : states)
        changes += arguments.first().toBool();
    // The second open reports false and then true, the first close false, and the close of an
    // already closed port adds nothing.
    EXPECT_EQ(changes, (QList<bool>{true, false, true, false}));
}

TEST_F(PacketReaderOnPty, ADeviceThatGoesAwayClosesThePort)
{
    ASSERT_TRUE(reader.open(port()));
    closeMaster();
    // The signal from open has already been sent, so this waits for the next one, caused by the
    // hang-up.
    ASSERT_TRUE(states.wait(kPatience));
    EXPECT_FALSE(states.last().first().toBool());
    EXPECT_FALSE(reader.isOpen());
    EXPECT_FALSE(reader.errorString().isEmpty());
}

TEST(PacketReader, APortThatDoesNotExistIsNotOpened)
{
    PacketReader reader;
    QSignalSpy states(&reader, &PacketReader::openChanged);
    PortSettings settings;
    settings.portName = u"/dev/talix-no-such-port"_s;
    EXPECT_FALSE(reader.open(settings));
    EXPECT_FALSE(reader.isOpen());
    EXPECT_FALSE(reader.errorString().isEmpty());
    // A failed open changes no state, so it sends no openChanged and leaves only the error text.
    EXPECT_TRUE(states.isEmpty());
}

TEST(PacketReader, PortSettingsDefaultToTheUsualScannerPort)
{
    // The fixture replaces only the port name, so its tests run with the other defaults checked
    // here.
    const PortSettings settings;
    EXPECT_EQ(settings.portName, u"COM2"_s);
    EXPECT_EQ(settings.baudRate, 9600);
    EXPECT_EQ(settings.dataBits, QSerialPort::Data8);
    EXPECT_EQ(settings.stopBits, QSerialPort::OneStop);
    EXPECT_EQ(settings.parity, QSerialPort::NoParity);
    EXPECT_EQ(settings.flowControl, QSerialPort::NoFlowControl);
}

} // namespace
