/*
 * Sends commands as JSON-RPC calls over one TCP connection and turns the answers into
 * ResponseCommand or ResponseErrorCommand. The constructor starts connecting; once connected, the
 * socket goes to the transport, whose signals bring the replies back, matched by request id. After
 * a loss, teardown() drops the socket and starts two timers, one for the next attempt and one for
 * judging it. That cycle repeats until a connection succeeds or mayReconnect() says no, and then
 * Disconnected is emitted.
 */
#include "printer/CNetCommandSender.h"

#include "app/LoopbackGuard.h"
#include "printer/JsonRpcTcpHelper.h"
#include "printer/printerLog.h"

#include <QTcpSocket>
#include <QTimer>
#include <QUuid>

CNetCommandSender::CNetCommandSender(QString host, int port, int attemptLimit, int reconnectDelay, int reconnectTimeout,
                                     QObject* parent)
    : CAbstractCommandSender(parent),
      m_host(host),
      m_port(port),
      m_transport(new JsonRPC::TcpHelper),
      m_attemptLimit(attemptLimit),
      m_reconnectDelay(reconnectDelay),
      m_reconnectTimeout(reconnectTimeout)
{
    createSocket();
    connectSocket();
}

// The signals are cut before anything is deleted, so closing the socket cannot call back into a
// half-destroyed sender.
CNetCommandSender::~CNetCommandSender()
{
    if (m_socket)
        m_socket->disconnect(this);
    m_transport->disconnect(this);
    delete m_transport;
}

void CNetCommandSender::createSocket()
{
    // Owned by the sender until the transport takes it, so none outlives the sender.
    m_socket = new QTcpSocket(this);
    connect(m_socket, &QTcpSocket::connected, this, &CNetCommandSender::onConnected);
    connect(m_socket, &QTcpSocket::disconnected, this, &CNetCommandSender::onDisconnected);
}

// A host refused by the loopback guard behaves like one that never answers.
void CNetCommandSender::connectSocket()
{
    if (LoopbackGuard::allowHost(m_host))
        m_socket->connectToHost(m_host, quint16(m_port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void CNetCommandSender::sendCommand(QString method, QVariant params)
{
    // A method with "echo" in its name passes the reconnecting and pending-request checks, but
    // still needs an open connection.
    const bool echo = method.contains(QLatin1String("echo"));
    if (!echo && m_reconnecting) {
        emit ResponseErrorCommand(method, tr("Reconnecting"));
        return;
    }
    if (!echo && requestBlocks()) {
        emit ResponseErrorCommand(method, tr("Waiting respose"));
        return;
    }
    if (!m_connected) {
        emit ResponseErrorCommand(method, tr("Disconnected"));
        return;
    }
    const QString id = QUuid::createUuid().toString();
    if (!m_transport->call(method, params, id) && m_transport->lastCallTooLong()) {
        emit ResponseErrorCommand(method, tr("Message too long"));
        return;
    }
    setInFlight(id, method);
}

void CNetCommandSender::openConnection()
{
    // The socket is null between teardown() and the next onReconnect(); a call in that gap does
    // nothing and leaves the attempt to the timer.
    if (!m_connected && m_socket)
        connectSocket();
}

// A success resets the attempt count, so the next loss gets the full number of attempts again.
void CNetCommandSender::onConnected()
{
    m_reconnecting = false;
    m_attempts = 0;
    m_stopReconnecting = false;
    m_transport->setSocket(m_socket);
    connect(m_transport, &JsonRPC::TcpHelper::readyRequest, this, &CNetCommandSender::onReadyRequest);
    connect(m_transport, &JsonRPC::TcpHelper::readyResponse, this, &CNetCommandSender::onReadyResponse);
    connect(m_transport, &JsonRPC::TcpHelper::requestError, this, &CNetCommandSender::onRequestError);
    m_connected = true;
    emit Connected();
}

bool CNetCommandSender::mayReconnect() const
{
    // With a limit of 3, counts 0, 1 and 2 allow another attempt and 3 does not; a negative limit
    // never runs out. stopReconnecting() overrides any limit.
    return !m_stopReconnecting && m_attemptLimit != 0 && (m_attemptLimit < 0 || m_attempts < m_attemptLimit);
}

void CNetCommandSender::onDisconnected()
{
    m_connected = false;
    failLink(LinkLoss::Closed);
    if (mayReconnect()) {
        m_reconnecting = true;
        teardown();
    } else {
        m_reconnecting = false;
        emit Disconnected();
    }
}

void CNetCommandSender::teardown()
{
    if (m_socket) {
        // Disconnected first, as abort() could otherwise run onDisconnected() again. The deletion
        // is deferred because this may be running inside the socket's own signal.
        m_socket->disconnect(this);
        m_transport->setSocket(nullptr);
        m_transport->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    // Both timers start now, so the time-out includes the delay: with 1000 and 5000 ms an attempt
    // has 4000 ms to connect. The time-out should therefore be the longer of the two.
    QTimer::singleShot(m_reconnectDelay, this, &CNetCommandSender::onReconnect);
    QTimer::singleShot(m_reconnectTimeout, this, &CNetCommandSender::onReconnectionTimeout);
}

void CNetCommandSender::onReadyResponse(QVariant result, QVariant id)
{
    qCDebug(lcCommandSender) << "Remote host response:" << result << "ID:" << id.toString() << m_requestId;
    // A late answer to an earlier request carries another id and is dropped.
    if (!m_responsePending || id.toString() != m_requestId)
        return;
    replyHeard();
    emit ResponseCommand(m_requestMethod, result);
    clearInFlight();
}

void CNetCommandSender::onRequestError(int code, QString message, QVariant data, QVariant id)
{
    qCDebug(lcCommandSender) << "Request Error" << code << message << data << "ID:" << id << m_requestId;
    if (!m_responsePending || id.toString() != m_requestId)
        return;
    replyHeard();
    emit ResponseErrorCommand(m_requestMethod, message);
    clearInFlight();
}

// A request from the remote host has no id to match: it is passed on under its own method name and
// also ends the request in flight.
void CNetCommandSender::onReadyRequest(QSharedPointer<JsonRPC::ResponseHandler> responseHandler)
{
    qCDebug(lcCommandSender) << "Remote host request" << responseHandler->method() << responseHandler->params();
    replyHeard();
    emit ResponseCommand(responseHandler->method(), responseHandler->params());
    clearInFlight();
}

void CNetCommandSender::onReconnect()
{
    // After stopReconnecting() no new socket is made; onReconnectionTimeout() then reports the
    // end.
    if (!m_reconnecting || m_stopReconnecting)
        return;
    qCDebug(lcCommandSender) << "Reconnecting...";
    ++m_attempts;
    createSocket();
    connectSocket();
}

void CNetCommandSender::onReconnectionTimeout()
{
    // While attempts remain, an unfinished one is torn down and retried, and a time-out arriving
    // after a successful connect changes nothing. With a limit of 3, the time-out after the third
    // attempt falls through and emits Disconnected.
    if (mayReconnect()) {
        if (m_reconnecting)
            teardown();
        return;
    }
    if (m_socket)
        m_socket->abort();
    m_connected = false;
    m_reconnecting = false;
    emit Disconnected();
}
