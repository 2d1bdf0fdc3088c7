#include "slicing/CLauncherStandby.h"

#include "slicing/CSpawnedProcess.h"
#include "slicing/launcher/LauncherReport.h"

#include <QProcess>

namespace {

// A launcher told to end finishes loading first; past this it is killed.
const int kEndGraceMs = 500;

} // namespace

CLauncherStandby::~CLauncherStandby()
{
    end();
}

bool CLauncherStandby::isWaiting() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

bool CLauncherStandby::matches(const QString& program) const
{
    return isWaiting() && m_process->program() == program && m_environment == QProcess::systemEnvironment();
}

void CLauncherStandby::prepare(const QString& program, const QString& definitionFile)
{
    if (matches(program) && m_definitionFile == definitionFile)
        return;
    end();
    m_process = new CSpawnedProcess;
    m_definitionFile = definitionFile;
    m_environment = QProcess::systemEnvironment();
    m_process->start(program, {QLatin1String(LauncherReport::kStandbySwitch), definitionFile});
}

CSpawnedProcess* CLauncherStandby::take(const QString& program)
{
    // One that died meanwhile is seen as ended now, not as a failed run.
    if (m_process)
        m_process->waitForFinished(0);
    if (!matches(program)) {
        end();
        return nullptr;
    }
    CSpawnedProcess* process = m_process;
    m_process = nullptr;
    return process;
}

void CLauncherStandby::end()
{
    if (!m_process)
        return;
    // Closed input ends it without a run; a kill could cut a cache write short.
    m_process->closeWriteChannel();
    if (!m_process->waitForFinished(kEndGraceMs))
        m_process->kill();
    m_process->waitForFinished(-1);
    delete m_process;
    m_process = nullptr;
}
