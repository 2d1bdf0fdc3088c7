/*
 * Uploads files and folders to the printer over TCP as a sequence of typed frames, in a thread of
 * its own. run counts the files, connects and enters the event loop; SockConnected announces the
 * totals, and the printer's acceptance starts the steps. NextStep then does one piece at a time,
 * an entry in stepItem or some blocks in stepData, and emitStep queues the next, so replies,
 * pauses and cancels get their turn in between. After the last entry awaitPrinterClose waits for
 * the printer's receipt. end keeps the first outcome reported, and run emits it.
 */
#include "printer/CSendThread.h"

#include "app/LoopbackGuard.h"
#include "printer/TcpHalfClose.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHostInfo>
#include <QMutex>
#include <QStandardItemModel>
#include <QTcpSocket>

using Upload::kCancel;
using Upload::kPause;
using Upload::kResume;

namespace {

// Types of the frames in both directions; kPause, kResume and kCancel from Upload belong to the
// same set.
constexpr uchar kData = 0x03;
constexpr uchar kDataFollows = 0x04;
constexpr uchar kFileEnd = 0x05;
constexpr uchar kFileBegin = 0x06;
constexpr uchar kFileSize = 0x07;
constexpr uchar kSkip = 0x08;
constexpr uchar kOffset = 0x09;
constexpr uchar kStepReply = 0x0a;
constexpr uchar kDirBegin = 0x0b;
constexpr uchar kDirEnd = 0x0c;
constexpr uchar kFileCount = 0x0d;
constexpr uchar kByteCount = 0x0e;
constexpr uchar kAllSent = 0x10;
constexpr uchar kStartRequest = 0x11;
constexpr uchar kAccepted = 0x12;
constexpr uchar kRefused = 0x13;
constexpr uchar kHostName = 0x14;
constexpr uchar kClose = 0x15;

// Values of m_stepState, not frame types: what the next step is to do.
constexpr uchar kChooseItem = 0x16;
constexpr uchar kSendData = 0x17;
// One step sends at most 16 * 4096 = 65536 bytes of file data. Queued calls such as a pause wait
// for the step to end, so larger numbers make the thread answer later.
constexpr int kBlockSize = 4096;
constexpr int kBlocksPerStep = 16;

QMutex g_timingMutex;
CSendThread::Timing g_timing;

CSendThread::Timing currentTiming()
{
    QMutexLocker lock(&g_timingMutex);
    return g_timing;
}

// Files and folders, hidden and system entries left out, "." and ".." in, by name ignoring case.
QFileInfoList listing(const QString& path)
{
    // countItem and stepItem both use this listing, so the totals announced match what is walked
    // while the disk stays unchanged. stepItem lists the folder afresh at each step and goes on by
    // index, so the order has to be the same each time.
    return QDir(path).entryInfoList(QDir::AllEntries, QDir::Name | QDir::IgnoreCase);
}

bool isDotEntry(const QFileInfo& info)
{
    return info.fileName() == QLatin1String(".") || info.fileName() == QLatin1String("..");
}

// Links to folders are neither counted nor walked, so a link loop ends.
bool isWalkedDir(const QFileInfo& info)
{
    return info.isDir() && !info.isSymLink();
}

// The unsigned decimal of all of text; -1 when it is not one.
qint64 offsetOf(const QByteArray& text)
{
    // 18 digits stay below the limit of qint64, so toLongLong cannot overflow. "4096" gives 4096;
    // "-1", "+5" and an empty text give -1.
    if (text.isEmpty() || text.size() > 18)
        return -1;
    for (const char c : text)
        if (c < '0' || c > '9')
            return -1;
    return text.toLongLong();
}

QByteArray withZero(quint64 n)
{
    // The count 12 goes out as three bytes: '1', '2' and a zero byte. announceFile sends the file
    // size without this zero.
    return QByteArray::number(n) + '\0';
}

} // namespace

CSendThread::CSendThread(QString host, quint16 port, QStandardItemModel* entries, QObject* parent)
    : QThread(parent),
      m_host(host),
      m_port(port),
      m_entries(std::make_unique<QStandardItemModel>()),
      m_ownerThread(QThread::currentThread())
{
    qRegisterMetaType<Upload::Outcome>();
    // The texts are copied, so the worker does not touch the caller's model while it runs. Child
    // rows are left out: folders are walked on disk.
    for (int row = 0; row < entries->rowCount(); ++row)
        m_entries->appendRow(new QStandardItem(entries->item(row)->text()));
    // Makes this object's queued slots run in the new thread's event loop. Qt does not move an
    // object that has a parent, so parent must be null.
    moveToThread(this);
}

CSendThread::~CSendThread()
{
    if (isRunning()) {
        requestAbort();
        exit(0);
        wait();
    }
}

void CSendThread::setTiming(const Timing& timing)
{
    QMutexLocker lock(&g_timingMutex);
    g_timing = timing;
}

void CSendThread::countItem(const QString& path)
{
    QStringList dirs;
    const auto count = [&](const QFileInfo& info) {
        if (info.isFile()) {
            ++m_fileCount;
            m_totalBytes += quint64(info.size());
        } else if (isWalkedDir(info)) {
            dirs.append(info.absoluteFilePath());
        }
    };
    count(QFileInfo(path));
    while (!dirs.isEmpty()) {
        // An explicit stack instead of recursion. A folder holding a 100-byte file and a subfolder
        // with a 50-byte one gives 2 files and 150 bytes.
        const QString dir = dirs.takeLast();
        for (const QFileInfo& info : listing(dir))
            if (!isDotEntry(info))
                count(info);
    }
}

void CSendThread::run()
{
    m_fileCount = 0;
    m_totalBytes = 0;
    for (int row = 0; row < m_entries->rowCount(); ++row)
        countItem(m_entries->item(row)->text());
    delete m_socket;
    m_socket = new QTcpSocket(this);
    // Queued, because the socket also emits from inside the waits of writeAll, where a handler
    // could end the upload or write in the middle of a frame.
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &CSendThread::SockError, Qt::QueuedConnection);
    connect(m_socket, &QAbstractSocket::connected, this, &CSendThread::SockConnected, Qt::QueuedConnection);
    connect(m_socket, &QIODevice::readyRead, this, &CSendThread::ReadyRead, Qt::QueuedConnection);
    connect(this, &CSendThread::Step, this, &CSendThread::NextStep, Qt::QueuedConnection);
    emit SetText(QObject::tr("Connecting..."));
    if (LoopbackGuard::allowHost(m_host))
        m_socket->connectToHost(m_host, m_port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    else
        fail(linkFailureText(QAbstractSocket::ConnectionRefusedError));
    // Returns at once when the host was turned down above, as exit has already been called.
    exec();
    m_file.close();
    delete m_socket;
    m_socket = nullptr;
    // Emitted before run returns, and so ahead of QThread::finished: a receiver knows the outcome
    // when the thread ends.
    emit UploadEnded(m_outcome);
    // Calls queued after the end run in the owner's thread, where the object is deleted.
    moveToThread(m_ownerThread);
}

void CSendThread::end(Upload::Outcome outcome)
{
    // The first outcome stands; a later one is dropped, as when Finish follows a failure.
    if (m_ended)
        return;
    m_ended = true;
    // A cancel from here that stopped a write is no failure of the link.
    const bool stopped = outcome == Upload::Outcome::Cancelled && m_writeStopped;
    // A failed write turns the outcome into Failed, even a Done; only a cancel that itself stopped
    // the write stays Cancelled.
    m_outcome = m_failed && !stopped ? Upload::Outcome::Failed : outcome;
    exit(0);
}

QString CSendThread::uploadName() const
{
    if (!m_fileName.isEmpty() || m_entries->rowCount() == 0)
        return m_fileName;
    return QFileInfo(m_entries->item(0)->text()).fileName();
}

QString CSendThread::linkFailureText(QAbstractSocket::SocketError error) const
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return failureText(UploadFailure::ConnectionRefused);
    case QAbstractSocket::RemoteHostClosedError: return failureText(UploadFailure::ConnectionClosed);
    case QAbstractSocket::HostNotFoundError: return failureText(UploadFailure::AddressNotFound);
    case QAbstractSocket::SocketTimeoutError: return failureText(UploadFailure::StoppedTaking);
    default:
        return UploadFailure::text(UploadFailure::ConnectionFailed, uploadName(),
                                   m_socket ? m_socket->errorString() : QString());
    }
}

QString CSendThread::failureText(UploadFailure::Reason reason) const
{
    return UploadFailure::text(reason, uploadName());
}

// A failed link or a reply out of protocol ends the upload, failed.
void CSendThread::fail(const QString& text)
{
    // Set before anything else: writeAll, ReadyRead and NextStep do nothing more once it is set.
    m_failed = true;
    m_stepWanted = false;
    emit SetText(text);
    if (m_socket)
        m_socket->abort();
    end(Upload::Outcome::Failed);
}

bool CSendThread::writeAll(const char* data, qint64 size)
{
    if (m_failed || !m_socket || m_socket->state() != QAbstractSocket::ConnectedState) {
        m_failed = true;
        return false;
    }
    // write only fills Qt's buffer; the loop below waits until the system has taken it all, so
    // memory does not grow with the file.
    m_socket->write(data, size);
    const Timing timing = currentTiming();
    // One deadline for the whole buffer: progress does not extend it.
    const QDeadlineTimer deadline(timing.writeMs);
    while (m_socket->bytesToWrite() > 0) {
        if (m_socket->state() != QAbstractSocket::ConnectedState) {
            m_failed = true; // the queued socket error reports it
            return false;
        }
        if (deadline.hasExpired()) {
            fail(linkFailureText(QAbstractSocket::SocketTimeoutError));
            return false;
        }
        const int slice = int(qMin<qint64>(timing.sliceMs, deadline.remainingTime()));
        // Each such time-out also emits errorOccurred, which arrives later in SockError; the
        // counter lets it drop just as many.
        if (!m_socket->waitForBytesWritten(slice) && m_socket->error() == QAbstractSocket::SocketTimeoutError)
            ++m_ownTimeouts;
        // No queued call can run while this loop waits, so a cancel is seen only through m_abort.
        if (m_abort && m_socket->bytesToWrite() > 0) {
            m_failed = true;
            m_writeStopped = true;
            return false;
        }
    }
    return true;
}

void CSendThread::sendFrame(const TransferFrame& frame)
{
    if (writeAll(frame.bytes))
        emit Bytes(uint(frame.total));
}

void CSendThread::sendControl(uchar type)
{
    TransferFrame frame;
    frame.build(nullptr, 0, type);
    writeAll(frame.bytes);
}

void CSendThread::SockError(QAbstractSocket::SocketError error)
{
    // The write waits' own slices time out without failing.
    if (error == QAbstractSocket::SocketTimeoutError && m_ownTimeouts > 0) {
        --m_ownTimeouts;
        return;
    }
    if (m_socket && !m_ended)
        fail(linkFailureText(error));
}

void CSendThread::SockConnected()
{
    if (!m_socket || m_ended)
        return;
    TransferFrame frame;
    frame.build(QHostInfo::localHostName().toUtf8(), kHostName);
    sendFrame(frame);
    frame.build(withZero(m_fileCount), kFileCount);
    sendFrame(frame);
    frame.build(withZero(m_totalBytes), kByteCount);
    sendFrame(frame);
    frame.build(nullptr, 0, kStartRequest);
    sendFrame(frame);
    // The four writes need no check of their own: after a failed one, writeAll refuses the next.
    if (!m_failed)
        emit SetText(QObject::tr("Wait for acceptance..."));
}

void CSendThread::ReadyRead()
{
    // One read at a time keeps the buffer within one frame plus one read.
    while (m_socket && !m_ended && !m_failed && m_socket->bytesAvailable() > 0) {
        m_buffer += m_socket->read(TransferFrame::kMaxReplyFrame);
        parseReply();
    }
}

void CSendThread::parseReply()
{
    TransferFrame frame;
    while (!m_ended && !m_failed) {
        const TransferFrame::Take taken = TransferFrame::take(m_buffer, &frame);
        if (taken == TransferFrame::Take::NeedMore)
            return;
        if (taken == TransferFrame::Take::ProtocolError) {
            m_buffer.clear();
            fail(failureText(UploadFailure::OutOfProtocol));
            return;
        }
        switch (frame.type) {
        // Leaves the file without sending kFileEnd and goes on to the next entry.
        case kSkip:
            m_file.close();
            m_stepState = kChooseItem;
            emitStep();
            break;
        case kOffset: {
            const qint64 offset = offsetOf(frame.payload);
            if (offset < 0) {
                m_buffer.clear();
                fail(failureText(UploadFailure::OutOfProtocol));
                return;
            }
            // The printer names the place to go on from. For a 10000-byte file, 4096 sends the
            // remaining 5904 bytes, and 10000 or more sends no data, only the end of the file.
            m_fileOffset = offset;
            emitStep();
            break;
        }
        case kStepReply: emitStep(); break;
        case kAccepted:
            m_stepState = kChooseItem;
            m_entryIndex = 0;
            emitStep();
            break;
        case kRefused:
            emit SetText(failureText(UploadFailure::FileRefused));
            m_socket->close();
            end(Upload::Outcome::Failed);
            break;
        case kClose:
            // After the last frame the printer's close is its receipt.
            if (!m_closing)
                emit SetText(failureText(UploadFailure::EndedEarly));
            m_socket->close();
            end(m_closing ? Upload::Outcome::Done : Upload::Outcome::Failed);
            break;
        case kResume:
            m_paused = false;
            emitStep();
            break;
        case kPause:
            emit SetText(QObject::tr("Paused"));
            m_paused = true;
            // A pause set by the printer has to be lifted by the printer: ResPauCan ignores
            // kResume while this is false.
            m_pausedHere = false;
            m_stepWanted = false;
            break;
        case kCancel:
            emit SetText(tr("The upload of %1 was cancelled.").arg(uploadName()));
            m_stepWanted = false;
            m_socket->close();
            end(Upload::Outcome::Cancelled);
            break;
        default: break;
        }
    }
}

// At most one step waits in the queue; replies that come meanwhile add none.
void CSendThread::emitStep()
{
    // Kept apart from the queue count because a queued Step cannot be taken back. A pause clears
    // m_stepWanted, and the Step already queued then does nothing; a resume before it arrives sets
    // the flag again and makes use of that same Step.
    m_stepWanted = true;
    if (m_queuedSteps == 0) {
        ++m_queuedSteps;
        emit Step();
    }
}

void CSendThread::NextStep()
{
    if (m_queuedSteps > 0)
        --m_queuedSteps;
    if (!m_stepWanted || m_paused || m_failed || m_ended)
        return;
    m_stepWanted = false;
    if (m_stepState == kChooseItem)
        stepItem();
    else if (m_stepState == kSendData)
        stepData();
}

void CSendThread::stepItem()
{
    TransferFrame frame;
    // An open folder goes before the next chosen entry, so the walk is depth first. A folder "a"
    // holding the file "b" gives kDirBegin, the frames of "b", then kDirEnd.
    if (!m_dirStack.empty()) {
        DirRecord& record = m_dirStack.back();
        const QFileInfoList entries = listing(record.path);
        if (record.index >= entries.size()) {
            frame.build(nullptr, 0, kDirEnd);
            sendFrame(frame);
            m_dirStack.pop_back();
            emitStep();
            return;
        }
        // The index moves on before handleEntry, which may push onto m_dirStack and leave record
        // dangling.
        const QFileInfo info = entries.at(record.index++);
        if (isDotEntry(info))
            emitStep();
        else
            handleEntry(info);
        return;
    }
    if (m_entryIndex >= m_entries->rowCount()) {
        frame.build(nullptr, 0, kAllSent);
        sendFrame(frame);
        if (!m_failed)
            awaitPrinterClose();
        return;
    }
    const QFileInfo info(m_entries->item(m_entryIndex++)->text());
    // Stricter than inside a folder, where handleEntry passes over an entry that is gone: this one
    // was chosen by name.
    if (!info.exists() || (info.isFile() && !info.isReadable()))
        failEntry(info);
    else
        handleEntry(info);
}

// A chosen file that is gone or unreadable is never reported sent.
void CSendThread::failEntry(const QFileInfo& info)
{
    // Sent first, since fail aborts the connection.
    sendControl(kCancel);
    fail(UploadFailure::text(UploadFailure::FileUnreadable, info.fileName()));
}

// The frames may still sit in the socket buffers: the upload is done only once the
// printer closed its side after reading them, or answered, or kept silent (some
// printers keep the link open) for the bounded wait with every byte taken. A printer
// still taking bytes is waited for; one that stopped taking them has failed.
void CSendThread::awaitPrinterClose()
{
    // Set before the pending replies are read, so that a kClose already received counts as the
    // receipt.
    m_closing = true;
    ReadyRead();
    if (m_ended || m_failed)
        return;
    const qintptr fd = m_socket->socketDescriptor();
    if (!TcpHalfClose::shutdownWrite(fd)) {
        fail(linkFailureText(QAbstractSocket::RemoteHostClosedError)); // a reset came first
        return;
    }
    const Timing timing = currentTiming();
    QDeadlineTimer deadline(timing.closeWaitMs);
    int untaken = TcpHalfClose::unacknowledged(fd);
    while (!m_ended && !m_failed) {
        if (m_abort) {
            m_socket->abort();
            end(Upload::Outcome::Cancelled);
            return;
        }
        if (deadline.hasExpired()) {
            // Example: 9000 bytes are untaken at the start. If 4000 are left when the time is up,
            // the printer is still reading and gets the same time again; if 4000 are left after
            // that too, the upload fails. With none left, silence counts as done.
            const int left = TcpHalfClose::unacknowledged(fd);
            if (left == 0)
                break;
            if (left >= untaken) {
                fail(linkFailureText(QAbstractSocket::SocketTimeoutError));
                return;
            }
            untaken = left;
            deadline.setRemainingTime(timing.closeWaitMs);
        }
        const int slice = int(qMin<qint64>(timing.sliceMs, deadline.remainingTime()));
        // The event loop does not run here, so the descriptor is watched directly, and short
        // slices keep m_abort in view.
        switch (TcpHalfClose::wait(fd, slice)) {
        case TcpHalfClose::Event::Nothing: break;
        case TcpHalfClose::Event::Data: {
            QByteArray bytes(TransferFrame::kMaxReplyFrame, Qt::Uninitialized);
            const qint64 got = TcpHalfClose::read(fd, bytes.data(), bytes.size());
            if (got < 0) {
                fail(linkFailureText(QAbstractSocket::RemoteHostClosedError));
                return;
            }
            m_buffer += bytes.left(int(got));
            parseReply();
            break;
        }
        case TcpHalfClose::Event::Closed:
            m_socket->abort();
            end(Upload::Outcome::Done);
            return;
        case TcpHalfClose::Event::Lost: fail(linkFailureText(QAbstractSocket::RemoteHostClosedError)); return;
        }
    }
    if (m_ended)
        return;
    m_socket->abort();
    end(Upload::Outcome::Done); // failed when a reply was malformed
}

// An entry that is gone, a link to a folder, or neither file nor folder is skipped.
void CSendThread::handleEntry(const QFileInfo& info)
{
    if (info.isFile()) {
        announceFile(info);
    } else if (isWalkedDir(info)) {
        TransferFrame frame;
        frame.build(info.fileName().toUtf8(), kDirBegin);
        sendFrame(frame);
        m_dirStack.push_back({info.absoluteFilePath(), 0});
        emitStep();
    } else {
        emitStep();
    }
}

void CSendThread::announceFile(const QFileInfo& info)
{
    m_file.close();
    m_filePath = info.absoluteFilePath();
    m_fileName = info.fileName();
    m_fileSize = info.size();
    TransferFrame frame;
    frame.build(m_fileName.toUtf8(), kFileBegin);
    emit SetFileName(tr("Sending <b>%1</b> file...").arg(m_fileName));
    sendFrame(frame);
    frame.build(QByteArray::number(m_fileSize), kFileSize);
    sendFrame(frame);
    frame.build(nullptr, 0, kDataFollows);
    sendFrame(frame);
    // No step is queued here: the printer has to answer first, and its reply starts the data or,
    // with kSkip, passes over the file.
    m_stepState = kSendData;
    m_fileOffset = 0;
    // -1 differs from every percentage, so the first one is reported even when it is 0.
    m_lastPercent = -1;
}

void CSendThread::stepData()
{
    // An empty file ends here too, so the percentage below never divides by zero.
    if (m_fileOffset >= m_fileSize) {
        endFile();
        return;
    }
    if (!m_file.isOpen()) {
        m_file.setFileName(m_filePath);
        m_file.open(QIODevice::ReadOnly);
    }
    // Each block is read straight behind its header, a step's frames in one buffer
    // kept for the whole upload and written at once: few system calls per byte.
    if (m_dataFrame.isEmpty())
        m_dataFrame.resize(kBlocksPerStep * (TransferFrame::kMaxHeader + kBlockSize));
    char* frames = m_dataFrame.data();
    int size = 0;
    qint64 length = 0;
    bool readable = m_file.isOpen() && (m_file.pos() == m_fileOffset || m_file.seek(m_fileOffset));
    // A 10000-byte file goes in one step as blocks of 4096, 4096 and 1808 bytes. size counts the
    // headers too, length the file data alone.
    for (int block = 0; readable && block < kBlocksPerStep && m_fileOffset + length < m_fileSize; ++block) {
        const int part = int(qMin<qint64>(kBlockSize, m_fileSize - m_fileOffset - length));
        const int head = TransferFrame::header(frames + size, part, kData);
        readable = m_file.read(frames + size + head, part) == part;
        size += head + part;
        length += part;
    }
    if (!readable) {
        // Unreadable, or shorter than announced: never tell the printer the file is whole.
        m_file.close();
        sendControl(kCancel);
        emit SetText(UploadFailure::text(UploadFailure::FileUnreadable, m_fileName));
        if (m_socket)
            m_socket->close();
        m_failed = true;
        end(Upload::Outcome::Failed);
        return;
    }
    if (writeAll(frames, size))
        emit Bytes(uint(size));
    if (m_failed)
        return;
    // Each block's share, as if written on its own.
    const qint64 end = m_fileOffset + length;
    while (m_fileOffset < end) {
        m_fileOffset = qMin<qint64>(m_fileOffset + kBlockSize, end);
        // For 10000 bytes the three blocks give 40, 81 and 100; equal values in a row are reported
        // once.
        const int percent = int(m_fileOffset * 100 / m_fileSize);
        if (percent != m_lastPercent) {
            m_lastPercent = percent;
            emit SetText(QObject::tr("Sending data... ") + QString::number(percent) + QLatin1Char('%'));
            emit SetProgress(percent);
        }
    }
    // The next step does not wait for a reply; the printer can still break in with kPause, kSkip
    // or kCancel, read between steps.
    emitStep();
}

void CSendThread::endFile()
{
    m_file.close();
    TransferFrame frame;
    frame.build(nullptr, 0, kFileEnd);
    sendFrame(frame);
    m_stepState = kChooseItem;
    emitStep();
}

void CSendThread::ResPauCan(uchar code)
{
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState) {
        end(Upload::Outcome::Cancelled);
        return;
    }
    if (code == kPause && !m_paused) {
        m_paused = true;
        m_pausedHere = true;
        sendControl(kPause);
        m_stepWanted = false;
    } else if (code == kCancel) {
        m_stepWanted = false;
        sendControl(kCancel);
        m_socket->close();
        end(Upload::Outcome::Cancelled);
    } else if (code == kResume && m_paused && m_pausedHere) {
        m_paused = false;
        m_pausedHere = false;
        sendControl(kResume);
        emitStep();
    }
}

void CSendThread::Finish()
{
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState)
        sendControl(kClose);
    if (m_socket)
        m_socket->close();
    // An upload that has already ended keeps its outcome; Cancelled counts only for one cut short
    // here.
    end(Upload::Outcome::Cancelled);
}
