#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

// Asks the engine launcher, started without arguments, who it is, without
// waiting for it: done() comes once, at the first whole line naming the
// launcher, at the launcher's end or at the time-out, whichever is first.
// A launcher that still runs then is killed.
class CLauncherProbe : public QObject
{
    Q_OBJECT
public:
    explicit CLauncherProbe(QObject* parent = nullptr);
    // Ends a launcher that has not answered, without a word.
    ~CLauncherProbe() override;

    void start(const QString& program, int timeoutMs);
    bool isRunning() const { return m_bRunning; }

signals:
    // What the launcher wrote, up to its first zero byte; silent when it
    // wrote nothing before the time-out.
    void done(const QString& text, bool silent);

private:
    void read();
    void finish(bool timedOut);

    QProcess m_process;
    QTimer m_timer;
    QByteArray m_output;
    bool m_bRunning = false;
};
