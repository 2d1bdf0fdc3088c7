/*
 * Prepares the process for Qt code and hands inputs over as bytes or files. The first setup call
 * builds the application, silences Qt's messages and points CGlobalSettings at one temporary
 * folder; later calls reuse all of it. file() writes into that same folder and keeps its
 * descriptors open, so a repeated name normally costs only a truncation and a write.
 */
#include "fuzzInput.h"

#include "app/CGlobalSettings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void dropMessage(QtMsgType, const QMessageLogContext&, const QString&)
{}

QTemporaryDir& temporaryDir()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/korv-fuzz-XXXXXX"));
    return dir;
}

} // namespace

namespace fuzzInput {

namespace {

// One application per process: widgets need the whole one, on a platform
// without a display.
void start(bool widgets)
{
    static QCoreApplication* app = [widgets]() -> QCoreApplication* {
        // QCoreApplication keeps referring to argc and argv for its whole life, so they must
        // outlive this lambda.
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        qInstallMessageHandler(dropMessage);
        // Readers that format debug lines only when they are shown skip them.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        QCoreApplication* made = nullptr;
        if (widgets) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            made = new QApplication(argc, argv);
        } else {
            made = new QCoreApplication(argc, argv);
        }
        if (!temporaryDir().isValid())
            std::abort();
        CGlobalSettings::tempDir = temporaryDir().path();
        CGlobalSettings::appDir = temporaryDir().path();
        return made;
    }();
    // The first call decides the kind of application: setUp() after setUpWidgets() passes, the
    // reverse order aborts.
    if (widgets && !qobject_cast<QApplication*>(app))
        std::abort();
}

} // namespace

void setUp()
{
    start(false);
}

void setUpWidgets()
{
    start(true);
}

QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
}

QString file(const uint8_t* data, size_t size, const QString& suffix)
{
    return file(QStringLiteral("input.") + suffix, data, size);
}

QString file(const QString& name, const void* data, size_t size)
{
    const QString path = folder() + QLatin1Char('/') + name;
    const QByteArray encoded = QFile::encodeName(path);
    // Kept open from input to input; opened again when a reader replaced the file.
    static QHash<QString, int> descriptors;
    // A name not seen before gets 0 here, which the next test takes as not yet open.
    int& fd = descriptors[name];
    struct stat onDisk, kept;
    // Differing inodes mean the path now names another file, which a write through the old
    // descriptor would not reach.
    if (fd <= 0 || stat(encoded.constData(), &onDisk) != 0 || fstat(fd, &kept) != 0 || onDisk.st_ino != kept.st_ino) {
        if (fd > 0)
            close(fd);
        fd = open(encoded.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    }
    // Truncating first leaves no tail of a longer earlier input, and pwrite at offset 0 ignores
    // the file position.
    if (fd <= 0 || ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != ssize_t(size))
        std::abort();
    return path;
}

QString folder()
{
    return temporaryDir().path();
}

} // namespace fuzzInput
