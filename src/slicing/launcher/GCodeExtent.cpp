#include "slicing/launcher/GCodeExtent.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool equals(const char* begin, const char* end, const char* text)
{
    const size_t n = std::strlen(text);
    return size_t(end - begin) == n && std::memcmp(begin, text, n) == 0;
}

// A decimal of at most kMostDigits digits as its integer and the digits
// after the point: rounded as the full conversion rounds.
constexpr int kMostDigits = 15; // their integer is exact in a double

float fromDecimal(qint64 mantissa, int fraction, bool negative)
{
    static const double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // Exact integers divided once.
    const double d = double(mantissa) / kTens[qMax(fraction, 0)];
    return float(negative ? -d : d);
}

bool isDigit(char c)
{
    return unsigned(c - '0') < 10;
}

// A plain decimal, [-]digits[.digits], from p up to the first byte that is
// not part of it, whose position is returned; null when it has no digit, too
// many, or a point without digits after it (the conversion of the whole word
// may still read it).
inline const char* readDecimal(const char* p, const char* end, float* value)
{
    const bool negative = p < end && *p == '-';
    p += negative;
    qint64 mantissa = 0;
    int digits = 0;
    for (; p < end && isDigit(*p) && digits <= kMostDigits; ++p, ++digits)
        mantissa = mantissa * 10 + (*p - '0');
    int fraction = -1;
    if (p < end && *p == '.' && digits > 0) {
        const int whole = digits;
        for (++p; p < end && isDigit(*p) && digits <= kMostDigits; ++p, ++digits)
            mantissa = mantissa * 10 + (*p - '0');
        fraction = digits - whole;
    }
    if (digits == 0 || digits > kMostDigits || fraction == 0)
        return nullptr;
    *value = fromDecimal(mantissa, fraction, negative);
    return p;
}

// The number after a word's letter as QString::toFloat reads it; plain
// decimals, nearly every number of a G-code, without a string.
bool readNumber(const char* begin, const char* end, float* value)
{
    if (readDecimal(begin, end, value) == end)
        return true;
    bool ok = false;
    *value = QString::fromUtf8(begin, int(end - begin)).toFloat(&ok);
    return ok;
}

const char* lineEndAt(const char* p, const char* end)
{
    const void* newline = std::memchr(p, '\n', size_t(end - p));
    return newline ? static_cast<const char*>(newline) : end;
}

} // namespace

void WholeLines::add(const char* begin, const char* end)
{
    const void* first = std::memchr(begin, '\n', size_t(end - begin));
    if (!first) {
        m_cut.append(begin, int(end - begin));
        return;
    }
    const char* firstEnd = static_cast<const char*>(first) + 1;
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

bool GCodeExtent::addPlainMove(const char* p, const char* end, const char** lineEnd)
{
    if (end - p < 3 || p[0] != 'G' || (p[1] != '0' && p[1] != '1') || p[2] != ' ')
        return false;
    float x = m_pos[0], y = m_pos[1], z = m_pos[2];
    float e = m_fE;
    bool extrudes = false;
    for (p += 3; p < end && *p != '\n' && *p != ';';) {
        const char letter = *p;
        if (letter == ' ') {
            ++p;
            continue;
        }
        float value = 0;
        const bool number = letter == 'X' || letter == 'Y' || letter == 'Z' || letter == 'E';
        if (number && !(p = readDecimal(p + 1, end, &value)))
            return false;
        switch (letter) {
        case 'X': x = value; break;
        case 'Y': y = value; break;
        case 'Z': z = value; break;
        case 'E':
            extrudes = m_bRelativeE ? value > 0 : value > e;
            if (!m_bRelativeE)
                e = value;
            break;
        default:
            // Any other word is passed over, as long as it is plain ASCII.
            while (p < end && uchar(*p) > ' ' && uchar(*p) < 0x80 && *p != ';')
                ++p;
        }
        if (p < end && *p != ' ' && *p != '\n' && *p != ';')
            return false; // blanks other than spaces, text outside ASCII
    }
    *lineEnd = p < end && *p == '\n' ? p : lineEndAt(p, end);
    m_fE = e;
    moveTo(x, y, z, extrudes);
    return true;
}

void GCodeExtent::addLine(const char* line, int length)
{
    const void* semicolon = std::memchr(line, ';', size_t(length));
    const char* begin = line;
    const char* end = semicolon ? static_cast<const char*>(semicolon) : line + length;
    const bool ascii = std::all_of(begin, end, [](char c) { return uchar(c) < 0x80; });
    if (!ascii) {
        // Trimmed as text, which knows more blanks than ASCII.
        const QByteArray code = QString::fromUtf8(begin, int(end - begin)).trimmed().toUtf8();
        addCode(code.constData(), code.constData() + code.size());
        return;
    }
    while (begin < end && isBlank(*begin))
        ++begin;
    while (end > begin && isBlank(end[-1]))
        --end;
    addCode(begin, end);
}

void GCodeExtent::addCode(const char* code, const char* end)
{
    if (equals(code, end, "M82") || equals(code, end, "M83")) {
        m_bRelativeE = code[2] == '3';
        return;
    }
    // Words are parted by spaces only.
    auto wordEnd = [end](const char* p) {
        const void* space = std::memchr(p, ' ', size_t(end - p));
        return space ? static_cast<const char*>(space) : end;
    };
    const char* commandEnd = wordEnd(code);
    const bool move = equals(code, commandEnd, "G0") || equals(code, commandEnd, "G1");
    if (!move && !equals(code, commandEnd, "G92"))
        return;
    float to[3] = {m_pos[0], m_pos[1], m_pos[2]};
    bool extrudes = false;
    for (const char* word = commandEnd; word < end;) {
        if (*word == ' ') {
            ++word;
            continue;
        }
        const char* next = wordEnd(word);
        float value = 0;
        const char letter = *word;
        const int axis = letter == 'X' ? 0 : letter == 'Y' ? 1 : letter == 'Z' ? 2 : -1;
        if ((axis >= 0 || letter == 'E') && readNumber(word + 1, next, &value)) {
            if (axis >= 0) {
                to[axis] = value;
            } else {
                extrudes = move && (m_bRelativeE ? value > 0 : value > m_fE);
                if (!m_bRelativeE)
                    m_fE = value;
            }
        }
        word = next;
    }
    moveTo(to[0], to[1], to[2], extrudes);
}

GCodeExtent GCodeExtent::unknownState()
{
    GCodeExtent extent;
    std::fill(std::begin(extent.m_pos), std::end(extent.m_pos), NAN);
    extent.m_fE = NAN;
    return extent;
}

bool GCodeExtent::stateKnown() const
{
    return !std::isnan(m_pos[0]) && !std::isnan(m_pos[1]) && !std::isnan(m_pos[2]) && !std::isnan(m_fE);
}

bool GCodeExtent::sameState(const GCodeExtent& other) const
{
    return std::memcmp(m_pos, other.m_pos, sizeof m_pos) == 0 && std::memcmp(&m_fE, &other.m_fE, sizeof m_fE) == 0
           && m_bRelativeE == other.m_bRelativeE;
}

GCodeExtent GCodeExtent::stateOnly() const
{
    GCodeExtent state;
    std::copy(std::begin(m_pos), std::end(m_pos), state.m_pos);
    state.m_fE = m_fE;
    state.m_bRelativeE = m_bRelativeE;
    return state;
}

bool GCodeExtent::absorb(const GCodeExtent& later)
{
    // One pass passes over a NaN once it has a bound, never over the first.
    const auto hasNaN = [](const float* v) { return std::isnan(v[0]) || std::isnan(v[1]) || std::isnan(v[2]); };
    if (!later.m_bEmpty && (hasNaN(later.m_min) || hasNaN(later.m_max)))
        return false;
    if (!later.m_bEmpty) {
        // As widening by each point in turn: the first of equal bounds stays.
        for (int i = 0; i < 3; ++i) {
            m_min[i] = m_bEmpty ? later.m_min[i] : std::min(m_min[i], later.m_min[i]);
            m_max[i] = m_bEmpty ? later.m_max[i] : std::max(m_max[i], later.m_max[i]);
        }
        m_bEmpty = false;
    }
    std::copy(std::begin(later.m_pos), std::end(later.m_pos), m_pos);
    m_fE = later.m_fE;
    m_bRelativeE = later.m_bRelativeE;
    return true;
}

void GCodeExtent::moveTo(float x, float y, float z, bool extrudes)
{
    if (extrudes) {
        widen(m_pos[0], m_pos[1], z);
        widen(x, y, z);
    }
    m_pos[0] = x;
    m_pos[1] = y;
    m_pos[2] = z;
}

bool GCodeExtent::operator==(const GCodeExtent& other) const
{
    // Bit for bit, so that two NaN read alike compare equal.
    const auto same = [](const float* a, const float* b, int n) {
        return std::memcmp(a, b, sizeof(float) * size_t(n)) == 0;
    };
    return same(m_pos, other.m_pos, 3) && same(&m_fE, &other.m_fE, 1) && m_bRelativeE == other.m_bRelativeE
           && m_bEmpty == other.m_bEmpty && same(m_min, other.m_min, 3) && same(m_max, other.m_max, 3);
}

namespace {

// The floats of an extent and its two flags.
constexpr int kFloatBytes = (3 + 1 + 3 + 3) * int(sizeof(float));
constexpr int kStateBytes = kFloatBytes + 2;

} // namespace

template <typename Extent, typename Visit>
void GCodeExtent::visitFloats(Extent& extent, Visit visit)
{
    visit(extent.m_pos, 3);
    visit(&extent.m_fE, 1);
    visit(extent.m_min, 3);
    visit(extent.m_max, 3);
}

QByteArray GCodeExtent::toBytes() const
{
    QByteArray bytes;
    visitFloats(*this, [&](const float* floats, int n) {
        bytes.append(reinterpret_cast<const char*>(floats), n * int(sizeof(float)));
    });
    bytes.append(char(m_bRelativeE));
    bytes.append(char(m_bEmpty));
    return bytes;
}

std::optional<GCodeExtent> GCodeExtent::fromBytes(const QByteArray& bytes)
{
    if (bytes.size() != kStateBytes)
        return std::nullopt;
    const char relative = bytes[kFloatBytes];
    const char empty = bytes[kFloatBytes + 1];
    if ((relative != 0 && relative != 1) || (empty != 0 && empty != 1))
        return std::nullopt;
    GCodeExtent extent;
    const char* p = bytes.constData();
    visitFloats(extent, [&](float* floats, int n) {
        std::memcpy(floats, p, sizeof(float) * size_t(n));
        p += sizeof(float) * size_t(n);
    });
    extent.m_bRelativeE = relative;
    extent.m_bEmpty = empty;
    return extent;
}

void GCodeExtent::widen(float x, float y, float z)
{
    const float p[3] = {x, y, z};
    for (int i = 0; i < 3; ++i) {
        m_min[i] = m_bEmpty ? p[i] : std::min(m_min[i], p[i]);
        m_max[i] = m_bEmpty ? p[i] : std::max(m_max[i], p[i]);
    }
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
    const float value = key < 3 ? m_min[key] : m_max[key - 3];
    return keys[key] + QString::number(double(value), 'f', 2);
}
