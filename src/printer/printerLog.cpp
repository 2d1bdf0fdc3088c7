/*
 * Defines the logging categories of the printer link and a filter that masks passwords in JSON
 * text. withoutPasswords copies the text piece by piece, using skipSpace and valueEnd to find
 * where each masked value begins and ends.
 */
#include "printer/printerLog.h"

Q_LOGGING_CATEGORY(lcJsonRpc, "korv.printer.jsonrpc")
Q_LOGGING_CATEGORY(lcCommandSender, "korv.printer.sender")
Q_LOGGING_CATEGORY(lcUsbLink, "korv.printer.usb")
Q_LOGGING_CATEGORY(lcConnect, "korv.printer.connect")

namespace {

int skipSpace(const QByteArray& json, int pos)
{
    while (pos < json.size() && (json[pos] == ' ' || json[pos] == '\t' || json[pos] == '\n' || json[pos] == '\r'))
        ++pos;
    return pos;
}

// The end of the value starting at pos: a string with its escapes, or a run up to a separator.
int valueEnd(const QByteArray& json, int pos)
{
    if (pos < json.size() && json[pos] == '"') {
        // A backslash skips the character after it, so the \" inside "a\"b" does not end the
        // string.
        for (++pos; pos < json.size() && json[pos] != '"'; ++pos)
            if (json[pos] == '\\')
                ++pos;
        // An unterminated string or a trailing backslash can push pos past the end; qMin brings it
        // back to the size.
        return qMin(pos + 1, int(json.size()));
    }
    while (pos < json.size() && !QByteArray::fromRawData(",}] \t\r\n", 7).contains(json[pos]))
        ++pos;
    return pos;
}

} // namespace

QByteArray withoutPasswords(const QByteArray& json)
{
    static const QByteArray key = QByteArrayLiteral("\"password\"");
    QByteArray out;
    int from = 0;
    for (int at = json.indexOf(key); at >= 0; at = json.indexOf(key, from)) {
        const int colon = skipSpace(json, at + key.size());
        // Without a colon the match is itself a value, as in {"field":"password"}, so it is copied
        // unchanged.
        if (colon >= json.size() || json[colon] != ':') {
            out += json.mid(from, colon - from);
            from = colon;
            continue;
        }
        const int value = skipSpace(json, colon + 1);
        out += json.mid(from, value - from) + "\"***\"";
        from = valueEnd(json, value);
    }
    // A match moves from past the key, so 0 means that nothing matched.
    return from == 0 ? json : out + json.mid(from);
}
