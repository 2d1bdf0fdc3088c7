/*
 * Reads and discards whatever clients on the local host send, adding up bytes and connections so
 * that stats can report them.
 */
#include "SinkService.h"

#include <QTcpSocket>

SinkService::SinkService(QObject* parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections.
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            ++m_connections;
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                char chunk[65536];
                // Reading until nothing is left keeps Qt's buffer from growing.
                for (qint64 n; (n = socket->read(chunk, sizeof chunk)) > 0;)
                    m_bytes += n;
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

bool SinkService::listen(quint16 port)
{
    if (!m_server.listen(QHostAddress::LocalHost, port))
        return false;
    m_port = m_server.serverPort();
    return true;
}
