// A directory listing over the FTP client's data connection: a scripted
// server on 127.0.0.1 logs the client in and answers its listing in passive
// mode; the data connection carries the input, then closes, and the control
// connection confirms. The listing always ends, within the entry limit.
#include "ftpPeer.h"
#include "fuzzInput.h"

#include "ftp/QFtp.h"

#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The control connection's reply to one command line.
QByteArray replyTo(const QByteArray& line, quint16 dataPort)
{
    if (line.startsWith("USER") || line.startsWith("PASS"))
        return "230 Logged in\r\n";
    if (line.startsWith("PASV"))
        return "227 Entering Passive Mode (127,0,0,1," + QByteArray::number(dataPort >> 8) + ','
               + QByteArray::number(dataPort & 0xff) + ")\r\n";
    if (line.startsWith("EPSV"))
        return "229 Entering Extended Passive Mode (|||" + QByteArray::number(dataPort) + "|)\r\n";
    if (line.startsWith("LIST"))
        return "150 Here comes the listing\r\n";
    return "200 OK\r\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    static QTcpServer* control = ftpPeer::listening();
    static QTcpServer* dataServer = ftpPeer::listening();
    const QByteArray listing(reinterpret_cast<const char*>(data), int(size));

    const korvftp::FtpLimits limits = ftpPeer::limits(2000);
    korvftp::QFtp ftp;
    ftp.setLimits(limits);
    QEventLoop loop;
    int entries = 0;
    QObject::connect(&ftp, &korvftp::QFtp::listInfo, [&] { ++entries; });
    QObject::connect(&ftp, &korvftp::QFtp::done, &loop, &QEventLoop::quit);
    QTcpSocket* session = nullptr;
    std::vector<std::unique_ptr<QTcpSocket>> sockets; // gone with this input, signals and all
    const QMetaObject::Connection controlAccepted = QObject::connect(control, &QTcpServer::newConnection, [&] {
        session = control->nextPendingConnection();
        sockets.emplace_back(session);
        session->write("220 Ready\r\n");
        QObject::connect(session, &QTcpSocket::readyRead, [&] {
            while (session->canReadLine())
                session->write(replyTo(session->readLine(), dataServer->serverPort()));
        });
    });
    const QMetaObject::Connection dataAccepted = QObject::connect(dataServer, &QTcpServer::newConnection, [&] {
        QTcpSocket* transfer = dataServer->nextPendingConnection();
        sockets.emplace_back(transfer);
        QObject::connect(transfer, &QTcpSocket::disconnected, [&] {
            if (session)
                session->write("226 Transfer complete\r\n");
        });
        transfer->write(listing);
        transfer->disconnectFromHost();
    });
    ftp.connectToHost(QStringLiteral("127.0.0.1"), control->serverPort());
    ftp.login(QStringLiteral("rpc"), QStringLiteral("x"));
    ftp.list();
    loop.exec();
    QObject::disconnect(controlAccepted);
    QObject::disconnect(dataAccepted);
    if (ftp.currentCommand() != korvftp::QFtp::None || entries > limits.maxListEntries)
        std::abort();
    return 0;
}
