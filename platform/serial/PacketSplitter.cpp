/*
 * Cuts packets out of a buffer that persists between calls, so delimiters and packets may arrive
 * in pieces. feed appends the new bytes, then moves from hunting for the start text to collecting
 * up to the stop text, or to skipping once a packet is too long. Consumed bytes are removed once,
 * at the end.
 */
#include "platform/serial/PacketSplitter.h"

#include <algorithm>

namespace talix::serial {

void PacketSplitter::setStartText(const QByteArray &text)
{
    m_startText = text;
    clear();
}

void PacketSplitter::setStopText(const QByteArray &text)
{
    m_stopText = text;
    clear();
}

void PacketSplitter::setMaxPacketSize(qsizetype bytes)
{
    m_maxPacketSize = std::max<qsizetype>(bytes, 0);
}

void PacketSplitter::clear()
{
    m_buffer.clear();
    nextPacket(0);
}

void PacketSplitter::nextPacket(qsizetype begin)
{
    m_state = m_startText.isEmpty() ? State::Collecting : State::Hunting;
    m_searchFrom = begin;
}

QStringList PacketSplitter::feed(QByteArrayView bytes)
{
    m_buffer.append(bytes);
    const QByteArrayView buffer(m_buffer);
    QStringList packets;
    qsizetype begin = 0;  // the first byte not consumed yet
    for (;;) {
        if (m_state == State::Hunting) {
            const qsizetype start = m_buffer.indexOf(m_startText, begin);
            if (start < 0) {
                // Keep what may be the start text's beginning, arriving in pieces.
                begin = std::max(begin, m_buffer.size() - m_startText.size() + 1);
                break;
            }
            begin = start + m_startText.size();
            m_state = State::Collecting;
            m_searchFrom = begin;
        }
        if (m_stopText.isEmpty()) {
            // A start text with nothing after it in the chunk gives no packet, and hunting begins
            // again.
            const qsizetype size = m_buffer.size() - begin;
            if (size > 0 && size <= m_maxPacketSize)
                packets.append(QString::fromLatin1(buffer.sliced(begin)));
            begin = m_buffer.size();
            nextPacket(begin);
            break;
        }
        const qsizetype stop = m_buffer.indexOf(m_stopText, m_searchFrom);
        if (stop < 0) {
            // The last bytes may begin a split stop text, so they are searched again. With a
            // maximum of 4 and a two-byte stop text, 5 buffered bytes give 4 and collecting goes
            // on; 6 give 5 and the packet is skipped.
            m_searchFrom = std::max(begin, m_buffer.size() - m_stopText.size() + 1);
            if (m_state == State::Collecting && m_searchFrom - begin > m_maxPacketSize)
                m_state = State::Skipping;
            if (m_state == State::Skipping)
                begin = m_searchFrom;
            break;
        }
        // Two stop texts in a row yield an empty packet when no start text is set.
        if (m_state == State::Collecting && stop - begin <= m_maxPacketSize)
            packets.append(QString::fromLatin1(buffer.sliced(begin, stop - begin)));
        begin = stop + m_stopText.size();
        nextPacket(begin);
    }
    m_buffer.remove(0, begin);
    // Positions shift with the removed bytes; while hunting, the old one may lie before begin,
    // hence the floor of 0.
    m_searchFrom = std::max<qsizetype>(m_searchFrom - begin, 0);
    // A huge chunk would otherwise leave its allocation behind for good.
    if (m_buffer.capacity() > 2 * (m_maxPacketSize + m_startText.size() + m_stopText.size()) + 64)
        m_buffer.squeeze();
    return packets;
}

} // namespace talix::serial
