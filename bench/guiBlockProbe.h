#pragma once

// The GUI thread's blocks as a user meets them: how late a precise 10 ms
// timer fires, the longest lateness in each phase the benchmark names, and
// when it ended. With KORV_BLOCK_TRACE set, every block over 50 ms is also
// printed with its end on CLOCK_MONOTONIC, to match a profiler's samples
// (perf record -k mono).
#include "twoCores.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

class GuiBlockProbe
{
public:
    static constexpr int kIntervalMs = 10;

    explicit GuiBlockProbe(const std::string& phase) : m_phase(phase), m_trace(std::getenv("KORV_BLOCK_TRACE"))
    {
        m_tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_tick, &QTimer::timeout, [this] { check(); });
        m_clock.start();
        m_tick.start(kIntervalMs);
    }

    // Blocks ending from now on count to phase; the one under way counts to the last.
    void setPhase(const std::string& phase)
    {
        check();
        m_phase = phase;
    }
    // Ends the measure with the block under way.
    void stop()
    {
        check();
        m_tick.stop();
    }
    double worst(const std::string& phase) const
    {
        const auto found = m_worst.find(phase);
        return found == m_worst.end() ? 0.0 : found->second;
    }
    // The longest block of all phases and the phase it ended in.
    double worst(std::string* phase = nullptr) const
    {
        double most = 0;
        for (const auto& w : m_worst)
            if (w.second >= most) {
                most = w.second;
                if (phase)
                    *phase = w.first;
            }
        return most;
    }
    double elapsedMs() const { return m_clock.nsecsElapsed() / 1e6; }

private:
    void check()
    {
        const qint64 now = m_clock.nsecsElapsed();
        const double late = (now - m_last) / 1e6 - kIntervalMs;
        m_last = now;
        double& worst = m_worst[m_phase];
        worst = std::max(worst, late);
        if (m_trace && late > 50)
            std::fprintf(stderr, "block %.0f ms in %s, ended at %.6f s monotonic\n", late, m_phase.c_str(),
                         (m_clock.msecsSinceReference() + now / 1000000) / 1e3);
    }

    std::string m_phase;
    const bool m_trace;
    QElapsedTimer m_clock;
    QTimer m_tick;
    qint64 m_last = 0;
    std::map<std::string, double> m_worst;
};

// Runs this benchmark program again with the given arguments, as a fresh
// process; its figures are printed as "name value" lines. Its GL starts with
// an empty shader cache of its own, as at a first start: what another run
// left there would hide the code software GL makes on first use. Given
// cores (as taskset names them, see twoCores()), it runs on those alone.
inline std::map<std::string, double> freshRun(const QString& program, const QStringList& arguments,
                                              const QString& cores = QString())
{
    QProcess child;
    QTemporaryDir shaderCache;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MESA_SHADER_CACHE_DIR"), shaderCache.path());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (cores.isEmpty())
        child.start(program, arguments);
    else
        child.start(QStringLiteral("taskset"), QStringList{QStringLiteral("-c"), cores, program} + arguments);
    std::map<std::string, double> figures;
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return figures;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() == 2)
            figures[words[0].toStdString()] = words[1].toDouble();
    }
    return figures;
}

// The window left idle once it is on screen, as a user takes to pick a file.
constexpr int kIdleAfterShownMs = 1000;
inline void standIdle()
{
    QEventLoop idle;
    QTimer::singleShot(kIdleAfterShownMs, &idle, &QEventLoop::quit);
    idle.exec();
}
