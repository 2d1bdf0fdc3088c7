#pragma once

#include <QByteArray>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

namespace JsonRPC {

// A JSON-RPC error record; built from a standard code it carries that code's message.
class Error
{
public:
    explicit Error(int code);

    int code() const { return m_code; }
    QString message() const { return m_message; }
    // The peer's own error object: "error" with "code" and "message", and "jsonrpc".
    QVariantMap toMap() const;
    QByteArray toJson() const;

private:
    int m_code = 0;
    QString m_message;
};

// One incoming request.
class ResponseHandler
{
public:
    QString method() const { return m_method; }
    QVariant params() const { return m_params; }
    QVariant id() const { return m_id; }
    bool hasId() const { return m_hasId; }

    // Refuses names beginning with "rpc.".
    bool setMethod(const QString& method);
    // Accepts a map, a list or a null value.
    bool setParams(const QVariant& params);
    // Accepts int, QString, qlonglong, qulonglong, double or a null value; a uint is refused.
    bool setId(const QVariant& id);

private:
    QString m_method;
    QVariant m_params;
    bool m_hasId = false;
    QVariant m_id;
};

// A transport-free JSON-RPC 2.0 endpoint: outgoing texts leave through the two
// ready...Message signals, incoming texts enter through handleMessage().
class Peer : public QObject
{
    Q_OBJECT
public:
    explicit Peer(QObject* parent = nullptr);

public slots:
    bool call(QString method, QVariant params, QVariant id);
    void handleMessage(QByteArray json);
    void handleRequest(QVariant json);
    void handleResponse(QVariant json);
    void reply(QVariant json);

signals:
    void readyRequest(QSharedPointer<JsonRPC::ResponseHandler> handler);
    void readyRequestMessage(QByteArray json);
    void readyResponse(QVariant result, QVariant id);
    void readyResponseMessage(QByteArray json);
    void requestError(int code, QString message, QVariant data, QVariant id);
};

} // namespace JsonRPC

Q_DECLARE_METATYPE(QSharedPointer<JsonRPC::ResponseHandler>)
