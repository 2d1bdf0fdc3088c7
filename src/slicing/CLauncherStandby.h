#pragma once

#include <QString>
#include <QStringList>

class CSpawnedProcess;

// A launcher started ahead of a run, which loads the machine definitions
// while the run's request waits out its delay; the run then hands it its
// arguments. Until taken it is no run: nothing the slicer reports speaks of
// it. It ends by itself when its input closes, also when the program dies.
class CLauncherStandby
{
public:
    CLauncherStandby() = default;
    ~CLauncherStandby();
    CLauncherStandby(const CLauncherStandby&) = delete;
    CLauncherStandby& operator=(const CLauncherStandby&) = delete;

    // Starts one unless one already waits for the same program, definition
    // file and environment.
    void prepare(const QString& program, const QString& definitionFile);
    // The waiting launcher, now the caller's, when it still runs and was
    // started from the program and in the environment of now; else null,
    // and any that waited is ended.
    CSpawnedProcess* take(const QString& program);
    // Ends the waiting launcher, if any.
    void end();
    bool isWaiting() const;

private:
    bool matches(const QString& program) const;

    CSpawnedProcess* m_process = nullptr;
    QString m_definitionFile;
    QStringList m_environment;
};
