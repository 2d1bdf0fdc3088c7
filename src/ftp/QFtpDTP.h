/*
 * Declares the data side of a transfer, which QFtpPI holds as a member and steers. QFtpPI opens a
 * connection with connectToHost() or setupListener(), and the upload source or download target
 * must be set before data flows. State changes return through connectState(), while the private
 * slots react to the current socket. The same object serves one transfer after another, so
 * per-connection state is reset when a socket is attached.
 */
#pragma once

#include "ftp/FtpLineBuffer.h"
#include "ftp/FtpListParser.h"
#include "ftp/QUrlInfo.h"

#include <QAbstractSocket>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

#include <optional>

class QHostAddress;
class QIODevice;
class QTcpSocket;

namespace korvftp {

class QFtpPI;

// The data connection of one FTP client: passive (connects to the announced port) or active
// (listens for the server). Turns listing lines into entries, feeds downloads and writes uploads.
class QFtpDTP : public QObject
{
    Q_OBJECT
public:
    enum ConnectState { CsHostFound = 0, CsConnected = 1, CsClosed = 2, CsHostNotFound = 3, CsConnectionRefused = 4 };

    QFtpDTP(QFtpPI* pi, QObject* parent = nullptr);

    void connectToHost(const QString& host, quint16 port);
    int setupListener(const QHostAddress& address);
    void waitForConnection();

    QAbstractSocket::SocketState state() const;
    qint64 bytesAvailable() const;
    qint64 read(char* data, qint64 maxlen);
    QByteArray readAll();

    void abortConnection();
    // Stores the pointer without copying, so the array must stay alive until writeData() has sent
    // it or abortConnection() has cleared it.
    void setData(QByteArray* data);
    void setDevice(QIODevice* device);
    void setBytesTotal(qint64 bytes);
    void writeData();

    bool hasError() const { return !m_err.isNull(); }
    QString errorMessage() const { return m_err; }
    void clearError() { m_err.clear(); }

    static bool parseDir(const QByteArray& buffer, const QString& userName, QUrlInfo* info);

signals:
    void listInfo(const korvftp::QUrlInfo& info);
    void readyRead();
    void dataTransferProgress(qint64 done, qint64 total);
    void connectState(int state);

public slots:
    void dataReadyRead();

private slots:
    void socketConnected();
    void socketReadyRead();
    void socketError(QAbstractSocket::SocketError e);
    void socketConnectionClosed();
    void socketBytesWritten(qint64 bytes);
    void setupSocket();

private:
    void attachSocket(QTcpSocket* socket, const char* name);
    void dropSocket();
    bool readListing();
    bool listLine(const QByteArray& line);
    void failListing(const QString& text);

    // Not owned. QFtpPI passes itself in while it is still being constructed, so the constructor
    // may store this pointer but not call through it.
    QFtpPI* m_pi;
    // Stays set after the server closes the connection, until it is dropped or replaced; state()
    // then reports it as unconnected.
    QTcpSocket* m_socket = nullptr;
    QTcpServer m_listener;
    QString m_err;
    qint64 m_bytesDone = 0;
    qint64 m_bytesTotal = 0;
    bool m_callWriteData = false;
    QByteArray* m_data = nullptr;
    // Becomes null by itself if the device is destroyed during a transfer.
    QPointer<QIODevice> m_device;
    bool m_isByteArray = false;
    QByteArray m_bytesFromSocket;
    FtpLineBuffer m_lineBuffer;
    // Empty until the first listing data of a connection arrives.
    std::optional<FtpListParser> m_parser;
    int m_entries = 0;
};

} // namespace korvftp
