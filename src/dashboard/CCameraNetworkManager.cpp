#include "CCameraNetworkManager.h"

#include "LoopbackGuard.h"

#include <QNetworkReply>
#include <QTimer>

namespace {

int& defaultTimeout()
{
    static int ms = CCameraNetworkManager::kTransferTimeoutMs;
    return ms;
}

// A request the guard refused: it fails from the event loop, as an unreachable host would.
class RefusedReply : public QNetworkReply
{
public:
    RefusedReply(QNetworkAccessManager::Operation op, const QNetworkRequest& request, QObject* parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(op);
        open(QIODevice::ReadOnly);
        setError(QNetworkReply::ConnectionRefusedError, QStringLiteral("Connection refused"));
        QTimer::singleShot(0, this, [this] {
            emit errorOccurred(error());
            setFinished(true);
            emit finished();
        });
    }
    void abort() override {}

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

} // namespace

CCameraNetworkManager::CCameraNetworkManager(QObject* parent)
    : QNetworkAccessManager(parent)
{
    setTransferTimeout(defaultTimeout());
}

void CCameraNetworkManager::setDefaultTimeout(int ms)
{
    defaultTimeout() = ms;
}

QNetworkReply* CCameraNetworkManager::createRequest(Operation op, const QNetworkRequest& request,
                                                    QIODevice* outgoingData)
{
    const QUrl url = request.url();
    if (!url.host().isEmpty() && !LoopbackGuard::allowHost(url.host()))
        return new RefusedReply(op, request, this);
    return QNetworkAccessManager::createRequest(op, request, outgoingData);
}
