// A JSON-RPC reply over HTTP: one finished reply (error and body from the
// input) through the HTTP helper into its peer. A reply gives at most one
// outcome: a result, a remote error or a transport error.
#include "FakeReply.h"
#include "fuzzInput.h"

#include "printer/JsonRpcHttpHelper.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    JsonRPC::HttpHelper helper;
    helper.setUrl(QUrl(QStringLiteral("http://127.0.0.1:8080/")));
    int outcomes = 0;
    QObject::connect(&helper, &JsonRPC::HttpHelper::readyResponse, [&] { ++outcomes; });
    QObject::connect(&helper, &JsonRPC::HttpHelper::requestError, [&] { ++outcomes; });
    QObject::connect(&helper, &JsonRPC::HttpHelper::error, [&] { ++outcomes; });
    auto* reply = new FakeReply(helper.url(), fuzzInput::bytes(data, size));
    helper.replyFinished(reply);
    delete reply;
    if (outcomes > 1)
        std::abort();
    return 0;
}
