#pragma once

#include <QtGlobal>

#include <cmath>
#include <cstdint>
#include <limits>

namespace GCodeNumber {

// A plain decimal of at most this many digits: its integer is exact in a double.
constexpr int kMostPlainDigits = 15;

constexpr bool isDigit(char c)
{
    return unsigned(c - '0') < 10;
}

// A plain decimal, [-]digits[.digits], from p up to the first byte that is
// not part of it, whose position is returned; null when it has no digit,
// too many, or a point without digits after it. Its float is the one that
// read() makes of the same text.
inline const char* readPlain(const char* p, const char* end, float* value)
{
    static const double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = p < end && *p == '-';
    p += negative;
    qint64 mantissa = 0;
    int digits = 0;
    for (; p < end && isDigit(*p) && digits <= kMostPlainDigits; ++p, ++digits)
        mantissa = mantissa * 10 + (*p - '0');
    int fraction = -1;
    if (p < end && *p == '.' && digits > 0) {
        const int whole = digits;
        for (++p; p < end && isDigit(*p) && digits <= kMostPlainDigits; ++p, ++digits)
            mantissa = mantissa * 10 + (*p - '0');
        fraction = digits - whole;
    }
    if (digits == 0 || digits > kMostPlainDigits || fraction == 0)
        return nullptr;
    // Exact integers divided once: rounded as the full conversion rounds.
    const double d = double(mantissa) / kTens[qMax(fraction, 0)];
    *value = float(negative ? -d : d);
    return p;
}

// Whether c may stand in a number: a digit, a point or a sign.
constexpr bool inNumber(char c)
{
    return isDigit(c) || c == '.' || c == '-' || c == '+';
}

// The number of [begin, end), a run of characters that may stand in a
// number: NaN unless it is one decimal, [+|-]digits[.[digits]] or
// [+|-].digits, within the float range.
float read(const char* begin, const char* end);

} // namespace GCodeNumber

// The code of one G-code line as the printer reads it: a line number
// ("N..."), the command (a letter and a number, maybe with a subcode after a
// point) and its words, each a letter and maybe a number. A comment (";")
// or a checksum ("*") ends the code; letters are read in either case;
// words need no blanks between them, and a number ends at the first byte
// that is not a digit, a point or a sign, so "X5E1" is X 5 and E 1.
class GCodeCommand
{
public:
    // Reads the command of a line, without its "\n"; the words wait for
    // readWords().
    GCodeCommand(const char* begin, const char* end);

    // 'G', 'M' or 'T'; 0 when the line holds no command.
    char letter() const { return m_cLetter; }
    // The command's number and subcode; -1 when there is none.
    int number() const { return m_iNumber; }
    int subcode() const { return m_iSubcode; }
    bool is(char letter, int number) const { return m_cLetter == letter && m_iNumber == number; }

    void readWords();
    // Whether a word with the letter (upper case) was given, with or
    // without a number.
    bool has(char letter) const { return m_seen & bit(letter); }
    // Whether it was given with a number.
    bool hasValue(char letter) const { return m_valued & bit(letter); }
    // The number of the last such word; NaN when it is not a number.
    float value(char letter) const { return m_values[letter - 'A']; }

private:
    static std::uint32_t bit(char letter) { return std::uint32_t(1) << (letter - 'A'); }

    const char* m_pWords = nullptr;
    const char* m_pEnd = nullptr;
    char m_cLetter = 0;
    int m_iNumber = -1;
    int m_iSubcode = -1;
    std::uint32_t m_seen = 0;
    std::uint32_t m_valued = 0;
    float m_values[26] = {};
};
