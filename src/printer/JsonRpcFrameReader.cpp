/*
 * Rebuilds whole messages from arbitrarily split input: feed() appends, then alternates between
 * length prefix and body, keeping its place in the members until the next call.
 */
#include "printer/JsonRpcFrameReader.h"

#include <QtEndian>

namespace JsonRPC {

void FrameReader::feed(const QByteArray& bytes, const Deliver& deliver)
{
    m_buffer += bytes;
    for (;;) {
        if (m_pendingLength == 0) {
            if (m_buffer.size() - m_offset < 2)
                break;
            m_pendingLength = qFromBigEndian<quint16>(m_buffer.constData() + m_offset);
            m_offset += 2;
        }
        if (m_buffer.size() - m_offset < m_pendingLength)
            break;
        const QByteArray message = m_buffer.mid(m_offset, m_pendingLength);
        // State moves past the message before delivery, because nothing here may be touched once
        // deliver returns false. Bytes 00 02 7B 7D deliver "{}"; a zero length delivers an empty
        // message.
        m_offset += m_pendingLength;
        m_pendingLength = 0;
        if (!deliver(message))
            return;
    }
    m_buffer.remove(0, m_offset);
    m_offset = 0;
}

void FrameReader::clear()
{
    m_buffer.clear();
    m_offset = 0;
    m_pendingLength = 0;
}

} // namespace JsonRPC
