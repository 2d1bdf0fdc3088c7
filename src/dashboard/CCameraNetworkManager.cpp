/*
 * Decides for each request whether it is refused, answered from memory or sent to the network.
 * Refused requests and the still picture get local replies that deliver their signals through the
 * event loop, so callers handle them like real ones. Requests not marked with kReaderRequest count
 * as the page's own, and their network replies are aborted when they turn out to be a stream or
 * grow too large.
 */
#include "dashboard/CCameraNetworkManager.h"

#include "app/LoopbackGuard.h"
#include "dashboard/CMjpegStreamParser.h"

#include <QNetworkReply>
#include <QTimer>

#include <cstring>

namespace {

// Returns a reference, so setDefaultTimeout can assign through it. The constructor reads the value
// once; managers that already exist keep theirs.
int& defaultTimeout()
{
    static int ms = CCameraNetworkManager::kTransferTimeoutMs;
    return ms;
}

// An answer made here, not by the camera; it comes from the event loop, as
// the camera's would.
class LocalReply : public QNetworkReply
{
public:
    LocalReply(QNetworkAccessManager::Operation op, const QNetworkRequest& request, QObject* parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(op);
        open(QIODevice::ReadOnly);
    }
    // There is no transfer to stop, but QNetworkReply requires an implementation.
    void abort() override {}
    bool isSequential() const override { return true; }
    // The base class adds what QIODevice has already buffered from readData.
    qint64 bytesAvailable() const override { return m_body.size() - m_at + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Once the body is used up this gives 0, and so does a RefusedReply, whose body stays
        // empty.
        const qint64 n = qMin<qint64>(maxSize, m_body.size() - m_at);
        std::memcpy(data, m_body.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }

    QByteArray m_body;
    qint64 m_at = 0;
};

// A request the guard refused: it fails as an unreachable host would.
class RefusedReply : public LocalReply
{
public:
    RefusedReply(QNetworkAccessManager::Operation op, const QNetworkRequest& request, QObject* parent)
        : LocalReply(op, request, parent)
    {
        setError(QNetworkReply::ConnectionRefusedError, QStringLiteral("Connection refused"));
        // Delayed so that the caller can connect its slots first; with this as context, the call
        // is dropped if the reply is deleted before.
        QTimer::singleShot(0, this, [this] {
            emit errorOccurred(error());
            setFinished(true);
            emit finished();
        });
    }
};

// One picture in the place of a camera page's stream.
class StillReply : public LocalReply
{
public:
    StillReply(QNetworkAccessManager::Operation op, const QNetworkRequest& request, const QByteArray& jpeg,
               QObject* parent)
        : LocalReply(op, request, parent)
    {
        m_body = jpeg;
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
        setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, QByteArray("OK"));
        setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("image/jpeg"));
        setHeader(QNetworkRequest::ContentLengthHeader, jpeg.size());
        QTimer::singleShot(0, this, [this] {
            emit metaDataChanged();
            emit downloadProgress(m_body.size(), m_body.size());
            emit readyRead();
            // Set before finished() so that slots on that signal see isFinished() as true.
            setFinished(true);
            emit finished();
        });
    }
};

// The page's own answers: a stream, or an answer past the cap, is cut off.
void boundForPage(QNetworkReply* reply)
{
    // Queued, so the abort runs from the event loop and not inside the signal that triggered it.
    const auto cutOff = [reply] { QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection); };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, cutOff] {
        if (CMjpegStreamParser::isStream(reply->rawHeader("Content-Type")))
            cutOff();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [cutOff](qint64 received, qint64) {
        if (received > CCameraNetworkManager::kMaxPageAnswerBytes)
            cutOff();
    });
}

} // namespace

CCameraNetworkManager::CCameraNetworkManager(QObject* parent) : QNetworkAccessManager(parent)
{
    setTransferTimeout(defaultTimeout());
}

void CCameraNetworkManager::setDefaultTimeout(int ms)
{
    defaultTimeout() = ms;
}

void CCameraNetworkManager::setStill(const QUrl& url, const QByteArray& jpeg)
{
    m_stillUrl = url;
    // An empty URL removes the still picture.
    m_still = url.isEmpty() ? QByteArray() : jpeg;
}

QNetworkReply* CCameraNetworkManager::createRequest(Operation op, const QNetworkRequest& request,
                                                    QIODevice* outgoingData)
{
    const QUrl url = request.url();
    // URLs without a host, such as data: URLs, skip the guard.
    if (!url.host().isEmpty() && !LoopbackGuard::allowHost(url.host()))
        return new RefusedReply(op, request, this);
    // A request without the attribute yields false here and so counts as the page's.
    const bool forPage = !request.attribute(kReaderRequest).toBool();
    // Comes after the guard, so a still picture does not answer for a refused host. Only a GET of
    // exactly this URL matches.
    if (op == GetOperation && !m_stillUrl.isEmpty() && url == m_stillUrl && forPage)
        return new StillReply(op, request, m_still, this);
    QNetworkReply* reply = QNetworkAccessManager::createRequest(op, request, outgoingData);
    if (forPage)
        boundForPage(reply);
    return reply;
}
