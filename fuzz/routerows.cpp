// The route lookup database's result row: seven tab-separated values, each
// typed by its first character ('i' a whole number, 'd' a decimal, 's' text,
// 'n' null; anything else raw bytes), through the dialog's reading of the row.
// Either three routes with ports that are ports, or a refusal with nothing appended.
#include "fuzzInput.h"

#include "printer/CConnectionForm.h"

#include <cstdlib>

namespace {

QVariant value(const QByteArray& field)
{
    const QByteArray rest = field.mid(1);
    switch (field.isEmpty() ? '\0' : field.at(0)) {
    case 'i': return rest.toLongLong();
    case 'd': return rest.toDouble();
    case 's': return QString::fromUtf8(rest);
    case 'n': return QVariant();
    default: return field;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    QVariantList row;
    for (const QByteArray& field : fuzzInput::bytes(data, size).split('\t'))
        row << value(field);
    QVector<NetConnectionParam> routes;
    const int result = CConnectionForm::routesFromRow(row, &routes);
    if (result == 1 ? !routes.isEmpty() : (result != 0 || routes.size() != 3))
        std::abort();
    for (const NetConnectionParam& route : qAsConst(routes)) {
        for (int port : {route.iFtpPort, route.iRpcPort, route.iStreamPort, route.iFilePort})
            if (port < 0 || port > 65535 + 5)
                std::abort();
        if (route.bLocal || route.sIP.contains(QLatin1Char('\n')) || route.sIP != route.sIP.trimmed())
            std::abort();
    }
    return 0;
}
