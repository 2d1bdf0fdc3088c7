/*
 * Decodes text files and replaces files as a whole, so that a failed write leaves the old content
 * standing. writeAtomically() relies on QSaveFile, while both forms of writeAtomicallyAs() share
 * replaceWith(), where the caller chooses the temporary name. The remaining functions keep a copy
 * of a damaged file and find out why a file can't be replaced.
 */
#include "app/TextFiles.h"

#include "app/SaveFileCommit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTextCodec>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace TextFiles {

QString decode(const QByteArray& bytes)
{
    QTextCodec::ConverterState state;
    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    const QString text = utf8->toUnicode(bytes.constData(), bytes.size(), &state);
    // A byte 0xE9 followed by a space is invalid UTF-8, so the whole text is decoded again as
    // Windows-1252, where it reads "é".
    if (state.invalidChars == 0)
        return text;
    return QTextCodec::codecForName("Windows-1252")->toUnicode(bytes);
}

bool read(const QString& path, QString* text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *text = decode(file.readAll());
    return true;
}

bool writeAtomically(const QString& path, const QString& text, QString* error)
{
    return writeAtomically(path, text.toUtf8(), error);
}

bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // A short write passes false, which cancels the save.
    return commitSaveFile(file, file.write(bytes) == bytes.size(), error);
}

namespace {

// Writes bytes to a new file beside path and renames it onto path; the new
// file has permissions, or when none are given QTemporaryFile's own.
bool replaceWith(const QString& path, const QString& tempTemplate, const QByteArray& bytes,
                 std::optional<QFileDevice::Permissions> permissions, QString* error)
{
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    // Made in the target's own folder, since rename() can't cross file systems. Until auto-removal
    // is switched off, each failing return deletes it.
    QTemporaryFile file(QFileInfo(path).dir().filePath(tempTemplate));
    if (!file.open())
        return fail(file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fail(writeErrorString(file));
    // The data must be on disk before the rename, or a power cut could leave the name pointing at
    // incomplete content.
    if (::fsync(file.handle()) != 0)
        return fail(qt_error_string(errno));
    if (permissions)
        file.setPermissions(*permissions);
    // rename() replaces the old file in one step, and a link or a pipe
    // standing there, never what a link points at.
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return fail(qt_error_string(errno));
    file.setAutoRemove(false);
    return true;
}

} // namespace

bool writeAtomicallyAs(const QString& path, const QString& tempTemplate, const QByteArray& bytes, QString* error)
{
    const QFileInfo target(path);
    // rename() asks for rights on the folder, not the file, so without this check a read-only file
    // would be replaced.
    if (target.exists() && !target.isWritable()) {
        if (error)
            *error = qt_error_string(EACCES);
        return false;
    }
    std::optional<QFileDevice::Permissions> permissions;
    if (target.exists())
        permissions = target.permissions();
    return replaceWith(path, tempTemplate, bytes, permissions, error);
}

bool writeAtomicallyAs(const QString& path, const QString& tempTemplate, const QByteArray& bytes,
                       QFileDevice::Permissions permissions, QString* error)
{
    return replaceWith(path, tempTemplate, bytes, permissions, error);
}

QString keepDamaged(const QString& path)
{
    // The size is 0 for a missing file as well, so neither that nor an empty one is copied.
    if (QFileInfo(path).size() <= 0)
        return QString();
    const QString kept = path + QStringLiteral(".bad");
    // QFile::copy() doesn't overwrite, so an earlier copy goes first and just the latest is kept.
    QFile::remove(kept);
    return QFile::copy(path, kept) ? kept : QString();
}

// Tries a replacement without making it: spaces go to QSaveFile's temporary file, which is then
// cancelled. An empty result means the trial succeeded.
QString replaceFailureReason(const QString& path)
{
    // More than any settings file of the program holds.
    constexpr int kTrialBytes = 256 * 1024;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray block(kTrialBytes, ' ');
    QString reason;
    if (file.write(block) != block.size() || !file.flush())
        reason = writeErrorString(file);
    file.cancelWriting();
    return reason;
}

} // namespace TextFiles
