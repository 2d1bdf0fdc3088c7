/*
 * Turns the engine's raw output into report lines, holding some back until the output ends. feed()
 * joins chunks in m_pending and splits them at newlines, line() rewrites, drops or stores one
 * line, and finish() flushes an unfinished line before giving out the stored layer count and total
 * time. finish() belongs after the last feed(), since it clears the pending text and the stored
 * values.
 */
#include "slicing/launcher/EngineLogFilter.h"

#include "slicing/launcher/GCodeCheck.h"
#include "slicing/launcher/LauncherReport.h"

#include <limits>

namespace {

// Returns whether the prefix was there, so that callers can chain alternatives with || and stop at
// the first match.
bool replacePrefix(QByteArray* text, const char* prefix, const char* replacement)
{
    if (!text->startsWith(prefix))
        return false;
    text->replace(0, static_cast<int>(qstrlen(prefix)), replacement);
    return true;
}

} // namespace

QList<QByteArray> EngineLogFilter::line(const QByteArray& text)
{
    const bool progress = text.startsWith("Progress:");
    // Between the start of a dump and the next "Progress:" line everything is dropped, layer
    // counts and total times included.
    if (m_inDump && !progress)
        return {};
    m_inDump = false;
    if (text.startsWith("[WARNING]  -s ")) {
        m_inDump = true;
        return {};
    }
    if (text.startsWith("Total time elapsed")) {
        m_totalTime = text;
        return {};
    }

    QByteArray out = text;
    if (progress && text.contains(" accomplished in ")) {
        // The prefix with the space is tried first; the shorter one would leave two spaces after
        // "Stage".
        replacePrefix(&out, "Progress: ", "Stage ") || replacePrefix(&out, "Progress:", "Stage ");
    } else if (text.startsWith("Layer count:")) {
        // The engine leaves raft layers out of its count, and empty layers
        // and adaptive layers make it count layers it does not write: the
        // count waits for the end, for the layers of the G-code.
        m_layerCountSeen = true;
        // Counts of 120 and 80 add up to 200. The sum is taken in 64 bits and clamped, so it
        // cannot overflow; text that is no number adds 0.
        const qint64 sum = qint64(m_reportedLayers) + text.mid(12).trimmed().toInt();
        m_reportedLayers = int(qBound<qint64>(std::numeric_limits<int>::min(), sum, std::numeric_limits<int>::max()));
        return {};
    } else {
        replacePrefix(&out, "Print time (s):", "Print time:") || replacePrefix(&out, "Filament (mm^3):", "Filament:");
    }
    return {out};
}

QList<QByteArray> EngineLogFilter::feed(const char* data, int size)
{
    // The bytes left from earlier calls hold no newline, so the first search starts at the new
    // ones.
    const int scanned = m_pending.size();
    m_pending.append(data, size);
    QList<QByteArray> out;
    int start = 0;
    for (int nl = m_pending.indexOf('\n', scanned); nl >= 0; nl = m_pending.indexOf('\n', start)) {
        if (!m_cutting) {
            out += line(m_pending.mid(start, qMin(nl - start, kMaxLineBytes)));
            if (nl - start > kMaxLineBytes)
                noteCut(&out);
        }
        m_cutting = false;
        start = nl + 1;
    }
    m_pending.remove(0, start);
    // Without a newline the text would grow without limit: its start is passed on now, and
    // m_cutting makes later calls drop the rest up to the next newline.
    if (m_pending.size() > kMaxLineBytes) {
        if (!m_cutting) {
            out += line(m_pending.left(kMaxLineBytes));
            noteCut(&out);
        }
        m_cutting = true;
        m_pending.clear();
    }
    return out;
}

void EngineLogFilter::noteCut(QList<QByteArray>* out)
{
    if (m_cutNoted)
        return;
    m_cutNoted = true;
    out->append(LauncherReport::kLinePrefix + QByteArray("An engine line longer than ")
                + QByteArray::number(kMaxLineBytes) + " bytes was cut; the rest of it was dropped");
}

QList<QByteArray> EngineLogFilter::finish(int layersWritten)
{
    QList<QByteArray> out;
    // While m_cutting is set, pending text is the tail of a line already passed on. This flush
    // comes first because line() may still change the layer count or the total time.
    if (!m_pending.isEmpty() && !m_cutting)
        out = line(m_pending);
    m_pending.clear();
    m_cutting = false;
    if (m_layerCountSeen)
        out.append("Layer count: " + QByteArray::number(layersWritten >= 0 ? layersWritten : m_reportedLayers));
    m_layerCountSeen = false;
    m_reportedLayers = 0;
    if (!m_totalTime.isEmpty())
        out.append(m_totalTime);
    m_totalTime.clear();
    return out;
}

int countWrittenLayers(const QString& gcodePath)
{
    return readWrittenGCode(gcodePath, 0).layers;
}
