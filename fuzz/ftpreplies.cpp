// A server's reply stream through the FTP client's control connection: the input is what a
// server on 127.0.0.1 writes after the client connected (the greeting and the replies to a
// login, a folder change, a listing and a removal), in two writes; then the server closes.
// Every command must end.
#include "ftpPeer.h"
#include "fuzzInput.h"

#include "ftp/QFtp.h"

#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    static QTcpServer* server = ftpPeer::listening();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const int cut = bytes.isEmpty() ? 0 : uchar(bytes.at(0)) * bytes.size() / 256;

    korvftp::QFtp ftp;
    ftp.setLimits(ftpPeer::limits(300));
    QEventLoop loop;
    QObject::connect(&ftp, &korvftp::QFtp::done, &loop, &QEventLoop::quit);
    const QMetaObject::Connection accepted = QObject::connect(server, &QTcpServer::newConnection, [&] {
        QTcpSocket* peer = server->nextPendingConnection();
        QObject::connect(&loop, &QObject::destroyed, peer, &QObject::deleteLater);
        peer->write(bytes.left(cut));
        peer->flush();
        QTimer::singleShot(1, peer, [peer, rest = bytes.mid(cut)] {
            peer->write(rest);
            peer->disconnectFromHost();
        });
    });
    ftp.connectToHost(QStringLiteral("127.0.0.1"), server->serverPort());
    ftp.login(QStringLiteral("rpc"), QStringLiteral("x"));
    ftp.cd(QStringLiteral("gcode"));
    ftp.list();
    ftp.remove(QStringLiteral("cube.gcode"));
    loop.exec();
    QObject::disconnect(accepted);
    if (ftp.currentCommand() != korvftp::QFtp::None)
        std::abort();
    return 0;
}
