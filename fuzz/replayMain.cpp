// fuzz_replay <target> <folder>...: feeds every file below the folders to the
// named fuzz target, one call per file, in name order. A file that fails
// ends the process through the sanitizers; its name is printed first.
#include "fuzzTargets.h"

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const FuzzTarget* target = fuzzTargets;
    while (target->name && (argc < 2 || std::strcmp(target->name, argv[1]) != 0))
        ++target;
    if (!target->name) {
        std::fprintf(stderr, "Usage: fuzz_replay <target> <folder>...; no target %s\n", argc < 2 ? "named" : argv[1]);
        return 1;
    }
    QStringList files;
    for (int i = 2; i < argc; ++i) {
        QDirIterator it(QString::fromLocal8Bit(argv[i]), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    files.sort();
    if (files.isEmpty()) {
        std::fprintf(stderr, "No input files\n");
        return 1;
    }
    for (const QString& path : qAsConst(files)) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "Cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray bytes = f.readAll();
        std::fprintf(stderr, "%s\n", qPrintable(path));
        target->run(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    }
    std::fprintf(stderr, "%d files replayed\n", int(files.size()));
    return 0;
}
