/*
 * Runs FTP operations one after another from a queue, without blocking the caller. A public
 * operation builds its protocol lines, appends them as one entry to m_pending and returns the
 * entry's id; the head of the queue is the command in progress. _q_startNextCommand() hands the
 * head to the protocol object m_pi, whose finished and error signals come back to _q_piFinished()
 * and _q_piError(). These report the result, delete the head and start the next entry, or emit
 * done() when the queue is empty. A failure also drops the entries waiting behind it.
 */
#include "ftp/QFtp.h"

#include "ftp/QFtpPI.h"

#include <QAtomicInt>
#include <QIODevice>
#include <QPointer>
#include <QTimer>

namespace korvftp {

namespace {

// Ids start at 1, which leaves 0 free for currentId() to mean that no command is queued. The
// counter is shared by all QFtp objects.
QBasicAtomicInt g_nextId = Q_BASIC_ATOMIC_INITIALIZER(1);

// True when a line, apart from its own "\r\n", holds CR, LF or NUL: sending it would
// smuggle further commands onto the control connection.
bool holdsLineBreak(const QStringList& lines)
{
    for (const QString& line : lines) {
        // Only the last "\r\n" is exempt: cd("x\r\n") builds "CWD x\r\n\r\n", whose first pair
        // lies inside the body and is found.
        const int body = line.endsWith(QLatin1String("\r\n")) ? line.size() - 2 : line.size();
        for (int i = 0; i < body; ++i) {
            const QChar c = line.at(i);
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0))
                return true;
        }
    }
    return false;
}

QString failureText(QFtp::Command command, const QString& text)
{
    const char* format = nullptr;
    switch (command) {
    case QFtp::ConnectToHost: format = "Connecting to host failed:\n%1"; break;
    case QFtp::Login: format = "Login failed:\n%1"; break;
    case QFtp::List: format = "Listing directory failed:\n%1"; break;
    case QFtp::Cd: format = "Changing directory failed:\n%1"; break;
    case QFtp::Get: format = "Downloading file failed:\n%1"; break;
    case QFtp::Put: format = "Uploading file failed:\n%1"; break;
    case QFtp::Remove: format = "Removing file failed:\n%1"; break;
    case QFtp::Mkdir: format = "Creating directory failed:\n%1"; break;
    case QFtp::Rmdir: format = "Removing directory failed:\n%1"; break;
    // Commands without a heading of their own, such as Rename or RawCommand, show the text
    // unchanged.
    default: return text;
    }
    return QString::fromLatin1(format).arg(text);
}

} // namespace

// One queue entry. The lines are checked for line breaks once, at construction, but a refusal is
// reported only when the entry reaches the head, so failures arrive in queue order.
struct QFtpCommand
{
    QFtpCommand(QFtp::Command c, const QStringList& lines)
        : id(g_nextId.fetchAndAddRelaxed(1)), command(c), rawCmds(lines), refused(holdsLineBreak(lines))
    {}

    const int id;
    const QFtp::Command command;
    QStringList rawCmds;
    // Keeps the bytes of an upload alive while the data connection works on the raw pointer it is
    // given.
    std::unique_ptr<QByteArray> data;
    // Not owned; becomes null by itself if the caller deletes the device while the command waits.
    QPointer<QIODevice> device;
    bool isByteArray = false;
    const bool refused;
};

QFtp::QFtp(QObject* parent) : QObject(parent), m_pi(std::make_unique<QFtpPI>()), m_errorString(tr("Unknown error"))
{
    connect(m_pi.get(), &QFtpPI::connectState, this, &QFtp::_q_piConnectState);
    connect(m_pi.get(), &QFtpPI::finished, this, &QFtp::_q_piFinished);
    connect(m_pi.get(), &QFtpPI::error, this, &QFtp::_q_piError);
    connect(m_pi.get(), &QFtpPI::rawFtpReply, this, &QFtp::_q_piFtpReply);
    // Data signals bypass the queue logic and are passed on as this object's own.
    QFtpDTP* dtp = &m_pi->dtp();
    connect(dtp, &QFtpDTP::readyRead, this, &QFtp::readyRead);
    connect(dtp, &QFtpDTP::dataTransferProgress, this, &QFtp::dataTransferProgress);
    connect(dtp, &QFtpDTP::listInfo, this, &QFtp::listInfo);
}

QFtp::~QFtp()
{
    abort();
    close();
    // The list holds raw pointers but owns the entries, so what is still queued, with the entry
    // close() has just added, is deleted here.
    qDeleteAll(m_pending);
    m_pending.clear();
}

void QFtp::setLimits(const FtpLimits& limits)
{
    m_pi->setLimits(limits);
}

void QFtp::setControlTreatedAsIPv6(bool on)
{
    m_pi->setControlTreatedAsIPv6(on);
}

int QFtp::addCommand(Command command, const QStringList& lines)
{
    return addCommand(std::make_unique<QFtpCommand>(command, lines));
}

int QFtp::addCommand(std::unique_ptr<QFtpCommand> command)
{
    // Read before release(), which leaves the unique_ptr empty.
    const int id = command->id;
    m_pending.append(command.release());
    // A size of 1 means nothing was in progress. The zero timer starts the command from the event
    // loop, so the caller has the id before commandStarted() is emitted. With more entries, the
    // end of the one ahead starts this one.
    if (m_pending.size() == 1)
        QTimer::singleShot(0, this, &QFtp::_q_startNextCommand);
    return id;
}

QString QFtp::transferLine() const
{
    return m_transferMode == Passive ? QStringLiteral("PASV\r\n") : QStringLiteral("PORT\r\n");
}

QString QFtp::typeLine(TransferType type) const
{
    return type == Binary ? QStringLiteral("TYPE I\r\n") : QStringLiteral("TYPE A\r\n");
}

int QFtp::setProxy(const QString& host, quint16 port)
{
    return addCommand(SetProxy, {host, QString::number(port)});
}

int QFtp::connectToHost(const QString& host, quint16 port)
{
    const int id = addCommand(ConnectToHost, {host, QString::number(port)});
    m_pi->setTransferConnectionExtended(true);
    return id;
}

int QFtp::login(const QString& user, const QString& password)
{
    // Only a null string selects the anonymous default; an empty one is sent as it is.
    const QString u = user.isNull() ? QStringLiteral("anonymous") : user;
    const QString p = password.isNull() ? QStringLiteral("anonymous@") : password;
    return addCommand(Login, {QLatin1String("USER ") + u + QLatin1String("\r\n"),
                              QLatin1String("PASS ") + p + QLatin1String("\r\n")});
}

int QFtp::close()
{
    return addCommand(Close, {QStringLiteral("QUIT\r\n")});
}

int QFtp::setTransferMode(TransferMode mode)
{
    const int id = addCommand(SetTransferMode, {});
    m_pi->setTransferConnectionExtended(true);
    // Changed at the call, not when the queued entry runs: operations queued after it already
    // build their lines for the new mode, while those queued before keep theirs.
    m_transferMode = mode;
    return id;
}

int QFtp::list(const QString& dir)
{
    // The order matters: the data connection must be arranged before LIST makes the server use it.
    return addCommand(
        List, {QStringLiteral("TYPE A\r\n"), transferLine(),
               dir.isEmpty() ? QStringLiteral("LIST\r\n") : QLatin1String("LIST ") + dir + QLatin1String("\r\n")});
}

int QFtp::cd(const QString& dir)
{
    return addCommand(Cd, {QLatin1String("CWD ") + dir + QLatin1String("\r\n")});
}

int QFtp::get(const QString& file, QIODevice* dev, TransferType type)
{
    // SIZE only serves the progress total; _q_piError() lets the download go on when the server
    // refuses it.
    auto command = std::make_unique<QFtpCommand>(
        Get, QStringList{typeLine(type), QLatin1String("SIZE ") + file + QLatin1String("\r\n"), transferLine(),
                         QLatin1String("RETR ") + file + QLatin1String("\r\n")});
    command->device = dev;
    return addCommand(std::move(command));
}

int QFtp::put(const QByteArray& data, const QString& file, TransferType type)
{
    auto command = std::make_unique<QFtpCommand>(
        Put, QStringList{typeLine(type), transferLine(),
                         QLatin1String("ALLO ") + QString::number(data.size()) + QLatin1String("\r\n"),
                         QLatin1String("STOR ") + file + QLatin1String("\r\n")});
    command->data = std::make_unique<QByteArray>(data);
    command->isByteArray = true;
    return addCommand(std::move(command));
}

int QFtp::put(QIODevice* dev, const QString& file, TransferType type)
{
    QStringList lines{typeLine(type), transferLine()};
    // A sequential device cannot tell its full size in advance, so ALLO is left out for it.
    if (dev && !dev->isSequential())
        lines << QLatin1String("ALLO ") + QString::number(dev->size()) + QLatin1String("\r\n");
    lines << QLatin1String("STOR ") + file + QLatin1String("\r\n");
    auto command = std::make_unique<QFtpCommand>(Put, lines);
    command->device = dev;
    return addCommand(std::move(command));
}

int QFtp::remove(const QString& file)
{
    return addCommand(Remove, {QLatin1String("DELE ") + file + QLatin1String("\r\n")});
}

int QFtp::mkdir(const QString& dir)
{
    return addCommand(Mkdir, {QLatin1String("MKD ") + dir + QLatin1String("\r\n")});
}

int QFtp::rmdir(const QString& dir)
{
    return addCommand(Rmdir, {QLatin1String("RMD ") + dir + QLatin1String("\r\n")});
}

int QFtp::rename(const QString& oldname, const QString& newname)
{
    return addCommand(Rename, {QLatin1String("RNFR ") + oldname + QLatin1String("\r\n"),
                               QLatin1String("RNTO ") + newname + QLatin1String("\r\n")});
}

int QFtp::rawCommand(const QString& command)
{
    // Trimming removes a line end the caller may have added, so "NOOP\r\n" is sent with one line
    // end and not refused. A break inside the text still is.
    return addCommand(RawCommand, {command.trimmed() + QLatin1String("\r\n")});
}

qint64 QFtp::bytesAvailable() const
{
    return m_pi->dtp().bytesAvailable();
}
qint64 QFtp::read(char* data, qint64 maxlen)
{
    return m_pi->dtp().read(data, maxlen);
}
QByteArray QFtp::readAll()
{
    return m_pi->dtp().readAll();
}

int QFtp::currentId() const
{
    return m_pending.isEmpty() ? 0 : m_pending.first()->id;
}

QIODevice* QFtp::currentDevice() const
{
    // An upload from memory has no device to report.
    if (m_pending.isEmpty() || m_pending.first()->isByteArray)
        return nullptr;
    return m_pending.first()->device;
}

QFtp::Command QFtp::currentCommand() const
{
    return m_pending.isEmpty() ? None : m_pending.first()->command;
}

bool QFtp::hasPendingCommands() const
{
    // The head is in progress and does not count as pending.
    return m_pending.size() > 1;
}

void QFtp::clearPendingCommands()
{
    // Spares the head, which its finish or error handler still has to report and delete.
    while (m_pending.size() > 1)
        delete m_pending.takeLast();
}

void QFtp::abort()
{
    if (m_pending.isEmpty())
        return;
    clearPendingCommands();
    m_pi->abort();
}

void QFtp::_q_startNextCommand()
{
    if (m_pending.isEmpty())
        return;
    QFtpCommand* c = m_pending.first();
    // The error of the previous command can be read until this point.
    m_error = NoError;
    m_errorString = QStringLiteral("Unknown error");
    // Unread data of an earlier transfer is dropped, so it cannot be taken for this command's.
    if (bytesAvailable())
        readAll();
    emit commandStarted(c->id);

    if (c->refused) {
        // Takes the normal failure path, so commandStarted() is still matched by commandFinished()
        // and the entries behind are dropped.
        _q_piError(UnknownError, tr("Line break or NUL in a command argument"));
        return;
    }
    if (c->command == Login && !m_proxyHost.isEmpty()) {
        // The connection leads to the proxy, so the real server travels in the user name: "USER
        // bob" for host h and port 2121 becomes "USER bob@h:2121". Port 21 is left out as the
        // default.
        QString line = c->rawCmds.first().trimmed() + QLatin1Char('@') + m_host;
        if (m_port && m_port != 21)
            line += QLatin1Char(':') + QString::number(m_port);
        c->rawCmds[0] = line + QLatin1String("\r\n");
    }

    QFtpDTP& dtp = m_pi->dtp();
    switch (c->command) {
    // Needs no server reply, so it is finished on the spot. That call deletes c and may already
    // start the next entry, hence the immediate return.
    case SetTransferMode: _q_piFinished(QStringLiteral("Transfer mode set")); return;
    case SetProxy:
        m_proxyHost = c->rawCmds.at(0);
        m_proxyPort = quint16(c->rawCmds.at(1).toUInt());
        c->rawCmds.clear();
        _q_piFinished(QLatin1String("Proxy set to ") + m_proxyHost + QLatin1Char(':') + QString::number(m_proxyPort));
        return;
    case ConnectToHost:
        if (!m_proxyHost.isEmpty()) {
            // Kept for the login that follows, which must name the real server to the proxy. The
            // two entries of rawCmds are host and port here, not protocol lines.
            m_host = c->rawCmds.at(0);
            m_port = quint16(c->rawCmds.at(1).toUInt());
            m_pi->connectToHost(m_proxyHost, m_proxyPort);
        } else {
            m_pi->connectToHost(c->rawCmds.at(0), quint16(c->rawCmds.at(1).toUInt()));
        }
        return;
    case Put:
        if (c->isByteArray) {
            dtp.setData(c->data.get());
            dtp.setBytesTotal(c->data->size());
        } else if (c->device && (c->device->isOpen() || c->device->open(QIODevice::ReadOnly))) {
            dtp.setDevice(c->device);
            if (c->device->isSequential()) {
                dtp.setBytesTotal(0);
                // A sequential device may deliver its bytes later, so its signals drive the
                // sending. The unique connection keeps a device used for a second upload from
                // triggering each step twice.
                connect(c->device, &QIODevice::readyRead, &dtp, &QFtpDTP::dataReadyRead, Qt::UniqueConnection);
                connect(c->device, &QIODevice::readChannelFinished, &dtp, &QFtpDTP::dataReadyRead,
                        Qt::UniqueConnection);
            } else {
                dtp.setBytesTotal(c->device->size());
            }
        }
        break;
    case Get:
        if (c->device)
            dtp.setDevice(c->device);
        break;
    case Close:
        m_state = Closing;
        emit stateChanged(m_state);
        break;
    default: break;
    }
    m_pi->sendCommands(c->rawCmds);
}

void QFtp::_q_piFinished(const QString&)
{
    if (m_pending.isEmpty())
        return;
    QFtpCommand* c = m_pending.first();
    // The reply to QUIT does not end the command while the connection is still up. It stays at the
    // head until _q_piConnectState() calls in again.
    if (c->command == Close && m_state != Unconnected) {
        m_closeWaiting = true;
        return;
    }
    // Emitted while the entry is still the head: currentId() stays right in the slots, and a
    // command added there finds a non-empty queue, sets no timer and is started below.
    emit commandFinished(c->id, false);
    m_pending.removeOne(c);
    delete c;
    if (m_pending.isEmpty())
        emit done(false);
    else
        _q_startNextCommand();
}

void QFtp::_q_piError(int code, const QString& text)
{
    if (m_pending.isEmpty()) {
        qWarning("QFtpPrivate::_q_piError was called without pending command!");
        return;
    }
    QFtpCommand* c = m_pending.first();
    // The protocol line being answered tells which step of the command failed.
    const QString line = m_pi->currentCommand();
    // SIZE and ALLO are optional: their failure is swallowed and the command stays at the head.
    // Without SIZE the total is set to 0.
    if (c->command == Get && line.startsWith(QLatin1String("SIZE "))) {
        m_pi->dtp().setBytesTotal(0);
        return;
    }
    if (c->command == Put && line.startsWith(QLatin1String("ALLO ")))
        return;

    m_error = Error(code);
    m_errorString = failureText(c->command, text);
    // Both queues are cleared before the signal, so a command that a slot adds in answer to the
    // failure survives and runs next; done(true) is then not emitted here.
    m_pi->clearPendingCommands();
    clearPendingCommands();
    emit commandFinished(c->id, true);
    m_pending.removeOne(c);
    delete c;
    if (m_pending.isEmpty())
        emit done(true);
    else
        _q_startNextCommand();
}

void QFtp::_q_piConnectState(int state)
{
    // Stored first, because _q_piFinished() tests it: a waiting Close completes once the state is
    // Unconnected, and on another state sets m_closeWaiting again.
    m_state = State(state);
    emit stateChanged(state);
    if (m_closeWaiting) {
        m_closeWaiting = false;
        _q_piFinished(QStringLiteral("Connection closed"));
    }
}

void QFtp::_q_piFtpReply(int code, const QString& text)
{
    // Replies to the other commands are not passed on; their outcome shows in commandFinished().
    if (currentCommand() == RawCommand) {
        m_pi->setRawCommand(true);
        emit rawCommandReply(code, text);
    }
}

} // namespace korvftp
