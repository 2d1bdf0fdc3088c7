/*
 * Replays G-code text move by move and grows a box around the points where material is laid down.
 * WholeLines turns blocks cut anywhere into runs of whole lines, the form addLines() reads. There
 * addPlainMove() tries each line that may hold code first and addLine() takes what it declines;
 * both routes end in moveTo(), which widens the box and then advances the position. Position,
 * extrusion, offsets and modes carry over from line to line, so text has to come in file order.
 * Stretches read apart are joined by absorb(), and toBytes() and fromBytes() store an extent
 * whole.
 */
#include "slicing/launcher/GCodeExtent.h"

#include "slicing/launcher/GCodeArc.h"
#include "slicing/launcher/GCodeCommand.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const char* lineEndAt(const char* p, const char* end)
{
    // Without this test a p beyond end would give memchr() a negative length, which becomes a huge
    // size_t.
    if (p >= end)
        return end;
    const void* newline = std::memchr(p, '\n', size_t(end - p));
    return newline ? static_cast<const char*>(newline) : end;
}

// One test for several values: a product with 0 is 0 for a finite value,
// and NaN for any other.
template <typename... Floats>
bool allFinite(Floats... values)
{
    // With 3 and infinity the sum is 0 + NaN, and NaN == 0 is false. A negative value gives -0,
    // which still equals 0. The test relies on IEEE rules and would not survive -ffast-math.
    return ((values * 0) + ...) == 0;
}

} // namespace

// Blocks "G1 X" and "5\nG1 Y2\nG" hand on "G1 X5\n" from m_cut, then "G1 Y2\n" straight from the
// block, and keep "G". The pointers m_take receives hold only during its call, since m_cut is
// reused.
void WholeLines::add(const char* begin, const char* end)
{
    const void* first = std::memchr(begin, '\n', size_t(end - begin));
    if (!first) {
        m_cut.append(begin, int(end - begin));
        return;
    }
    const char* firstEnd = static_cast<const char*>(first) + 1;
    // The completed cut line goes out before the rest of the block, which keeps the lines in
    // order.
    if (!m_cut.isEmpty()) {
        m_cut.append(begin, int(firstEnd - begin));
        m_take(m_cut.constData(), m_cut.constData() + m_cut.size());
        m_cut.resize(0);
        begin = firstEnd;
    }
    const char* last = static_cast<const char*>(memrchr(begin, '\n', size_t(end - begin)));
    const char* whole = last ? last + 1 : begin;
    if (whole > begin)
        m_take(begin, whole);
    m_cut.append(whole, int(end - whole));
}

void WholeLines::finish()
{
    if (!m_cut.isEmpty())
        m_take(m_cut.constData(), m_cut.constData() + m_cut.size());
    m_cut.clear();
}

void GCodeExtent::addLines(const char* p, const char* end)
{
    while (p < end) {
        // Comments and empty lines hold no code; a plain move is read in
        // place, any other line the long way.
        const char* lineEnd = nullptr;
        if (*p == ';' || *p == '\n') {
            lineEnd = lineEndAt(p, end);
        } else if (!addPlainMove(p, end, &lineEnd)) {
            lineEnd = lineEndAt(p, end);
            addLine(p, int(lineEnd - p));
        }
        p = lineEnd + 1;
    }
}

// Results gather in locals and reach the members only once the whole line has parsed, so addLine()
// can start the same line afresh after a false.
bool GCodeExtent::addPlainMove(const char* p, const char* end, const char** lineEnd)
{
    if (end - p < 3 || p[0] != 'G' || (p[1] != '0' && p[1] != '1') || p[2] != ' ')
        return false;
    float to[3] = {m_pos[0], m_pos[1], m_pos[2]};
    const float* origin = this->origin();
    float e = 0;
    bool hasE = false;
    for (p += 3; p < end && *p != '\n' && *p != ';';) {
        const char letter = *p;
        if (letter == ' ') {
            ++p;
            continue;
        }
        float value = 0;
        // "X.5", "X+5" or a bare "X" makes readPlain() return null; p is then null too, so the
        // method must leave at once.
        if (letter < 'A' || letter > 'Z' || !(p = GCodeNumber::readPlain(p + 1, end, &value)))
            return false;
        if (p < end && *p != ' ' && *p != '\n' && *p != ';')
            return false; // a number the long way, a word right after it, other blanks
        // Words count from the origin, not from the value in to, so of "X5 X7" the last stands.
        // With an offset of 10, "X5" goes to 15; in relative mode from 15 it goes to 20.
        switch (letter) {
        case 'X': to[0] = origin[0] + value; break;
        case 'Y': to[1] = origin[1] + value; break;
        case 'Z': to[2] = origin[2] + value; break;
        case 'E':
            e = value;
            hasE = true;
            break;
        default: break;
        }
    }
    *lineEnd = p < end && *p == '\n' ? p : lineEndAt(p, end);
    // extrude() changes m_fE, so it may run only when there is an E word, and once per move.
    moveTo(to, hasE && extrude(e));
    return true;
}

void GCodeExtent::addLine(const char* line, int length)
{
    GCodeCommand command(line, line + length);
    addCommand(&command);
}

void GCodeExtent::addCommand(GCodeCommand* command)
{
    const int number = command->number();
    if (command->letter() == 'M' && (number == 82 || number == 83))
        m_bRelativeE = number == 83;
    if (command->letter() != 'G')
        return;
    switch (number) {
    // G90 also undoes an earlier M83, so absolute axes with relative extrusion need M83 after G90.
    case 90:
    case 91:
        // Extrusion included.
        m_bRelative = m_bRelativeE = number == 91;
        return;
    case 0:
    case 1:
    case 2:
    case 3:
    case 28:
    case 92: break;
    default: return;
    }
    command->readWords();
    static const char kAxes[3] = {'X', 'Y', 'Z'};
    if (number == 28) {
        // Homes the axes it names, or all: the plate's origin, without offsets.
        const bool all = !command->has('X') && !command->has('Y') && !command->has('Z');
        // has() and not hasValue(), because "G28 X" names its axis without a number. Extrusion and
        // modes stay as they are.
        for (int axis = 0; axis < 3; ++axis) {
            if (all || command->has(kAxes[axis]))
                m_pos[axis] = m_offset[axis] = 0;
        }
        return;
    }
    if (number == 92) {
        // Its subcodes do other things, or nothing.
        if (command->subcode() > 0)
            return;
        // The position stays and only the zero shifts: at X 50, "G92 X10" makes the offset 40, and
        // an absolute "X20" then goes to 60.
        for (int axis = 0; axis < 3; ++axis) {
            if (command->hasValue(kAxes[axis]))
                m_offset[axis] = m_pos[axis] - command->value(kAxes[axis]);
        }
        // Extrusion has no offset; its counter is simply replaced. After "G92 E0" an absolute "E1"
        // extrudes again.
        if (command->hasValue('E'))
            m_fE = command->value('E');
        return;
    }
    float to[3];
    // A NaN value makes that axis unknown. Relative moves keep it so; an absolute word with a
    // finite offset, or homing, makes it known again.
    for (int axis = 0; axis < 3; ++axis)
        to[axis] = command->hasValue(kAxes[axis]) ? origin()[axis] + command->value(kAxes[axis]) : m_pos[axis];
    if (number >= 2)
        addArc(command, to);
    else
        moveTo(to, command->hasValue('E') && extrude(command->value('E')));
}

void GCodeExtent::addArc(GCodeCommand* command, const float to[3])
{
    // A radius stands before a centre.
    const bool clockwise = command->number() == 2;
    const auto word = [command](char letter) { return command->hasValue(letter) ? command->value(letter) : 0.0f; };
    const GCodeArc arc = command->hasValue('R') ? GCodeArc::withRadius(m_pos, to, command->value('R'), clockwise)
                                                : GCodeArc::aroundCentre(m_pos, to, word('I'), word('J'), clockwise);
    // Leaving here skips extrude() as well, so the E word of an arc that does not move leaves m_fE
    // alone.
    if (!arc.moves())
        return;
    const bool extrudes = command->hasValue('E') && extrude(command->value('E'));
    if (extrudes) {
        const GCodeArc::Points points = arc.bounds();
        for (int i = 0; i < points.count; ++i) {
            if (allFinite(points.xy[i][0], points.xy[i][1], to[2]))
                widen(points.xy[i][0], points.xy[i][1], to[2]);
            else
                m_bUnknownPoint = true;
        }
    }
    // Adds the arc's start and end and takes the flag already worked out; a second extrude() would
    // count the E word twice.
    moveTo(to, extrudes);
}

// In absolute mode at 5, E5 and E4 do not extrude and E5.1 does. After a retraction to 4, going
// back to E5 counts as extruding.
bool GCodeExtent::extrude(float value)
{
    // Not known to stay put when either is not a number.
    const bool extrudes = !(value <= (m_bRelativeE ? 0.0f : m_fE));
    // The sum is kept in relative mode too, so that a later M82 has a count to compare with.
    m_fE = m_bRelativeE ? m_fE + value : value;
    return extrudes;
}

GCodeExtent GCodeExtent::unknownState()
{
    GCodeExtent extent;
    // An absolute word replaces the NaN of its axis, while relative moves leave it NaN.
    std::fill(std::begin(extent.m_pos), std::end(extent.m_pos), NAN);
    extent.m_fE = NAN;
    return extent;
}

bool GCodeExtent::stateKnown() const
{
    // Offsets and modes are not tested: true does not say that they match those of the text
    // before.
    return !std::isnan(m_pos[0]) && !std::isnan(m_pos[1]) && !std::isnan(m_pos[2]) && !std::isnan(m_fE);
}

bool GCodeExtent::sameState(const GCodeExtent& other) const
{
    // With == a NaN would differ from itself, and 0 would equal -0 although their bits differ.
    return std::memcmp(m_pos, other.m_pos, sizeof m_pos) == 0 && std::memcmp(&m_fE, &other.m_fE, sizeof m_fE) == 0
           && std::memcmp(m_offset, other.m_offset, sizeof m_offset) == 0 && m_bRelative == other.m_bRelative
           && m_bRelativeE == other.m_bRelativeE;
}

GCodeExtent GCodeExtent::stateOnly() const
{
    GCodeExtent state;
    state.takeState(*this);
    return state;
}

void GCodeExtent::takeState(const GCodeExtent& other)
{
    std::copy(std::begin(other.m_pos), std::end(other.m_pos), m_pos);
    m_fE = other.m_fE;
    std::copy(std::begin(other.m_offset), std::end(other.m_offset), m_offset);
    m_bRelative = other.m_bRelative;
    m_bRelativeE = other.m_bRelativeE;
}

void GCodeExtent::absorb(const GCodeExtent& later)
{
    if (!later.m_bEmpty) {
        // As widening by each point in turn: the first of equal bounds stays.
        for (int i = 0; i < 3; ++i) {
            // While this extent is empty its bounds are placeholder zeros, which must not enter
            // the minimum: 20 to 30 would become 0 to 30.
            m_min[i] = m_bEmpty ? later.m_min[i] : std::min(m_min[i], later.m_min[i]);
            m_max[i] = m_bEmpty ? later.m_max[i] : std::max(m_max[i], later.m_max[i]);
        }
        m_bEmpty = false;
    }
    // Outside the test above, because an extent can have met unknown points and still be empty.
    m_bUnknownPoint = m_bUnknownPoint || later.m_bUnknownPoint;
    takeState(later);
}

void GCodeExtent::moveTo(const float to[3], bool extrudes)
{
    // Both points take the end height, so a printed rise from Z 0.2 to 0.4 adds only 0.4. The
    // starting Z is not used and hence not tested.
    if (extrudes && allFinite(m_pos[0], m_pos[1], to[0], to[1], to[2])) {
        widen(m_pos[0], m_pos[1], to[2]);
        widen(to[0], to[1], to[2]);
    } else if (extrudes) {
        m_bUnknownPoint = true;
    }
    std::copy(to, to + 3, m_pos);
}

bool GCodeExtent::operator==(const GCodeExtent& other) const
{
    // Bit for bit, so that two NaN read alike compare equal.
    const auto same = [](const float* a, const float* b, int n) {
        return std::memcmp(a, b, sizeof(float) * size_t(n)) == 0;
    };
    return sameState(other) && m_bEmpty == other.m_bEmpty && m_bUnknownPoint == other.m_bUnknownPoint
           && same(m_min, other.m_min, 3) && same(m_max, other.m_max, 3);
}

namespace {

// The floats of an extent and its four flags.
constexpr int kFloatBytes = (3 + 1 + 3 + 3 + 3) * int(sizeof(float));
constexpr int kFlags = 4;
// 13 floats of four bytes and 4 flags make 56 bytes. A new member has to be added here, in
// visitFloats() or the flag lists, and in the comparisons.
constexpr int kStateBytes = kFloatBytes + kFlags;

} // namespace

// Extent is a parameter so that one list serves the const extent being written and the one being
// filled. The order is the byte layout: swapping two entries would misread stored bytes without
// changing their size.
template <typename Extent, typename Visit>
void GCodeExtent::visitFloats(Extent& extent, Visit visit)
{
    visit(extent.m_pos, 3);
    visit(&extent.m_fE, 1);
    visit(extent.m_offset, 3);
    visit(extent.m_min, 3);
    visit(extent.m_max, 3);
}

QByteArray GCodeExtent::toBytes() const
{
    QByteArray bytes;
    visitFloats(*this, [&](const float* floats, int n) {
        bytes.append(reinterpret_cast<const char*>(floats), n * int(sizeof(float)));
    });
    for (const bool flag : {m_bRelative, m_bRelativeE, m_bEmpty, m_bUnknownPoint})
        bytes.append(char(flag));
    return bytes;
}

std::optional<GCodeExtent> GCodeExtent::fromBytes(const QByteArray& bytes)
{
    if (bytes.size() != kStateBytes)
        return std::nullopt;
    const char* flags = bytes.constData() + kFloatBytes;
    // Checked before conversion to bool, which would turn any nonzero byte into true.
    if (!std::all_of(flags, flags + kFlags, [](char flag) { return flag == 0 || flag == 1; }))
        return std::nullopt;
    GCodeExtent extent;
    const char* p = bytes.constData();
    visitFloats(extent, [&](float* floats, int n) {
        // Copied, since p need not be aligned for a float.
        std::memcpy(floats, p, sizeof(float) * size_t(n));
        p += sizeof(float) * size_t(n);
    });
    extent.m_bRelative = flags[0];
    extent.m_bRelativeE = flags[1];
    extent.m_bEmpty = flags[2];
    extent.m_bUnknownPoint = flags[3];
    return extent;
}

void GCodeExtent::widen(float x, float y, float z)
{
    const float p[3] = {x, y, z};
    for (int i = 0; i < 3; ++i) {
        m_min[i] = m_bEmpty ? p[i] : std::min(m_min[i], p[i]);
        m_max[i] = m_bEmpty ? p[i] : std::max(m_max[i], p[i]);
    }
    // Cleared only after the loop; earlier, Y and Z of the first point would be compared with the
    // initial zeros.
    m_bEmpty = false;
}

QString GCodeExtent::boundLine(const QString& line) const
{
    static const QStringList keys{QStringLiteral(";MINX:"), QStringLiteral(";MINY:"), QStringLiteral(";MINZ:"),
                                  QStringLiteral(";MAXX:"), QStringLiteral(";MAXY:"), QStringLiteral(";MAXZ:")};
    const int key = keys.indexOf(line.left(6));
    if (key < 0)
        return line;
    if (m_bEmpty)
        return QString();
    // Keys 0 to 2 are minima and 3 to 5 maxima: ";MAXY:" is key 4 and reads m_max[1]. Whatever
    // followed the key is replaced, so 4.5 gives ";MAXY:4.50".
    const float value = key < 3 ? m_min[key] : m_max[key - 3];
    return keys[key] + QString::number(double(value), 'f', 2);
}
