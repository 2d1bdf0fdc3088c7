/*
 * Gathers the launcher's merged output until a whole naming line, its end, a failed start or the
 * timer leads to finish(), which stops what still runs and reports through done().
 */
#include "slicing/CLauncherProbe.h"

namespace {

const char kLauncherName[] = "Vidazedeviv";

// The launcher's answer names it; the line that does is whole.
bool answered(const QByteArray& output)
{
    // The newline must follow the name: "\nVidazedeviv" is still incomplete.
    const int name = output.indexOf(kLauncherName);
    return name >= 0 && output.indexOf('\n', name) >= 0;
}

} // namespace

CLauncherProbe::CLauncherProbe(QObject* parent) : QObject(parent)
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_timer.setSingleShot(true);
    connect(&m_process, &QProcess::readyRead, this, &CLauncherProbe::read);
    connect(&m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, [this] { finish(false); });
    // A failed start brings no finished(); other errors are left to finished() or the timer.
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(false);
    });
    connect(&m_timer, &QTimer::timeout, this, [this] { finish(true); });
}

CLauncherProbe::~CLauncherProbe()
{
    // Otherwise the wait below could emit done() during destruction.
    disconnect(&m_process, nullptr, this, nullptr);
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

void CLauncherProbe::start(const QString& program, int timeoutMs)
{
    m_output.clear();
    // Set before the process starts, so that a failure reported at once is not dropped by
    // finish().
    m_bRunning = true;
    m_timer.start(timeoutMs);
    m_process.start(program, QStringList(), QIODevice::ReadWrite);
}

void CLauncherProbe::read()
{
    m_output += m_process.readAll();
    if (answered(m_output))
        finish(false);
}

void CLauncherProbe::finish(bool timedOut)
{
    if (!m_bRunning)
        return;
    // Cleared before the kill, whose finished() signal re-enters finish() and must return there.
    m_bRunning = false;
    m_timer.stop();
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
    m_output += m_process.readAll();
    const int nul = m_output.indexOf('\0');
    if (nul >= 0)
        m_output.truncate(nul);
    // Output cut to nothing by a leading zero byte counts as silent too, but only after a
    // time-out.
    emit done(QString::fromLatin1(m_output), timedOut && m_output.isEmpty());
}
