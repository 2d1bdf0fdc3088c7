/*
 * Joins a peer to a connected socket: texts from the peer are framed and written, and received
 * bytes pass through the frame reader into the peer. m_socket and m_peer are set and cleared
 * together, so either one being null means detached. Detaching also empties the reader, and a
 * later setSocket() starts afresh.
 */
#include "printer/JsonRpcTcpHelper.h"

#include "printer/printerLog.h"

#include <QPointer>
#include <QTcpSocket>
#include <QtEndian>

namespace JsonRPC {

TcpHelper::TcpHelper(QObject* parent) : QObject(parent)
{}

TcpHelper::~TcpHelper()
{
    // The socket goes with its parent without reporting back to a half-destroyed transport.
    if (m_socket)
        m_socket->disconnect(this);
}

bool TcpHelper::setSocket(QTcpSocket* socket)
{
    // The old socket is dropped, and disconnected() emitted, before the new one is checked; a
    // false return therefore leaves the helper detached. Ownership of socket is taken only on
    // success.
    if (m_socket)
        onDisconnected();
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return false;
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, &TcpHelper::onReadyRead);
    connect(socket, &QTcpSocket::disconnected, this, &TcpHelper::onDisconnected);
    m_peer = new Peer(this);
    connect(m_peer, &Peer::readyRequestMessage, this, &TcpHelper::onReadyMessage);
    connect(m_peer, &Peer::readyResponseMessage, this, &TcpHelper::onReadyMessage);
    connect(m_peer, &Peer::readyResponse, this, &TcpHelper::readyResponse);
    connect(m_peer, &Peer::requestError, this, &TcpHelper::requestError);
    connect(m_peer, &Peer::readyRequest, this, &TcpHelper::readyRequest);
    m_socket = socket;
    return true;
}

bool TcpHelper::call(QString method, QVariant params, QVariant id)
{
    // The peer's signal runs onReadyMessage() before m_peer->call() returns, so the flag is
    // settled when the last operand reads it.
    m_tooLong = false;
    return m_peer && m_peer->call(method, params, id) && !m_tooLong;
}

void TcpHelper::onReadyMessage(QByteArray json)
{
    if (!m_socket)
        return;
    if (json.size() > kMaxMessageSize) {
        // A truncated length would desynchronise the reader at the other end.
        m_tooLong = true;
        qCWarning(lcJsonRpc) << "message of" << json.size() << "bytes not sent";
        return;
    }
    qCDebug(lcJsonRpc) << "size" << quint16(json.size()) << withoutPasswords(json);
    uchar prefix[2];
    // The prefix counts the text only, not itself: 300 bytes go out behind 01 2C.
    qToBigEndian(quint16(json.size()), prefix);
    m_socket->write(reinterpret_cast<const char*>(prefix), 2);
    m_socket->write(json);
}

void TcpHelper::onReadyRead()
{
    if (!m_socket)
        return;
    QPointer<TcpHelper> self(this);
    m_reader.feed(m_socket->readAll(), [this, &self](const QByteArray& message) {
        qCDebug(lcJsonRpc) << "bufer:" << withoutPasswords(message);
        m_peer->handleMessage(message);
        // A receiver may have detached the socket or destroyed the transport.
        return self && m_peer;
    });
}

void TcpHelper::onDisconnected()
{
    if (!m_socket)
        return;
    // This can run inside a signal of the peer or the socket, so both are deleted later, not at
    // once.
    m_peer->deleteLater();
    m_peer = nullptr;
    m_reader.clear();
    m_socket->disconnect(this);
    m_socket->deleteLater();
    m_socket = nullptr;
    // Emitted last, with the members already cleared, so a receiver may attach a new socket from
    // its slot.
    emit disconnected();
}

} // namespace JsonRPC
