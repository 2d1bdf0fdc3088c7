// The index file of a project: every path it gives stays in the files folder.
#include "fuzzInput.h"

#include "mainwindow/projectfiles/ProjectIndex.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    QStringList meshes;
    QString profile;
    if (!ProjectIndex::read(fuzzInput::bytes(data, size), QStringLiteral("/w/files"), &meshes, &profile))
        return 0;
    const QString folder = QStringLiteral("/w/files/");
    for (const QString& path : meshes + QStringList{profile})
        if (!path.startsWith(folder) || path.mid(folder.size()).split(QLatin1Char('/')).contains(QStringLiteral("..")))
            std::abort();
    return 0;
}
