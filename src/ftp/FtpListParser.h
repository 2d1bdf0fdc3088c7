#pragma once

#include "ftp/QUrlInfo.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>

namespace korvftp {

// A name as a listing carries it, one character per byte, is what commands send back.
// The name to show is its UTF-8 reading when the bytes are valid UTF-8, else the same.
QString displayName(const QString& wireName);

// Turns one line of a LIST reply, in the Unix or the DOS form, into a directory entry.
// Fields are split by hand; every result equals what the listing's line pattern and the
// date formats "MMM dd  yyyy", "MMM dd hh:mm", "MMM  d  yyyy", "MMM  d hh:mm", "MMM  d yyyy",
// "MMM dd yyyy" and "MM-dd-yy  hh:mmAP" would give. One parser serves one listing: it
// takes the current date and time once and keeps the dates it built.
class FtpListParser
{
public:
    using Clock = QDateTime (*)();
    // Replaces the source of the current date and time (tests fix it); null restores the system's.
    static void setClock(Clock clock);
    static QDateTime now();

    explicit FtpListParser(const QDateTime& now = FtpListParser::now());

    // False when the line has neither form; info is then untouched.
    bool parse(const QByteArray& line, const QString& userName, QUrlInfo* info);

private:
    static void pinLocalZone();
    bool parseUnix(const uchar* p, int n, const QString& userName, QUrlInfo* info);
    bool parseDos(const uchar* p, int n, QUrlInfo* info);
    QDateTime unixDate(const uchar* p, int monthStart, int monthEnd, int dayStart, int dayEnd, int lastStart,
                       int lastEnd);
    QDateTime localDateTime(const QDate& date, const QTime& time);

    qint64 m_nowMs;
    int m_year;
    QHash<qint64, QDateTime> m_dates;
};

} // namespace korvftp
