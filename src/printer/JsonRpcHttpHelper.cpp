/*
 * Carries a peer's request text out as an HTTP POST and feeds the reply body back into the same
 * peer, whose result and error signals are passed on. Transport failures leave through error()
 * instead. The URL is read when the request is posted, so it has to be set before call().
 */
#include "printer/JsonRpcHttpHelper.h"

#include "app/LoopbackGuard.h"
#include "printer/JsonCodec.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace JsonRPC {

HttpHelper::HttpHelper(QObject* parent)
    : QObject(parent), m_peer(new Peer(this)), m_manager(new QNetworkAccessManager(this))
{
    connect(m_peer, &Peer::readyRequestMessage, this, &HttpHelper::onReadyRequestMessage);
    connect(m_peer, &Peer::readyResponse, this, &HttpHelper::readyResponse);
    connect(m_peer, &Peer::requestError, this, &HttpHelper::requestError);
    connect(m_manager, &QNetworkAccessManager::finished, this, &HttpHelper::replyFinished);
}

bool HttpHelper::call(QString method, QVariant params, QVariant id)
{
    // True means only that the peer accepted the arguments; a refused host or a network failure is
    // reported through error().
    return m_peer->call(method, params, id);
}

void HttpHelper::onReadyRequestMessage(QByteArray json)
{
    if (!LoopbackGuard::allowHost(m_url.host())) {
        emit error(QNetworkReply::ConnectionRefusedError);
        return;
    }
    QNetworkRequest request(m_url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json-rpc"));
    request.setRawHeader("Accept", "application/json-rpc");
    QNetworkReply* reply = m_manager->post(request, json);
    // A body beyond the bound is not downloaded any further.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > kMaxBodySize || total > kMaxBodySize)
            reply->abort();
    });
}

void HttpHelper::replyFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    // One byte past the bound is enough to tell a body of exactly 65535 bytes, which is accepted,
    // from a longer one.
    const QByteArray body = reply->read(kMaxBodySize + 1);
    if (body.size() > kMaxBodySize || reply->error() == QNetworkReply::OperationCanceledError) {
        emit error(QNetworkReply::ProtocolFailure);
        return;
    }
    if (reply->error() == QNetworkReply::NoError) {
        m_peer->handleMessage(body);
        return;
    }
    // A server's JSON-RPC error may come with an HTTP error status.
    bool readsAsJson = false;
    // The separate check for an empty body is needed because a null string also reads with success
    // true.
    JsonCodec::fromJson(QString::fromUtf8(body), readsAsJson);
    if (!body.isEmpty() && readsAsJson)
        m_peer->handleMessage(body);
    else
        emit error(reply->error());
}

} // namespace JsonRPC
