#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QtEndian>
#include <cstring>

// Copies the engine's generic definitions and the printer definitions into
// one folder, the way the program's data folder holds them.
inline bool copyEngineDefinitions(const QString& folder)
{
    const QStringList sources = {QStringLiteral(KORV_ENGINE_DEFINITIONS_DIR), QStringLiteral(KORV_PRINTER_DEFINITIONS_DIR)};
    for (const QString& source : sources) {
        const QStringList files = QDir(source).entryList({QStringLiteral("*.def.json")}, QDir::Files);
        for (const QString& f : files) {
            if (!QFile::copy(source + "/" + f, folder + "/" + f))
                return false;
        }
    }
    return QFile::exists(folder + "/fdmprinter.def.json");
}

// A binary STL box standing on z = 0, centred on (cx, cy).
inline bool writeBoxStl(const QString& path, float cx, float cy, float size, float height)
{
    const float h = size / 2;
    float v[8][3];
    for (int i = 0; i < 8; ++i) {
        v[i][0] = cx + ((i & 4) ? h : -h);
        v[i][1] = cy + ((i & 2) ? h : -h);
        v[i][2] = (i & 1) ? height : 0;
    }
    static const int quads[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    QByteArray data(80, '\0');
    const auto put32 = [&data](quint32 bits) {
        bits = qToLittleEndian(bits);
        data.append(reinterpret_cast<const char*>(&bits), 4);
    };
    const auto putFloat = [&put32](float f) {
        quint32 bits;
        std::memcpy(&bits, &f, 4);
        put32(bits);
    };
    put32(12);
    for (const auto& q : quads) {
        const int tris[2][3] = {{q[0], q[1], q[2]}, {q[0], q[2], q[3]}};
        for (const auto& tri : tris) {
            for (int i = 0; i < 3; ++i)
                putFloat(0);
            for (int corner : tri) {
                for (int axis = 0; axis < 3; ++axis)
                    putFloat(v[corner][axis]);
            }
            data.append(2, '\0');
        }
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}
