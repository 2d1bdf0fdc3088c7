#include "StlShift.h"

#include "SaveFileCommit.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <cstring>

namespace {

void shiftFloat(char* at, double delta)
{
    quint32 bits;
    std::memcpy(&bits, at, 4);
    bits = qFromLittleEndian(bits);
    float v;
    std::memcpy(&v, &bits, 4);
    v = static_cast<float>(v + delta);
    std::memcpy(&bits, &v, 4);
    bits = qToLittleEndian(bits);
    std::memcpy(at, &bits, 4);
}

} // namespace

bool writeShiftedStl(const QString& source, const QString& target, double dx, double dy)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QByteArray data = in.readAll();
    if (data.size() < 84)
        return false;
    quint32 count;
    std::memcpy(&count, data.constData() + 80, 4);
    count = qFromLittleEndian(count);
    if (static_cast<quint64>(data.size()) != 84 + 50ull * count)
        return false;
    char* facet = data.data() + 84;
    for (quint32 i = 0; i < count; ++i, facet += 50) {
        for (int v = 0; v < 3; ++v) {
            shiftFloat(facet + 12 + 12 * v, dx);
            shiftFloat(facet + 16 + 12 * v, dy);
        }
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    return commitSaveFile(out, out.write(data) == data.size());
}
