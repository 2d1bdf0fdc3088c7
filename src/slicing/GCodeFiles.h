#pragma once

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

// The engine's G-code, read in large blocks and handed out as runs of whole
// lines.
class GCodeSource
{
public:
    explicit GCodeSource(const QString& path);

    bool open();
    // The size of the file in bytes.
    qint64 size() const { return m_file.size(); }
    // The next bytes of the file, up to and with the last "\n" read so far;
    // at the end of the file, the rest without one. False at the end or on a
    // read error. The bytes stay valid until the next call.
    bool readLines(const char** begin, const char** end);
    // Bytes handed out so far.
    qint64 bytesRead() const { return m_iHandedOut; }
    bool failed() const { return m_file.error() != QFileDevice::NoError; }
    // The system's reason for the last failure.
    QString errorString() const;
    // The open file's descriptor.
    int handle() const { return m_file.handle(); }

private:
    QFile m_file;
    QByteArray m_block;
    int m_iPos = 0;       // the first byte not handed out yet
    int m_iBlockSize = 0; // bytes read at once: the file, up to a limit
    bool m_bAtEnd = false;
    qint64 m_iHandedOut = 0;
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
    // Bytes that are ASCII lines already, each with its "\n".
    void writeLines(const char* bytes, qint64 length);
    // The same, read from the source at the given offset: large runs are
    // copied from file to file by the system.
    void copyLines(const GCodeSource& source, qint64 offset, const char* bytes, qint64 length);
    // False when any write failed; the destination then stays untouched.
    bool commit();
    // The system's reason for the first failure.
    QString errorString() const;

private:
    void flushBuffer();
    void writeAll(const char* bytes, qint64 length);
    // Copies the source's bytes at offset to the file's position; copied
    // receives how many went. False when the system cannot copy between
    // these files, so that the rest goes out as written bytes.
    bool copyAll(int sourceHandle, qint64 offset, qint64 length, qint64* copied);
    void written(qint64 length);
    // Starts the disk writes of what was written so far, so that the sync
    // at the commit has little left to wait for; waits for those started a
    // few steps before and drops their pages from the system's file cache.
    void startWriteBack();
    void fail();

    QSaveFile m_file;
    QByteArray m_buffer;
    QString m_sError;
    qint64 m_iWritten = 0;
    qint64 m_iWrittenBack = 0; // bytes whose disk writes were started
    qint64 m_iDropped = 0;     // bytes on the disk and out of the file cache
    bool m_bCopies = true;     // the system copies between the files
};
