#include "fuzzInput.h"

#include "CGlobalSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

QTemporaryDir& temporaryDir()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/korv-fuzz-XXXXXX"));
    return dir;
}

} // namespace

namespace fuzzInput {

void setUp()
{
    static QCoreApplication* app = [] {
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        qInstallMessageHandler(dropMessage);
        auto* made = new QCoreApplication(argc, argv);
        if (!temporaryDir().isValid())
            std::abort();
        CGlobalSettings::tempDir = temporaryDir().path();
        CGlobalSettings::appDir = temporaryDir().path();
        return made;
    }();
    Q_UNUSED(app);
}

QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
}

QString file(const uint8_t* data, size_t size, const QString& suffix)
{
    const QString path = folder() + QStringLiteral("/input.") + suffix;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes(data, size)) != qint64(size))
        std::abort();
    return path;
}

QString folder()
{
    return temporaryDir().path();
}

} // namespace fuzzInput
