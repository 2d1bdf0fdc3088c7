#include "GCodeFiles.h"

#include "SaveFileCommit.h"

#include <cstring>

namespace {

constexpr int kReadBlock = 1 << 20;
constexpr int kWriteBlock = 1 << 16;

// The line as text; ASCII, the usual case, without a new allocation.
void toText(const char* bytes, int length, QString* line)
{
    for (int i = 0; i < length; ++i) {
        if (uchar(bytes[i]) >= 0x80) {
            *line = QString::fromUtf8(bytes, length);
            return;
        }
    }
    line->resize(length);
    QChar* out = line->data();
    for (int i = 0; i < length; ++i)
        out[i] = QChar(ushort(uchar(bytes[i])));
}

} // namespace

GCodeSource::GCodeSource(const QString& path)
    : m_file(path)
{
}

bool GCodeSource::open()
{
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    m_iBlockSize = int(qBound<qint64>(4096, m_file.size() + 1, kReadBlock));
    m_block.reserve(m_iBlockSize + 4096); // kept when the block empties
    return true;
}

void GCodeSource::fillBlock()
{
    m_block.remove(0, m_iPos);
    m_iPos = 0;
    const int kept = m_block.size();
    m_block.resize(kept + m_iBlockSize);
    const qint64 n = m_file.read(m_block.data() + kept, m_iBlockSize);
    m_block.resize(kept + int(qMax<qint64>(n, 0)));
    if (n <= 0)
        m_bAtEnd = true;
}

bool GCodeSource::readLine(QString* line)
{
    int searched = m_iPos; // bytes before this hold no "\n"
    int newline;
    while ((newline = m_block.indexOf('\n', searched)) < 0 && !m_bAtEnd) {
        searched = m_block.size() - m_iPos;
        fillBlock();
    }
    if (failed() || (newline < 0 && m_iPos >= m_block.size()))
        return false;
    const char* begin = m_block.constData() + m_iPos;
    int length = (newline < 0 ? m_block.size() : newline) - m_iPos;
    m_iPos += length + (newline < 0 ? 0 : 1);
    // "\r" goes only together with the "\n".
    if (newline >= 0 && length > 0 && begin[length - 1] == '\r')
        --length;
    toText(begin, length, line);
    m_iRead += line->size() + 1;
    return true;
}

GCodeOutput::GCodeOutput(const QString& path)
    : m_file(path)
{
}

bool GCodeOutput::open()
{
    m_buffer.reserve(kWriteBlock + 1024);
    return m_file.open(QIODevice::WriteOnly);
}

void GCodeOutput::writeLine(const QString& line)
{
    // At most one byte per UTF-16 code unit, and the "\n".
    const int start = m_buffer.size();
    m_buffer.resize(start + line.size() + 1);
    char* out = m_buffer.data() + start;
    const QChar* c = line.constData();
    const QChar* end = c + line.size();
    for (; c != end; ++c) {
        const ushort u = c->unicode();
        if (u < 0x80) {
            *out++ = char(u);
            continue;
        }
        // One '?' per character, also for a surrogate pair.
        if (c->isHighSurrogate() && c + 1 != end && (c + 1)->isLowSurrogate())
            ++c;
        *out++ = '?';
    }
    *out++ = '\n';
    m_buffer.resize(int(out - m_buffer.constData()));
    if (m_buffer.size() >= kWriteBlock)
        flushBuffer();
}

void GCodeOutput::writeLine(const char* bytes, int length)
{
    const int start = m_buffer.size();
    m_buffer.resize(start + length + 1);
    char* out = m_buffer.data() + start;
    std::memcpy(out, bytes, size_t(length));
    out[length] = '\n';
    if (m_buffer.size() >= kWriteBlock)
        flushBuffer();
}

void GCodeOutput::flushBuffer()
{
    if (!m_bFailed && m_file.write(m_buffer) != m_buffer.size())
        m_bFailed = true;
    m_buffer.resize(0);
}

bool GCodeOutput::commit()
{
    flushBuffer();
    return commitSaveFile(m_file, !m_bFailed, &m_sError);
}
