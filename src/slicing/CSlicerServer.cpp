// The driver's older TCP hand-over. No flow starts it.
#include "slicing/CSlicer.h"

#include "slicing/CSlicerSocketThread.h"

#include <QDebug>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// The highest port restartServer() tries before it gives up.
const quint16 kLastPort = 65519;
const uint kThreadStackSize = 100000;

} // namespace

// Listens on the loopback address only, so no other machine can connect. After a failure m_pServer
// is null again, which restartServer() takes as the sign to build a new server on the next port.
void CSlicer::startServer()
{
    m_pServer = new QTcpServer(this);
    if (m_pServer->listen(QHostAddress::LocalHost, m_iPort)) {
        connect(m_pServer, &QTcpServer::newConnection, this, &CSlicer::sockConnected);
        qDebug() << "Server start listening on port" << m_iPort << "</END>";
    } else {
        qDebug() << "ERROR: Server cannot start listening on port " << m_iPort << "</END>";
        delete m_pServer;
        m_pServer = nullptr;
    }
}

void CSlicer::restartServer()
{
    if (!m_pServer) {
        ++m_iPort;
        startServer();
        return;
    }
    if (m_pServer->isListening())
        return;
    // From 65517 this tries 65518 and 65519, then stops with m_iPort at 65520 and the server not
    // listening.
    while (++m_iPort <= kLastPort) {
        if (m_pServer->listen(QHostAddress::LocalHost, m_iPort)) {
            qDebug() << "Server restart listening on port" << m_iPort;
            return;
        }
        qDebug() << "ERROR: Server cannot restart listening on port " << m_iPort;
    }
}

void CSlicer::sockConnected()
{
    QTcpSocket* socket = m_pServer ? m_pServer->nextPendingConnection() : nullptr;
    if (!socket)
        return;
    // The pending socket is a child of the server, and an object with a parent cannot be moved to
    // another thread, as the CSlicerSocketThread constructor does.
    socket->setParent(nullptr);
    auto* thread = new CSlicerSocketThread(socket);
    connect(thread, &QThread::finished, this, &CSlicer::threadFinished);
    connect(this, &CSlicer::StopCommunicationThread, thread, &CSlicerSocketThread::finish);
    thread->setStackSize(kThreadStackSize);
    thread->start(QThread::InheritPriority);
    ++m_iThreadCount;
}

void CSlicer::threadFinished()
{
    auto* thread = qobject_cast<QThread*>(sender());
    if (!thread)
        return;
    // finished() is emitted from the ending thread itself, so it may still be running here;
    // deleting a QThread that runs aborts the program.
    thread->wait();
    delete thread;
    --m_iThreadCount;
}
