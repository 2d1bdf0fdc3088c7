#pragma once

#include <QString>

// The writing end of one named pipe, on Linux a FIFO: create makes it,
// connectClient waits until a reader opens it, write sends bytes,
// disconnectClient closes and removes it. One object per pipe, used by one
// thread. FIFOs have no instances: a second create of an existing name fails.
class CNamedPipeServer
{
public:
    CNamedPipeServer() = default;
    // Closes and removes a pipe that is still held.
    ~CNamedPipeServer();
    CNamedPipeServer(const CNamedPipeServer&) = delete;
    CNamedPipeServer& operator=(const CNamedPipeServer&) = delete;

    static constexpr int kConnectTimeoutMs = 30000;

    // A relative name is taken in the temporary folder.
    bool create(const QString& pipeName);
    // Waits for a reader, at most timeoutMs, and less when cancelAll is called.
    bool connectClient(int timeoutMs = kConnectTimeoutMs);
    // Writes all length bytes; false when the reader has gone or the wait is cancelled.
    bool write(const char* data, int length);
    // Reads exactly length bytes. The writing end of a FIFO cannot read, so
    // this fails once connected.
    bool read(char* data, int length);
    void disconnectClient();

    // Ends, on every thread, the waits of the servers created before this call:
    // for a run that is killed or restarted.
    static void cancelAll();
    // Changes with every cancelAll: a queued job that sees a change gives up.
    static unsigned cancelGeneration();

    bool isConnected() const { return connected; }

private:
    // Writes of this size and more lend their pages to the pipe.
    static constexpr int kLendBytes = 1 << 16;

    bool cancelled() const;
    // Waits until the reader has taken every byte in the pipe; false when cancelled.
    bool drained() const;
    void release();

    QString name;
    bool connected = false;
    int handle = -1; // the FIFO's descriptor
    QString m_sPath;
    bool m_bCreated = false;
    unsigned m_iGeneration = 0;
};
