#pragma once

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

// The engine's G-code, read in large blocks and handed out line by line as
// UTF-8 text.
class GCodeSource
{
public:
    explicit GCodeSource(const QString& path);

    bool open();
    // The size of the file in bytes.
    qint64 size() const { return m_file.size(); }
    // The next line without its "\n" or "\r\n"; false at the end or on a
    // read error.
    bool readLine(QString* line);
    // Characters read so far, plus one per line.
    qint64 charactersRead() const { return m_iRead; }
    bool failed() const { return m_file.error() != QFileDevice::NoError; }
    QString errorString() const { return m_file.errorString(); }

private:
    // Moves the unread rest to the front of the block and appends the next
    // bytes of the file.
    void fillBlock();

    QFile m_file;
    QByteArray m_block;
    int m_iPos = 0; // the first unread byte of the block
    int m_iBlockSize = 0; // bytes read at once: the file, up to a limit
    bool m_bAtEnd = false;
    qint64 m_iRead = 0;
};

// A text file written as ASCII lines ended by "\n" (characters outside
// ASCII become '?'). Nothing reaches the destination until commit() succeeds;
// an output that is never committed leaves the old file as it was.
class GCodeOutput
{
public:
    explicit GCodeOutput(const QString& path);

    bool open();
    void writeLine(const QString& line);
    // A line that is ASCII already, without its "\n".
    void writeLine(const char* bytes, int length);
    // False when any write failed; the destination then stays untouched.
    bool commit();
    // The system's reason once open() or commit() failed.
    QString errorString() const { return m_sError.isEmpty() ? m_file.errorString() : m_sError; }

private:
    void flushBuffer();

    QSaveFile m_file;
    QByteArray m_buffer;
    bool m_bFailed = false;
    QString m_sError;
};
