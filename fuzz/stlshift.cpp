// A model the launcher hands to the engine as a shifted binary STL copy:
// the input after its first byte is a binary STL file, or, when that byte is
// odd, a piped model stream; the byte also chooses the shift. A copy written
// is a whole binary STL.
#include "fuzzInput.h"

#include "slicing/launcher/StlShift.h"

#include <QFile>
#include <QtEndian>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    if (size == 0)
        return 0;
    const bool piped = data[0] & 1;
    const double shift = (data[0] >> 1) * 12.5;
    const QString source = fuzzInput::file(data + 1, size - 1, piped ? QStringLiteral("bin") : QStringLiteral("stl"));
    const QString copy = fuzzInput::folder() + QStringLiteral("/copy_shifted.stl");
    if (!writeModelCopy(source, copy, shift, -shift, 0).made())
        return 0;
    QFile written(copy);
    if (!written.open(QIODevice::ReadOnly))
        std::abort();
    const QByteArray stl = written.readAll();
    if (stl.size() < 84 || quint64(stl.size()) != 84 + 50 * quint64(qFromLittleEndian<quint32>(stl.constData() + 80)))
        std::abort();
    return 0;
}
