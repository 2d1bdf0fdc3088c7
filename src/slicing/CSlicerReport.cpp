// The engine's reports: standard error cut into lines and turned into the
// layer total, progress, print time, filament figures, status texts and the
// engine log, and its own words in failure texts.
#include "app/shownNumber.h"
#include "model/CPrintableObject.h"
#include "model/scene.h"
#include "profiles/CProfile.h"
#include "slicing/CSlicer.h"
#include "slicing/CSpawnedProcess.h"
#include "slicing/launcher/LauncherReport.h"

#include <QDebug>
#include <QFileInfo>
#include <QLoggingCategory>

#include <limits>

namespace {

const QLatin1String kLayerCount("Layer count:");
// The engine's error lines, and its line on why it stopped with nothing to print.
const QLatin1String kEngineError("[ERROR]");
const QLatin1String kEngineStop("Stopping process because");
// An engine line in a failure text is cut to this length.
const int kMaxReasonChars = 200;

// The second field as a number; a missing field leaves the value alone.
bool secondField(const QStringList& fields, QString* out)
{
    if (fields.size() < 2)
        return false;
    *out = fields.at(1).trimmed();
    return true;
}

// Truncated toward zero; out-of-range and NaN reports give the nearest int or 0.
int truncated(float value)
{
    if (!(value == value))
        return 0;
    if (value >= 2147483520.0f)
        return std::numeric_limits<int>::max();
    if (value <= -2147483520.0f)
        return std::numeric_limits<int>::min();
    return int(value);
}

} // namespace

void CSlicer::readyReadErrorOutput()
{
    if (!m_pProcess)
        return;
    takeErrorOutput(m_pProcess->readAllStandardError());
}

void CSlicer::takeErrorOutput(const QByteArray& chunk)
{
    if (chunk.isEmpty())
        return;
    // Formatting every chunk costs more than parsing it: only when it is shown.
    if (QLoggingCategory::defaultCategory()->isDebugEnabled())
        qDebug() << chunk;
    // The rest of a line cut at the bound is dropped up to its end.
    int from = 0;
    if (m_bCuttingLine) {
        const int newline = chunk.indexOf('\n');
        if (newline < 0)
            return;
        m_bCuttingLine = false;
        from = newline + 1;
    }
    // The complete lines go on; an unfinished one waits for its end, unless
    // it grows past the bound, when its start is taken as a line. Only the
    // new chunk can end a line.
    const int newline = chunk.lastIndexOf('\n');
    const int end = newline < from ? 0 : m_stderrBuffer.size() + newline + 1 - from;
    m_stderrBuffer.append(chunk.constData() + from, chunk.size() - from);
    if (end > 0) {
        parseErrorBytes(m_stderrBuffer.left(end));
        m_stderrBuffer.remove(0, end);
    }
    if (m_stderrBuffer.size() > kMaxPendingErrorBytes) {
        const QByteArray start = m_stderrBuffer.left(kMaxPendingErrorBytes);
        m_stderrBuffer.clear();
        m_bCuttingLine = true;
        parseErrorBytes(start);
        if (!m_bCutNoted) {
            m_bCutNoted = true;
            const QString note =
                QStringLiteral("An engine line longer than %1 bytes was cut; the rest of it was dropped")
                    .arg(kMaxPendingErrorBytes);
            qDebug() << note;
            appendToLog(note);
        }
    }
}

void CSlicer::parseErrorBytes(QByteArray bytes)
{
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    if (!bytes.endsWith('\n'))
        bytes.append('\n');
    parseErrorOutput(QString::fromLocal8Bit(bytes));
}

void CSlicer::appendToLog(const QString& text)
{
    if (m_engineLog.isEmpty())
        m_iEngineLogChars = 0;
    m_engineLog.append(text.left(kMaxEngineLogChars));
    m_iEngineLogChars += m_engineLog.constLast().size();
    // The oldest entries go first.
    while (m_iEngineLogChars > kMaxEngineLogChars && m_engineLog.size() > 1)
        m_iEngineLogChars -= m_engineLog.takeFirst().size();
}

void CSlicer::readyReadStandardOutput()
{
    if (!m_pProcess)
        return;
    m_stdoutBuffer.append(m_pProcess->readAllStandardOutput());
    if (m_stdoutBuffer.isEmpty())
        return;
    qDebug() << "STD:" << m_stdoutBuffer;
    if (m_stdoutBuffer.endsWith('\n'))
        m_stdoutBuffer.clear();
}

void CSlicer::parseErrorOutput(const QString& text)
{
    // Every group of a one-at-a-time run reports its own layer count.
    for (int at = text.indexOf(kLayerCount); at >= 0; at = text.indexOf(kLayerCount, at + 1)) {
        const int from = at + kLayerCount.size();
        const int end = text.indexOf('\n', from);
        const qint64 total = qint64(m_iLayerCount) + text.mid(from, end < 0 ? -1 : end - from).trimmed().toInt();
        m_iLayerCount = int(qBound<qint64>(std::numeric_limits<int>::min(), total, std::numeric_limits<int>::max()));
        emit SetLayerCount(m_iLayerCount);
    }

    // Of a run of progress lines only the last counts; the first line of the
    // batch is always taken.
    const QStringList lines = text.split('\n');
    bool batchLogged = false;
    QVector<bool> progress(lines.size());
    for (int i = 0; i < lines.size(); ++i)
        progress[i] = lines.at(i).contains(QLatin1String("Progress"));
    for (int i = 0; i < lines.size(); ++i) {
        const bool nextIsProgress = i + 1 < lines.size() && progress.at(i + 1);
        if (i == 0 || !progress.at(i) || !nextIsProgress)
            parseLine(lines.at(i), text, &batchLogged);
    }
}

void CSlicer::parseLine(const QString& line, const QString& batch, bool* batchLogged)
{
    if (line.size() <= 2)
        return;
    const QStringList fields = line.split(':');
    const QString& first = fields.first();
    QString value;

    if (first.contains(QLatin1String("Progress"))) {
        if (m_progressWatch.isActive())
            m_progressWatch.start();
        if (fields.size() < 4) {
            // The batch goes to the log once, however many such lines it holds.
            if (!*batchLogged)
                appendToLog(batch);
            *batchLogged = true;
            emit SetProgress(0);
            return;
        }
        const QStringList pieces = fields.at(3).split('\t');
        float p = 0.0f;
        if (pieces.size() >= 2)
            p = QString(pieces.at(1)).remove('%').trimmed().toFloat();
        emit SetProgress(truncated(p * 100.0f));
    } else if (first.startsWith(QLatin1String("Print time")) && !first.contains('(')) {
        if (!secondField(fields, &value))
            return;
        qDebug() << "Print time" << value;
        m_iPrintTime = truncated(value.toFloat() * 1.25f);
    } else if (first == QLatin1String("Filament2")) {
        if (secondField(fields, &value))
            m_iFilament2 = value.toInt();
    } else if (first == QLatin1String("Filament")) {
        if (secondField(fields, &value))
            m_iFilament1 = value.toInt();
    } else {
        // The launcher's own lines come before the engine's banner.
        if (m_bLogStarted || line.startsWith(QLatin1String(LauncherReport::kLinePrefix)))
            appendToLog(line);
        else if (line.contains(QLatin1String("/licenses/")))
            m_bLogStarted = true;
        if (line.contains(QLatin1String("...")))
            emitStageStatus(line);
    }
}

void CSlicer::emitStageStatus(const QString& line)
{
    if (line.contains(QLatin1String("Loading")))
        emit SetStatusMessage(tr("Loading..."));
    else if (line.contains(QLatin1String("Starting slice...")))
        emit SetStatusMessage(tr("Starting slice..."));
    else if (line.contains(QLatin1String("Slicing model...")))
        emit SetStatusMessage(tr("Slicing model..."));
    else if (line.contains(QLatin1String("Starting layerparts...")))
        emit SetStatusMessage(tr("Starting layerparts..."));
    else if (line.contains(QLatin1String("Starting inset+skin...")))
        emit SetStatusMessage(tr("Starting inset+skin..."));
    else if (line.contains(QLatin1String("Starting support...")))
        emit SetStatusMessage(tr("Starting support..."));
    else if (line.contains(QLatin1String("Starting export...")))
        emit SetStatusMessage(tr("Starting export..."));
    else
        emit SetStatusMessage(line);
}

QString CSlicer::engineReason() const
{
    QString reason;
    for (const QString& line : m_engineLog) {
        if (line.startsWith(kEngineError)) {
            reason = line.mid(kEngineError.size());
            break;
        }
        if (reason.isEmpty() && line.startsWith(kEngineStop))
            reason = line;
    }
    reason = reason.trimmed();
    if (reason.size() > kMaxReasonChars)
        reason = reason.left(kMaxReasonChars - 1) + QChar(0x2026);
    return reason;
}

QString CSlicer::withEngineReason(const QString& failure) const
{
    const QString reason = engineReason();
    return reason.isEmpty() ? failure : tr("%1: %2").arg(failure, reason);
}

QString CSlicer::emptyPrintReason() const
{
    const auto mm = [](double v, int decimals) { return shownNumber(v, 'f', decimals); };
    const double firstLayer = m_pProfile->getFirstLayerHeight();
    QStringList parts;
    QStringList others;
    for (int i = 0; i < m_pScene->getObjectCount(); ++i) {
        CPrintableObject* obj = m_pScene->getObject(i);
        if (!m_pScene->isInsidePlatform(obj))
            continue;
        float x = 0, y = 0, z = 0;
        obj->getSize(&x, &y, &z);
        const QString model =
            tr("%1 (%2 x %3 x %4 mm)").arg(QFileInfo(obj->m_sName).fileName(), mm(x, 1), mm(y, 1), mm(z, 1));
        if (z < firstLayer)
            parts << tr("%1 is too thin to print: it is lower than the first layer (%2 mm)")
                         .arg(model, mm(firstLayer, 2));
        else
            others << model;
    }
    if (!others.isEmpty())
        parts << withEngineReason(tr("the slicing engine found nothing to print in %1").arg(others.join(", ")));
    return parts.isEmpty() ? QString() : tr("Slicing failed: %1").arg(parts.join("; "));
}
