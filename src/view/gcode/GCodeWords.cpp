#include "view/gcode/GCodeWords.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {
bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isAsciiSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isAsciiSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Decodes the bytes as a part of a line: the leading blank keeps a byte order
// mark from being taken as the start of a text, and toInt and toFloat ignore it.
QString decoded(std::string_view text)
{
    QByteArray bytes(1, ' ');
    bytes.append(text.data(), int(text.size()));
    return QString::fromUtf8(bytes.constData(), bytes.size());
}

// Everything the fast paths do not recognise goes through Qt itself.
int qtToInt(std::string_view text, bool* ok)
{
    bool converted = false;
    const int value = decoded(text).toInt(&converted);
    *ok = converted;
    return converted ? value : 0;
}

// "nan" and "inf", which Qt takes, are no numbers of a G-code word.
float qtToFloat(std::string_view text, bool* ok)
{
    bool converted = false;
    const float value = decoded(text).toFloat(&converted);
    converted = converted && std::isfinite(value);
    *ok = converted;
    return converted ? value : 0.0f;
}

// [+-]? digits ('.' digits?)? | [+-]? '.' digits, then ([eE] [+-]? digits)?
bool isPlainDecimal(std::string_view text)
{
    size_t i = 0;
    const size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        size_t exponentDigits = 0;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return false;
    }
    return i == n;
}

// A decimal of at most 15 digits, an optional sign and point and no exponent
// is exact in doubles: its digits and its power of ten are, so one division
// rounds correctly.
bool shortDecimal(std::string_view text, double* value)
{
    GCodeWords::ShortNumber number;
    const char* end = text.data() + text.size();
    if (GCodeWords::scanShortNumber(text.data(), end, &number) != end || !number.ok)
        return false;
    *value = number.value();
    return true;
}

// The forms the short one leaves: white space around, an exponent, more
// digits; checked against float's range.
float slowToFloat(std::string_view text, bool* ok)
{
    std::string_view number = trimmed(text);
    if (!isPlainDecimal(number))
        return qtToFloat(text, ok);
    if (number.front() == '+')
        number.remove_prefix(1);
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc() || result.ptr != number.data() + number.size())
        return qtToFloat(text, ok);
    // Out of float range, or flushed to zero: Qt decides what that gives.
    if (!(std::fabs(value) <= double(std::numeric_limits<float>::max())) || (value != 0.0 && float(value) == 0.0f))
        return qtToFloat(text, ok);
    *ok = true;
    return float(value);
}

// Removes every occurrence of key from part (which begins with it).
std::string_view withoutKey(std::string_view part, std::string_view key, std::string* storage)
{
    if (key.empty())
        return part;
    std::string_view rest = part.substr(key.size());
    if (rest.find(key) == std::string_view::npos)
        return rest;
    storage->clear();
    size_t from = 0;
    for (size_t at = rest.find(key); at != std::string_view::npos; at = rest.find(key, from)) {
        storage->append(rest.data() + from, at - from);
        from = at + key.size();
    }
    storage->append(rest.data() + from, rest.size() - from);
    return *storage;
}

// Finds the last part of the line that begins with key; false when none does.
bool lastPartWithKey(std::string_view line, std::string_view key, std::string_view* part)
{
    bool found = false;
    size_t from = 0;
    while (true) {
        const size_t space = line.find(' ', from);
        const std::string_view candidate =
            line.substr(from, space == std::string_view::npos ? std::string_view::npos : space - from);
        if (candidate.substr(0, key.size()) == key) {
            *part = candidate;
            found = true;
        }
        if (space == std::string_view::npos)
            return found;
        from = space + 1;
    }
}

} // namespace

namespace GCodeWords {
const char* scanShortNumber(const char* p, const char* end, ShortNumber* number)
{
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+'))
        ++p;
    // The whole digits, then those after a point: no test for the point per digit.
    quint64 digits = 0;
    const char* const first = p;
    for (unsigned d; p != end && (d = unsigned(*p - '0')) <= 9; ++p)
        digits = digits * 10 + d;
    int fraction = 0;
    const bool afterPoint = p != end && *p == '.';
    if (afterPoint) {
        const char* const point = p++;
        for (unsigned d; p != end && (d = unsigned(*p - '0')) <= 9; ++p)
            digits = digits * 10 + d;
        fraction = int(p - point - 1);
    }
    const int count = int(p - first) - int(afterPoint);
    bool plain = true;
    for (; p != end && *p != ' ' && *p != ';'; ++p)
        plain = false;
    number->ok = plain && count > 0 && count <= 15;
    if (!number->ok)
        return p;
    number->digits = digits;
    number->fraction = fraction;
    number->negative = negative;
    number->integer = !afterPoint && count <= 9;
    return p;
}

int toInt(std::string_view text, bool* ok)
{
    const std::string_view number = trimmed(text);
    size_t i = 0;
    bool negative = false;
    if (!number.empty() && (number[0] == '+' || number[0] == '-')) {
        negative = number[0] == '-';
        i = 1;
    }
    const size_t digits = number.size() - i;
    if (digits == 0 || digits > 9)
        return qtToInt(text, ok);
    int value = 0;
    for (; i < number.size(); ++i) {
        if (!isDigit(number[i]))
            return qtToInt(text, ok);
        value = value * 10 + (number[i] - '0');
    }
    *ok = true;
    return negative ? -value : value;
}

float toFloat(std::string_view text, bool* ok)
{
    double value = 0.0;
    if (!shortDecimal(text, &value))
        return slowToFloat(text, ok);
    *ok = true;
    return float(value);
}

int wordToInt(std::string_view part, std::string_view key, bool* ok)
{
    std::string storage;
    return toInt(withoutKey(part, key, &storage), ok);
}

float wordToFloat(std::string_view part, std::string_view key, bool* ok)
{
    // A key that repeats in the part fails the short form, then goes the long way.
    double value = 0.0;
    if (part.substr(0, key.size()) == key && shortDecimal(part.substr(key.size()), &value)) {
        *ok = true;
        return float(value);
    }
    std::string storage;
    return toFloat(withoutKey(part, key, &storage), ok);
}

int readIntWord(std::string_view line, std::string_view key, bool* ok)
{
    bool converted = false;
    std::string_view part;
    const int value = lastPartWithKey(line, key, &part) ? wordToInt(part, key, &converted) : 0;
    if (ok)
        *ok = converted;
    return value;
}

float readFloatWord(std::string_view line, std::string_view key, bool* ok)
{
    bool converted = false;
    std::string_view part;
    const float value = lastPartWithKey(line, key, &part) ? wordToFloat(part, key, &converted) : 0.0f;
    if (ok)
        *ok = converted;
    return value;
}
} // namespace GCodeWords
