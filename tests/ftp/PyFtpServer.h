#pragma once

#include "testPeerLifetime.h"

#include <QProcess>
#include <QString>

// The real FTP server of the tests (pyftpdlib), started on a free port of 127.0.0.1 for one
// folder; stopped, also on failure, when this object goes.
class PyFtpServer
{
public:
    static const char* password() { return "korv-test"; }

    PyFtpServer() = default;
    ~PyFtpServer();
    PyFtpServer(const PyFtpServer&) = delete;
    PyFtpServer& operator=(const PyFtpServer&) = delete;

    // Waits for the server's port as long as for any event; false when it did not come up.
    bool start(const QString& root, int maxSeconds = kTestPeerMaxSeconds);
    quint16 port() const { return m_port; }
    QString errorText() const { return m_error; }

private:
    QProcess m_process;
    quint16 m_port = 0;
    QString m_error;
};
