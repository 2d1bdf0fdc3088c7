/*
 * Turns a QVariant tree into JSON text and JSON text back into a QVariant tree. Writing goes
 * through write(), which picks a form by the value's type and recurses through writeObject and
 * writeArray, all appending to one shared byte buffer. Reading uses a Reader that moves a single
 * position through the text: readValue looks at the next token without taking it, then hands over
 * to the method for that kind of value, and containers call readValue again for their members.
 * Failure in either direction travels up as a false flag, and the callers stop at the first one.
 */
#include "printer/JsonCodec.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QVariantHash>
#include <QVariantList>
#include <QVariantMap>

#include <cmath>

namespace JsonCodec {
namespace {

// Copies the text in runs between characters that need a backslash instead of one character at a
// time. With a"b the quote at index 1 appends the run a, then \", and sets runStart to 2; the
// append after the loop adds the b.
void appendEscaped(const QString& text, QByteArray& out)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    escaped += QLatin1Char('"');
    const QChar* data = text.constData();
    const int size = text.size();
    int runStart = 0;
    for (int i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        char replacement = 0;
        switch (c) {
        case '\\': replacement = '\\'; break;
        case '"': replacement = '"'; break;
        case 0x08: replacement = 'b'; break;
        case 0x0c: replacement = 'f'; break;
        case 0x0a: replacement = 'n'; break;
        case 0x0d: replacement = 'r'; break;
        case 0x09: replacement = 't'; break;
        // This continue belongs to the for loop, so an ordinary character skips the flush below
        // and just lengthens the current run.
        default: continue;
        }
        escaped.append(data + runStart, i - runStart);
        escaped += QLatin1Char('\\');
        escaped += QLatin1Char(replacement);
        runStart = i + 1;
    }
    escaped.append(data + runStart, size - runStart);
    escaped += QLatin1Char('"');
    out += escaped.toUtf8();
}

// Declared ahead because the two templates below call it for their members while it calls them for
// nested containers.
bool write(const QVariant& value, QByteArray& out);

// Serves both QVariantMap and QVariantHash. A map comes out sorted by key, while a hash has no
// defined order, so the texts of two equal hashes may differ. On false, out keeps the part already
// written; toJson drops it.
template <typename Map>
bool writeObject(const Map& map, QByteArray& out)
{
    if (map.isEmpty()) {
        out += "{  }";
        return true;
    }
    out += "{ ";
    bool first = true;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (!first)
            out += ", ";
        first = false;
        appendEscaped(it.key(), out);
        out += " : ";
        if (!write(it.value(), out))
            return false;
    }
    out += " }";
    return true;
}

template <typename List>
bool writeArray(const List& list, QByteArray& out)
{
    if (list.isEmpty()) {
        out += "[  ]";
        return true;
    }
    out += "[ ";
    for (int i = 0; i < list.size(); ++i) {
        if (i > 0)
            out += ", ";
        // The QVariant wrapper lets one template take both lists: a QString element becomes a
        // variant holding a string, and an element of a QVariantList is simply copied.
        if (!write(QVariant(list.at(i)), out))
            return false;
    }
    out += " ]";
    return true;
}

// The exact type decides first: canConvert<qlonglong>() also holds for strings and bools.
bool write(const QVariant& value, QByteArray& out)
{
    const int type = value.userType();
    if (!value.isValid()) {
        out += "null";
    } else if (type == QMetaType::QVariantList) {
        // The type id matched exactly, so constData() points to a QVariantList and the cast reads
        // it in place without converting.
        return writeArray(*static_cast<const QVariantList*>(value.constData()), out);
    } else if (type == QMetaType::QStringList) {
        return writeArray(*static_cast<const QStringList*>(value.constData()), out);
    } else if (type == QMetaType::QVariantHash) {
        return writeObject(*static_cast<const QVariantHash*>(value.constData()), out);
    } else if (type == QMetaType::QVariantMap) {
        return writeObject(*static_cast<const QVariantMap*>(value.constData()), out);
    } else if (type == QMetaType::QString || type == QMetaType::QByteArray) {
        appendEscaped(value.toString(), out);
    } else if (type == QMetaType::Double || type == QMetaType::Float) {
        const double number = value.toDouble();
        // JSON has no notation for NaN or infinity, so one such number makes the whole conversion
        // fail.
        if (!std::isfinite(number))
            return false;
        // Keeps six significant digits: 3.14159265 is written as 3.14159.
        const QByteArray text = QByteArray::number(number, 'g', 6);
        out += text;
        // A whole double such as 2 prints as "2", which readNumber would return as an unsigned
        // integer; "2.0" keeps it a double when read back.
        if (!text.contains('.') && !text.contains('e'))
            out += ".0";
    } else if (type == QMetaType::Bool) {
        out += value.toBool() ? "true" : "false";
    } else if (type == QMetaType::ULongLong) {
        out += QByteArray::number(value.toULongLong());
    } else if (value.canConvert<qlonglong>()) {
        out += QByteArray::number(value.toLongLong());
    } else if (value.canConvert<long>()) {
        out += QByteArray::number(qlonglong(value.value<long>()));
    } else if (type == QMetaType::QDateTime) {
        appendEscaped(value.toDateTime().toString(Qt::TextDate), out);
    } else if (type == QMetaType::QDate) {
        appendEscaped(value.toDate().toString(Qt::TextDate), out);
    } else if (value.canConvert<QString>()) {
        appendEscaped(value.toString(), out);
    } else {
        return false;
    }
    return true;
}

// None stands for both the end of the text and a character that starts no known token; the readers
// treat either as an error.
enum Token { None, ObjectOpen, ObjectClose, ArrayOpen, ArrayClose, Colon, Comma, String, Number, True, False, Null };

// Recursive descent reader for one text. Its methods only ever clear success, so the caller must
// set it to true before the first readValue.
class Reader
{
public:
    // Keeps a reference and a raw pointer to the text, not a copy, so the string must outlive the
    // reader and stay unchanged.
    explicit Reader(const QString& text) : m_text(text), m_data(text.constData()), m_size(text.size()) {}

    QVariant readValue(bool& success, int depth)
    {
        // Peeks because readString and readNumber need their first character still in place; the
        // three words hold no further data and are simply taken.
        switch (peekToken()) {
        case ObjectOpen: return readObject(success, depth + 1);
        case ArrayOpen: return readArray(success, depth + 1);
        case String: return readString(success);
        case Number: return readNumber();
        case True: takeToken(); return true;
        case False: takeToken(); return false;
        case Null: takeToken(); return QVariant();
        default: success = false; return QVariant();
        }
    }

private:
    void skipWhiteSpace()
    {
        while (m_pos < m_size) {
            const char16_t c = m_data[m_pos].unicode();
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                break;
            ++m_pos;
        }
    }

    bool startsWith(const char* word, int length) const
    {
        if (m_size - m_pos < length)
            return false;
        for (int i = 0; i < length; ++i)
            if (m_data[m_pos + i].unicode() != char16_t(word[i]))
                return false;
        return true;
    }

    // For String and Number only the first character is consumed, so these two are useful through
    // peekToken, which puts the position back.
    Token takeToken()
    {
        skipWhiteSpace();
        if (m_pos >= m_size)
            return None;
        const char16_t c = m_data[m_pos++].unicode();
        switch (c) {
        case '{': return ObjectOpen;
        case '}': return ObjectClose;
        case '[': return ArrayOpen;
        case ']': return ArrayClose;
        case ':': return Colon;
        case ',': return Comma;
        case '"': return String;
        default: break;
        }
        if (c == '-' || (c >= '0' && c <= '9'))
            return Number;
        // Steps back so the words are compared from their first letter; with no match the position
        // stays on the unknown character.
        --m_pos;
        if (startsWith("true", 4)) {
            m_pos += 4;
            return True;
        }
        if (startsWith("false", 5)) {
            m_pos += 5;
            return False;
        }
        if (startsWith("null", 4)) {
            m_pos += 4;
            return Null;
        }
        return None;
    }

    Token peekToken()
    {
        const int saved = m_pos;
        const Token token = takeToken();
        m_pos = saved;
        return token;
    }

    QVariant readObject(bool& success, int depth)
    {
        takeToken();
        // Bounds the recursion, so deeply nested input ends in a failure instead of exhausting the
        // stack. The outermost container has depth 1, and kMaxDepth levels are still accepted.
        if (depth > kMaxDepth) {
            success = false;
            return QVariantMap();
        }
        QVariantMap map;
        for (;;) {
            const Token token = peekToken();
            if (token == None) {
                success = false;
                return QVariantMap();
            }
            // Commas are skipped wherever a member could start, so a trailing comma before the
            // closing brace is accepted.
            if (token == Comma) {
                takeToken();
                continue;
            }
            if (token == ObjectClose) {
                takeToken();
                return map;
            }
            const QString name = readString(success).toString();
            if (!success || takeToken() != Colon) {
                success = false;
                return QVariantMap();
            }
            const QVariant value = readValue(success, depth);
            if (!success)
                return QVariantMap();
            // A repeated name replaces the earlier value: {"a":1,"a":2} yields a = 2.
            map.insert(name, value);
        }
    }

    QVariant readArray(bool& success, int depth)
    {
        takeToken();
        if (depth > kMaxDepth) {
            success = false;
            return QVariantList();
        }
        QVariantList list;
        for (;;) {
            const Token token = peekToken();
            if (token == None) {
                success = false;
                return QVariantList();
            }
            // Same comma handling as in readObject: [1,,2] gives a list of two elements.
            if (token == Comma) {
                takeToken();
                continue;
            }
            if (token == ArrayClose) {
                takeToken();
                return list;
            }
            const QVariant value = readValue(success, depth);
            if (!success)
                return QVariantList();
            list.append(value);
        }
    }

    // The opening quote is consumed without being checked.
    QVariant readString(bool& success)
    {
        skipWhiteSpace();
        ++m_pos;
        QString text;
        int runStart = m_pos;
        while (m_pos < m_size) {
            const char16_t c = m_data[m_pos].unicode();
            if (c != '"' && c != '\\') {
                ++m_pos;
                continue;
            }
            // Flushes the plain characters before this quote or backslash; runStart is set again
            // after each escape, so the escape's own characters never enter a run.
            text.append(m_data + runStart, m_pos - runStart);
            ++m_pos;
            if (c == '"')
                return text.isNull() ? QString(QLatin1String("")) : text; // "" is empty, not null
            if (m_pos >= m_size)
                break;
            const char16_t escape = m_data[m_pos++].unicode();
            switch (escape) {
            case '"':
            case '/':
            case '\\': text += QChar(escape); break;
            case 'b': text += QChar(0x08); break;
            case 'f': text += QChar(0x0c); break;
            case 'n': text += QChar(0x0a); break;
            case 'r': text += QChar(0x0d); break;
            case 't': text += QChar(0x09); break;
            case 'u':
                if (m_size - m_pos < 4) {
                    success = false;
                    return QVariant();
                }
                // Each escape adds one UTF-16 unit: 0041 gives A. A character outside the basic
                // plane arrives as two escapes, whose surrogates join up in the QString.
                text += QChar(char16_t(m_text.midRef(m_pos, 4).toInt(nullptr, 16)));
                m_pos += 4;
                break;
            default: break; // an unknown escape is dropped
            }
            runStart = m_pos;
        }
        success = false;
        return QVariant();
    }

    // The result type depends on the text: a point gives double, a minus sign int or qlonglong,
    // anything else uint or qulonglong, the narrower one first. So 5 is a uint, -5 an int and
    // 5000000000 a qulonglong. An integer too large for 64 bits is returned as a string, which
    // keeps its digits.
    QVariant readNumber()
    {
        skipWhiteSpace();
        const int start = m_pos;
        while (m_pos < m_size) {
            const char16_t c = m_data[m_pos].unicode();
            if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E'))
                break;
            ++m_pos;
        }
        const QStringRef text = m_text.midRef(start, m_pos - start);
        bool ok = false;
        if (text.contains(QLatin1Char('.'))) {
            const double value = text.toDouble(&ok);
            return ok ? value : 0.0;
        }
        if (text.startsWith(QLatin1Char('-'))) {
            const int value = text.toInt(&ok, 10);
            if (ok)
                return value;
            const qlonglong longValue = text.toLongLong(&ok, 10);
            if (ok)
                return longValue;
            return text.toString();
        }
        const uint value = text.toUInt(&ok, 10);
        if (ok)
            return value;
        const qulonglong longValue = text.toULongLong(&ok, 10);
        if (ok)
            return longValue;
        return text.toString();
    }

    const QString& m_text;
    const QChar* m_data;
    int m_size;
    int m_pos = 0;
};

} // namespace

// Returns either the complete text or, with success false, an empty array, never a half-written
// one.
QByteArray toJson(const QVariant& data, bool& success)
{
    QByteArray out;
    success = write(data, out);
    return success ? out : QByteArray();
}

// An empty result means failure here, since every value that can be written produces at least one
// character.
QByteArray toJson(const QVariant& data)
{
    bool success = true;
    return toJson(data, success);
}

// A null string gives an invalid QVariant with success true. The JSON word null gives the same
// value, and a failure inside a container returns an empty container, so only success tells an
// error from a real result.
QVariant fromJson(const QString& json, bool& success)
{
    success = true;
    if (json.isNull())
        return QVariant();
    Reader reader(json);
    return reader.readValue(success, 0);
}

} // namespace JsonCodec
