/*
 * Turns a server's passive-mode reply into the host and port for the data connection. A 227 reply
 * is scanned for six comma-separated numbers, a 229 reply is split at the delimiter it brings
 * itself. Other codes, and replies whose port cannot be read, return early with the target still
 * invalid; host and valid are set together at the end.
 */
#include "ftp/FtpDataTarget.h"

#include <QVector>

namespace korvftp {

namespace {

// The first "d,d,d,d,d,d" of the text; each number taken modulo 65536.
bool sixNumbers(const QString& text, quint32 numbers[6])
{
    const int n = text.size();
    for (int start = 0; start < n; ++start) {
        // Starts only at the head of a digit run, so a failed 192 is not tried again as 92.
        if (!text.at(start).isDigit() || (start > 0 && text.at(start - 1).isDigit()))
            continue;
        int pos = start;
        int found = 0;
        while (found < 6) {
            if (pos >= n || !text.at(pos).isDigit())
                break;
            quint32 value = 0;
            while (pos < n && text.at(pos).isDigit()) {
                value = (value * 10 + quint32(text.at(pos).digitValue())) & 0xFFFF;
                ++pos;
            }
            numbers[found++] = value;
            if (found < 6) {
                if (pos >= n || text.at(pos) != QLatin1Char(','))
                    break;
                ++pos;
            }
        }
        if (found == 6)
            return true;
    }
    return false;
}

} // namespace

FtpDataTarget passiveDataTarget(int code, const QString& replyText, const QString& controlPeer)
{
    FtpDataTarget target;
    if (code == 227) {
        quint32 numbers[6];
        if (!sixNumbers(replyText, numbers))
            return target;
        // High byte first: 4,1 gives 4 * 256 + 1 = 1025.
        target.port = quint16((numbers[4] << 8) + numbers[5]);
    } else if (code == 229) {
        const int open = replyText.indexOf(QLatin1Char('('));
        if (open < 0 || open + 1 >= replyText.size())
            return target;
        const QChar delimiter = replyText.at(open + 1);
        // "(|||6446|)" splits into three empty parts, 6446 and the bracket, so index 3 holds the
        // port.
        const QVector<QStringRef> parts = replyText.midRef(open + 1).split(delimiter);
        bool ok = false;
        const int port = parts.size() > 3 ? parts.at(3).toInt(&ok) : 0;
        if (!ok || port <= 0 || port > 65535)
            return target;
        target.port = quint16(port);
    } else {
        return target;
    }
    target.host = controlPeer;
    target.valid = true;
    return target;
}

} // namespace korvftp
