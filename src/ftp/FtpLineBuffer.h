#pragma once

#include <QByteArray>
#include <QIODevice>

namespace korvftp {

// Reads bounded lines into one buffer kept from line to line, so a line
// costs no allocation of the whole bound.
class FtpLineBuffer
{
public:
    // The next line with its line end, at most maxSize - 1 bytes of it (the
    // rest stays in the device); valid until the next call.
    QByteArray readLine(QIODevice* device, int maxSize)
    {
        if (m_bytes.size() < maxSize)
            m_bytes.resize(maxSize);
        const qint64 read = device->readLine(m_bytes.data(), maxSize);
        return QByteArray::fromRawData(m_bytes.constData(), int(qMax<qint64>(read, 0)));
    }

private:
    QByteArray m_bytes;
};

} // namespace korvftp
