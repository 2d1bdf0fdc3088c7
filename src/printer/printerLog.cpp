#include "printerLog.h"

Q_LOGGING_CATEGORY(lcJsonRpc, "korv.printer.jsonrpc")
Q_LOGGING_CATEGORY(lcCommandSender, "korv.printer.sender")

QByteArray withoutPasswords(const QByteArray& json)
{
    static const QByteArray key = QByteArrayLiteral("\"password\"");
    QByteArray out;
    int from = 0;
    for (int at = json.indexOf(key); at >= 0; at = json.indexOf(key, from)) {
        int pos = at + key.size();
        while (pos < json.size() && (json[pos] == ' ' || json[pos] == '\t' || json[pos] == '\n' || json[pos] == '\r'))
            ++pos;
        if (pos >= json.size() || json[pos] != ':') {
            out += json.mid(from, pos - from);
            from = pos;
            continue;
        }
        ++pos;
        while (pos < json.size() && (json[pos] == ' ' || json[pos] == '\t' || json[pos] == '\n' || json[pos] == '\r'))
            ++pos;
        int end = pos;
        if (end < json.size() && json[end] == '"') {
            for (++end; end < json.size() && json[end] != '"'; ++end)
                if (json[end] == '\\')
                    ++end;
            end = qMin(end + 1, int(json.size()));
        } else {
            while (end < json.size() && !QByteArray(",}] \t\r\n").contains(json[end]))
                ++end;
        }
        out += json.mid(from, pos - from);
        out += "\"***\"";
        from = end;
    }
    return from == 0 ? json : out + json.mid(from);
}
