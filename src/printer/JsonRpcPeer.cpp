/*
 * Translates between JSON-RPC texts and signals, holding no state between calls. Outgoing requests
 * are checked and written by call(), and finished responses by reply(). Incoming text goes through
 * handleMessage(), which parses it and picks handleRequest() or handleResponse() by the members
 * present. Text that fits neither is answered with an error object through readyResponseMessage.
 * Matching a response to its request is left to the receiver, by id.
 */
#include "printer/JsonRpcPeer.h"

#include "printer/JsonCodec.h"

#include <QVariantList>
#include <QVariantMap>
#include <cstring>

namespace JsonRPC {
namespace {

bool isIdType(int type)
{
    return type == QMetaType::QString || type == QMetaType::Int || type == QMetaType::ULongLong
           || type == QMetaType::LongLong || type == QMetaType::Double;
}

bool isParamsValue(const QVariant& params)
{
    // Null counts as "no parameters"; call() then leaves the member out altogether.
    return params.isNull() || params.userType() == QMetaType::QVariantList
           || params.userType() == QMetaType::QVariantMap;
}

bool isReservedName(const QString& method)
{
    return method.startsWith(QLatin1String("rpc."));
}

} // namespace

Error::Error(int code)
{
    switch (code) {
    case -32700: m_message = QStringLiteral("Invalid JSON was received by the server."); break;
    case -32600: m_message = QStringLiteral("The JSON sent is not a valid Request object."); break;
    case -32601: m_message = QStringLiteral("The method does not exist / is not available."); break;
    case -32602: m_message = QStringLiteral("Invalid method parameter(s)."); break;
    // An unlisted code returns before m_code is set, so Error(-32000) has code 0 and an empty
    // message.
    default: return;
    }
    m_code = code;
}

QVariantMap Error::toMap() const
{
    return {{QStringLiteral("error"),
             QVariantMap{{QStringLiteral("code"), m_code}, {QStringLiteral("message"), m_message}}},
            {QStringLiteral("jsonrpc"), QStringLiteral("2.0")}};
}

QByteArray Error::toJson() const
{
    return JsonCodec::toJson(toMap());
}

bool ResponseHandler::setMethod(const QString& method)
{
    if (isReservedName(method))
        return false;
    m_method = method;
    return true;
}

bool ResponseHandler::setParams(const QVariant& params)
{
    if (!isParamsValue(params))
        return false;
    m_params = params;
    return true;
}

bool ResponseHandler::setId(const QVariant& id)
{
    if (!id.isNull() && !isIdType(id.userType()))
        return false;
    m_id = id;
    // Set for a null id too, so hasId() tells a request with "id" : null from one that has no id
    // member.
    m_hasId = true;
    return true;
}

Peer::Peer(QObject* parent) : QObject(parent)
{
    // Queued connections need the handler's type registered at run time before they can carry
    // readyRequest.
    qRegisterMetaType<QSharedPointer<JsonRPC::ResponseHandler>>();
}

bool Peer::call(QString method, QVariant params, QVariant id)
{
    // Arguments are refused before anything is emitted, under the same rules that incoming
    // requests must meet. True means the text was handed to readyRequestMessage, not that a
    // transport sent it.
    if (isReservedName(method) || !isParamsValue(params) || (!id.isNull() && !isIdType(id.userType())))
        return false;
    QVariantMap request{{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                        {QStringLiteral("method"), method},
                        {QStringLiteral("id"), id}};
    if (!params.isNull())
        request.insert(QStringLiteral("params"), params);
    emit readyRequestMessage(JsonCodec::toJson(request));
    return true;
}

void Peer::handleMessage(QByteArray json)
{
    // Up to the first zero byte; an empty message is empty text, never a null string.
    QString text = QString::fromUtf8(json.constData(), int(qstrnlen(json.constData(), uint(json.size()))));
    // A null string would parse as an invalid value with success true and be answered with -32600
    // as a bad request, instead of being judged as JSON text.
    if (text.isNull())
        text = QLatin1String("");
    bool success = true;
    const QVariant message = JsonCodec::fromJson(text, success);
    if (!success) {
        emit readyResponseMessage(Error(-32700).toJson());
        return;
    }
    const bool isMap = message.userType() == QMetaType::QVariantMap;
    const bool isFilledList = message.userType() == QMetaType::QVariantList && !message.toList().isEmpty();
    const QVariantMap map = isMap ? message.toMap() : QVariantMap();
    // "method" is tested first, so a map holding both "method" and "result" is taken as a request.
    // A filled list also goes to handleRequest(), which accepts only a map and answers -32600.
    if ((isMap && map.contains(QStringLiteral("method"))) || isFilledList)
        handleRequest(message);
    else if (isMap && (map.contains(QStringLiteral("result")) || map.contains(QStringLiteral("error"))))
        handleResponse(message);
    else
        emit readyResponseMessage(Error(-32600).toJson());
}

void Peer::handleRequest(QVariant json)
{
    const QVariantMap map = json.toMap();
    const auto handler = QSharedPointer<ResponseHandler>::create();
    const QVariant method = map.value(QStringLiteral("method"));
    // The setters both check and store, and the chain stops at the first failure; a partly filled
    // handler is then dropped unseen. Absent params or id are fine and keep their defaults, but a
    // present one must have an accepted type.
    const bool valid =
        json.userType() == QMetaType::QVariantMap && map.contains(QStringLiteral("method"))
        && method.userType() == QMetaType::QString && handler->setMethod(method.toString())
        && (!map.contains(QStringLiteral("params")) || handler->setParams(map.value(QStringLiteral("params"))))
        && (!map.contains(QStringLiteral("id")) || handler->setId(map.value(QStringLiteral("id"))));
    if (!valid) {
        emit readyResponseMessage(Error(-32600).toJson());
        return;
    }
    // The shared pointer lets a receiver keep the request after the signal returns and answer
    // later through reply().
    emit readyRequest(handler);
}

void Peer::handleResponse(QVariant json)
{
    // A single response is wrapped in a list so that both shapes run through one loop. Malformed
    // elements are passed over without a signal, and the rest are still reported.
    QVariantList elements;
    if (json.userType() == QMetaType::QVariantMap)
        elements.append(json);
    else if (json.userType() == QMetaType::QVariantList)
        elements = json.toList();
    for (const QVariant& element : qAsConst(elements)) {
        if (element.userType() != QMetaType::QVariantMap)
            continue;
        const QVariantMap map = element.toMap();
        const QVariant id = map.value(QStringLiteral("id"));
        // "result" wins when an element carries both members. A missing id is passed on as an
        // invalid value.
        if (map.contains(QStringLiteral("result"))) {
            emit readyResponse(map.value(QStringLiteral("result")), id);
            continue;
        }
        const QVariant error = map.value(QStringLiteral("error"));
        if (error.userType() != QMetaType::QVariantMap)
            continue;
        const QVariantMap object = error.toMap();
        const int codeType = object.value(QStringLiteral("code")).userType();
        // Only integer types count as a code; a double is passed over even when its value is
        // whole. "data" is optional and arrives as an invalid value when absent.
        const bool validCode =
            codeType == QMetaType::Int || codeType == QMetaType::LongLong || codeType == QMetaType::ULongLong;
        if (validCode && object.value(QStringLiteral("message")).userType() == QMetaType::QString)
            emit requestError(object.value(QStringLiteral("code")).toInt(),
                              object.value(QStringLiteral("message")).toString(), object.value(QStringLiteral("data")),
                              id);
    }
}

void Peer::reply(QVariant json)
{
    // No envelope is added: the caller supplies the whole response object, including "jsonrpc" and
    // the id.
    emit readyResponseMessage(JsonCodec::toJson(json));
}

} // namespace JsonRPC
