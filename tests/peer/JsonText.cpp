/*
 * Turns QVariant trees into JSON text by recursion and parses JSON back through QJsonDocument. On
 * the way out, strings and map keys pass through quoted and floating-point values through number;
 * on the way in, read repairs raw control characters before parsing. Nothing is kept between
 * calls.
 */
#include "JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

#include <cmath>

namespace JsonText {

namespace {

// Six fixed decimals, then zeros are dropped until one digit is left after the point: 0.125 goes
// from 0.125000 to 0.125, and 25 from 25.000000 to 25.0.
QByteArray number(double value)
{
    // JSON has no spelling for NaN or infinity.
    if (!std::isfinite(value))
        return "null";
    QByteArray text = QByteArray::number(value, 'f', 6);
    while (text.endsWith('0') && !text.endsWith(".0"))
        text.chop(1);
    return text;
}

} // namespace

QByteArray quoted(const QString& text)
{
    QByteArray out = "\"";
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (c.unicode() < 0x20)
                out += "\\u00" + QByteArray::number(c.unicode(), 16).rightJustified(2, '0');
            else
                out += QString(c).toUtf8();
        }
    }
    return out + '"';
}

QByteArray write(const QVariant& value)
{
    switch (static_cast<int>(value.type())) {
    case QMetaType::UnknownType: return "null";
    case QMetaType::Bool: return value.toBool() ? "true" : "false";
    case QMetaType::Int:
    case QMetaType::LongLong: return QByteArray::number(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULongLong: return QByteArray::number(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float: return number(value.toDouble());
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        if (map.isEmpty())
            return "{  }";
        QByteArrayList members;
        // QVariantMap iterates in key order, so members come out sorted whatever order they were
        // inserted in.
        for (auto it = map.begin(); it != map.end(); ++it)
            members += quoted(it.key()) + " : " + write(it.value());
        return "{ " + members.join(", ") + " }";
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        const QVariantList list = value.toList();
        if (list.isEmpty())
            return "[  ]";
        QByteArrayList items;
        for (const QVariant& item : list)
            items += write(item);
        return "[ " + items.join(", ") + " ]";
    }
    default: return quoted(value.toString());
    }
}

QVariant read(const QByteArray& text, bool* ok)
{
    // Raw control characters are escaped inside strings only; outside them
    // they stay and fail the parse unless they are white space.
    QByteArray escaped;
    escaped.reserve(text.size());
    bool inString = false;
    bool backslash = false;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (inString && u < 0x20) {
            escaped += "\\u00" + QByteArray::number(u, 16).rightJustified(2, '0');
            backslash = false;
            continue;
        }
        if (inString && !backslash && c == '"')
            inString = false;
        else if (!inString && c == '"')
            inString = true;
        // A backslash that is itself escaped does not escape what follows, so a string ending in
        // two backslashes is still closed by the next quote.
        backslash = inString && !backslash && c == '\\';
        escaped += c;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(escaped, &error);
    *ok = error.error == QJsonParseError::NoError;
    if (!*ok)
        return {};
    // The parser accepts an object or an array at the top level, so what is no object is taken as
    // a list.
    return doc.isObject() ? QVariant(doc.object().toVariantMap()) : QVariant(doc.array().toVariantList());
}

} // namespace JsonText
