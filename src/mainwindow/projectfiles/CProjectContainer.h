#pragma once

#include "app/WriteFailure.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QIODevice;

// The ".kvpro" container: a 100-byte text header, then records of a name
// length, a bare name, a data length and the data (numbers signed 64-bit
// little-endian). A data length of 0 is a folder record: the file records
// after it belong to that folder, which sits directly in the top folder.
class CProjectContainer : public QObject
{
    Q_OBJECT
public:
    explicit CProjectContainer(QObject* parent = nullptr);

    // Writes folder (its files, then each sub-folder with its files) into
    // file. The old file stays as it was unless everything was written;
    // failure() then names the file that failed and the reason.
    bool pack(const QString& folder, const QString& file);
    const WriteFailure& failure() const { return m_failure; }
    // Recreates the container's folders and files in folder, which exists
    // and is empty. Nothing is written outside it.
    bool unpack(const QString& file, const QString& folder);
    bool unpack(QIODevice* device, const QString& folder);

    static QByteArray header();
    // Record names are bare names of at most this many bytes.
    static constexpr qint64 MaxNameLength = 255;
    // UTF-8 when the bytes are valid UTF-8, else Latin-1.
    static QString decodeName(const QByteArray& bytes);

signals:
    // 0 to 100, only when the value changes.
    void progress(int percent);

private:
    void report(qint64 done, qint64 size);

    int m_iLastPercent = -1;
    WriteFailure m_failure;
};
