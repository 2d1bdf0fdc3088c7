#pragma once

#include "eventWait.h"
#include "testPeerLifetime.h"

#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// One stand-in printer (printer_peer) for one test. Every wait is bounded, and
// the destructor stops the process, also when the test failed.
class PeerProcess
{
public:
    static constexpr int kStartTimeoutMs = kEventWaitMs;
    static constexpr int kAnswerTimeoutMs = kEventWaitMs;

    // services: for example {"--rpc", "0", "--serial"}.
    explicit PeerProcess(const QStringList& services, const QString& password = "secret",
                         int maxSeconds = kTestPeerMaxSeconds);
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    // Starts the peer and reads its first line; false when it did not come in time.
    bool start(const QStringList& extraArguments = {});
    // Starts a peer into peer for the functions of a test program; fails
    // the running test when it did not start.
    static void startShared(std::unique_ptr<PeerProcess>& peer, const QStringList& services,
                            const QString& password = "secret");
    // Puts the peer back into its start state; false when it did not agree.
    bool resetState();
    // The port of "rpc", "xfer", "sink" or "cam"; 0 when not started.
    quint16 port(const QString& service) const;
    QString ttyPath() const { return m_first.value("tty").toString(); }
    QString filesDir() const { return m_files.path(); }
    QProcess& process() { return m_process; }

    // Sends one control line and returns its answer; an empty object when none came.
    QJsonObject control(const QJsonObject& request, int timeoutMs = kAnswerTimeoutMs);
    bool fault(const QString& service, const QString& kind, const QJsonObject& params = {}, int count = 1);
    // Sends the replies that the "rpc" fault "hold" kept back; how many went.
    int releaseHeld();
    bool set(const QJsonObject& fields);
    QJsonArray transcript(const QString& service);

    // Points the application settings at this peer: 127.0.0.1, its ports, its password.
    void applySettings() const;

    // Stops the peer: kill, then wait.
    void stop();

private:
    QByteArray readLine(int timeoutMs);

    QStringList m_services;
    QString m_password;
    int m_maxSeconds;
    QTemporaryDir m_files;
    QProcess m_process;
    QJsonObject m_first;
};
