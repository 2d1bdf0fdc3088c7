#pragma once

#include "printer/UploadOutcome.h"

#include <QByteArray>
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <functional>

class QIODevice;
class QSerialPort;

// Owns the printer's USB serial port: finds the printer by its handshake when
// constructed, then serves one job at a time (a command exchange or a file
// upload) from its own thread. The object lives in the creating thread; only
// run() touches the port.
class CUsbSendThread : public QThread
{
    Q_OBJECT
public:
    // Waits of the link, in milliseconds.
    struct Timing
    {
        int handshakeMs = 1000; // writing the handshake, then its first reply byte
        int gapMs = 10;         // a reply without newline ends after this silence
        int collectMs = 1000;   // one reply is collected for at most this long
    };
    static constexpr int kMaxReplyBytes = 64 * 1024;

    explicit CUsbSendThread(QObject* parent = nullptr);
    // Uses the given port and skips the autodetection.
    CUsbSendThread(const QString& portName, QObject* parent = nullptr);
    ~CUsbSendThread() override;

    bool hasPort() const { return !m_portName.isEmpty(); }
    QString portName() const { return m_portName; }
    // A file job is placed and has not ended: uploading, or paused between two lines.
    bool holdsUpload() const;

    // Candidate ports (full device paths) probed by the autodetection, in order.
    static void setPortProvider(std::function<QStringList()> provider);
    // File names that are never probed.
    static void setExcludedPortNames(const QStringList& names);
    static void setTiming(const Timing& timing);
    static Timing timing();

    enum class ReplyKind { Handshake, Command, Upload };
    // Complete: ends now (a newline, or the size bound). EndsOnSilence: ends
    // after a silence of the gap. Incomplete: the start of a reply that can
    // still become a valid one; waits for more up to the collection bound.
    enum class ReplyState { Complete, EndsOnSilence, Incomplete };
    static ReplyState replyState(const QByteArray& bytes, ReplyKind kind);

    // Reads one reply: waits up to firstWaitMs for its first bytes, then as
    // replyState says, never longer than the collection bound.
    static QByteArray readReply(QIODevice& port, int firstWaitMs, ReplyKind kind, bool* gotBytes);
    // Bytes read up to the size bound that stop inside a line: the rest of
    // that line is still to come.
    static bool overBound(const QByteArray& bytes);
    // Reads and drops the rest of a line cut at the size bound, so the next
    // reply starts clean: true once its newline came; false after silenceMs
    // without bytes, or when stop says so.
    static bool skipRestOfLine(QIODevice& port, int silenceMs, const std::function<bool()>& stop);

    // Upload lines, newline included; the checksum is the xor of the hex text's bytes.
    static QByteArray textBodyLine(const QString& line);
    static QByteArray binaryBodyLine(const char* data, int length);
    static int lineChecksum(const QByteArray& hex);

signals:
    void Response(QString res);
    void ResponseCommand(QByteArray res);
    void Bytes(uint);
    void SetText(QString);
    void SetProgress(int value);
    void FinishSendingFile();
    // Comes just before FinishSendingFile().
    void UploadEnded(Upload::Outcome outcome);
    // The port could not be opened or went away (a pulled cable): the link
    // carries no more requests. Comes after the failure of the job at hand.
    void PortGone();

public slots:
    void sendCommand(int waitTimeout, QByteArray command);
    void sendFile(int waitTimeout, QString fileName);
    void sendBinaryFile(int waitTimeout, QString fileName);
    void ResPauCan(uchar);
    void Finish();

protected:
    void run() override;

private:
    bool openPort(QSerialPort& port);
    void autodetectPort();
    bool probe(const QString& name);
    bool placeJob(int waitTimeout, const QByteArray& command, const QString& fileName, bool binary);
    void startOrWake();
    // Runs jobs until a quit request, or until the port is gone.
    void serve(QSerialPort& port);
    // The end of run(): answers the jobs left when the port failed.
    void giveUp(bool portOpened);
    void exchangeCommand(QSerialPort& port, int waitTimeout, const QByteArray& command);
    void uploadFile(QSerialPort& port, int waitTimeout, const QString& fileName, bool binary);
    void answerDroppedCommand(const QString& text);
    bool quitRequested();
    // Waits up to waitTimeout until line is written, looking at the quit request every 100 ms.
    bool writeLine(QSerialPort& port, const QByteArray& line, int waitTimeout);
    // The reply to an upload line, up to its first zero byte; false when none came.
    bool uploadReply(QSerialPort& port, int waitTimeout, QByteArray* reply);
    // Frees the job slot's file, then reports the end.
    void endUpload(int progress, Upload::Outcome outcome);

    bool m_paused = false;
    QString m_portName;
    QString m_fileName;
    QByteArray m_command;
    int m_waitTimeout = 100;
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    bool m_quit = false;
    bool m_running = false; // run() takes jobs; cleared under the mutex as it gives up
    bool m_cancel = false;
    bool m_binary = false;
};
