// The printer's side of a file upload: the upload worker sends a file and a
// folder to a server on 127.0.0.1 that answers with the input after its
// first byte (at once, or, when that byte is odd, once the worker has sent
// its first bytes) and then closes its sending side. The upload always ends,
// with exactly one outcome.
#include "fuzzInput.h"

#include "printer/CSendThread.h"
#include "printer/TcpHalfClose.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QStandardItemModel>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdlib>

namespace {

void writeFile(const QString& path, int size)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(QByteArray(size, 'G')) != size)
        std::abort();
}

// The entries of every upload: a file of two blocks and a folder with one small file.
QStandardItemModel* entries()
{
    static QStandardItemModel* model = [] {
        const QString root = fuzzInput::folder() + QStringLiteral("/upload");
        QDir().mkpath(root + QStringLiteral("/more"));
        writeFile(root + QStringLiteral("/part.gcode"), 5000);
        writeFile(root + QStringLiteral("/more/b.gcode"), 10);
        auto* made = new QStandardItemModel;
        made->appendRow(new QStandardItem(root + QStringLiteral("/part.gcode")));
        made->appendRow(new QStandardItem(root + QStringLiteral("/more")));
        return made;
    }();
    return model;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    if (size == 0)
        return 0;
    static QTcpServer* server = [] {
        CSendThread::setTiming({2000, 10, 100});
        auto* s = new QTcpServer;
        if (!s->listen(QHostAddress::LocalHost))
            std::abort();
        return s;
    }();
    const QByteArray replies = fuzzInput::bytes(data + 1, size - 1);
    const bool afterRequest = data[0] & 1;

    QEventLoop loop;
    int outcomes = 0;
    bool answered = false;
    QTcpSocket* printer = nullptr;
    auto* worker = new CSendThread(QStringLiteral("127.0.0.1"), server->serverPort(), entries());
    const auto answer = [&] {
        answered = true;
        printer->write(replies);
        printer->waitForBytesWritten(2000);
        TcpHalfClose::shutdownWrite(printer->socketDescriptor());
    };
    const QMetaObject::Connection incoming = QObject::connect(server, &QTcpServer::newConnection, [&] {
        printer = server->nextPendingConnection();
        QObject::connect(printer, &QTcpSocket::readyRead, [&] {
            printer->readAll();
            if (afterRequest && printer->state() == QAbstractSocket::ConnectedState && printer->bytesToWrite() == 0
                && !answered)
                answer();
        });
        // Once the worker dropped the link, the dialog's closing ends it if it still waits.
        QObject::connect(printer, &QTcpSocket::disconnected,
                         [&] { QMetaObject::invokeMethod(worker, &CSendThread::Finish, Qt::QueuedConnection); });
        if (!afterRequest)
            answer();
    });

    QObject::connect(worker, &CSendThread::UploadEnded, &loop, [&] {
        ++outcomes;
        loop.quit();
    });
    worker->start();
    loop.exec();
    worker->wait();
    QObject::disconnect(incoming);
    delete printer;
    delete worker;
    if (outcomes != 1)
        std::abort();
    return 0;
}
