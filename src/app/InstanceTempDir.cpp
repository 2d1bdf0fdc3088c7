#include "app/InstanceTempDir.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kBaseName = QStringLiteral("zuruduvudedadudoro");

bool isOwnFolder(const QByteArray& path)
{
    struct stat st;
    return lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid();
}

bool isPrivateFolder(const QByteArray& path)
{
    return isOwnFolder(path) && chmod(path.constData(), 0700) == 0;
}

bool processIsRunning(qint64 pid)
{
    return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH);
}

// A folder of an instance that ended: one of this process id is a previous
// process's, as this one has not made its folder yet.
bool isStale(qint64 pid)
{
    return pid == QCoreApplication::applicationPid() || !processIsRunning(pid);
}

QString usualBase(const QString& tempRoot)
{
    return tempRoot + "/" + kBaseName + "-" + QString::number(getuid());
}

// Fresh folders are named after the usual base, the process id and six
// random characters: "<base>.<pid>.XXXXXX".
void removeStaleFreshFolders(const QString& tempRoot)
{
    const QString prefix = QFileInfo(usualBase(tempRoot)).fileName() + ".";
    const QStringList entries =
        QDir(tempRoot).entryList({prefix + "*"}, QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : entries) {
        bool isNumber = false;
        const qint64 pid = name.mid(prefix.size()).section(QLatin1Char('.'), 0, 0).toLongLong(&isNumber);
        const QString path = tempRoot + "/" + name;
        if (isNumber && isStale(pid) && isOwnFolder(QFile::encodeName(path)))
            InstanceTempDir::remove(path);
    }
}

} // namespace

namespace InstanceTempDir {

QString userBase(const QString& tempRoot)
{
    const QString base = usualBase(tempRoot);
    const QByteArray native = QFile::encodeName(base);
    if (mkdir(native.constData(), 0700) == 0 || isPrivateFolder(native))
        return base;
    qDebug() << "Temporary folder" << base << "is not private to this user; using a new one";
    return QString();
}

void removeStaleInstances(const QString& base)
{
    // Folders only: a link named like a process id is neither followed nor removed.
    const QStringList entries =
        QDir(base).entryList(QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : entries) {
        bool isNumber = false;
        const qint64 pid = name.toLongLong(&isNumber);
        if (isNumber && isStale(pid))
            remove(base + "/" + name);
    }
}

QString create(const QString& tempRoot)
{
    const QString base = userBase(tempRoot);
    if (base.isEmpty()) {
        // A fresh private folder is this instance's folder itself: it goes when the instance's folder goes.
        removeStaleFreshFolders(tempRoot);
        QByteArray pattern = QFile::encodeName(
            QStringLiteral("%1.%2.XXXXXX").arg(usualBase(tempRoot)).arg(QCoreApplication::applicationPid()));
        return mkdtemp(pattern.data()) ? QFile::decodeName(pattern) : QString();
    }
    removeStaleInstances(base);
    const QString dir = base + "/" + QString::number(QCoreApplication::applicationPid());
    if (mkdir(QFile::encodeName(dir).constData(), 0700) != 0)
        return QString();
    return dir;
}

void remove(const QString& dir)
{
    // A folder only, not one a link leads to; inside it QDir::removeRecursively
    // deletes symlinks themselves, never their targets.
    struct stat st;
    if (!dir.isEmpty() && lstat(QFile::encodeName(dir).constData(), &st) == 0 && S_ISDIR(st.st_mode))
        QDir(dir).removeRecursively();
}

} // namespace InstanceTempDir
