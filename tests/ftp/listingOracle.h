/*
 * Turns one line of a directory listing into a QUrlInfo, trying the Unix form first and the DOS
 * form second; a line that fits neither returns false and leaves info untouched. The caller passes
 * now, from which the year of dates without one is worked out, and userName, which decides whether
 * the owner's permission bits count.
 */
#pragma once

// The listing rules written out literally, with the line patterns and the date formats tried
// in turn, as the reference the hand-split parser must equal. Slow; for tests only.

#include "ftp/QUrlInfo.h"

#include <QLocale>
#include <QRegExp>

inline bool oracleParse(const QByteArray& buffer, const QString& userName, korvftp::QUrlInfo* info,
                        const QDateTime& now)
{
    if (buffer.isEmpty())
        return false;
    const QString text = QString::fromLatin1(buffer).trimmed();
    QRegExp unixPattern(QStringLiteral(
        "^([\\-dl])([a-zA-Z\\-]{9,9})\\s+\\d+\\s+(\\S*)\\s+(\\S*)\\s+(\\d+)\\s+(\\S+\\s+\\S+\\s+\\S+)\\s+(\\S.*)"));
    QRegExp dosPattern(
        QStringLiteral("^(\\d\\d-\\d\\d-\\d\\d\\d?\\d?\\ \\ \\d\\d:\\d\\d[AP]M)\\s+(<DIR>|\\d+)\\s+(\\S.*)$"));
    const QLocale c = QLocale::c();

    if (unixPattern.indexIn(text) == 0) {
        const QString type = unixPattern.cap(1);
        // Only "-" is a file, so a link is marked as a directory and as a link.
        info->setDir(type != QLatin1String("-"));
        info->setFile(type == QLatin1String("-"));
        info->setSymLink(type == QLatin1String("l"));
        QString name = unixPattern.cap(7);
        if (type == QLatin1String("l") && name.contains(QLatin1String(" ->")))
            name = name.left(name.indexOf(QLatin1String(" ->")));
        info->setName(name);
        info->setOwner(unixPattern.cap(3));
        info->setGroup(unixPattern.cap(4));
        info->setSize(unixPattern.cap(5).toLongLong());

        QString date = unixPattern.cap(6);
        date[0] = date[0].toUpper();
        static const char* const formats[] = {"MMM dd  yyyy", "MMM dd hh:mm", "MMM  d  yyyy",
                                              "MMM  d hh:mm", "MMM  d yyyy",  "MMM dd yyyy"};
        QDateTime dt;
        int used = -1;
        for (int i = 0; i < 6 && !dt.isValid(); ++i) {
            const QString format = QLatin1String(formats[i]);
            // A time form parsed within a leap year, so that 29 February is kept.
            dt = (i == 1 || i == 3) ? c.toDateTime(QLatin1String("2000 ") + date, QLatin1String("yyyy ") + format)
                                    : c.toDateTime(date, format);
            used = i;
        }
        if (dt.isValid() && (used == 1 || used == 3)) {
            const QDate thisYear(now.date().year(), dt.date().month(), dt.date().day());
            QDateTime candidate(thisYear, dt.time());
            // A date without a year is put into the current one, and into the year before if it
            // would lie more than a day ahead or does not exist: with now on 1 January 2025, "Dec
            // 31 10:00" falls in 2024, and so does "Feb 29 10:00".
            if (!thisYear.isValid() || now.secsTo(candidate) > 86400)
                candidate = QDateTime(QDate(now.date().year() - 1, dt.date().month(), dt.date().day()), dt.time());
            dt = candidate;
        }
        if (dt.isValid())
            info->setLastModified(dt);

        const QString letters = unixPattern.cap(2);
        int permissions = 0;
        // "rw-r--r--" gives 0x100 + 0x80 + 0x20 + 0x04 = 0x1A4. A letter other than the expected
        // one, such as s or t, leaves its bit clear.
        for (int i = 0; i < 9; ++i)
            if (letters.at(i) == QLatin1Char("rwxrwxrwx"[i]))
                permissions |= 0x100 >> i;
        info->setPermissions(permissions);
        const bool mine = unixPattern.cap(3) == userName;
        // The bits for others count for everyone, the owner's only when userName is the owner; the
        // group's are not looked at.
        info->setReadable((permissions & 0x04) || ((permissions & 0x100) && mine));
        info->setWritable((permissions & 0x02) || ((permissions & 0x80) && mine));
        return true;
    }

    if (dosPattern.indexIn(text) == 0) {
        const QString name = dosPattern.cap(3);
        info->setName(name);
        info->setSymLink(name.toLower().endsWith(QLatin1String(".lnk")));
        if (dosPattern.cap(2) == QLatin1String("<DIR>")) {
            info->setFile(false);
            info->setDir(true);
        } else {
            info->setFile(true);
            info->setDir(false);
            info->setSize(dosPattern.cap(2).toLongLong());
        }
        // Read and write for all; the three program endings below, in small letters only, add
        // execute.
        int permissions = 0x1B6;
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        const QString ext = dot >= 0 ? name.mid(dot + 1) : QString();
        if (ext == QLatin1String("exe") || ext == QLatin1String("bat") || ext == QLatin1String("com"))
            permissions = 0x1FF;
        info->setPermissions(permissions);
        info->setReadable(true);
        info->setWritable(info->isFile());
        QDateTime dt = c.toDateTime(dosPattern.cap(1), QStringLiteral("MM-dd-yy  hh:mmAP"));
        // The two-digit year is read as 19yy: 19 gives 1919 and becomes 2019, while 71 stays 1971.
        if (dt.isValid() && dt.date().year() <= 1970)
            dt = dt.addYears(100);
        // An unreadable date sets a null one here; the Unix form leaves the field alone.
        info->setLastModified(dt.isValid() ? dt : QDateTime());
        return true;
    }
    return false;
}
