#include "GCodeFiles.h"

#include "SaveFileCommit.h"
namespace {

constexpr int kWriteBlock = 1 << 16;

} // namespace

GCodeSource::GCodeSource(const QString& path)
    : m_file(path)
{
}

bool GCodeSource::open()
{
    return m_file.open(QIODevice::ReadOnly);
}

bool GCodeSource::readLine(QString* line)
{
    if (m_file.atEnd())
        return false;
    QByteArray bytes = m_file.readLine();
    if (failed())
        return false;
    if (bytes.endsWith('\n')) {
        bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
    }
    *line = QString::fromUtf8(bytes);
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
    const QChar* c = line.constData();
    const QChar* end = c + line.size();
    for (; c != end; ++c) {
        const ushort u = c->unicode();
        if (u < 0x80) {
            m_buffer.append(char(u));
            continue;
        }
        // One '?' per character, also for a surrogate pair.
        if (c->isHighSurrogate() && c + 1 != end && (c + 1)->isLowSurrogate())
            ++c;
        m_buffer.append('?');
    }
    m_buffer.append('\n');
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
    return commitSaveFile(m_file, !m_bFailed);
}
