// Replies to the command controller, one a line: the method, a tab, then
// the result as JSON (a remote error when it does not read as JSON), with a
// file listing under way. Every list the controller hands on holds at most one
// name per reply.
#include "fuzzInput.h"

#include "printer/CRpcController.h"
#include "printer/JsonCodec.h"

#include <QCoreApplication>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    CRpcController controller(QStringLiteral("uid"), QStringLiteral("password"));
    controller.setTiming({5000, 0, 0, 0});
    int replies = 0;
    const auto checkList = [&](bool, int, const QStringList& names) {
        if (names.size() > replies)
            std::abort();
    };
    QObject::connect(&controller, &CRpcController::ResponseGetFilesList, checkList);
    QObject::connect(&controller, &CRpcController::ResponseGetDirList, checkList);
    controller.requestGetFilesList(0, QStringLiteral("/"));
    for (const QByteArray& line : fuzzInput::bytes(data, size).split('\n')) {
        const int tab = line.indexOf('\t');
        const QString method = QString::fromUtf8(line.left(tab));
        const QString json = tab < 0 ? QString() : QString::fromUtf8(line.mid(tab + 1));
        bool success = false;
        const QVariant result = JsonCodec::fromJson(json, success);
        ++replies;
        if (success)
            controller.responseCommand(method, result);
        else
            controller.responseErrorCommand(method, json);
        QCoreApplication::processEvents();
    }
    return 0;
}
