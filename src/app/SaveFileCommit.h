#pragma once

#include <QFile>
#include <QSaveFile>
#include <QString>

// The reason a write to file failed. A write cut short by a full disk or a
// size limit reports success for the bytes it wrote and no reason at all;
// writing on meets the error itself. Only for a file that is given up.
inline QString writeErrorString(QFileDevice& file)
{
    const QString unknown = QFile().errorString(); // Qt's text for no reason
    if (file.error() != QFileDevice::NoError && file.errorString() != unknown && !file.errorString().isEmpty())
        return file.errorString();
    file.unsetError();
    const char probe = 0;
    if (file.write(&probe, 1) != 1 || !file.flush())
        return file.errorString();
    return unknown;
}

// Commits a QSaveFile only when everything written reached the file:
// QSaveFile::commit() does not report a failed flush of its own buffer
// (disk full, size limit), so flush and check first. With ok false, or when
// the flush fails, the write is cancelled and the old file stays as it was.
// On failure error receives the system's reason, taken before cancelling
// replaces it.
inline bool commitSaveFile(QSaveFile& file, bool ok = true, QString* error = nullptr)
{
    if (!ok || !file.flush()) {
        if (error)
            *error = writeErrorString(file);
        file.cancelWriting();
        return false;
    }
    if (file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}
