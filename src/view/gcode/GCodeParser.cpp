/*
 * Follows the G-code as a small machine: position, offsets, units, flow, tool and path type stay
 * in members from line to line. parseLine sends comments to the path type or a layer change, and
 * commands through LineWords to the state they alter. Moves add points to the open path m_path,
 * which is copied into m_layer when its kind or type changes. A layer change hands m_layer to the
 * sink or to m_layers, and finish does so for the last layer. With layerStart and resumeAt a parse
 * can go on from a layer boundary.
 */
#include "view/gcode/GCodeParser.h"

#include "view/gcode/GCodeWords.h"

#include <QDebug>

#include <cstring>
#include <utility>

namespace {
// The words the parser reads.
enum Word { WordT, WordG, WordM, WordS, WordX, WordY, WordZ, WordE, WordCount };
// Indexed by Word, so both lists must keep the same order.
constexpr const char* wordKeys[WordCount] = {"T", "G", "M", "S", "X", "Y", "Z", "E"};

int wordOf(char c)
{
    switch (c) {
    case 'T': return WordT;
    case 'G': return WordG;
    case 'M': return WordM;
    case 'S': return WordS;
    case 'X': return WordX;
    case 'Y': return WordY;
    case 'Z': return WordZ;
    case 'E': return WordE;
    default: return -1;
    }
}
} // namespace

// The words of one command line, each the last part of the line up to its
// comment (split at single spaces) that begins with its key; only the words
// found are set, so that declaring them costs nothing.
struct GCodeParser::LineWords
{
    // One bit per Word; a word whose bit is clear holds no value and must not be read.
    unsigned found;
    GCodeWords::ScannedWord word[WordCount];

    // Reads the words and the numbers of their parts in one pass.
    void scan(std::string_view line)
    {
        found = 0;
        const char* p = line.data();
        const char* const end = p + line.size();
        while (p != end) {
            const char* const part = p;
            const int key = wordOf(*p);
            if (key >= 0) {
                // A later part overwrites an earlier one: "G1 X10 X20" leaves X at 20. The bit is
                // set even when the number is not a short one, so in "X10 Xa" the last part counts
                // and X has no number.
                GCodeWords::ScannedWord& w = word[key];
                p = GCodeWords::scanShortNumber(p + 1, end, &w.number);
                w.begin = part;
                w.end = p;
                found |= 1u << key;
            } else {
                while (p != end && *p != ' ' && *p != ';')
                    ++p;
            }
            // Here p stands at the end, a blank or a semicolon. Two blanks in a row only make an
            // empty part, which is skipped.
            if (p == end || *p == ';')
                return;
            ++p;
        }
    }

    float floatWord(int key, bool* ok) const
    {
        *ok = false;
        if (!(found & (1u << key)))
            return 0.0f;
        const GCodeWords::ScannedWord& w = word[key];
        if (w.number.ok) {
            *ok = true;
            return float(w.number.value());
        }
        // Longer numbers, exponents and other forms are read again from the text of the part.
        return GCodeWords::wordToFloat(w.part(), wordKeys[key], ok);
    }

    int intWord(int key, bool* ok) const
    {
        *ok = false;
        if (!(found & (1u << key)))
            return 0;
        const GCodeWords::ScannedWord& w = word[key];
        // A point rules out the short way: "G92.1" goes on to wordToInt, which refuses it, so the
        // line is no G92.
        if (w.number.ok && w.number.integer) {
            *ok = true;
            return int(w.number.value());
        }
        return GCodeWords::wordToInt(w.part(), wordKeys[key], ok);
    }
};

namespace {
bool contains(std::string_view line, std::string_view text)
{
    return line.find(text) != std::string_view::npos;
}

bool startsWith(std::string_view line, std::string_view text)
{
    return line.substr(0, text.size()) == text;
}

// A copy with no spare room, taken in one block.
template <typename T>
QVector<T> exactCopy(const std::vector<T>& from)
{
    static_assert(!QTypeInfo<T>::isComplex, "copied as bytes");
    QVector<T> copy(int(from.size()));
    std::memcpy(static_cast<void*>(copy.data()), from.data(), from.size() * sizeof(T));
    return copy;
}
} // namespace

// The open path starts with one point at the origin and never becomes empty, so front() and back()
// may be used on it anywhere.
GCodeParser::GCodeParser(const Settings& settings) : m_settings(settings)
{
    m_path.points.push_back(QVector3D());
    m_path.values.push_back(0.0f);
    m_layer.paths.append(openPathRecord());
}

bool GCodeParser::parseLine(std::string_view line)
{
    // A NUL ends the text of a line, whichever way the line was read.
    const size_t nul = line.find('\0');
    if (nul != std::string_view::npos)
        line = line.substr(0, nul);
    if (line.empty())
        return false;
    if (line.front() == ';') {
        // Tested before "LAYER:", so a type comment that contains that text changes no layer.
        // isLayerChange must keep the same order.
        if (startsWith(line, ";TYPE:")) {
            parseComment(line);
        } else if (contains(line, "LAYER:")) {
            changeLayer();
            return true;
        }
        return false;
    }
    parseCommand(line);
    return false;
}

bool GCodeParser::isLayerChange(std::string_view line)
{
    line = line.substr(0, line.find('\0'));
    return !line.empty() && line.front() == ';' && !startsWith(line, ";TYPE:") && contains(line, "LAYER:");
}

void GCodeParser::parseComment(std::string_view line)
{
    // Later matches override earlier ones.
    static const std::pair<const char*, int> types[] = {
        {"WALL-OUTER", GCodePath::OuterWall}, {"WALL-INNER", GCodePath::InnerWall}, {"FILL", GCodePath::Infill},
        {"SUPPORT", GCodePath::Support},      {"SKIRT", GCodePath::SkirtBrim},      {"SKIN", GCodePath::OuterWall}};
    // An unknown type leaves the last one in force. The open path is not closed here; the next
    // move sees the difference and closes it.
    for (const auto& type : types)
        if (contains(line, type.first))
            m_iPathType = type.second;
}

// The line is not empty; its words end where a comment begins.
void GCodeParser::parseCommand(std::string_view line)
{
    const char command = line.front();
    if (command != 'T' && command != 'G' && command != 'M')
        return;
    LineWords words;
    words.scan(line);
    bool ok = false;
    // The number belongs to the letter that begins the line: "M104 T1" is command 104 and changes
    // no tool.
    const int number = words.intWord(wordOf(command), &ok);
    if (!ok)
        return;
    if (command == 'T') {
        changeTool(number);
    } else if (command == 'G') {
        runGCode(number, words);
    } else if (number == 221) {
        // "M221 S95" makes the flow 0.95 for the moves that follow; values already stored stay as
        // they are.
        const float s = words.floatWord(WordS, &ok);
        if (ok)
            m_fFlow = s / 100.0f;
    }
}

float GCodeParser::toolOffsetX(int tool) const
{
    return tool >= 1 && tool <= 2 ? m_settings.toolOffsetX[tool] : 0.0f;
}

float GCodeParser::toolOffsetY(int tool) const
{
    return tool >= 1 && tool <= 2 ? m_settings.toolOffsetY[tool] : 0.0f;
}

// Swaps the old tool's share of the offset for the new one's, so whatever else is in the offset
// remains. With 18 for tool 1, T1 adds 18 and a later T0 takes it off again.
void GCodeParser::changeTool(int tool)
{
    m_fOffsetX -= toolOffsetX(m_iTool);
    m_fOffsetY -= toolOffsetY(m_iTool);
    m_iTool = tool;
    m_fOffsetX += toolOffsetX(m_iTool);
    m_fOffsetY += toolOffsetY(m_iTool);
}

void GCodeParser::runGCode(int code, const LineWords& words)
{
    switch (code) {
    case 0:
    case 1: move(words); break;
    case 20: m_fUnitScale = 25.4f; break;
    case 21: m_fUnitScale = 1.0f; break;
    case 28: m_position = QVector3D(); break;
    case 90: m_bAbsolute = true; break;
    case 91: m_bAbsolute = false; break;
    case 92: {
        bool ok = false;
        const float x = words.floatWord(WordX, &ok);
        if (ok)
            m_fOffsetX = m_position.x() - x;
        const float y = words.floatWord(WordY, &ok);
        if (ok)
            m_fOffsetY = m_position.y() - y;
        const float z = words.floatWord(WordZ, &ok);
        if (ok)
            m_fOffsetZ = m_position.z() - z;
        break;
    }
    default: qDebug() << "Unknown G code:" << code;
    }
}

void GCodeParser::move(const LineWords& words)
{
    bool hasX = false, hasY = false, hasZ = false, hasE = false;
    const float x = words.floatWord(WordX, &hasX);
    const float y = words.floatWord(WordY, &hasY);
    const float z = words.floatWord(WordZ, &hasZ);
    const float e = words.floatWord(WordE, &hasE);
    // Absolute x and y are shifted so that the plate's centre is 0: with halfWidth 100, no offset
    // and millimetres, X150 gives 50. Relative moves add to a position already centred, so they
    // need neither the shift nor the offset. An axis without a word keeps its place.
    if (m_bAbsolute) {
        if (hasX)
            m_position.setX(x * m_fUnitScale + m_fOffsetX - m_settings.halfWidth);
        if (hasY)
            m_position.setY(y * m_fUnitScale + m_fOffsetY - m_settings.halfDepth);
        if (hasZ)
            m_position.setZ(z * m_fUnitScale + m_fOffsetZ);
    } else {
        if (hasX)
            m_position.setX(m_position.x() + x * m_fUnitScale);
        if (hasY)
            m_position.setY(m_position.y() + y * m_fUnitScale);
        if (hasZ)
            m_position.setZ(m_position.z() + z * m_fUnitScale);
    }
    // E is taken as this move's own amount, not a running total. Without an E word e is 0, which
    // makes a travel.
    const int moveKind = e < 0.0f ? GCodePath::Retraction : (e > 0.0f ? GCodePath::Extrusion : GCodePath::Travel);
    // Must come before the new point is added: the old path ends at the last point, and the new
    // one starts there, so no segment is lost between them.
    if (moveKind != m_path.moveKind || m_iPathType != m_path.pathType)
        closePath(moveKind);
    m_path.points.push_back(m_position);
    m_path.values.push_back(e * m_fFlow);
}

GCodePath GCodeParser::openPathRecord() const
{
    // Records are held for the whole preview: their arrays get no spare room.
    GCodePath record;
    record.moveKind = m_path.moveKind;
    record.pathType = m_path.pathType;
    record.tool = m_path.tool;
    record.layerHeight = m_settings.layerHeight;
    record.points = exactCopy(m_path.points);
    record.values = exactCopy(m_path.values);
    return record;
}

void GCodeParser::restartPath()
{
    // Emptied down to its last point in place: the arrays keep their room.
    m_path.points.front() = m_path.points.back();
    // The last point and value go to the front before the cut, which would otherwise drop them.
    m_path.values.front() = m_path.values.back();
    m_path.points.resize(1);
    m_path.values.resize(1);
}

void GCodeParser::closePath(int moveKind)
{
    QVector<GCodePath>& paths = m_layer.paths;
    // The record takes its kind, type and tool from m_path, so it must be made before those are
    // set for the next path.
    paths.append(openPathRecord());
    // A path that closed with a single point goes once the next one closes.
    if (paths.size() >= 2 && paths.at(paths.size() - 2).points.size() < 2)
        paths.remove(paths.size() - 2);
    restartPath();
    m_path.moveKind = moveKind;
    m_path.pathType = m_iPathType;
    m_path.tool = m_iTool;
}

void GCodeParser::changeLayer()
{
    m_layer.paths.append(openPathRecord());
    m_layer.paths.squeeze();
    // Before the counter goes up: handOn drops the layer while the counter is 0, which keeps out
    // the moves ahead of the first layer comment.
    handOn(std::move(m_layer));
    ++m_iLayerCounter;
    restartPath();
    m_path.tool = m_iTool;
    m_path.pathType = m_iPathType;
    // G28 moves the position without adding a point, so the two can differ; the new layer starts
    // from the path's point.
    m_position = m_path.points.back();
    m_layer = GCodeLayer();
    m_layer.number = m_iLayerCounter;
    // A one-point record opens the layer; closePath removes it when the first path closes.
    m_layer.paths.append(openPathRecord());
}

// The path's own type and tool are not stored, as a layer change has just made them equal to the
// current ones.
GCodeParser::LayerStart GCodeParser::layerStart() const
{
    LayerStart start;
    start.position = m_position;
    start.value = m_path.values.back();
    start.moveKind = m_path.moveKind;
    start.pathType = m_iPathType;
    start.tool = m_iTool;
    start.offsetX = m_fOffsetX;
    start.offsetY = m_fOffsetY;
    start.offsetZ = m_fOffsetZ;
    start.absolute = m_bAbsolute;
    start.unitScale = m_fUnitScale;
    start.flow = m_fFlow;
    return start;
}

// Rebuilds what changeLayer leaves behind, with the one-point path and the layer's opening record.
// Settings, sink and layers already kept stay untouched.
void GCodeParser::resumeAt(const LayerStart& start, int layerCounter)
{
    m_position = start.position;
    m_iPathType = start.pathType;
    m_iTool = start.tool;
    m_fOffsetX = start.offsetX;
    m_fOffsetY = start.offsetY;
    m_fOffsetZ = start.offsetZ;
    m_bAbsolute = start.absolute;
    m_fUnitScale = start.unitScale;
    m_fFlow = start.flow;
    m_iLayerCounter = layerCounter;
    m_path.points.assign(1, start.position);
    m_path.values.assign(1, start.value);
    m_path.moveKind = start.moveKind;
    m_path.pathType = start.pathType;
    m_path.tool = start.tool;
    m_layer = GCodeLayer();
    m_layer.number = layerCounter;
    m_layer.paths.append(openPathRecord());
}

bool GCodeParser::LayerStart::sameAs(const LayerStart& other) const
{
    // Compares bits because == takes 0.0 and -0.0 as equal, though their bytes differ. Going
    // member by member leaves out any padding in the struct.
    const auto same = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    return same(position.x(), other.position.x()) && same(position.y(), other.position.y())
           && same(position.z(), other.position.z()) && same(value, other.value) && moveKind == other.moveKind
           && pathType == other.pathType && tool == other.tool && same(offsetX, other.offsetX)
           && same(offsetY, other.offsetY) && same(offsetZ, other.offsetZ) && absolute == other.absolute
           && same(unitScale, other.unitScale) && same(flow, other.flow);
}

void GCodeParser::handOn(GCodeLayer&& layer)
{
    // The moves before the first ";LAYER:" comment make no layer.
    if (m_iLayerCounter == 0)
        return;
    if (m_sink)
        m_sink(std::move(layer));
    else
        m_layers.append(std::move(layer));
}

// To be called once, after the last line: a second call would hand on a further layer, numbered 0,
// if any layer had begun.
void GCodeParser::finish()
{
    qDebug() << m_iLayerCounter << "layers were added to list";
    m_layer.paths.append(openPathRecord());
    handOn(std::move(m_layer));
    m_layer = GCodeLayer();
}

QVector<GCodeLayer> GCodeParser::takeLayers()
{
    // Moves the list out, so a second call gives only layers added since. The last layer is in it
    // only after finish.
    return std::move(m_layers);
}
