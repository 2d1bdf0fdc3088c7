#pragma once

#include <QSaveFile>

// Commits a QSaveFile only when everything written reached the file:
// QSaveFile::commit() does not report a failed flush of its own buffer
// (disk full, size limit), so flush and check first. With ok false, or when
// the flush fails, the write is cancelled and the old file stays as it was.
inline bool commitSaveFile(QSaveFile& file, bool ok = true)
{
    if (!ok || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
