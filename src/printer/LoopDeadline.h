#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// A wait that counts only the time this thread's event loop ran. While the
// thread is blocked, what arrives from the peer cannot be read; a block of the
// window's thread must not turn a reply already on its way into a time-out.
class LoopDeadline : public QObject
{
    Q_OBJECT
public:
    explicit LoopDeadline(QObject* parent = nullptr);

    void start(int ms);
    void stop();
    bool isActive() const { return m_tick.isActive(); }

signals:
    void expired();

private:
    void onTick();

    QTimer m_tick;
    QElapsedTimer m_sinceTick;
    int m_waitMs = 0;
    qint64 m_countedMs = 0;
};
