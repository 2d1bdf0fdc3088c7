/*
 * Cuts a multipart body that arrives in arbitrary pieces into pictures. feed() appends the bytes
 * to one buffer and runs step() until a step lacks data; the steps go round from boundary line to
 * part headers to body, and used bytes leave the front of the buffer. A finished picture replaces
 * the one that takeFrame() has not fetched yet. Once the stream has ended or failed, further bytes
 * are ignored.
 */
#include "dashboard/CMjpegStreamParser.h"

#include <QList>

namespace {

// A part's headers are a few lines; more than this is no camera talking.
constexpr int kMaxHeaderBytes = 16 * 1024;

} // namespace

bool CMjpegStreamParser::isStream(const QByteArray& contentType)
{
    // Letter case and parameters do not matter: "Multipart/X-Mixed-Replace; boundary=abc" is a
    // stream too.
    return contentType.split(';').first().trimmed().toLower() == "multipart/x-mixed-replace";
}

QByteArray CMjpegStreamParser::boundaryOf(const QByteArray& contentType)
{
    if (!isStream(contentType))
        return {};
    const QList<QByteArray> fields = contentType.split(';');
    for (int i = 1; i < fields.size(); ++i) {
        const QByteArray field = fields.at(i).trimmed();
        const int equals = field.indexOf('=');
        if (equals < 0 || field.left(equals).trimmed().toLower() != "boundary")
            continue;
        QByteArray value = field.mid(equals + 1).trimmed();
        // Quotes come off only as a pair. The size check is needed because a lone quote both
        // starts and ends the value.
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

// Cameras differ on whether the declared boundary already carries the two
// dashes of the delimiter; "--" plus the rest matches both ways of writing it.
CMjpegStreamParser::CMjpegStreamParser(const QByteArray& boundary, int maxFrameBytes)
    : m_delimiter(boundary.startsWith("--") ? boundary : "--" + boundary), m_maxFrameBytes(maxFrameBytes)
{
    // Without a name the delimiter would be a bare "--", which picture data can contain by chance.
    if (boundary.isEmpty())
        fail();
}

int CMjpegStreamParser::feed(const QByteArray& bytes)
{
    m_completed = 0;
    if (m_state != State::Running)
        return 0;
    m_buffer += bytes;
    while (m_state == State::Running && step()) {
    }
    return m_completed;
}

QByteArray CMjpegStreamParser::takeFrame()
{
    QByteArray frame;
    frame.swap(m_frame);
    return frame;
}

bool CMjpegStreamParser::step()
{
    switch (m_step) {
    case Step::Boundary: return findBoundary();
    case Step::Headers: return readHeaders();
    case Step::Body: return readBody();
    }
    return false;
}

// Skips to the next delimiter line; a closing delimiter ends the stream.
bool CMjpegStreamParser::findBoundary()
{
    const int at = m_buffer.indexOf(m_delimiter, m_searched);
    if (at < 0) {
        // The buffer may end in the middle of a delimiter, so one byte less than its length stays:
        // with the 5 bytes of "--abc", a buffer of 100 drops 96 and keeps 4.
        const int keep = qMin(m_buffer.size(), m_delimiter.size() - 1);
        m_skipped += m_buffer.size() - keep;
        consume(m_buffer.size() - keep);
        if (m_skipped > m_maxFrameBytes)
            fail();
        return false;
    }
    const int afterDelimiter = at + m_delimiter.size();
    // The next two bytes tell a closing delimiter from an ordinary one. Nothing is consumed while
    // waiting, so the next call finds the same delimiter again.
    if (m_buffer.size() < afterDelimiter + 2)
        return false;
    if (m_buffer.mid(afterDelimiter, 2) == "--") {
        m_state = State::Ended;
        return false;
    }
    const int lineEnd = m_buffer.indexOf('\n', afterDelimiter);
    if (lineEnd < 0) {
        if (m_buffer.size() - at > kMaxHeaderBytes)
            fail();
        return false;
    }
    consume(lineEnd + 1);
    m_skipped = 0;
    // Otherwise a part without a Content-Length would be cut by the length of the part before it.
    m_length = -1;
    m_step = Step::Headers;
    return true;
}

// One header line at a time, up to the empty line before the picture.
bool CMjpegStreamParser::readHeaders()
{
    const int lineEnd = m_buffer.indexOf('\n');
    if (lineEnd < 0) {
        if (m_buffer.size() > kMaxHeaderBytes)
            fail();
        return false;
    }
    // Trimming also takes the "\r" away, so a bare "\r\n" counts as the empty line.
    const QByteArray line = m_buffer.left(lineEnd).trimmed();
    consume(lineEnd + 1);
    if (line.isEmpty()) {
        m_step = Step::Body;
        return true;
    }
    const int colon = line.indexOf(':');
    if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length") {
        bool ok = false;
        // Read as 64 bits, so that a length too big for an int still reaches the cap check.
        const qlonglong length = line.mid(colon + 1).trimmed().toLongLong(&ok);
        if (ok && length > m_maxFrameBytes) {
            fail();
            return false;
        }
        // An unreadable or negative length counts as none, and the body then runs to the next
        // delimiter.
        m_length = ok && length >= 0 ? int(length) : -1;
    }
    return true;
}

// The picture: Content-Length bytes when given, else everything up to the
// next delimiter less the line end before it.
bool CMjpegStreamParser::readBody()
{
    if (m_length >= 0) {
        if (m_buffer.size() < m_length)
            return false;
        keepFrame(m_buffer.left(m_length));
        consume(m_length);
        m_step = Step::Boundary;
        return true;
    }
    const int at = m_buffer.indexOf(m_delimiter, m_searched);
    if (at < 0) {
        if (m_buffer.size() > m_maxFrameBytes) {
            fail();
            return false;
        }
        // The next search resumes where a delimiter could still begin: 100 bytes and a 5-byte
        // delimiter give 96.
        m_searched = qMax(0, m_buffer.size() - m_delimiter.size() + 1);
        return false;
    }
    int end = at;
    // The line end before the delimiter, "\n" or "\r\n", is not part of the picture; one is taken
    // off at most.
    if (end > 0 && m_buffer.at(end - 1) == '\n')
        --end;
    if (end > 0 && m_buffer.at(end - 1) == '\r')
        --end;
    if (end > m_maxFrameBytes) {
        fail();
        return false;
    }
    keepFrame(m_buffer.left(end));
    // The delimiter stays in the buffer, because findBoundary() has to read it next.
    consume(at);
    m_step = Step::Boundary;
    return true;
}

void CMjpegStreamParser::keepFrame(const QByteArray& frame)
{
    // An empty part neither counts nor replaces a picture still waiting.
    if (frame.isEmpty())
        return;
    m_frame = frame;
    ++m_completed;
}

void CMjpegStreamParser::consume(int bytes)
{
    m_buffer.remove(0, bytes);
    // The remaining bytes have moved to the front, so the old search position no longer fits.
    m_searched = 0;
}
