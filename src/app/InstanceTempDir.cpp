#include "app/InstanceTempDir.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kBaseName = QStringLiteral("zuruduvudedadudoro");

bool isPrivateFolder(const QByteArray& path)
{
    struct stat st;
    if (lstat(path.constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == getuid() && chmod(path.constData(), 0700) == 0;
}

bool processIsRunning(qint64 pid)
{
    return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH);
}

} // namespace

namespace InstanceTempDir {

QString userBase(const QString& tempRoot)
{
    const QString base = tempRoot + "/" + kBaseName + "-" + QString::number(getuid());
    const QByteArray native = QFile::encodeName(base);
    if (mkdir(native.constData(), 0700) == 0 || isPrivateFolder(native))
        return base;
    qDebug() << "Temporary folder" << base << "is not private to this user; using a new one";
    return QString();
}

void removeStaleInstances(const QString& base)
{
    const QStringList entries = QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : entries) {
        bool isNumber = false;
        const qint64 pid = name.toLongLong(&isNumber);
        if (isNumber && (pid == QCoreApplication::applicationPid() || !processIsRunning(pid)))
            remove(base + "/" + name);
    }
}

QString create(const QString& tempRoot)
{
    const QString base = userBase(tempRoot);
    if (base.isEmpty()) {
        // A fresh private folder is this instance's folder itself: it goes when the instance's folder goes.
        QByteArray pattern = QFile::encodeName(tempRoot + "/" + kBaseName + "-XXXXXX");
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
    // QDir::removeRecursively deletes symlinks themselves, never their targets.
    if (!dir.isEmpty())
        QDir(dir).removeRecursively();
}

} // namespace InstanceTempDir
