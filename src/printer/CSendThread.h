#pragma once

#include "printer/TransferFrame.h"
#include "printer/UploadFailure.h"
#include "printer/UploadOutcome.h"

#include <QAbstractSocket>
#include <QFile>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

class QFileInfo;
class QStandardItemModel;
class QTcpSocket;

// Uploads the chosen files and folders to the printer's file-transfer port
// over one TCP connection, one step per turn of its own event loop. The object
// lives in its own thread from construction on.
class CSendThread : public QThread
{
    Q_OBJECT
public:
    struct Timing
    {
        int writeMs = 30000;    // one write (of a step's frames) at most
        int sliceMs = 100;      // a write wait looks at the abort request this often
        int closeWaitMs = 3000; // after the last frame, the wait for the printer's close
    };

    CSendThread(QString host, quint16 port, QStandardItemModel* entries, QObject* parent = nullptr);
    ~CSendThread() override;

    static void setTiming(const Timing& timing);

    // Thread-safe: makes a stuck frame write give up within one slice; the
    // queued cancel or close that follows then ends the transfer.
    void requestAbort() { m_abort = true; }

signals:
    void Step();
    void Bytes(uint);
    void SetText(QString);
    void SetProgress(int value);
    void SetFileName(QString);
    void UploadEnded(Upload::Outcome outcome);

public slots:
    void SockError(QAbstractSocket::SocketError);
    void SockConnected();
    void ReadyRead();
    void NextStep();
    void ResPauCan(uchar);
    void Finish();

protected:
    void run() override;

private:
    struct DirRecord
    {
        QString path;
        int index = 0;
    };

    void countItem(const QString& path);
    void sendFrame(const TransferFrame& frame);
    // Writes bytes within the bounded wait; false when they were not all written.
    bool writeAll(const char* data, qint64 size);
    bool writeAll(const QByteArray& bytes) { return writeAll(bytes.constData(), bytes.size()); }
    void sendControl(uchar type);
    void parseReply();
    void emitStep();
    void stepItem();
    void stepData();
    void handleEntry(const QFileInfo& info);
    void failEntry(const QFileInfo& info);
    void awaitPrinterClose();
    void announceFile(const QFileInfo& info);
    void endFile();
    void fail(const QString& text);
    // The file being sent, else the first one chosen.
    QString uploadName() const;
    // What failed, in a sentence that names the file.
    QString linkFailureText(QAbstractSocket::SocketError error) const;
    QString failureText(UploadFailure::Reason reason) const;
    void end(Upload::Outcome outcome);

    bool m_paused = false;
    bool m_pausedHere = false;
    quint32 m_fileCount = 0;
    quint64 m_totalBytes = 0;
    uchar m_stepState = 0;
    int m_entryIndex = 0;
    qint64 m_fileOffset = 0;
    QString m_filePath;
    QString m_fileName;
    QString m_host;
    quint16 m_port = 0;
    std::unique_ptr<QStandardItemModel> m_entries;
    QTcpSocket* m_socket = nullptr;
    QByteArray m_buffer;
    std::vector<DirRecord> m_dirStack;

    qint64 m_fileSize = 0;  // announced in the size frame
    QFile m_file;           // open while its data is sent
    QByteArray m_dataFrame; // one step's data frames, reused
    int m_lastPercent = -1;
    bool m_stepWanted = false;
    int m_queuedSteps = 0;
    bool m_failed = false;       // a write or the link failed
    bool m_writeStopped = false; // a write gave up on an abort request
    bool m_ended = false;
    bool m_closing = false; // every frame is sent; the printer's close is awaited
    int m_ownTimeouts = 0;  // time-outs of write slices, not errors
    Upload::Outcome m_outcome = Upload::Outcome::Failed;
    std::atomic<bool> m_abort{false};
    QThread* m_ownerThread;
};
