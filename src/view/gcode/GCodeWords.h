#pragma once

#include <QtGlobal>

#include <string_view>

// Reading numbers and words of G-code lines held as UTF-8 bytes.
//
// Conversions give exactly what QString::toInt (base 10) and QString::toFloat
// give for the decoded text: C locale, surrounding white space ignored, a
// leading "+" accepted, out-of-range values failing; unlike Qt, "inf" and
// "nan" fail, as no G-code word holds them. On failure ok is false and the
// result is 0.
namespace GCodeWords {
int toInt(std::string_view text, bool* ok);
float toFloat(std::string_view text, bool* ok);

// The value of the line's word that begins with key. The line is split at
// single spaces; every part that begins with key counts and the last one
// decides, even when it does not convert. Every occurrence of key is removed
// from that part before converting, so "X1X2" reads as 12.
int readIntWord(std::string_view line, std::string_view key, bool* ok = nullptr);
float readFloatWord(std::string_view line, std::string_view key, bool* ok = nullptr);

// A short plain number: [+-]? digits ('.' digits?)? | [+-]? '.' digits with
// at most 15 digits, which converts exactly as toFloat does (and, without a
// point and within 9 digits, as toInt does).
// Set whole by scanShortNumber: no member starts set, so that an array of
// them costs nothing to declare.
struct ShortNumber
{
    bool ok;
    // The rest is set only when ok.
    bool integer;
    bool negative;
    int fraction;
    quint64 digits;
    // Converted when asked for: one division, none for an integer.
    double value() const
    {
        static constexpr double powersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const double magnitude = fraction == 0 ? double(digits) : double(digits) / powersOfTen[fraction];
        return negative ? -magnitude : magnitude;
    }
};
// A word part of a line, with its number when that is a short plain one; set
// whole by the scan, as the number is.
struct ScannedWord
{
    const char* begin;
    const char* end;
    ShortNumber number;
    std::string_view part() const { return std::string_view(begin, size_t(end - begin)); }
};
// Reads the characters from p up to the first space, ";" or end and returns
// where it stopped; number->ok is false when they are no short plain number.
const char* scanShortNumber(const char* p, const char* end, ShortNumber* number);

// The conversions of one word part (key first) as the word readers do them.
int wordToInt(std::string_view part, std::string_view key, bool* ok);
float wordToFloat(std::string_view part, std::string_view key, bool* ok);
} // namespace GCodeWords
