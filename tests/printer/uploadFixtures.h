/*
 * Runs one upload thread against a peer process and collects what both sides saw, for tests to
 * compare. A test makes pattern files, starts an UploadRun on them, and waits with waitFor, which
 * keeps the event loop turning so that the thread's queued signals reach the run's fields.
 * Afterwards the peer's file hashes and sizes, and the frames decoded from its transcript, show
 * what arrived. The run's fields change only while the test thread handles events, so they need no
 * lock.
 */
#pragma once

#include "PeerProcess.h"
#include "printer/CSendThread.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QStandardItemModel>
#include <QtTest>

#include <functional>
#include <memory>

namespace uploadFixtures {

constexpr int kWaitMs = 10000;

inline QByteArray patternBytes(qint64 size, int seed = 1)
{
    // The size must fit an int. Each byte is taken from bits 16 to 23 of the generator, because
    // the low bits of such a generator repeat after a short period. With seed 0, x starts at 1,
    // becomes 0x41C67EA6, and the first byte is 0xC6.
    QByteArray bytes(int(size), Qt::Uninitialized);
    quint32 x = quint32(seed) * 2654435761u + 1;
    for (char& c : bytes) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 16);
    }
    return bytes;
}

inline QString writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A null string tells the caller that the file could not be opened. On success the file is
    // closed, and so flushed, before the caller gets the path.
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return path;
}

inline QString sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// The files the peer recorded, path below its sandbox to SHA-256.
inline QMap<QString, QString> peerFiles(PeerProcess& peer)
{
    QMap<QString, QString> files;
    // A path reported twice keeps only its last hash, so the map holds one entry per path.
    for (const QJsonValue& v : peer.control({{"cmd", "files"}}).value("files").toArray())
        files.insert(v.toObject().value("path").toString(), v.toObject().value("sha256").toString());
    return files;
}

inline bool waitFor(const std::function<bool()>& done, int ms = kWaitMs)
{
    const QDeadlineTimer deadline(ms);
    // qWait handles events, which is what lets queued signals change the state that done looks at.
    // done runs again after the loop, so it must be repeatable, and a condition met just at the
    // deadline still counts.
    while (!done() && !deadline.hasExpired())
        QTest::qWait(5);
    return done();
}

// The sizes of the files the peer recorded.
inline QMap<QString, qint64> peerFileSizes(PeerProcess& peer)
{
    QMap<QString, qint64> files;
    // The detour through QVariant keeps sizes beyond the int range, for which toInt would give 0.
    for (const QJsonValue& v : peer.control({{"cmd", "files"}}).value("files").toArray())
        files.insert(v.toObject().value("path").toString(), v.toObject().value("size").toVariant().toLongLong());
    return files;
}

// One received frame: its type and payload.
struct Frame
{
    char type = 0;
    QByteArray payload;
};

inline QList<Frame> framesFrom(const QJsonArray& transcript, const QString& dir = QStringLiteral("in"))
{
    QList<Frame> frames;
    for (const QJsonValue& entry : transcript) {
        if (entry.toObject().value("dir").toString() != dir)
            continue;
        // In bench mode the peer keeps only each frame's header.
        const QJsonObject o = entry.toObject();
        const QByteArray bytes =
            QByteArray::fromHex((o.contains("hex") ? o.value("hex") : o.value("head")).toString().toLatin1());
        const int newline = bytes.indexOf('\n');
        if (newline < 0 || newline + 1 >= bytes.size())
            continue;
        // The payload length stands between the tab and the newline: in 14, tab, 10, newline, the
        // tab is at 2 and the newline at 5, so two characters are read and give 10.
        const int length = bytes.mid(bytes.indexOf('\t') + 1, newline - bytes.indexOf('\t') - 1).toInt();
        // The payload starts after the type and one further byte. Where only the header was kept,
        // mid returns what is there, so the payload can be shorter than the length.
        frames.append({bytes.at(newline + 1), bytes.mid(newline + 3, length)});
    }
    return frames;
}

inline QByteArray types(const QList<Frame>& frames)
{
    QByteArray list;
    for (const Frame& f : frames)
        list.append(f.type);
    return list;
}

// One upload thread with everything it reported, gathered in the test's thread.
class UploadRun : public QObject
{
public:
    QStringList texts;
    QList<int> progress;
    QStringList fileNames;
    qint64 bytes = 0;
    bool ended = false;
    // Means something only once ended is true; until then it is just the starting value.
    Upload::Outcome outcome = Upload::Outcome::Failed;
    bool finished = false;
    std::unique_ptr<CSendThread> thread;

    UploadRun(quint16 port, const QStringList& entries, const QString& host = QStringLiteral("127.0.0.1"))
    {
        for (const QString& e : entries)
            m_model.appendRow(new QStandardItem(e));
        thread = std::make_unique<CSendThread>(host, port, &m_model);
        CSendThread* t = thread.get();
        // The connections are made before start so that no early signal is lost.
        connect(t, &CSendThread::SetText, this, [this](const QString& s) { texts << s; });
        connect(t, &CSendThread::SetProgress, this, [this](int v) { progress << v; });
        connect(t, &CSendThread::SetFileName, this, [this](const QString& s) { fileNames << s; });
        connect(t, &CSendThread::Bytes, this, [this](uint n) { bytes += n; });
        connect(t, &CSendThread::UploadEnded, this, [this](Upload::Outcome o) {
            ended = true;
            outcome = o;
        });
        connect(t, &QThread::finished, this, [this] { finished = true; });
        // A stack size counts only for a thread that has not started yet.
        thread->setStackSize(100000);
        thread->start();
    }
    ~UploadRun() override
    {
        if (!thread->isFinished()) {
            // The abort request is a direct call and does not wait for the thread to handle
            // events, as the queued Finish must. The wait comes before the model and the thread
            // object are destroyed.
            thread->requestAbort();
            QMetaObject::invokeMethod(thread.get(), &CSendThread::Finish, Qt::QueuedConnection);
            thread->wait(kWaitMs);
        }
    }

    bool waitFinished(int ms = kWaitMs)
    {
        return waitFor([this] { return finished; }, ms);
    }
    bool hasText(const QString& text) const { return texts.contains(text); }
    void call(void (CSendThread::*slot)()) { QMetaObject::invokeMethod(thread.get(), slot, Qt::QueuedConnection); }
    void control(uchar code)
    {
        if (code == 0x1a)
            thread->requestAbort();
        // With the thread object as context, a call still pending when that object is destroyed is
        // dropped.
        QMetaObject::invokeMethod(
            thread.get(), [t = thread.get(), code] { t->ResPauCan(code); }, Qt::QueuedConnection);
    }
    // Returns at once; use waitFinished to see the thread end.
    void close()
    {
        thread->requestAbort();
        call(&CSendThread::Finish);
    }

private:
    QStandardItemModel m_model;
};

} // namespace uploadFixtures
