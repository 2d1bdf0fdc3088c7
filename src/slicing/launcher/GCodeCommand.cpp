#include "slicing/launcher/GCodeCommand.h"

#include <QByteArray>

#include <cstring>

namespace {

constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();
// Command numbers above this are none the printer knows.
constexpr int kMostCommandNumber = 100000;

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

bool isLetter(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

const char* skipBlanks(const char* p, const char* end)
{
    while (p < end && isBlank(*p))
        ++p;
    return p;
}

// The digits from p as a number, at most kMostCommandNumber + 1.
const char* readDigits(const char* p, const char* end, int* number)
{
    *number = 0;
    for (; p < end && GCodeNumber::isDigit(*p); ++p)
        *number = qMin(*number * 10 + (*p - '0'), kMostCommandNumber + 1);
    return p;
}

} // namespace

float GCodeNumber::read(const char* begin, const char* end)
{
    float value = 0;
    if (readPlain(begin, end, &value) == end)
        return value;
    const char* p = begin + (begin < end && (*begin == '+' || *begin == '-'));
    const char* digits = p;
    while (p < end && isDigit(*p))
        ++p;
    bool anyDigit = p > digits;
    if (p < end && *p == '.') {
        const char* fraction = ++p;
        while (p < end && isDigit(*p))
            ++p;
        anyDigit = anyDigit || p > fraction;
    }
    if (p != end || !anyDigit)
        return kNotANumber;
    bool ok = false;
    const double d = QByteArray(begin, int(end - begin)).toDouble(&ok);
    // A decimal that fails to convert is beyond the double's range: above it
    // not a number, below it the printer's zero.
    if (!ok)
        return d == 0 ? 0.0f : kNotANumber;
    return std::fabs(d) > double(std::numeric_limits<float>::max()) ? kNotANumber : float(d);
}

GCodeCommand::GCodeCommand(const char* begin, const char* end)
{
    // The code ends at a comment or a checksum.
    for (const char* p = begin; p < end; ++p) {
        if (*p == ';' || *p == '*') {
            end = p;
            break;
        }
    }
    const char* p = skipBlanks(begin, end);
    if (p + 1 < end && upper(*p) == 'N' && (GCodeNumber::isDigit(p[1]) || p[1] == '-')) {
        p += 2;
        while (p < end && GCodeNumber::isDigit(*p))
            ++p;
        p = skipBlanks(p, end);
    }
    if (p == end)
        return;
    const char letter = upper(*p);
    if (letter != 'G' && letter != 'M' && letter != 'T')
        return;
    for (++p; p < end && *p == ' ';)
        ++p;
    if (p == end || !GCodeNumber::isDigit(*p))
        return;
    p = readDigits(p, end, &m_iNumber);
    if (p < end && *p == '.')
        p = readDigits(p + 1, end, &m_iSubcode);
    if (m_iNumber > kMostCommandNumber)
        return;
    m_cLetter = letter;
    m_pWords = p;
    m_pEnd = end;
}

void GCodeCommand::readWords()
{
    for (const char* p = m_pWords; p && p < m_pEnd;) {
        const char letter = upper(*p++);
        if (isBlank(letter))
            continue;
        if (isLetter(letter)) {
            while (p < m_pEnd && *p == ' ')
                ++p;
        }
        const char* number = p;
        while (p < m_pEnd && GCodeNumber::inNumber(*p))
            ++p;
        // Any other byte is a word that no command reads.
        if (!isLetter(letter))
            continue;
        // The last word with a letter stands, with its number or without.
        m_seen |= bit(letter);
        m_valued &= ~bit(letter);
        if (p > number) {
            m_valued |= bit(letter);
            m_values[letter - 'A'] = GCodeNumber::read(number, p);
        }
    }
}
