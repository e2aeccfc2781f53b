// Reads packets from a serial port (a barcode scanner, a scale): the port's
// bytes go through a PacketSplitter and each complete packet is signalled. The
// port stays open until closed or until the device goes away, so a window can
// keep reading across its uses.
#pragma once

#include "platform/serial/PacketSplitter.h"

#include <QObject>
#include <QSerialPort>
#include <QStringList>

namespace talix::serial {

// What the caller fills (from its own setup dialog) before opening.
struct PortSettings {
    QString portName = QStringLiteral("COM2");
    qint32 baudRate = QSerialPort::Baud9600;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::FlowControl flowControl = QSerialPort::NoFlowControl;
};

class PacketReader : public QObject {
    Q_OBJECT

public:
    explicit PacketReader(QObject *parent = nullptr);

    void setStartText(const QByteArray &text) { m_splitter.setStartText(text); }
    QByteArray startText() const { return m_splitter.startText(); }
    void setStopText(const QByteArray &text) { m_splitter.setStopText(text); }
    QByteArray stopText() const { return m_splitter.stopText(); }
    void setMaxPacketSize(qsizetype bytes) { m_splitter.setMaxPacketSize(bytes); }
    qsizetype maxPacketSize() const { return m_splitter.maxPacketSize(); }
    // The bytes read towards a packet not yet complete.
    qsizetype pending() const { return m_splitter.pending(); }

    // Closes a port already open first. False when the port cannot be opened
    // with these settings; errorString() then says why, for the caller's message.
    bool open(const PortSettings &settings);
    void close();
    bool isOpen() const { return m_port->isOpen(); }
    // The last failure: opening, or the device lost while open.
    QString errorString() const { return m_error; }

Q_SIGNALS:
    // One complete packet, in arrival order, decoded as Latin-1.
    void packet(const QString &text);
    void openChanged(bool open);

private:
    void read();
    void portFailed(QSerialPort::SerialPortError error);

    QSerialPort *m_port;
    PacketSplitter m_splitter;
    QString m_error;
};

} // namespace talix::serial
