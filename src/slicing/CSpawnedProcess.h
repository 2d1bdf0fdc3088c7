#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <utility>

#include <sys/types.h>

class QSocketNotifier;

// A child process started with posix_spawn: the child shares this process's
// memory until it executes its program instead of getting a copy of it, so a
// start costs as little with a large model loaded as with none, and leaves
// no page here to be copied on its next write (as a fork does, on every
// thread). Its interface is the part of QProcess the slicer uses, with the
// same signals and codes; standard input, output and error are pipes.
class CSpawnedProcess : public QObject
{
    Q_OBJECT
public:
    explicit CSpawnedProcess(QObject* parent = nullptr);
    // A child still running is killed and waited for.
    ~CSpawnedProcess() override;
    CSpawnedProcess(const CSpawnedProcess&) = delete;
    CSpawnedProcess& operator=(const CSpawnedProcess&) = delete;

    // Runs the program (searched in PATH when it has no slash) once its call
    // returns; started() follows from the event loop. A program that cannot
    // be run gives errorOccurred(FailedToStart) from the event loop instead.
    void start(const QString& program, const QStringList& arguments);
    QProcess::ProcessState state() const { return m_pid > 0 ? QProcess::Running : QProcess::NotRunning; }
    QString program() const { return m_program; }
    // For the log, untranslated.
    QString errorString() const { return m_error; }

    // Written as the child reads; what it has not read when the channel is
    // closed is written first.
    void write(const QByteArray& data);
    void closeWriteChannel();
    QByteArray readAllStandardOutput() { return std::exchange(m_output, QByteArray()); }
    QByteArray readAllStandardError() { return std::exchange(m_errorOutput, QByteArray()); }

    void terminate();
    void kill();
    // True when the child ended within msecs (-1: however long it takes);
    // finished() has then been emitted.
    bool waitForFinished(int msecs);

signals:
    void started();
    // A child ended by a signal gives CrashExit with the signal as its code.
    void finished(int exitCode, QProcess::ExitStatus exitStatus);
    void readyReadStandardOutput();
    void readyReadStandardError();
    void errorOccurred(QProcess::ProcessError error);

private:
    struct Channel
    {
        int fd = -1;
        QSocketNotifier* notifier = nullptr;
    };

    void failStart(const QString& reason);
    void closeChannel(Channel* channel);
    // Takes what a channel holds now; false once it has ended.
    bool drain(Channel* channel, QByteArray* into);
    void readOutput();
    void readErrorOutput();
    void flushInput();
    void reap();

    QString m_program;
    QString m_error;
    pid_t m_pid = -1;
    Channel m_exit; // the child's pidfd, readable once it has ended
    Channel m_input, m_outputChannel, m_errorChannel;
    QByteArray m_pendingInput;
    bool m_bCloseInput = false;
    QByteArray m_output, m_errorOutput;
};
