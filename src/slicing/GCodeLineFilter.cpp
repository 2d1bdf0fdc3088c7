/*
 * Applies the line rules one line at a time and keeps the state that lets a rule fire once, in
 * order, or on the next travel move, so lines must come in file order. mayChange() tests raw bytes
 * and process() edits text; a rule changed in one has to be matched in the other. process()
 * settles first whether the line is dropped, then names meshes, fills markers and last splits the
 * move.
 */
#include "slicing/GCodeLineFilter.h"

#include <cstring>

namespace {

// The engine's header lines, dropped only in this order.
const char* const kEngineHeader[] = {";FLAVOR:", ";TIME:6666", ";Filament used:", ";Layer height:"};
constexpr int kEngineHeaderLines = int(sizeof kEngineHeader / sizeof kEngineHeader[0]);

const QString kTimeMarker = QStringLiteral("#P_TIME#");
const char kMeshComment[] = ";MESH:";
const QString kFilamentMarker = QStringLiteral("#F_AMNT#m #F_WGHT#g");

bool beginsWith(const char* line, int length, const char* text)
{
    const size_t n = std::strlen(text);
    return size_t(length) >= n && std::memcmp(line, text, n) == 0;
}

} // namespace

GCodeLineFilter::GCodeLineFilter(const QString& printTimeText, const QString& filamentText)
    : m_sPrintTimeText(printTimeText), m_sFilamentText(filamentText)
{}

bool GCodeLineFilter::mayChange(const char* line, int length) const
{
    if (m_bSplitPending)
        return true;
    // Every text looked for begins with ';': only where one is can it start.
    const char* end = line + length;
    for (const char* at = line; (at = static_cast<const char*>(std::memchr(at, ';', size_t(end - at)))); ++at) {
        const int rest = int(end - at);
        // Only the header line due next is compared, as in process(): while ";FLAVOR:" is still
        // awaited, a ";TIME:6666" line passes.
        if ((!m_bGeneratedSeen && beginsWith(at, rest, ";Generated"))
            || (m_iHeaderState < kEngineHeaderLines && beginsWith(at, rest, kEngineHeader[m_iHeaderState]))
            || beginsWith(at, rest, ";Filament cost: none") || beginsWith(at, rest, ";LAYER:0"))
            return true;
        if (at == line && m_extent && (beginsWith(line, length, ";MIN") || beginsWith(line, length, ";MAX")))
            return true;
        if (at == line && beginsWith(line, length, kMeshComment) && std::memchr(line, '/', size_t(length)))
            return true;
    }
    // A '#' alone is enough: a needless yes only costs a search in process(), while a wrong no
    // would leave a marker unfilled.
    return markersOpen() && std::memchr(line, '#', size_t(length));
}

bool GCodeLineFilter::process(QString* line)
{
    // Every text looked for, the markers aside, begins with ';': a line
    // without one, most moves, needs no search.
    bool comment = line->contains(QLatin1Char(';'));
    if (comment && !m_bGeneratedSeen && line->contains(QLatin1String(";Generated"))) {
        m_bGeneratedSeen = true;
        return false;
    }
    if (comment && m_iHeaderState < kEngineHeaderLines
        && line->contains(QLatin1String(kEngineHeader[m_iHeaderState]))) {
        ++m_iHeaderState;
        return false;
    }
    if (comment && !fixHeadLine(line))
        return false;
    if (comment)
        nameMesh(line);
    // The filled-in text may bring a ';' of its own, so the flag is taken again before
    // splitTravel() relies on it.
    if (fillMarkers(line))
        comment = line->contains(QLatin1Char(';'));
    splitTravel(line, comment);
    return true;
}

bool GCodeLineFilter::fixHeadLine(QString* line) const
{
    if (line->trimmed() == QLatin1String(";Filament cost: none"))
        return false;
    // An empty text from boundLine() drops the line.
    if (m_extent && (line->startsWith(QLatin1String(";MIN")) || line->startsWith(QLatin1String(";MAX")))) {
        *line = m_extent->boundLine(*line);
        return !line->isEmpty();
    }
    return true;
}

bool GCodeLineFilter::fillMarkers(QString* line)
{
    if (!markersOpen() || !line->contains(QLatin1Char('#')))
        return false;
    bool filled = false;
    // replace() fills every occurrence in this line; once the flag is set, the marker stays as it
    // is in later lines.
    if (!m_bTimeFilled && line->contains(kTimeMarker)) {
        line->replace(kTimeMarker, m_sPrintTimeText);
        m_bTimeFilled = filled = true;
    }
    if (!m_bFilamentFilled && line->contains(kFilamentMarker)) {
        line->replace(kFilamentMarker, m_sFilamentText);
        m_bFilamentFilled = filled = true;
    }
    return filled;
}

void GCodeLineFilter::nameMesh(QString* line) const
{
    if (!line->startsWith(QLatin1String(kMeshComment)) || !line->contains(QLatin1Char('/')))
        return;
    const QString file = line->mid(int(std::strlen(kMeshComment)));
    // ";MESH:/tmp/a/cube.stl" looks up "/tmp/a/cube.stl" and falls back to "cube.stl".
    QString model = m_meshNames.value(file, file.mid(file.lastIndexOf(QLatin1Char('/')) + 1));
    // The comment stays one line.
    for (QChar& c : model) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    *line = QLatin1String(kMeshComment) + model;
}

void GCodeLineFilter::splitTravel(QString* line, bool comment)
{
    // The first ";LAYER:0" only sets a flag. Each later one starts the wait for a line with "G0",
    // which lasts over any lines between.
    const bool layerZero = comment && line->contains(QLatin1String(";LAYER:0"));
    if (layerZero && !m_bLayerZeroSeen) {
        m_bLayerZeroSeen = true;
        return;
    }
    if (!layerZero && !m_bSplitPending)
        return;
    if (!line->contains(QLatin1String("G0"))) {
        m_bSplitPending = true;
        return;
    }
    // The cut goes in front of the character before the Z, normally a space: "G0 X1 Y2 Z0.3" has
    // its Z at 9, so the insert at 8 gives "G0 X1 Y2" and "G0 Z0.3". A G0 without a Z stays whole
    // but ends the wait too.
    const int at = line->indexOf(QLatin1Char('Z')) - 1;
    if (at >= 0)
        line->insert(at, QLatin1String("\nG0"));
    m_bSplitPending = false;
}
