#pragma once

#include <QByteArray>
#include <functional>

namespace JsonRPC {

// Cuts a byte stream into messages behind a 2-byte big-endian length.
// Consumed bytes are skipped by offset and dropped once per feed.
class FrameReader
{
public:
    // Receives one message; returns false to stop reading (the reader may be gone).
    using Deliver = std::function<bool(const QByteArray& message)>;

    // Appends bytes and delivers every complete message, in order.
    void feed(const QByteArray& bytes, const Deliver& deliver);
    // Drops partial input.
    void clear();

private:
    QByteArray m_buffer;
    int m_offset = 0;
    // 0: the next two bytes are a length prefix still to be read.
    quint16 m_pendingLength = 0;
};

} // namespace JsonRPC
