#include "EngineLogFilter.h"

#include <QFile>

namespace {

bool replacePrefix(QByteArray* text, const char* prefix, const char* replacement)
{
    if (!text->startsWith(prefix))
        return false;
    text->replace(0, static_cast<int>(qstrlen(prefix)), replacement);
    return true;
}

} // namespace

EngineLogFilter::EngineLogFilter(int raftLayers) : m_raftLayers(raftLayers) {}

QList<QByteArray> EngineLogFilter::line(const QByteArray& text)
{
    const bool progress = text.startsWith("Progress:");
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
        replacePrefix(&out, "Progress: ", "Stage ") || replacePrefix(&out, "Progress:", "Stage ");
    } else if (text.startsWith("Layer count:")) {
        // Adaptive layers make the engine announce one layer more than it
        // writes: the count waits for the end.
        m_layerCountSeen = true;
        m_reportedLayers += text.mid(12).trimmed().toInt() + m_raftLayers;
        return {};
    } else {
        replacePrefix(&out, "Print time (s):", "Print time:") || replacePrefix(&out, "Filament (mm^3):", "Filament:");
    }
    return {out};
}

QList<QByteArray> EngineLogFilter::finish(int layersWritten)
{
    QList<QByteArray> out;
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
    QFile file(gcodePath);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    int layers = 0;
    while (!file.atEnd()) {
        if (file.readLine().startsWith(";LAYER:"))
            ++layers;
    }
    return layers;
}
