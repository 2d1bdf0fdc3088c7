// Replies of the route lookup web service: each part of the input (parts
// are cut at "\n--\n") is one finished HTTPS reply handed to the web client,
// following its redirects, then its text goes through the dialog's parser.
// The client reports exactly once, after at most its redirect bound; the
// parser gives either three routes or a refusal with nothing appended.
#include "FakeReply.h"
#include "fuzzInput.h"

#include "printer/CConnectionForm.h"
#include "printer/CHttpsWebservice.h"

#include <QNetworkProxy>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    // Redirects the client follows never leave this machine.
    static const bool offline = [] {
        qputenv("KORVALINDER_LOOPBACK_ONLY", "1");
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"), 1));
        return true;
    }();
    Q_UNUSED(offline);
    QList<QByteArray> replies;
    QByteArray rest = fuzzInput::bytes(data, size);
    for (int cut; (cut = rest.indexOf("\n--\n")) >= 0; rest.remove(0, cut + 4))
        replies << rest.left(cut);
    replies << rest;

    int reports = 0;
    QString text;
    bool failed = false;
    {
        // Not HTTPS: the client asks nobody and would report the refusal from the event loop.
        CHttpsWebservice client(QStringLiteral("http://lookup.invalid/"));
        QObject::connect(&client, &CHttpsWebservice::finished, [&](const QString& reply, bool error) {
            ++reports;
            text = reply;
            failed = error;
        });
        QUrl url(QStringLiteral("https://127.0.0.1/webservices/vps.php?UID=1&PASSWORD=2"));
        int handed = 0;
        for (const QByteArray& input : qAsConst(replies)) {
            if (reports > 0)
                break;
            auto* reply = new FakeReply(url, input);
            const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
            client.replyFinished(reply);
            ++handed;
            url = url.resolved(target);
            delete reply;
        }
        if (reports > 1 || (reports == 0 && handed > CHttpsWebservice::kMaxRedirects + 1))
            std::abort();
    }
    if (reports == 0 || failed)
        return 0;
    QVector<NetConnectionParam> routes;
    const int result = CConnectionForm::parseVpsReply(text, &routes);
    if (result == 1 ? !routes.isEmpty() : (result != 0 || routes.size() != 3))
        std::abort();
    for (const NetConnectionParam& route : qAsConst(routes))
        if (route.bLocal || route.sIP != route.sIP.trimmed())
            std::abort();
    return 0;
}
