#pragma once

#include <QFileDevice>
#include <QString>

// Text file helpers shared by every key-per-line file of the program.
// Files are written as UTF-8 and committed atomically; readers take UTF-8
// and fall back to Windows-1252 for files whose bytes are not valid UTF-8.
namespace TextFiles {

// Decodes file bytes: UTF-8 when valid, else Windows-1252.
QString decode(const QByteArray& bytes);

// Reads a whole text file. Returns false when it cannot be opened.
bool read(const QString& path, QString* text);

// Writes the whole text as UTF-8 through QSaveFile: either the new content
// is in place afterwards or the old file is untouched. On failure error
// receives the system's reason.
bool writeAtomically(const QString& path, const QString& text, QString* error = nullptr);

// Bytes, the same way.
bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// The same, but the unfinished file lies beside path under a name made from
// tempTemplate (its "XXXXXX" replaced): a reader of the folder tells it apart
// from every finished file by that name. A file that is not writable is
// kept; the new file takes the permissions of the one it replaces.
bool writeAtomicallyAs(const QString& path, const QString& tempTemplate, const QByteArray& bytes,
                       QString* error = nullptr);

// The same for a file of the program's own making: whatever stands at path,
// writable or not, is replaced, and the new file has permissions.
bool writeAtomicallyAs(const QString& path, const QString& tempTemplate, const QByteArray& bytes,
                       QFileDevice::Permissions permissions, QString* error = nullptr);

// Keeps a damaged file that is about to be written anew: copies it to
// path + ".bad", in place of an older copy. The copy's path; empty when
// the file is empty or missing or the copy fails.
QString keepDamaged(const QString& path);

// Why a file at path cannot be written by replacing it: tries to, without
// changing anything. Empty when the trial succeeds.
QString replaceFailureReason(const QString& path);

} // namespace TextFiles
