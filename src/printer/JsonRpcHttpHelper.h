#pragma once

#include "printer/JsonRpcPeer.h"

#include <QNetworkReply>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;

namespace JsonRPC {

// Calls through a JSON-RPC peer over HTTP POST; it only calls, it does not serve.
class HttpHelper : public QObject
{
    Q_OBJECT
public:
    // The largest reply body read; a longer one fails as too large.
    static constexpr int kMaxBodySize = 65535;

    explicit HttpHelper(QObject* parent = nullptr);

    QUrl url() const { return m_url; }
    void setUrl(const QUrl& url) { m_url = url; }

public slots:
    bool call(QString method, QVariant params, QVariant id);
    void onReadyRequestMessage(QByteArray json);
    void replyFinished(QNetworkReply* reply);

signals:
    void readyResponse(QVariant result, QVariant id);
    void requestError(int code, QString message, QVariant data, QVariant id);
    void error(QNetworkReply::NetworkError code);

private:
    Peer* m_peer;
    QNetworkAccessManager* m_manager;
    QUrl m_url;
};

} // namespace JsonRPC
