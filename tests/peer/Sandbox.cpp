/*
 * Turns names sent by a client into paths below one sandbox folder, refusing those that could lead
 * out of it, and keeps a list of the finished uploads.
 */
#include "Sandbox.h"

#include "Transcript.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

Sandbox::Sandbox(const QString& filesDir) : m_root(QDir(filesDir).absoluteFilePath("sandbox"))
{
    QDir().mkpath(m_root);
}

bool Sandbox::isValidName(const QString& name)
{
    return !name.isEmpty() && name != "." && !name.contains("..") && !name.contains('/') && !name.contains('\\')
           && !name.contains(QChar(0));
}

QString Sandbox::pathFor(const QStringList& dirs, const QString& name) const
{
    QString path = m_root;
    for (const QString& part : dirs + QStringList{name}) {
        if (!isValidName(part))
            return {};
        path += '/' + part;
        // Links are looked for at each step as the path grows, so one in the middle is refused as
        // well as one at the end.
        if (QFileInfo(path).isSymLink())
            return {};
    }
    return path;
}

bool Sandbox::makeDir(const QStringList& dirs, const QString& name) const
{
    const QString path = pathFor(dirs, name);
    // A folder that already exists counts as success.
    return !path.isEmpty() && (QFileInfo(path).isDir() || QDir().mkdir(path));
}

void Sandbox::addFile(const QString& path)
{
    QFile file(path);
    // The one extra character cut off is the slash after the root.
    QVariantMap record{{"path", path.mid(m_root.size() + 1)}, {"size", file.size()}};
    if (!Transcript::benchMode && file.open(QIODevice::ReadOnly)) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(&file);
        record.insert("sha256", QString::fromLatin1(hash.result().toHex()));
    }
    m_files.append(record);
}
