#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPair>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include "slicing/CLauncherProbe.h"
#include "slicing/CLauncherStandby.h"

class CPrintableObject;
class CSpawnedProcess;
class CProfile;
class QTcpServer;
class scene;

// Runs the slicing engine on the plate and the live profile: every request
// restarts a 1000 ms timer, whose expiry kills a running engine and starts a
// new one. The engine's standard error becomes the layer total, progress,
// print time, filament figures, status texts and the engine log; its G-code
// lands in "temp.gcode" of the temporary folder.
class CSlicer : public QObject
{
    Q_OBJECT
public:
    CSlicer(scene* pScene, CProfile* pProfile, QObject* parent = nullptr);
    ~CSlicer() override;

    // Untranslated texts for the G-code header.
    QString getPrintTimeText();
    QString getFilamentText();
    // The model of each file that the ";MESH:" comments of this run's G-code name.
    QHash<QString, QString> meshNames() const { return m_meshNames; }
    QStringList getEngineLog() const { return m_engineLog; }

    // Asks the launcher who it is; the answer comes later, a run waits for it.
    void checkSlicer();
    bool isProbing() const { return m_probe.isRunning(); }
    // The launcher's time to answer the probe, for probes to come; ten
    // seconds unless set.
    static void setProbeTimeout(int ms) { s_iProbeTimeoutMs = ms; }
    void killSlicer();
    void removeTempFiles();
    void launchSlicer();
    // The engine's command line; hands every model over on the way.
    QStringList buildArguments();
    // The older single-stream command line; no flow uses it.
    QStringList buildLegacyArguments();
    // One batch of complete standard-error lines.
    void parseErrorOutput(const QString& text);
    // Bytes the engine wrote to standard error: complete lines are parsed,
    // the rest is kept up to a bound; a line past it is cut there, and the
    // first cut of a run is said in the engine log.
    void takeErrorOutput(const QByteArray& chunk);
    // A run without a progress line for that long is ended as failed.
    void setStallTimeout(int ms) { m_progressWatch.setInterval(ms); }
    // The time from the last of a burst of requests to its run.
    void setRestartDelay(int ms) { m_timer.setInterval(ms); }

    // From a request to its run.
    static constexpr int kRestartDelayMs = 1000;
    // The most standard-error bytes kept waiting for a line end, and the
    // most characters the engine log keeps.
    static constexpr int kMaxPendingErrorBytes = 64 * 1024;
    static constexpr int kMaxEngineLogChars = 4 * 1024 * 1024;

    // Extruders counted from 1.
    double filamentLength(int extruder);
    float filamentWeight(int extruder);
    float filamentVolume(int extruder);
    QString timeString();
    QString costString();
    QString filamentString();

    // The older TCP hand-over; no flow starts it.
    void startServer();
    void restartServer();

    // Where the engine is run from.
    static QString enginePath();
    bool isEngineFound() const { return m_bEngineFound; }
    // Whether a launcher started ahead waits for the next run's arguments.
    bool hasStandby() const { return m_standby.isWaiting(); }
    // Keeps the plate as it is now as the one whose G-code comes next; done by
    // each request and again when the engine takes the plate.
    void keepSlicedPlate();
    // Whether the plate is still the one kept.
    bool isPlateAsSliced() const;
    // Whether a part of obj goes to an extruder whose filament is switched
    // off: the command line leaves that part out.
    bool hasPartWithFilamentOff(const CPrintableObject& obj) const;

signals:
    void SetStatusMessage(QString mes);
    void SetInfoString(QString str);
    void SetLayerCount(int layerCount);
    void SetProgress(int progress);
    // True when a run ended with G-code; false when it failed, was killed for
    // a new run, or the plate holds no object.
    void SliceDone(bool bOk);
    void SliceStarted();
    void UnablePrintOneByOne();
    void StopCommunicationThread();

public slots:
    void runSlicer();
    void abortSlicer();
    void sockConnected();
    void threadFinished();
    void finished(int exitCode, QProcess::ExitStatus exitStatus);
    void readyReadErrorOutput();
    void readyReadStandardOutput();
    void started();
    void startSlicer();

private slots:
    void processError(QProcess::ProcessError error);
    void stalled();

private:
    // Ends a running engine and releases its process and pipe servers;
    // true when there was one.
    bool stopProcess();
    void disconnectProcess();
    // Starts the run's process, or hands the run's arguments to the launcher
    // started ahead; SliceStarted follows either way once it runs.
    void startProcess(const QStringList& arguments);
    void failRun(const QString& reason);
    // The launcher's answer: whether it reads pipes and takes a standby start.
    void takeProbeAnswer(const QString& text, bool silent);
    void prepareStandby();
    static QString signalName(int signal);
    QString launcherReason(const char* label, const QString& fallback) const;
    // The engine's own words on why it failed or stopped: its first error
    // line, else its line on why it stopped, cut to a readable length; empty
    // when it gave neither.
    QString engineReason() const;
    // The failure text with the engine's words after it, where it gave some.
    QString withEngineReason(const QString& failure) const;
    // Why a whole G-code holds no layer: every model the engine got, named,
    // as too thin when it is lower than the first layer, else as giving the
    // engine nothing to print, with the engine's words. Empty without models.
    QString emptyPrintReason() const;
    QString noModelReason() const;
    QString rodsOutsideReason() const;
    // Why the prime tower of this run cannot print: too large for the plate
    // with its adhesion, or meeting a model on the plate; empty when it can.
    QString primeTowerReason() const;
    int filamentFigure(int extruder) const;
    QString modelName(int object, int extruder, bool support) const;
    // The "-l" entries of obj on extruder k.
    void appendModelEntries(QStringList* entries, CPrintableObject* obj, int number, int k, int supportExtruder);
    // Appends the group's block; returns the extruders it prints with.
    QVector<int> appendGroupBlock(QStringList* args, const QVector<QStringList>& entries);
    // The extruder of the engine's own supports, when they are on.
    QSet<int> engineSupportExtruders();
    // Each print group as pairs of scene index and object number: the
    // one-at-a-time groups in print order, or the whole plate.
    using PrintGroup = QVector<QPair<int, int>>;
    QVector<PrintGroup> printGroups();
    int supportExtruder();
    // The extruders the command line hands models to.
    int extruderCount() const;
    bool isFilamentOn(int extruder) const;
    // The machine definition that the command line names; failure says why
    // the definitions could not be unpacked anywhere.
    QString machineDefinitionFile(QString* failure = nullptr) const;
    void emitStageStatus(const QString& line);
    void parseLine(const QString& line, const QString& batch, bool* batchLogged);
    void appendToLog(const QString& text);
    void parseErrorBytes(QByteArray bytes);

    scene* m_pScene;
    // The plate asked for, then the one the engine got: edits that ask for no
    // slice may come between the request and the run.
    QByteArray m_slicedPlate;
    CProfile* m_pProfile;
    int m_iPrintTime = 0;
    int m_iFilament1 = 0;
    int m_iFilament2 = 0;
    int m_iLayerCount = 0;
    // The last command line prints one-at-a-time groups with more than one
    // extruder. The engine then prints each later group's layers with the
    // extruders of the first group's layers of those numbers only, and
    // leaves out the rest of them.
    bool m_bGroupsOnManyExtruders = false;
    // The last command line prints the prime tower.
    bool m_bPrintsTower = false;
    // Why the last command line's machine definitions are not whole, or empty.
    QString m_sDefinitionsFailure;
    CSpawnedProcess* m_pProcess = nullptr;
    static int s_iProbeTimeoutMs;
    CLauncherProbe m_probe;
    // A run came while the launcher was asked.
    bool m_bRunAfterProbe = false;
    CLauncherStandby m_standby;
    bool m_bStandbyFound = false;
    QByteArray m_stdoutBuffer;
    QByteArray m_stderrBuffer;
    bool m_bCuttingLine = false;
    bool m_bCutNoted = false;
    QStringList m_engineLog;
    int m_iEngineLogChars = 0;
    QString m_sGCodeFile;
    QString m_sModelBase;
    QString m_sCacheFile;
    QHash<QString, QString> m_meshNames;
    QTimer m_timer;
    // Restarted by every progress line of a run.
    QTimer m_progressWatch;
    bool m_bLogStarted = false;
    bool m_bEngineFound = false;
    QTcpServer* m_pServer = nullptr;
    quint16 m_iPort = 34576;
    quint16 m_iThreadCount = 0;
};
