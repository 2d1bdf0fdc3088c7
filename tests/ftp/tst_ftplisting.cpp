/*
 * Checks how single lines of an FTP directory listing, in Unix and DOS form, become QUrlInfo
 * entries. Fixed tables state the expected fields, and oracleParse works as a second reading of
 * the same line, so the random test can compare results nobody wrote down by hand. Lines that give
 * a time but no year depend on the current moment, so the tests steer it through g_now, which the
 * clock installed in init reports and which must be set before parsing. The remaining tests cover
 * display names and the defaults and comparisons of QUrlInfo.
 */
#include "ftp/FtpListParser.h"
#include "ftp/QFtpDTP.h"
#include "ftp/QUrlInfo.h"
#include "listingOracle.h"

#include <QRandomGenerator>
#include <QtTest>

using korvftp::FtpListParser;
using korvftp::QFtpDTP;
using korvftp::QUrlInfo;

namespace {

// Shared by fixedNow and the tests. QtTest calls init before each test function and each data row,
// so a value set by one row does not leak into the next.
QDateTime g_now;
QDateTime fixedNow()
{
    return g_now;
}

QDateTime local(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

// Builds the text for failure messages. Permissions print in hex to match the expected values in
// the tables, so 0x1ED shows as 1ed; the flags print as 1 or 0.
QString describe(const QUrlInfo& i)
{
    return QStringLiteral("name=[%1] perm=%2 owner=[%3] group=[%4] size=%5 mod=%6 dir=%7 file=%8 link=%9 w=%10 r=%11")
        .arg(i.name())
        .arg(i.permissions(), 0, 16)
        .arg(i.owner(), i.group())
        .arg(i.size())
        .arg(i.lastModified().toString(Qt::ISODate))
        .arg(i.isDir())
        .arg(i.isFile())
        .arg(i.isSymLink())
        .arg(i.isWritable())
        .arg(i.isReadable());
}

// N is deduced from the array, so a pool can grow without touching the call. An entry listed twice
// is drawn twice as often, which is how the pools weight ordinary values against odd ones.
template <size_t N>
QByteArray pick(QRandomGenerator& r, const char* const (&pool)[N])
{
    return QByteArray(pool[r.bounded(int(N))]);
}

// Three of the ten entries are a single blank. The tab and the Latin-1 no-break space \xa0 test
// that the parser and the oracle agree on what separates columns.
QByteArray gap(QRandomGenerator& r)
{
    static const char* const gaps[] = {" ", " ", " ", "  ", "  ", "   ", "\t", "\xa0", " \t", "    "};
    return pick(r, gaps);
}

// Builds a line column by column, with plausible and broken values mixed on purpose. The result
// need not be a valid entry: the caller only requires that parser and oracle treat it alike.
QByteArray randomUnixLine(QRandomGenerator& r)
{
    static const char* const types[] = {"-", "d", "l", "-", "d", "x", "D"};
    static const char letters[] = "rwx-rwx-rwx-sStTA1";
    static const char* const links[] = {"1", "2", "12", "x", "1"};
    static const char* const owners[] = {"user", "rpc", "", "1000", "x y"};
    // 123456789012 does not fit 32 bits and the twenty-digit value does not fit qint64, so both
    // wide and overflowing sizes occur.
    static const char* const sizes[] = {"0", "4096", "123456789012", "99999999999999999999", "12a", "7"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Dec", "mar", "MAR", "Sept", "Foo", "Nov"};
    static const char* const days[] = {"05", "5", "15", "31", "00", "30", "29", "123", "1", "09"};
    // The last date column holds either a year or a time. 24:00 is past the last hour, and 1845 is
    // a time without its colon that can pass for a year.
    static const char* const lasts[] = {"2019",  "0019",  "0000",  "19",    "20190", "18:45", "9:05",
                                        "24:00", "23:59", "12:00", "00:00", "1845",  "2024"};
    static const char* const names[] = {"models", "a b", "latest -> build2", "x -> y -> z", "n\xe9", "cube.gcode",
                                        " ->x",   "-> y"};
    static const char* const ends[] = {"\r\n", "\n", "", " \r\n"};
    static const char* const dateGaps[] = {" ", "  ", " ", "  ", "   ", "\t"};

    QByteArray line = pick(r, types);
    // sizeof counts the terminating zero, hence the minus one: 18 letters give indexes 0 to 17.
    for (int i = 0; i < 9; ++i)
        line += letters[r.bounded(int(sizeof letters) - 1)];
    line += gap(r) + pick(r, links);
    const int fields = r.bounded(4); // 0: both owner and group, 1: owner only, 2: none, 3: an extra
    if (fields != 2)
        line += gap(r) + pick(r, owners);
    if (fields == 0 || fields == 3)
        line += gap(r) + pick(r, owners);
    if (fields == 3)
        line += gap(r) + pick(r, sizes);
    line += gap(r) + pick(r, sizes) + gap(r);
    line += pick(r, months) + pick(r, dateGaps) + pick(r, days) + pick(r, dateGaps) + pick(r, lasts);
    // One line in eight, on average, stops after the date and has no name.
    if (r.bounded(8))
        line += gap(r) + pick(r, names);
    return line + pick(r, ends);
}

// The DOS counterpart of randomUnixLine, with impossible months, days and minutes among the good
// ones. The years 70, 71 and 72 lie around the point where two-digit years change century: the
// table below expects 71 to give 1971 and 70 to give 2070.
QByteArray randomDosLine(QRandomGenerator& r)
{
    static const char* const months[] = {"03", "13", "00", "02", "12"};
    static const char* const days[] = {"07", "29", "30", "00", "31"};
    static const char* const years[] = {"19", "71", "70", "00", "019", "2019", "72", "96"};
    static const char* const times[] = {"04:05", "12:30", "00:30", "13:30", "04:60", "4:05", "11:59"};
    static const char* const halves[] = {"PM", "AM", "PM", "pm", "XM"};
    static const char* const sizes[] = {"<DIR>", "1234", "<dir>", "12x", "0"};
    static const char* const names[] = {"prints", "a.exe", "b.EXE",   "c.bat", "d.com",
                                        "e.lnk",  "F.LNK", "x y.txt", "noext", "a.b.exe"};
    static const char* const seps[] = {"  ", "  ", " ", "   "};
    QByteArray line =
        pick(r, months) + '-' + pick(r, days) + '-' + pick(r, years) + pick(r, seps) + pick(r, times) + pick(r, halves);
    line += gap(r) + pick(r, sizes);
    if (r.bounded(8))
        line += gap(r) + pick(r, names);
    return line + "\r\n";
}

} // namespace

class TestFtpListing : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        g_now = local(2026, 12, 12, 15, 0);
        FtpListParser::setClock(fixedNow);
    }
    // Keeps fixedNow from staying installed once a test is over.
    void cleanup() { FtpListParser::setClock(nullptr); }

    // Each row must stream its values in the order of these columns, and unixAndDosLines fetches
    // them by the same names and types. The permissions are the usual octal modes in hex: 0x1ED is
    // 0755, 0x1A4 is 0644, 0x1B6 is 0666 and 0x1FF is 0777.
    void unixAndDosLines_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("dir");
        QTest::addColumn<bool>("link");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("permissions");
        QTest::addColumn<QDateTime>("modified");

        const QDateTime dec12 = local(2026, 12, 12, 15, 0);
        QTest::newRow("two blanks before the year")
            << dec12 << QByteArray("drwxr-xr-x 2 user staff 4096 Mar 05  2019 models\r\n") << "models" << true << false
            << qint64(4096) << 0x1ED << local(2019, 3, 5);
        QTest::newRow("one blank before the year")
            << dec12 << QByteArray("drwxr-xr-x 2 user staff 4096 Mar 05 2019 models\r\n") << "models" << true << false
            << qint64(4096) << 0x1ED << local(2019, 3, 5);
        QTest::newRow("padded columns, one-digit day")
            << dec12 << QByteArray("-rw-r--r--   1 rpc      rpc          1234 Mar  5  2019 a b.gcode") << "a b.gcode"
            << false << false << qint64(1234) << 0x1A4 << local(2019, 3, 5);
        QTest::newRow("time this year") << dec12 << QByteArray("-rw-r--r-- 1 u g 10 Nov 30 18:45 f\r\n") << "f" << false
                                        << false << qint64(10) << 0x1A4 << local(2026, 11, 30, 18, 45);
        // Dec 13 10:00 is 19 hours after the row's now, so it keeps the current year. The next row
        // is 49 hours ahead and falls back to 2025.
        QTest::newRow("time less than a day ahead")
            << dec12 << QByteArray("-rw-r--r-- 1 u g 10 Dec 13 10:00 f") << "f" << false << false << qint64(10) << 0x1A4
            << local(2026, 12, 13, 10, 0);
        QTest::newRow("time more than a day ahead")
            << dec12 << QByteArray("-rw-r--r-- 1 u g 10 Dec 14 16:00 f") << "f" << false << false << qint64(10) << 0x1A4
            << local(2025, 12, 14, 16, 0);
        QTest::newRow("new year: last December")
            << local(2027, 1, 1, 10, 0) << QByteArray("-rw-r--r-- 1 u g 1 Dec 31 23:00 f") << "f" << false << false
            << qint64(1) << 0x1A4 << local(2026, 12, 31, 23, 0);
        // Jan 2 12:00 is 26 hours ahead, just over the one-day allowance, so the entry belongs to
        // January of the year before.
        QTest::newRow("new year: January ahead")
            << local(2027, 1, 1, 10, 0) << QByteArray("-rw-r--r-- 1 u g 1 Jan 02 12:00 f") << "f" << false << false
            << qint64(1) << 0x1A4 << local(2026, 1, 2, 12, 0);
        QTest::newRow("29 February in a leap year")
            << local(2028, 3, 1, 9, 0) << QByteArray("-rw-r--r-- 1 u g 1 Feb 29 12:00 f") << "f" << false << false
            << qint64(1) << 0x1A4 << local(2028, 2, 29, 12, 0);
        // 2029 has no 29 February, so the day can only be read in 2028.
        QTest::newRow("29 February the year after")
            << local(2029, 1, 10, 9, 0) << QByteArray("-rw-r--r-- 1 u g 1 Feb 29 12:00 f") << "f" << false << false
            << qint64(1) << 0x1A4 << local(2028, 2, 29, 12, 0);
        // A link counts as a folder as well as a link, and so not as a file; its name ends before
        // the arrow.
        QTest::newRow("link cut at the arrow")
            << dec12 << QByteArray("lrwxrwxrwx 1 user staff 7 Mar 05  2019 latest -> build2") << "latest" << true
            << true << qint64(7) << 0x1FF << local(2019, 3, 5);
        // The s, S and t stand where x would be and add no execute bit, so rwsr-Sr-t comes out as
        // plain 0644.
        QTest::newRow("setuid letters set nothing") << dec12 << QByteArray("-rwsr-Sr-t 1 u g 0 Mar 05  2019 s") << "s"
                                                    << false << false << qint64(0) << 0x1A4 << local(2019, 3, 5);
        QTest::newRow("DOS folder") << dec12 << QByteArray("03-07-19  04:05PM       <DIR>          prints\r\n")
                                    << "prints" << true << false << qint64(0) << 0x1B6 << local(2019, 3, 7, 16, 5);
        // The lower-case .exe ending turns on the execute bits, giving 0x1FF. The next row shows
        // that TOOL.EXE does not get them, and that 12:30AM is half past midnight.
        QTest::newRow("DOS year 71") << dec12 << QByteArray("03-07-71  04:05AM 1234 tool.exe") << "tool.exe" << false
                                     << false << qint64(1234) << 0x1FF << local(1971, 3, 7, 4, 5);
        QTest::newRow("DOS upper-case extension") << dec12 << QByteArray("03-07-70  12:30AM 99 TOOL.EXE") << "TOOL.EXE"
                                                  << false << false << qint64(99) << 0x1B6 << local(2070, 3, 7, 0, 30);
        // The line is still accepted with its name and size; only the date is left invalid.
        QTest::newRow("DOS four-digit year keeps an invalid date")
            << dec12 << QByteArray("03-07-2019  04:05PM 5 old.bat") << "old.bat" << false << false << qint64(5) << 0x1FF
            << QDateTime();
    }

    void unixAndDosLines()
    {
        QFETCH(QDateTime, now);
        QFETCH(QByteArray, line);
        QFETCH(QString, name);
        QFETCH(bool, dir);
        QFETCH(bool, link);
        QFETCH(qint64, size);
        QFETCH(int, permissions);
        QFETCH(QDateTime, modified);
        // parseDir takes no time argument, so the row's moment reaches it through the clock and
        // has to be set first. The oracle gets the same moment as a parameter.
        g_now = now;
        QUrlInfo info;
        QVERIFY(QFtpDTP::parseDir(line, QString(), &info));
        QCOMPARE(info.name(), name);
        QCOMPARE(info.isDir(), dir);
        QCOMPARE(info.isFile(), !dir);
        QCOMPARE(info.isSymLink(), link);
        QCOMPARE(info.size(), size);
        QCOMPARE(info.permissions(), permissions);
        QCOMPARE(info.lastModified(), modified);
        // QDateTime compares moments, not time specs, so an equal value held in UTC would pass the
        // check above. This one pins local time.
        QCOMPARE(info.lastModified().timeSpec(), Qt::LocalTime);
        QUrlInfo reference;
        QVERIFY(oracleParse(line, QString(), &reference, now));
        QVERIFY2(info == reference, qPrintable(describe(reference)));
    }

    // The last two lines are near misses: a Unix line without a size column, and a DOS line with
    // one blank between date and time where the accepted rows have two. A rejected line must also
    // leave the entry invalid.
    void linesWithoutAnEntry()
    {
        for (const char* line :
             {"", "\r\n", "total 12\r\n", "   ", "drwxr-xr-x 2 user staff Mar 05 2019 x", "03-07-19 04:05PM <DIR> x"}) {
            QUrlInfo info;
            QVERIFY2(!QFtpDTP::parseDir(line, QString(), &info), line);
            QVERIFY(!info.isValid());
        }
    }

    // The rights depend on who asks. With rw------- the named owner may read and write while
    // another user may do neither; the bits for others count for whoever asks.
    void readableAndWritableFollowOwnerAndOthers()
    {
        struct Case
        {
            const char* line;
            const char* user;
            bool readable;
            bool writable;
        };
        const Case cases[] = {
            {"-rw------- 1 user staff 1 Mar 05  2019 f", "", false, false},
            {"-rw------- 1 user staff 1 Mar 05  2019 f", "user", true, true},
            {"-rw-r--r-- 1 user staff 1 Mar 05  2019 f", "", true, false},
            {"-rw-rw-rw- 1 user staff 1 Mar 05  2019 f", "", true, true},
            // With the owner column empty the entry counts as the (empty) user's.
            {"-rw-------  1  staff 1 Mar 05  2019 f", "", true, true},
        };
        for (const Case& c : cases) {
            QUrlInfo info;
            QVERIFY(QFtpDTP::parseDir(c.line, QLatin1String(c.user), &info));
            QCOMPARE(info.isReadable(), c.readable);
            QCOMPARE(info.isWritable(), c.writable);
            QVERIFY(!info.isExecutable());
        }
    }

    // Blank runs let the owner or the group be empty; the fields are taken in the order the
    // line pattern tries them.
    void emptyOwnerOrGroupColumns()
    {
        struct Case
        {
            const char* line;
            const char* owner;
            const char* group;
            qint64 size;
            const char* name;
        };
        // Two blanks can enclose an empty column, as after u in the first row. In the last row 3
        // is taken as the size, so "4 Mar 05" fills the three date columns and 2019 slides into
        // the name.
        const Case cases[] = {
            {"-rw-r--r-- 1 u  3 Mar 05 2019 x", "u", "", 3, "x"},
            {"-rw-r--r--  1  2  3 Mar 05 2019 x", "2", "", 3, "x"},
            {"-rw-r--r--  1  u 3 Mar 05 2019 x", "", "u", 3, "x"},
            {"-rw-r--r--   1   3 Mar 05 2019 x y", "", "", 3, "x y"},
            {"-rw-r--r-- 1 a b 3 4 Mar 05 2019 x", "a", "b", 3, "2019 x"},
        };
        for (const Case& c : cases) {
            QUrlInfo info;
            QVERIFY2(QFtpDTP::parseDir(c.line, QString(), &info), c.line);
            QCOMPARE(info.owner(), QLatin1String(c.owner));
            QCOMPARE(info.group(), QLatin1String(c.group));
            QCOMPARE(info.size(), c.size);
            QCOMPARE(info.name(), QLatin1String(c.name));
            QUrlInfo reference;
            QVERIFY(oracleParse(c.line, QString(), &reference, g_now));
            QVERIFY2(info == reference, c.line);
        }
    }

    // Random and mutated lines in both forms give exactly what the literal rules give.
    void randomLinesEqualTheLiteralRules()
    {
        // The fixed seed makes a run repeatable, so a failing line can be met again.
        QRandomGenerator random(36);
        // The moments are an ordinary day, the day after a leap day, and half an hour into a new
        // year, where guessing the year is hardest.
        const QDateTime nows[] = {local(2026, 12, 12, 15, 0), local(2028, 3, 1, 9, 0), local(2029, 1, 1, 0, 30)};
        int entries = 0;
        for (const QDateTime& now : nows) {
            g_now = now;
            // One parser serves 6000 lines, so state carried over from one line to the next would
            // show up as a difference.
            FtpListParser parser(now);
            for (int i = 0; i < 6000; ++i) {
                QByteArray line = random.bounded(4) ? randomUnixLine(random) : randomDosLine(random);
                // About one line in ten has a byte overwritten with any of the 256 values. The
                // empty check keeps the index draw from getting a zero range.
                if (random.bounded(10) == 0 && !line.isEmpty())
                    line[random.bounded(line.size())] = char(random.bounded(256));
                QUrlInfo fast;
                QUrlInfo reference;
                const bool parsed = parser.parse(line, QString(), &fast);
                QCOMPARE(parsed, oracleParse(line, QString(), &reference, now));
                // Compared for rejected lines too, where both entries must have stayed at their
                // defaults. Percent encoding makes stray bytes visible in the message.
                QVERIFY2(fast == reference,
                         qPrintable(QString::fromLatin1(line.toPercentEncoding(" ->:<")) + "\n  got  " + describe(fast)
                                    + "\n  want " + describe(reference)));
                entries += parsed;
            }
        }
        QVERIFY(entries > 3000); // the generator reaches both forms, not only rejects
    }

    // The shown name: the UTF-8 reading of valid UTF-8 bytes, else the bytes as Latin-1.
    void displayNames_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ascii") << QByteArray("cube.gcode") << QStringLiteral("cube.gcode");
        // The literal is split because a hex escape takes as many hex digits as follow: the a of
        // "and" would otherwise join \xb1.
        QTest::newRow("utf-8") << QByteArray("\xc3\xb1"
                                             "and"
                                             "\xc3\xba")
                               << QStringLiteral("\u00f1and\u00fa");
        QTest::newRow("latin-1") << QByteArray("caf"
                                               "\xe9")
                                 << QStringLiteral("caf\u00e9");
        // \xc3 opens a two-byte sequence that never ends. The next rows hold a two-byte form of
        // the slash and an encoded surrogate, which UTF-8 forbids, so they too are shown byte by
        // byte.
        QTest::newRow("cut sequence") << QByteArray("cut\xc3") << QStringLiteral("cut\u00c3");
        QTest::newRow("overlong") << QByteArray("\xc0\xaf") << QStringLiteral("\u00c0\u00af");
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << QStringLiteral("\u00ed\u00a0\u0080");
    }
    void displayNames()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        // The argument carries one raw byte in each character, which is what fromLatin1 produces.
        QCOMPARE(korvftp::displayName(QString::fromLatin1(bytes)), shown);
    }

    // A default entry answers no to these questions. Setting a name makes it valid, and it then
    // counts as a readable, writable file until told otherwise.
    void urlInfoDefaults()
    {
        const QUrlInfo invalid;
        QVERIFY(!invalid.isValid());
        QVERIFY(!invalid.isFile() && !invalid.isReadable() && !invalid.isWritable() && !invalid.isDir());
        QVERIFY(invalid.name().isNull());
        QCOMPARE(invalid.size(), qint64(0));
        QVERIFY(invalid == QUrlInfo());

        QUrlInfo made;
        made.setName(QStringLiteral("a"));
        QVERIFY(made.isValid());
        QVERIFY(made.isFile() && made.isReadable() && made.isWritable());
        QVERIFY(!made.isDir() && !made.isSymLink() && !made.isExecutable());
        QVERIFY(made != invalid);
        QUrlInfo copy = made;
        QVERIFY(copy == made);
        copy = invalid;
        QVERIFY(!copy.isValid());

        // The name is the last part of the URL path with its escapes decoded, so a%20b.gcode
        // becomes "a b.gcode".
        const QUrlInfo fromUrl(QUrl(QStringLiteral("ftp://127.0.0.1/gcode/a%20b.gcode")), 0644, {}, {}, 5, {}, {},
                               false, true, false, true, true, false);
        QCOMPARE(fromUrl.name(), QStringLiteral("a b.gcode"));
    }

    void comparisons()
    {
        QUrlInfo a;
        a.setName(QStringLiteral("same"));
        a.setSize(1);
        QUrlInfo b = a;
        b.setSize(2);
        // For equal names lessThan holds in both directions, so it means "not greater" and is no
        // strict ordering.
        QVERIFY(QUrlInfo::lessThan(a, b, QUrlInfo::SortByName));
        QVERIFY(QUrlInfo::lessThan(b, a, QUrlInfo::SortByName));
        QVERIFY(QUrlInfo::equal(a, b, QUrlInfo::SortByName));
        QVERIFY(QUrlInfo::greaterThan(b, a, QUrlInfo::SortBySize));
        QVERIFY(!QUrlInfo::lessThan(b, a, QUrlInfo::SortBySize));
        // 7 is no known sort key: nothing is greater or equal then, not even an entry to itself,
        // and lessThan is true.
        QVERIFY(!QUrlInfo::greaterThan(b, a, 7) && QUrlInfo::lessThan(b, a, 7) && !QUrlInfo::equal(a, a, 7));
    }
};

QTEST_GUILESS_MAIN(TestFtpListing)
#include "tst_ftplisting.moc"
