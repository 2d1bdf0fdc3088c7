#include "slicing/CSlicer.h"

#include "app/CGlobalSettings.h"
#include "app/shownNumber.h"
#include "model/CPrintableObject.h"
#include "model/CSupportObject.h"
#include "model/plateFingerprint.h"
#include "model/scene.h"
#include "profiles/CProfile.h"
#include "profiles/PlateArea.h"
#include "slicing/CNamedPipeServer.h"
#include "slicing/CSpawnedProcess.h"
#include "slicing/EngineMeshNames.h"
#include "slicing/launcher/GCodeExtentRecord.h"
#include "slicing/launcher/LauncherReport.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <csignal>
#include <cstring>
#include <utility>

namespace {

const int kTerminateGraceMs = 500;
const int kStallTimeoutMs = 5 * 60 * 1000;
const float kPi = 3.1415927f;

} // namespace

// The launcher answers at once; a first start on a busy machine can take
// seconds, and the window stays free meanwhile.
int CSlicer::s_iProbeTimeoutMs = 10000;

CSlicer::CSlicer(scene* pScene, CProfile* pProfile, QObject* parent)
    : QObject(parent), m_pScene(pScene), m_pProfile(pProfile)
{
    const QString temp = CGlobalSettings::tempDir;
    m_sGCodeFile = temp + "/temp.gcode";
    m_sModelBase = temp + "/temp_f";
    m_sCacheFile = temp + "/temp.bin";
    m_timer.setInterval(kRestartDelayMs);
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &CSlicer::startSlicer);
    m_progressWatch.setInterval(kStallTimeoutMs);
    m_progressWatch.setSingleShot(true);
    connect(&m_progressWatch, &QTimer::timeout, this, &CSlicer::stalled);
    connect(&m_probe, &CLauncherProbe::done, this, &CSlicer::takeProbeAnswer);
    checkSlicer();
}

CSlicer::~CSlicer()
{
    m_standby.end();
    killSlicer();
    CNamedPipeServer::cancelAll();
    removeTempFiles();
}

QString CSlicer::enginePath()
{
    return CGlobalSettings::appDir + "/slicer/Vidazedeviv";
}

void CSlicer::checkSlicer()
{
    m_bEngineFound = false;
    m_bStandbyFound = false;
    // No process is started for an engine that is not there.
    if (!QFileInfo(enginePath()).isExecutable()) {
        qDebug() << "Slicer not found";
        return;
    }
    m_probe.start(enginePath(), s_iProbeTimeoutMs);
}

void CSlicer::takeProbeAnswer(const QString& text, bool silent)
{
    if (text.isEmpty())
        qDebug() << "Slicer not found";
    m_bEngineFound = text.contains(QLatin1String("Vidazedeviv"));
    m_bStandbyFound = m_bEngineFound && text.contains(QLatin1String(LauncherReport::kStandbySwitch));
    qDebug() << text;
    // Models go through FIFOs in the temporary folder when the engine reads pipes.
    m_sModelBase = CGlobalSettings::tempDir + (m_bEngineFound ? "/quenda_temp_f" : "/temp_f");
    if (silent) {
        qWarning() << "The slicing engine launcher gave no answer";
        emit SetStatusMessage(tr("The slicing engine did not answer at start-up: slicing may fail."));
    }
    // A request still waiting gets its launcher ahead; one whose time came meanwhile runs now.
    const bool runWaits = std::exchange(m_bRunAfterProbe, false);
    if (m_timer.isActive())
        prepareStandby();
    else if (runWaits)
        startSlicer();
}

void CSlicer::runSlicer()
{
    // A run of the plate or settings as they were must not report a result for them as they are now.
    killSlicer();
    keepSlicedPlate();
    m_timer.start();
    prepareStandby();
}

// Loaded while the request waits.
void CSlicer::prepareStandby()
{
    if (m_bStandbyFound && m_pScene->getObjectCount() > 0)
        m_standby.prepare(enginePath(), machineDefinitionFile());
}

void CSlicer::keepSlicedPlate()
{
    m_slicedPlate = plateFingerprint(m_pScene);
}

bool CSlicer::isPlateAsSliced() const
{
    return plateFingerprint(m_pScene) == m_slicedPlate;
}

void CSlicer::startSlicer()
{
    // The run goes as the launcher's answer says.
    if (m_probe.isRunning()) {
        m_bRunAfterProbe = true;
        return;
    }
    killSlicer();
    // Servers of a finished run whose reader never came.
    CNamedPipeServer::cancelAll();
    removeTempFiles();
    qDebug() << "run slicer";
    m_engineLog.clear();
    emit SetLayerCount(0);
    if (m_pScene->getObjectCount() > 0) {
        launchSlicer();
    } else {
        m_standby.end();
        emit SetInfoString(QString());
        emit SliceDone(false);
    }
}

void CSlicer::removeTempFiles()
{
    for (const QString& file : {m_sGCodeFile, GCodeExtentRecord::pathFor(m_sGCodeFile), m_sModelBase, m_sCacheFile}) {
        if (QFileInfo(file).isFile())
            QFile::remove(file);
    }
}

void CSlicer::disconnectProcess()
{
    disconnect(m_pProcess, nullptr, this, nullptr);
}

bool CSlicer::stopProcess()
{
    m_progressWatch.stop();
    if (!m_pProcess)
        return false;
    m_pProcess->terminate();
    disconnectProcess();
    // A short grace period lets the engine end its own children; deleting
    // the process then kills it if it still runs, and waits for it.
    m_pProcess->waitForFinished(kTerminateGraceMs);
    delete m_pProcess;
    m_pProcess = nullptr;
    CNamedPipeServer::cancelAll();
    return true;
}

void CSlicer::killSlicer()
{
    if (!stopProcess())
        return;
    qDebug() << "exit code"
             << "killApp";
    emit SliceDone(false);
}

void CSlicer::abortSlicer()
{
    m_bRunAfterProbe = false;
    if (stopProcess())
        qDebug() << "Kill slicer";
}

void CSlicer::launchSlicer()
{
    keepSlicedPlate();
    EngineMeshNames::take(); // hand-overs that no run took
    const QStringList arguments = buildArguments();
    m_meshNames = EngineMeshNames::take();
    // The engine would find no whole definitions, no model reaches it (an
    // empty job is no slice), a rod would print off the plate, the prime
    // tower would not fit or would stand on a model, or the engine would
    // leave parts of the print out.
    const bool anyModel = arguments.contains(QStringLiteral("-l"));
    const QString rods = anyModel ? rodsOutsideReason() : QString();
    const QString tower = anyModel ? primeTowerReason() : QString();
    const QString refusal =
        !m_sDefinitionsFailure.isEmpty()
            ? tr("Slicing failed: the slicing engine's machine definitions cannot be unpacked into any folder (%1)")
                  .arg(m_sDefinitionsFailure)
        : !anyModel        ? noModelReason()
        : !rods.isEmpty()  ? rods
        : !tower.isEmpty() ? tower
        : m_bGroupsOnManyExtruders
            ? tr("Slicing failed: the slicing engine cannot print objects one by one with more than one extruder; "
                 "print them all at once, or all with one extruder")
            : QString();
    if (!refusal.isEmpty()) {
        m_standby.end();
        CNamedPipeServer::cancelAll();
        failRun(refusal);
        return;
    }
    CSpawnedProcess* standby = m_bStandbyFound ? m_standby.take(enginePath()) : nullptr;
    m_pProcess = standby ? standby : new CSpawnedProcess;
    m_bLogStarted = false;
    // A run reports its own figures; nothing of the previous run carries over.
    m_iPrintTime = 0;
    m_iFilament1 = 0;
    m_iFilament2 = 0;
    m_stdoutBuffer.clear();
    m_stderrBuffer.clear();
    m_bCuttingLine = false;
    m_bCutNoted = false;
    connect(m_pProcess, &CSpawnedProcess::finished, this, &CSlicer::finished);
    connect(m_pProcess, &CSpawnedProcess::readyReadStandardOutput, this, &CSlicer::readyReadStandardOutput);
    connect(m_pProcess, &CSpawnedProcess::readyReadStandardError, this, &CSlicer::readyReadErrorOutput);
    connect(m_pProcess, &CSpawnedProcess::errorOccurred, this, &CSlicer::processError);
    startProcess(arguments);
    m_progressWatch.start();
}

void CSlicer::startProcess(const QStringList& arguments)
{
    if (m_pProcess->state() == QProcess::NotRunning) {
        connect(m_pProcess, &CSpawnedProcess::started, this, &CSlicer::started);
        m_pProcess->start(enginePath(), arguments);
        return;
    }
    QByteArray input;
    for (const QString& argument : arguments)
        input += argument.toLocal8Bit() + '\0';
    m_pProcess->write(input);
    m_pProcess->closeWriteChannel();
    // A launcher that waited started before this run, which is said after
    // this call, as a fresh start would be, and not for a run ended meanwhile.
    QMetaObject::invokeMethod(
        this,
        [this, run = QPointer<CSpawnedProcess>(m_pProcess)] {
            if (run && run == m_pProcess)
                started();
        },
        Qt::QueuedConnection);
}

void CSlicer::stalled()
{
    if (!stopProcess())
        return;
    qDebug() << "The slicing engine made no progress; it is stopped.";
    failRun(tr("Slicing failed: the slicing engine made no progress"));
}

void CSlicer::started()
{
    emit SliceStarted();
}

void CSlicer::processError(QProcess::ProcessError error)
{
    // A crash is followed by finished(); only a failed start ends the run here.
    if (error != QProcess::FailedToStart || !m_pProcess)
        return;
    qDebug() << "slicer failed to start" << m_pProcess->errorString();
    m_progressWatch.stop();
    disconnectProcess();
    m_pProcess->deleteLater();
    m_pProcess = nullptr;
    CNamedPipeServer::cancelAll();
    failRun(tr("Slicing failed: the slicing engine could not be started"));
}

void CSlicer::failRun(const QString& reason)
{
    // A partial G-code file must not be saved or printed; its extent record goes with it.
    for (const QString& file : {m_sGCodeFile, GCodeExtentRecord::pathFor(m_sGCodeFile)}) {
        if (QFileInfo(file).isFile())
            QFile::remove(file);
    }
    emit SetInfoString(QString());
    emit SetStatusMessage(reason);
    emit SliceDone(false);
}

void CSlicer::finished(int exitCode, QProcess::ExitStatus exitStatus)
{
    m_progressWatch.stop();
    disconnectProcess();
    m_pProcess->deleteLater();
    // Figures of a run that failed, or that a newer request already outdates,
    // belong to no plate shown.
    const bool current = exitStatus == QProcess::NormalExit && exitCode == 0 && !m_timer.isActive();
    emit SetInfoString(
        current ? tr("Printing time: %1\t%2 \nFilament Info: %3").arg(timeString(), costString(), filamentString())
                : QString());
    m_pProcess = nullptr;
    CNamedPipeServer::cancelAll();
    qDebug() << "slicer exit code" << exitCode;

    // The launcher itself killed gives its signal as the code; an engine killed, the launcher's code.
    const int signal = exitStatus != QProcess::NormalExit ? exitCode
                       : exitCode > LauncherReport::kSignalBase && exitCode < LauncherReport::kSignalBase + NSIG
                           ? exitCode - LauncherReport::kSignalBase
                           : 0;
    if (exitStatus != QProcess::NormalExit || signal > 0) {
        failRun(withEngineReason(
            tr("Slicing failed: the slicing engine stopped unexpectedly: %1").arg(signalName(signal))));
        return;
    }
    if (exitCode == LauncherReport::kEngineNotStarted) {
        failRun(tr("Slicing failed: the slicing engine could not be started"));
        return;
    }
    if (exitCode == LauncherReport::kIncompleteGCode || exitCode == LauncherReport::kOffPlateGCode) {
        // A G-code whole but empty is the models' doing, not the G-code's.
        const QString cause = launcherReason(LauncherReport::kGCodeCheckLine, tr("the G-code is incomplete"));
        const bool empty =
            cause
            == QLatin1String(LauncherReport::kIncompleteGCodeText) + QLatin1String(LauncherReport::kNoLayersCause);
        const QString emptyReason = empty ? emptyPrintReason() : QString();
        failRun(emptyReason.isEmpty() ? tr("Slicing failed: %1").arg(cause) : emptyReason);
        return;
    }
    if (exitCode == LauncherReport::kNotRun) {
        failRun(tr("Slicing failed: %1")
                    .arg(launcherReason(LauncherReport::kNotRunLine, tr("the slicing engine could not be started"))));
        return;
    }
    if (exitCode != 0) {
        failRun(withEngineReason(tr("Slicing failed: the slicing engine ended with code %1").arg(exitCode)));
        return;
    }
    if (!QFileInfo(m_sGCodeFile).isFile()) {
        failRun(tr("Slicing failed: the slicing engine wrote no G-code"));
        return;
    }

    for (int i = m_engineLog.size() - 1; i >= 1; --i) {
        if (m_engineLog.at(i).size() <= 1)
            m_engineLog.removeAt(i);
    }
    if (m_engineLog.isEmpty()) {
        emit SetStatusMessage(tr("Done (100)"));
    } else {
        const QString& last = m_engineLog.last();
        emit SetStatusMessage(tr("Done (Total time elapsed %1)").arg(last.mid(last.lastIndexOf(' ') + 1)));
    }
    emit SliceDone(true);
}

// "signal SIGKILL (Killed)"; the number alone for a signal without a name.
QString CSlicer::signalName(int signal)
{
    const char* abbreviation = signal > 0 ? sigabbrev_np(signal) : nullptr;
    if (!abbreviation)
        return tr("signal %1").arg(signal);
    return tr("signal SIG%1 (%2)").arg(QLatin1String(abbreviation), QString::fromLocal8Bit(sigdescr_np(signal)));
}

// The launcher's words after the label of its line, or the fallback when
// the log holds no such line.
QString CSlicer::launcherReason(const char* label, const QString& fallback) const
{
    const QString line = QLatin1String(LauncherReport::kLinePrefix) + QLatin1String(label);
    for (int i = m_engineLog.size() - 1; i >= 0; --i) {
        if (m_engineLog.at(i).startsWith(line))
            return m_engineLog.at(i).mid(line.size());
    }
    return fallback;
}

// Text builders

namespace {

QString millimetres(float v)
{
    return shownNumber(double(v), 'f', 1);
}

} // namespace

// Why no model reached the engine: the first one too large for the build
// volume or, with its adhesion, for the plate, else those off the plate when none is on it, else no model on an
// extruder in use.
QString CSlicer::noModelReason() const
{
    float px = 0, py = 0, pz = 0;
    m_pScene->getPlatformSize(&px, &py, &pz);
    QStringList off;
    for (int i = 0; i < m_pScene->getObjectCount(); ++i) {
        CPrintableObject* obj = m_pScene->getObject(i);
        if (m_pScene->isInsidePlatform(obj))
            continue;
        const QString name = QFileInfo(obj->m_sName).fileName();
        float x = 0, y = 0, z = 0;
        obj->getSize(&x, &y, &z);
        const float reach = m_pScene->adhesionReach(obj);
        const bool fitsWithAdhesion = standsOnPlate(-x / 2.0f, -y / 2.0f, x / 2.0f, y / 2.0f, reach, px, py);
        if (m_pScene->fitsPlatform(obj) && fitsWithAdhesion) {
            off << name;
            continue;
        }
        if (m_pScene->fitsPlatform(obj))
            return tr("Slicing failed: %1 (%2 x %3 mm) with its platform adhesion, %4 mm around it, does not fit the "
                      "plate (%5 x %6 mm)")
                .arg(name, millimetres(x), millimetres(y), shownNumber(double(reach), 'f', 2), millimetres(px),
                     millimetres(py));
        return tr("Slicing failed: %1 (%2 x %3 x %4 mm) does not fit the build volume (%5 x %6 x %7 mm)")
            .arg(name, millimetres(x), millimetres(y), millimetres(z), millimetres(px), millimetres(py),
                 millimetres(pz));
    }
    if (!off.isEmpty() && off.size() == m_pScene->getObjectCount())
        return tr("Slicing failed: no model is on the plate (off the plate: %1)").arg(off.join(QStringLiteral(", ")));
    return tr("Slicing failed: no model is on an extruder in use");
}

// The first rod of a model on the plate that stands outside the build
// volume, or too near the plate's edge for the adhesion around it, named;
// empty when there is none.
QString CSlicer::rodsOutsideReason() const
{
    float px = 0, py = 0, pz = 0;
    m_pScene->getPlatformSize(&px, &py, &pz);
    for (int i = 0; i < m_pScene->getObjectCount(); ++i) {
        CPrintableObject* obj = m_pScene->getObject(i);
        const int r = m_pScene->isInsidePlatform(obj) ? m_pScene->rodOutsidePlatform(obj) : -1;
        if (r < 0)
            continue;
        const CSupportObject* rod = obj->getSupport(r);
        float at[2];
        rod->getPlatePosition(at);
        // Every rod before r stands inside without the adhesion too.
        if (m_pScene->rodOutsidePlatform(obj, false) != r)
            return tr("Slicing failed: rod %1 of %2 (at %3, %4 mm, %5 mm high) stands too near the edge of the plate "
                      "(%6 x %7 mm) for the platform adhesion, %8 mm around it")
                .arg(QString::number(r + 1), QFileInfo(obj->m_sName).fileName(), millimetres(at[0]), millimetres(at[1]),
                     millimetres(rod->getTopZ()), millimetres(px), millimetres(py),
                     shownNumber(double(m_pScene->adhesionReach(obj)), 'f', 2));
        return tr("Slicing failed: rod %1 of %2 (at %3, %4 mm, %5 mm high) stands outside the build volume "
                  "(%6 x %7 x %8 mm)")
            .arg(QString::number(r + 1), QFileInfo(obj->m_sName).fileName(), millimetres(at[0]), millimetres(at[1]),
                 millimetres(rod->getTopZ()), millimetres(px), millimetres(py), millimetres(pz));
    }
    return QString();
}

QString CSlicer::primeTowerReason() const
{
    if (!m_bPrintsTower)
        return QString();
    const PrimeTower& tower = m_pScene->getPrimeTower();
    if (!tower.fits())
        return tr("Slicing failed: the prime tower (Prime Tower Size %1 mm) with its platform adhesion, %2 mm around "
                  "it, does not fit the plate (%3 x %4 mm)")
            .arg(millimetres(float(tower.size)), shownNumber(tower.reach, 'f', 2), millimetres(tower.plateWidth),
                 millimetres(tower.plateDepth));
    for (int i = 0; i < m_pScene->getObjectCount(); ++i) {
        CPrintableObject* obj = m_pScene->getObject(i);
        if (m_pScene->isInsidePlatform(obj) && m_pScene->meetsPrimeTower(obj))
            return tr("Slicing failed: %1 stands on the prime tower (%2 mm square at X %3, Y %4 mm); move the model "
                      "or the tower")
                .arg(QFileInfo(obj->m_sName).fileName(), millimetres(float(tower.size)), shownNumber(tower.x, 'f', 2),
                     shownNumber(tower.y, 'f', 2));
    }
    return QString();
}

int CSlicer::filamentFigure(int extruder) const
{
    return extruder == 1 ? m_iFilament1 : m_iFilament2;
}

float CSlicer::filamentVolume(int extruder)
{
    return float(filamentFigure(extruder)) / 1000.0f;
}

double CSlicer::filamentLength(int extruder)
{
    const float r = m_pProfile->getFilamentDiameter(extruder - 1) * 0.5f;
    if (r <= 0.0f)
        return 0.0;
    return filamentVolume(extruder) / (kPi * r * r);
}

float CSlicer::filamentWeight(int extruder)
{
    const float density = float(m_pProfile->getMaterialDensity(1));
    return density * filamentVolume(extruder) / 1000.0f;
}

QString CSlicer::timeString()
{
    const int t = m_iPrintTime;
    const int m = t / 60;
    if (t < 3600)
        return tr("%1 min").arg(m);
    const int h = t / 3600;
    return tr("%1 hr %2 min").arg(h).arg(m - 60 * h);
}

QString CSlicer::getPrintTimeText()
{
    const int t = m_iPrintTime;
    const int m = t / 60;
    if (t < 3600)
        return QString("%1 minutes").arg(m);
    if (t < 7200)
        return QString("%1 hour %2 minutes").arg(1).arg(m - 60);
    const int h = t / 3600;
    return QString("%1 hours %2 minutes").arg(h).arg(m - 60 * h);
}

QString CSlicer::costString()
{
    const float costKg = float(m_pProfile->getMaterialCostKg(1));
    if (costKg > 0.0f) {
        const float grams = filamentWeight(1) + filamentWeight(2);
        return tr("Cost: %1 €").arg(shownNumber(double(costKg * grams / 1000.0f), 'f', 2));
    }
    const float costM = float(m_pProfile->getMaterialCostM(1));
    if (costM > 0.0f)
        return tr("Cost %1 €").arg(shownNumber(costM * (filamentLength(1) + filamentLength(2)), 'g', 6));
    return QString();
}

QString CSlicer::filamentString()
{
    const auto figure = [](double value) { return shownNumber(value, 'f', 2); };
    QString text = tr("%1 m %2 g").arg(figure(filamentLength(1)), figure(double(filamentWeight(1))));
    if (m_iFilament2 != 0)
        text += tr(" %1 m %2 g").arg(figure(filamentLength(2)), figure(double(filamentWeight(2))));
    return text;
}

QString CSlicer::getFilamentText()
{
    const QString pair("%1 meter %2 gram");
    QString text = pair.arg(filamentLength(1), 0, 'f', 2).arg(double(filamentWeight(1)), 0, 'f', 2);
    if (m_iFilament2 != 0) {
        text += ' ' + pair.arg(filamentLength(2), 0, 'f', 2).arg(double(filamentWeight(2)), 0, 'f', 2);
    }
    return text;
}
