// Cuts a byte stream into packets: an optional start text opens a packet (the
// bytes before it are noise and go), the stop text closes it. Without a stop
// text every chunk fed is one packet. Packets are decoded as Latin-1, which
// maps every byte to one character: nothing is lost or refused (embedded NULs
// included), a byte value comes back with toLatin1(), and for the ASCII that
// barcode scanners send it is the same text UTF-8 would give.
//
// A packet longer than the maximum is dropped whole, up to its stop text, and
// reading goes on after it: keeping its tail would hand a truncated code to the
// caller. Meanwhile no more than the maximum plus a start or stop text is held,
// however long a device goes without sending the stop text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

namespace talix::serial {

class PacketSplitter {
public:
    static constexpr qsizetype kDefaultMaxPacketSize = 4096;

    // Changing a delimiter starts over: what is held was cut by the old one.
    void setStartText(const QByteArray &text);
    QByteArray startText() const { return m_startText; }
    void setStopText(const QByteArray &text);
    QByteArray stopText() const { return m_stopText; }
    void setMaxPacketSize(qsizetype bytes);
    qsizetype maxPacketSize() const { return m_maxPacketSize; }

    // The packets the bytes complete, in stream order.
    QStringList feed(QByteArrayView bytes);
    // The bytes held for a packet (or a delimiter) not yet complete.
    qsizetype pending() const { return m_buffer.size(); }
    void clear();

private:
    enum class State { Hunting, Collecting, Skipping };

    void nextPacket(qsizetype begin);

    QByteArray m_startText;
    QByteArray m_stopText;
    qsizetype m_maxPacketSize = kDefaultMaxPacketSize;
    QByteArray m_buffer;
    State m_state = State::Collecting;
    // Where the stop text may still begin in the buffer: searching again from
    // the start on every chunk would cost the whole packet each time.
    qsizetype m_searchFrom = 0;
};

} // namespace talix::serial
