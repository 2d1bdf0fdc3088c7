#include "ftp/FtpListParser.h"

#include <QTextCodec>

#include <cstdlib>
#include <ctime>
#include <mutex>

namespace korvftp {

QString displayName(const QString& wireName)
{
    const QByteArray bytes = wireName.toLatin1();
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QString text = QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0 ? text : wireName;
}

namespace {

FtpListParser::Clock g_clock = nullptr;

// The white space of QChar::isSpace() within Latin-1.
inline bool isSpace(uchar c)
{
    return c == ' ' || (c >= 9 && c <= 13) || c == 0x85 || c == 0xA0;
}
inline bool isDigit(uchar c)
{
    return c >= '0' && c <= '9';
}
inline int digit(uchar c)
{
    return c - '0';
}

bool allDigits(const uchar* p, int start, int end)
{
    for (int i = start; i < end; ++i)
        if (!isDigit(p[i]))
            return false;
    return end > start;
}

bool isBlanks(const uchar* p, int start, int end, int count)
{
    if (end - start != count)
        return false;
    for (int i = start; i < end; ++i)
        if (p[i] != ' ')
            return false;
    return true;
}

int monthNumber(const uchar* p)
{
    static const char names[] = "janfebmaraprmayjunjulaugsepoctnovdec";
    char lower[3];
    for (int i = 0; i < 3; ++i) {
        const uchar c = p[i];
        if (c >= 'A' && c <= 'Z')
            lower[i] = char(c - 'A' + 'a');
        else
            lower[i] = char(c);
    }
    for (int m = 0; m < 12; ++m)
        if (names[3 * m] == lower[0] && names[3 * m + 1] == lower[1] && names[3 * m + 2] == lower[2])
            return m + 1;
    return 0;
}

QString latin1(const uchar* p, int start, int end)
{
    return QString::fromLatin1(reinterpret_cast<const char*>(p) + start, end - start);
}

struct Token
{
    int start;
    int end;
};

} // namespace

void FtpListParser::setClock(Clock clock)
{
    g_clock = clock;
}

QDateTime FtpListParser::now()
{
    return g_clock ? g_clock() : QDateTime::currentDateTime();
}

FtpListParser::FtpListParser(const QDateTime& now) : m_nowMs(now.toMSecsSinceEpoch()), m_year(now.date().year())
{
    pinLocalZone();
}

// With TZ unset the C library looks for its default zone file at every local time
// conversion. Naming that same file in TZ keeps the zone (UTC when the file is missing,
// as before) and lets it be read once.
void FtpListParser::pinLocalZone()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (!std::getenv("TZ")) {
            ::setenv("TZ", ":/etc/localtime", 0);
            ::tzset();
        }
    });
}

bool FtpListParser::parse(const QByteArray& line, const QString& userName, QUrlInfo* info)
{
    const auto* p = reinterpret_cast<const uchar*>(line.constData());
    int start = 0;
    int end = line.size();
    while (start < end && isSpace(p[start]))
        ++start;
    while (end > start && isSpace(p[end - 1]))
        --end;
    if (start == end)
        return false;
    return parseUnix(p + start, end - start, userName, info) || parseDos(p + start, end - start, info);
}

QDateTime FtpListParser::localDateTime(const QDate& date, const QTime& time)
{
    // Local date-times are costly to make (the zone is looked up each time), and a listing
    // repeats its dates, so each one is made once.
    const qint64 key = date.toJulianDay() * 1440 + time.hour() * 60 + time.minute();
    auto it = m_dates.constFind(key);
    if (it != m_dates.constEnd())
        return *it;
    if (m_dates.size() >= 4096)
        m_dates.clear();
    const QDateTime dt(date, time);
    m_dates.insert(key, dt);
    return dt;
}

// Line pattern: type letter, nine permission letters, white space, link count, owner, group
// (either may be empty where the white space between its neighbours allows), size, three
// date fields and the name, which keeps its inner white space.
bool FtpListParser::parseUnix(const uchar* p, int n, const QString& userName, QUrlInfo* info)
{
    if (n < 11 || (p[0] != '-' && p[0] != 'd' && p[0] != 'l'))
        return false;
    for (int i = 1; i <= 9; ++i) {
        const uchar c = p[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-'))
            return false;
    }
    if (!isSpace(p[10]))
        return false;

    Token tokens[8];
    int gaps[8];
    int count = 0;
    int pos = 10;
    while (count < 8 && pos < n) {
        const int gapStart = pos;
        while (pos < n && isSpace(p[pos]))
            ++pos;
        if (pos == n)
            break;
        gaps[count] = pos - gapStart;
        tokens[count].start = pos;
        while (pos < n && !isSpace(p[pos]))
            ++pos;
        tokens[count].end = pos;
        ++count;
    }
    if (count < 6 || !allDigits(p, tokens[0].start, tokens[0].end))
        return false;

    // Owner, group and size token indexes (-1: empty), in the order the pattern tries them.
    struct Layout
    {
        int owner, group, size;
    };
    static const Layout layouts[] = {{1, 2, 3}, {1, -1, 2}, {-1, 1, 2}, {-1, -1, 1}};
    const Layout* layout = nullptr;
    for (const Layout& l : layouts) {
        if (count < l.size + 5 || !allDigits(p, tokens[l.size].start, tokens[l.size].end))
            continue;
        if (l.group < 0 && l.owner >= 0 && gaps[2] < 2)
            continue;
        if (l.owner < 0 && gaps[1] < (l.group < 0 ? 3 : 2))
            continue;
        layout = &l;
        break;
    }
    if (!layout)
        return false;

    const bool isDir = p[0] != '-';
    info->setDir(isDir);
    info->setFile(!isDir);
    info->setSymLink(p[0] == 'l');

    const int nameToken = layout->size + 4;
    QString name = latin1(p, tokens[nameToken].start, n);
    if (p[0] == 'l') {
        const int arrow = name.indexOf(QLatin1String(" ->"));
        if (arrow >= 0)
            name.truncate(arrow);
    }
    info->setName(name);
    const QString owner = layout->owner < 0 ? QString(QLatin1String(""))
                                            : latin1(p, tokens[layout->owner].start, tokens[layout->owner].end);
    info->setOwner(owner);
    info->setGroup(layout->group < 0 ? QString(QLatin1String(""))
                                     : latin1(p, tokens[layout->group].start, tokens[layout->group].end));
    const Token& size = tokens[layout->size];
    info->setSize(
        QByteArray::fromRawData(reinterpret_cast<const char*>(p) + size.start, size.end - size.start).toLongLong());

    const Token& month = tokens[layout->size + 1];
    const Token& day = tokens[layout->size + 2];
    const Token& last = tokens[layout->size + 3];
    const QDateTime modified = unixDate(p, month.start, month.end, day.start, day.end, last.start, last.end);
    if (modified.isValid())
        info->setLastModified(modified);

    static const char letters[] = "rwxrwxrwx";
    int permissions = 0;
    for (int i = 0; i < 9; ++i)
        if (p[1 + i] == letters[i])
            permissions |= 0x100 >> i;
    info->setPermissions(permissions);
    const bool mine = owner == userName;
    info->setReadable((permissions & QUrlInfo::ReadOther) || ((permissions & QUrlInfo::ReadOwner) && mine));
    info->setWritable((permissions & QUrlInfo::WriteOther) || ((permissions & QUrlInfo::WriteOwner) && mine));
    return true;
}

// The six formats differ only in the blanks around the day: one blank before it means a
// two-digit day, two blanks a day of one or two digits; a year may follow after one or
// two blanks, a time only after one.
QDateTime FtpListParser::unixDate(const uchar* p, int monthStart, int monthEnd, int dayStart, int dayEnd, int lastStart,
                                  int lastEnd)
{
    if (monthEnd - monthStart != 3)
        return QDateTime();
    const int month = monthNumber(p + monthStart);
    if (!month)
        return QDateTime();

    const int dayDigits = dayEnd - dayStart;
    if (isBlanks(p, monthEnd, dayStart, 1)) {
        if (dayDigits != 2)
            return QDateTime();
    } else if (!isBlanks(p, monthEnd, dayStart, 2) || dayDigits < 1 || dayDigits > 2) {
        return QDateTime();
    }
    if (!allDigits(p, dayStart, dayEnd))
        return QDateTime();
    const int day = dayDigits == 1 ? digit(p[dayStart]) : digit(p[dayStart]) * 10 + digit(p[dayStart + 1]);

    const int lastLength = lastEnd - lastStart;
    const uchar* last = p + lastStart;
    if (lastLength == 4 && allDigits(p, lastStart, lastEnd)) {
        if (!isBlanks(p, dayEnd, lastStart, 1) && !isBlanks(p, dayEnd, lastStart, 2))
            return QDateTime();
        const int year = digit(last[0]) * 1000 + digit(last[1]) * 100 + digit(last[2]) * 10 + digit(last[3]);
        const QDate date(year, month, day);
        return date.isValid() ? localDateTime(date, QTime(0, 0)) : QDateTime();
    }
    if (lastLength != 5 || !isDigit(last[0]) || !isDigit(last[1]) || last[2] != ':' || !isDigit(last[3])
        || !isDigit(last[4]) || !isBlanks(p, dayEnd, lastStart, 1))
        return QDateTime();
    const QTime time(digit(last[0]) * 10 + digit(last[1]), digit(last[3]) * 10 + digit(last[4]));
    if (!time.isValid())
        return QDateTime();
    // A time stands for the last twelve months: this year's date unless it does not exist
    // (29 February) or lies more than a day ahead, else last year's.
    const QDate thisYear(m_year, month, day);
    if (thisYear.isValid()) {
        const QDateTime dt = localDateTime(thisYear, time);
        if (!dt.isValid() || dt.toMSecsSinceEpoch() - m_nowMs <= 86400 * 1000LL)
            return dt;
    }
    const QDate lastYear(m_year - 1, month, day);
    return lastYear.isValid() ? localDateTime(lastYear, time) : QDateTime();
}

// Line pattern: "MM-dd-yy  hh:mmAP" (the year may have up to four digits, which leaves the
// date invalid), white space, "<DIR>" or the size, white space, the name.
bool FtpListParser::parseDos(const uchar* p, int n, QUrlInfo* info)
{
    if (n < 17 || !isDigit(p[0]) || !isDigit(p[1]) || p[2] != '-' || !isDigit(p[3]) || !isDigit(p[4]) || p[5] != '-')
        return false;
    int i = 6;
    while (i < n && isDigit(p[i]))
        ++i;
    const int yearDigits = i - 6;
    if (yearDigits < 2 || yearDigits > 4 || n < i + 10)
        return false;
    const uchar* t = p + i;
    if (t[0] != ' ' || t[1] != ' ' || !isDigit(t[2]) || !isDigit(t[3]) || t[4] != ':' || !isDigit(t[5])
        || !isDigit(t[6]) || (t[7] != 'A' && t[7] != 'P') || t[8] != 'M' || !isSpace(t[9]))
        return false;
    int pos = i + 9;
    while (pos < n && isSpace(p[pos]))
        ++pos;
    const int sizeStart = pos;
    while (pos < n && !isSpace(p[pos]))
        ++pos;
    const int sizeEnd = pos;
    const bool isDir = sizeEnd - sizeStart == 5 && memcmp(p + sizeStart, "<DIR>", 5) == 0;
    if (pos == n || (!isDir && !allDigits(p, sizeStart, sizeEnd)))
        return false;
    while (isSpace(p[pos]))
        ++pos;

    const QString name = latin1(p, pos, n);
    info->setName(name);
    info->setSymLink(name.toLower().endsWith(QLatin1String(".lnk")));
    info->setDir(isDir);
    info->setFile(!isDir);
    if (!isDir)
        info->setSize(
            QByteArray::fromRawData(reinterpret_cast<const char*>(p) + sizeStart, sizeEnd - sizeStart).toLongLong());
    int permissions = 0x1B6;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) {
        const QStringRef ext = name.midRef(dot + 1);
        if (ext == QLatin1String("exe") || ext == QLatin1String("bat") || ext == QLatin1String("com"))
            permissions = 0x1FF;
    }
    info->setPermissions(permissions);
    info->setReadable(true);
    info->setWritable(!isDir);

    QDateTime modified;
    if (yearDigits == 2) {
        const int hour = digit(t[2]) * 10 + digit(t[3]);
        const int year = 1900 + digit(p[6]) * 10 + digit(p[7]);
        QDate date(year, digit(p[0]) * 10 + digit(p[1]), digit(p[3]) * 10 + digit(p[4]));
        const QTime time(hour % 12 + (t[7] == 'P' ? 12 : 0), digit(t[5]) * 10 + digit(t[6]));
        if (hour <= 12 && date.isValid() && time.isValid())
            modified = localDateTime(year <= 1970 ? date.addYears(100) : date, time);
    }
    info->setLastModified(modified);
    return true;
}

} // namespace korvftp
