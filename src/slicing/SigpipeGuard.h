#pragma once

#include <cerrno>
#include <csignal>
#include <ctime>

#include <pthread.h>

// Writes to a pipe whose reader has gone with SIGPIPE blocked on this thread,
// and takes back the signal such a write raises, so that only EPIPE remains.
class SigpipeGuard
{
public:
    SigpipeGuard()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigemptyset(&pending);
        sigpending(&pending);
        m_bWasPending = sigismember(&pending, SIGPIPE) == 1;
        m_bBlocked = pthread_sigmask(SIG_BLOCK, &m_pipe, &m_old) == 0;
    }
    ~SigpipeGuard()
    {
        if (!m_bBlocked)
            return;
        if (m_bRaised && !m_bWasPending) {
            const timespec none{0, 0};
            while (sigtimedwait(&m_pipe, nullptr, &none) == -1 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }
    void raised() { m_bRaised = true; }

private:
    sigset_t m_pipe;
    sigset_t m_old;
    bool m_bBlocked = false;
    bool m_bWasPending = false;
    bool m_bRaised = false;
};
