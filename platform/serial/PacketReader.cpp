#include "platform/serial/PacketReader.h"

#include <QPointer>

namespace talix::serial {

PacketReader::PacketReader(QObject *parent) : QObject(parent), m_port(new QSerialPort(this))
{
    connect(m_port, &QSerialPort::readyRead, this, &PacketReader::read);
    connect(m_port, &QSerialPort::errorOccurred, this, &PacketReader::portFailed);
}

bool PacketReader::open(const PortSettings &settings)
{
    close();
    m_port->setPortName(settings.portName);
    m_port->setBaudRate(settings.baudRate);
    m_port->setDataBits(settings.dataBits);
    m_port->setStopBits(settings.stopBits);
    m_port->setParity(settings.parity);
    m_port->setFlowControl(settings.flowControl);
    m_error.clear();
    if (!m_port->open(QIODevice::ReadOnly)) {
        m_error = m_port->errorString();
        return false;
    }
    Q_EMIT openChanged(true);
    return true;
}

void PacketReader::close()
{
    m_splitter.clear();
    if (!m_port->isOpen())
        return;
    m_port->close();
    Q_EMIT openChanged(false);
}

void PacketReader::read()
{
    // QSerialPort does not signal again while a slot of ours runs an event
    // loop (a message box): what came meanwhile waits in its buffer.
    const QPointer<PacketReader> alive(this);
    while (m_port->bytesAvailable() > 0) {
        const QStringList packets = m_splitter.feed(m_port->readAll());
        for (const QString &text : packets) {
            Q_EMIT packet(text);
            if (!alive || !m_port->isOpen())
                return;
        }
    }
}

void PacketReader::portFailed(QSerialPort::SerialPortError error)
{
    // A tty hung up (the device unplugged) fails every read from then on, as
    // a read or a resource error: the port is of no more use.
    if ((error != QSerialPort::ReadError && error != QSerialPort::ResourceError) || !m_port->isOpen())
        return;
    m_error = m_port->errorString();
    close();
}

} // namespace talix::serial
