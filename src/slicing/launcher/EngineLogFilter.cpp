#include "EngineLogFilter.h"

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
    } else if (text.startsWith("Layer count:") && m_raftLayers > 0) {
        bool ok = false;
        const int count = text.mid(12).trimmed().toInt(&ok);
        if (ok)
            out = "Layer count: " + QByteArray::number(count + m_raftLayers);
    } else {
        replacePrefix(&out, "Print time (s):", "Print time:") || replacePrefix(&out, "Filament (mm^3):", "Filament:");
    }
    return {out};
}

QList<QByteArray> EngineLogFilter::finish()
{
    QList<QByteArray> out;
    if (!m_totalTime.isEmpty())
        out.append(m_totalTime);
    m_totalTime.clear();
    return out;
}
