/*
 * Gives callers a queued FTP client on top of Qt signals and slots. An operation becomes a
 * QFtpCommand with its protocol lines, waits in m_pending under an integer id, and is carried out
 * through QFtpPI, which m_pi owns. Results come back as signals that carry this id or the data,
 * while the private slots take in what the protocol side reports. Nothing here blocks, so callers
 * must return to the event loop for a queued command to make progress.
 */
#pragma once

#include "ftp/FtpLimits.h"
#include "ftp/QUrlInfo.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QIODevice;

namespace korvftp {

// Declared but not defined here, so ~QFtp() must be defined in a source file that sees the full
// type: unique_ptr cannot delete an incomplete one.
class QFtpPI;
struct QFtpCommand;

// Asynchronous FTP client: every operation queues a command and returns its id at once;
// the commands then run one after another on the event loop.
class QFtp : public QObject
{
    Q_OBJECT
public:
    // QFtpPI passes these values on as plain ints: HostLookup when a connect begins, Connecting
    // once the host is found, Connected when the socket is up, LoggedIn on reply 230, and
    // Unconnected after a close or a failure.
    enum State { Unconnected, HostLookup, Connecting, Connected, LoggedIn, Closing };
    Q_ENUM(State)
    enum Error { NoError, UnknownError, HostNotFound, ConnectionRefused, NotConnected };
    Q_ENUM(Error)
    enum Command {
        None,
        SetTransferMode,
        SetProxy,
        ConnectToHost,
        Login,
        Close,
        List,
        Cd,
        Get,
        Put,
        Remove,
        Mkdir,
        Rmdir,
        Rename,
        RawCommand
    };
    Q_ENUM(Command)
    enum TransferMode { Active, Passive };
    enum TransferType { Binary, Ascii };

    explicit QFtp(QObject* parent = nullptr);
    ~QFtp() override;

    int setProxy(const QString& host, quint16 port);
    int connectToHost(const QString& host, quint16 port = 21);
    int login(const QString& user = QString(), const QString& password = QString());
    int close();
    int setTransferMode(TransferMode mode);
    int list(const QString& dir = QString());
    int cd(const QString& dir);
    // With a null device the data connection keeps the bytes and just announces them, so the
    // caller has to fetch them with read() or readAll().
    int get(const QString& file, QIODevice* dev = nullptr, TransferType type = Binary);
    int put(const QByteArray& data, const QString& file, TransferType type = Binary);
    int put(QIODevice* dev, const QString& file, TransferType type = Binary);
    int remove(const QString& file);
    int mkdir(const QString& dir);
    int rmdir(const QString& dir);
    int rename(const QString& oldname, const QString& newname);
    int rawCommand(const QString& command);

    qint64 bytesAvailable() const;
    qint64 read(char* data, qint64 maxlen);
    QByteArray readAll();

    int currentId() const;
    QIODevice* currentDevice() const;
    Command currentCommand() const;
    bool hasPendingCommands() const;
    void clearPendingCommands();

    State state() const { return m_state; }
    Error error() const { return m_error; }
    QString errorString() const { return m_errorString; }

    // Time-out and caps against broken servers; tests shorten them.
    void setLimits(const FtpLimits& limits);
    // Test seam: handle the control connection as if it ran over IPv6 (EPSV and EPRT).
    void setControlTreatedAsIPv6(bool on);

public slots:
    void abort();

signals:
    void stateChanged(int state);
    void listInfo(const korvftp::QUrlInfo& info);
    void readyRead();
    void dataTransferProgress(qint64 done, qint64 total);
    void rawCommandReply(int replyCode, const QString& detail);
    void commandStarted(int id);
    void commandFinished(int id, bool error);
    void done(bool error);

private slots:
    void _q_startNextCommand();
    void _q_piFinished(const QString& text);
    // The code is an Error value sent as an int, just as the state in the next slot is a State
    // value.
    void _q_piError(int code, const QString& text);
    void _q_piConnectState(int state);
    void _q_piFtpReply(int code, const QString& text);

private:
    int addCommand(Command command, const QStringList& lines);
    int addCommand(std::unique_ptr<QFtpCommand> command);
    QString transferLine() const;
    QString typeLine(TransferType type) const;

    std::unique_ptr<QFtpPI> m_pi;
    // Raw pointers: clearing or shortening this list does not delete the commands, although
    // addCommand() receives them as unique_ptr.
    QList<QFtpCommand*> m_pending;
    bool m_closeWaiting = false;
    State m_state = Unconnected;
    TransferMode m_transferMode = Passive;
    Error m_error = NoError;
    QString m_errorString;
    QString m_host;
    quint16 m_port = 0;
    QString m_proxyHost;
    quint16 m_proxyPort = 0;
};

} // namespace korvftp
