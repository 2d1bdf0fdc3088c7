/*
 * Gives a socket a thread of its own with an event loop. The thread object and the socket both
 * belong to that thread, so queued slots run there, beside the socket they use. finish() closes
 * the socket and leaves the loop that run() entered.
 */
#include "slicing/CSlicerSocketThread.h"

#include <QDebug>
#include <QHostAddress>
#include <QTcpSocket>

#include <cstring>

CSlicerSocketThread::CSlicerSocketThread(QTcpSocket* socket) : m_pSocket(socket)
{
    m_pSocket->moveToThread(this);
    // A QThread object otherwise belongs to the thread that created it, and its slots would be run
    // there.
    moveToThread(this);
}

CSlicerSocketThread::~CSlicerSocketThread()
{
    delete m_pSocket;
}

void CSlicerSocketThread::run()
{
    exec();
}

void CSlicerSocketThread::finish()
{
    m_pSocket->close();
    exit(0);
}

void CSlicerSocketThread::readyRead()
{
    m_buffer.append(m_pSocket->readAll());
    // A command takes four bytes; a shorter piece stays in the buffer.
    if (m_buffer.size() <= 3 || m_state != State::Idle)
        return;
    qint32 command = 0;
    std::memcpy(&command, m_buffer.constData(), sizeof(command));
    m_buffer.remove(0, sizeof(command));
    if (command == 2) {
        m_state = State::Transfer;
        m_iReceived = 0;
    } else if (command == 3) {
        m_state = State::Idle;
        finish();
    }
}

void CSlicerSocketThread::sockError(QAbstractSocket::SocketError error)
{
    qDebug() << "Socket error:" << m_pSocket->peerAddress().toString() << m_pSocket->errorString();
    qDebug() << "close connection";
    m_pSocket->close();
}
