// The ".kvpro" project container: whatever it holds, nothing is written
// beside the target folder.
#include "fuzzInput.h"

#include "app/InstanceTempDir.h"
#include "mainwindow/projectfiles/CProjectContainer.h"

#include <QBuffer>
#include <QDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    const QString root = fuzzInput::folder() + QStringLiteral("/kvpro");
    // The folder is the same for each input, so what an earlier run left there would otherwise
    // count against this one.
    InstanceTempDir::remove(root);
    if (!QDir().mkpath(root + QStringLiteral("/work")))
        std::abort();
    QByteArray bytes = fuzzInput::bytes(data, size);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CProjectContainer().unpack(&buffer, root + QStringLiteral("/work"));
    // An entry named "../x" would land in root beside "work" and make the lists differ; hidden and
    // system entries are listed so that they count too.
    if (QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        != QStringList{QStringLiteral("work")})
        std::abort();
    return 0;
}
