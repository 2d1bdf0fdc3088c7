/*
 * Routes Qt's diagnostics into one text file from open() until close(). A single mutex guards the
 * file pointer, and the handler drops a message when that pointer is null.
 */
#include "app/DebugLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QTextStream>

namespace {

QMutex logMutex;
QFile* logFile = nullptr;
QtMessageHandler previousHandler = nullptr;

} // namespace

namespace DebugLog {

QString fileNameFor(const QString& folder)
{
    return QStringLiteral("%1%2korvalinder_log_%3.txt")
        .arg(folder, QDir::separator(), QDateTime::currentDateTime().toString("yyyy-MM-dd_hh-mm-ss"));
}

bool open(const QString& fileName)
{
    auto* file = new QFile(fileName);
    if (!file->open(QIODevice::Append | QIODevice::Text)) {
        delete file;
        return false;
    }
    // The lock makes the file and the saved previous handler visible together to threads that log
    // at once.
    QMutexLocker lock(&logMutex);
    logFile = file;
    previousHandler = qInstallMessageHandler(logMessageHandler);
    return true;
}

void close()
{
    QFile* file = nullptr;
    {
        QMutexLocker lock(&logMutex);
        if (!logFile)
            return;
        qInstallMessageHandler(previousHandler);
        file = logFile;
        // A thread already waiting in the handler then finds null and leaves the deleted file
        // alone.
        logFile = nullptr;
    }
    file->close();
    delete file;
}

void logMessageHandler(QtMsgType, const QMessageLogContext&, const QString& msg)
{
    QMutexLocker lock(&logMutex);
    if (!logFile)
        return;
    QTextStream out(logFile);
    out.setCodec("UTF-8");
    out << QTime::currentTime().toString("hh:mm:ss.zzz ") << ": " << msg << '\n';
    // Flushed per message, so lines already logged survive a crash.
    out.flush();
}

} // namespace DebugLog
