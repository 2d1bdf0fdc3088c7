// A route lookup web reply: the body as the web client turns it into text, then
// through the dialog's parser. Either three routes with ports in range of an
// int, or a refusal with nothing appended.
#include "fuzzInput.h"

#include "CConnectionForm.h"
#include "CHttpsWebservice.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    const QString reply = CHttpsWebservice::replyText(fuzzInput::bytes(data, size));
    QVector<NetConnectionParam> routes;
    const int result = CConnectionForm::parseVpsReply(reply, &routes);
    if (result == 1 ? !routes.isEmpty() : (result != 0 || routes.size() != 3))
        std::abort();
    for (const NetConnectionParam& route : qAsConst(routes))
        if (route.bLocal || route.sIP != route.sIP.trimmed())
            std::abort();
    return 0;
}
