#include "printer/LoopDeadline.h"

#include <QtGlobal>

namespace {

// Ticks per wait, and the longest tick: a late tick counts as two ticks at most.
constexpr int kTicksPerWait = 10;
constexpr int kLongestTickMs = 100;
constexpr int kLateTickFactor = 2;

} // namespace

LoopDeadline::LoopDeadline(QObject* parent) : QObject(parent)
{
    m_tick.setTimerType(Qt::PreciseTimer);
    connect(&m_tick, &QTimer::timeout, this, &LoopDeadline::onTick);
}

void LoopDeadline::start(int ms)
{
    m_waitMs = qMax(0, ms);
    m_countedMs = 0;
    m_tick.start(qBound(1, m_waitMs / kTicksPerWait, kLongestTickMs));
    m_sinceTick.start();
}

void LoopDeadline::stop()
{
    m_tick.stop();
}

void LoopDeadline::onTick()
{
    m_countedMs += qMin(m_sinceTick.restart(), qint64(m_tick.interval()) * kLateTickFactor);
    if (m_countedMs < m_waitMs)
        return;
    m_tick.stop();
    emit expired();
}
