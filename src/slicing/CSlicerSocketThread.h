#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QThread>

class QTcpSocket;

// One connection of the driver's TCP hand-over, served by its own event loop.
// Commands are 32-bit numbers in the platform's byte order: 2 begins a
// transfer, 3 ends it and finishes the connection.
class CSlicerSocketThread : public QThread
{
    Q_OBJECT
public:
    // Takes over the socket, which must have no parent.
    explicit CSlicerSocketThread(QTcpSocket* socket);
    ~CSlicerSocketThread() override;

public slots:
    void finish();
    void readyRead();
    void sockError(QAbstractSocket::SocketError error);

protected:
    void run() override;

private:
    enum class State { Idle, Transfer };

    QTcpSocket* m_pSocket;
    QByteArray m_buffer;
    State m_state = State::Idle;
    qint64 m_iReceived = 0;
};
