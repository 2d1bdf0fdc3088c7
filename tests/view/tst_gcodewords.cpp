/*
 * Compares the number conversions of GCodeWords with what Qt makes of the same text, over a list
 * of edge cases and a long run of random strings. compareWithQt holds the shared checks: float,
 * float after a key letter, int, and the short number scanner. The later tables pin how a word is
 * found in a line, for float and int words. Throughout, a failed conversion must return 0 and
 * clear its flag, and numbers that are not finite count as failures.
 */
#include "view/gcode/GCodeWords.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <cstring>

namespace {
// The view only borrows the bytes, so the array must outlive the call it is passed to.
std::string_view view(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), size_t(bytes.size()));
}

// The text as a part of a decoded line (a leading blank keeps a byte order
// mark, NUL bytes stay).
QString decoded(const QByteArray& text)
{
    const QByteArray bytes = " " + text;
    return QString::fromUtf8(bytes.constData(), bytes.size());
}

// Compares bits, so that -0 and 0 count as different, which == would not tell. NaNs are matched by
// kind, since their bits may differ.
bool sameFloat(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}
} // namespace

class TestGCodeWords : public QObject
{
    Q_OBJECT

private:
    // Both conversions must give what Qt gives for the decoded text.
    static void compareWithQt(const QByteArray& text)
    {
        bool qtOk = false;
        float qtFloat = decoded(text).toFloat(&qtOk);
        // Non-finite numbers are refused.
        qtOk = qtOk && std::isfinite(qtFloat);
        // Qt may return an infinity for a number too large; the expected value of any failure is
        // 0.
        if (!qtOk)
            qtFloat = 0.0f;
        // The flag starts as the opposite of the expected result, so a conversion that never sets
        // it fails the check.
        bool ok = !qtOk;
        const float value = GCodeWords::toFloat(view(text), &ok);
        QVERIFY2(ok == qtOk && sameFloat(value, qtFloat),
                 qPrintable(QString("float [%1]: %2 %3, Qt %4 %5")
                                .arg(QString::fromUtf8(text.toPercentEncoding()))
                                .arg(ok)
                                .arg(value, 0, 'g', 9)
                                .arg(qtOk)
                                .arg(qtFloat, 0, 'g', 9)));

        // The number of a word converts as the number alone.
        bool wordOk = !ok;
        // The joined text is a temporary that lives until the end of this statement, long enough
        // for the call.
        const float word = GCodeWords::wordToFloat(view("X" + text), "X", &wordOk);
        QVERIFY2(wordOk == ok && sameFloat(word, value),
                 qPrintable(QString("word [X%1]: %2 %3")
                                .arg(QString::fromUtf8(text.toPercentEncoding()))
                                .arg(wordOk)
                                .arg(word, 0, 'g', 9)));

        // Reuses qtOk, which from here on speaks of the int conversion: "1.5" passes as a float
        // and fails here.
        const int qtInt = decoded(text).toInt(&qtOk);
        ok = !qtOk;
        const int integer = GCodeWords::toInt(view(text), &ok);
        QVERIFY2(ok == qtOk && integer == (qtOk ? qtInt : 0),
                 qPrintable(QString("int [%1]: %2 %3, Qt %4 %5")
                                .arg(QString::fromUtf8(text.toPercentEncoding()))
                                .arg(ok)
                                .arg(integer)
                                .arg(qtOk)
                                .arg(qtInt)));

        // A short number read while scanning a line is the same number.
        GCodeWords::ShortNumber number;
        const char* const end = text.constData() + text.size();
        // The scan may stop early or refuse a text; nothing is compared then. Only where it
        // reached the end and reports ok must its value be the one found above.
        if (GCodeWords::scanShortNumber(text.constData(), end, &number) == end && number.ok) {
            // A number marked as an integer must also have passed toInt; one without the mark need
            // not have failed it.
            QVERIFY2(ok || !number.integer, qPrintable("short int [" + text + "]"));
            QVERIFY2(sameFloat(float(number.value()), value) && (!number.integer || int(number.value()) == integer),
                     qPrintable("short number [" + text + "]"));
        }
    }

private slots:
    void conversionsMatchQt_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Some texts sit right at a limit: 16777217 is the first whole number a float cannot hold,
        // and 2147483647 and -2147483648 are the ends of int, each with its neighbour beyond. The
        // literals with \x escapes are split before a digit because the escape would otherwise
        // take the 5 in as a further hex digit. They cover a no-break space, an em space, a byte
        // order mark, an invalid byte and a cut-off sequence.
        const char* const texts[] = {"0",
                                     "-0",
                                     "12",
                                     "+5",
                                     "-7",
                                     "007",
                                     "1.",
                                     ".5",
                                     "-.5e-3",
                                     "+.5",
                                     "1e5",
                                     "1E+05",
                                     "2.5e-3",
                                     " 1",
                                     "1 ",
                                     "\t2\r",
                                     "2\r\n",
                                     "\v3\f",
                                     "",
                                     " ",
                                     "+",
                                     "-",
                                     ".",
                                     "-.",
                                     "e5",
                                     "1e",
                                     "1e+",
                                     "++1",
                                     "--1",
                                     "+-1",
                                     "1.5.5",
                                     "1e5.5",
                                     "1,5",
                                     "1 2",
                                     "0x10",
                                     "1d5",
                                     "1f",
                                     "12a",
                                     "inf",
                                     "-inf",
                                     "+inf",
                                     "INF",
                                     "nan",
                                     "NaN",
                                     "+nan",
                                     "infinity",
                                     "1e39",
                                     "-1e39",
                                     "3.4028235e38",
                                     "3.40282347e38",
                                     "1e-45",
                                     "1e-46",
                                     "7e-46",
                                     "1e-400",
                                     "1e400",
                                     "1.17549435e-38",
                                     "0.1",
                                     "0.2",
                                     "0.30000001192092896",
                                     "16777217",
                                     "123456789012345678901234",
                                     "0.000000000000000000000000000001",
                                     "2147483647",
                                     "2147483648",
                                     "-2147483648",
                                     "-2147483649",
                                     "999999999",
                                     "1000000000",
                                     "4294967296",
                                     "\xC2\xA0"
                                     "5",
                                     "5\xC2\xA0",
                                     "\xE2\x80\x83"
                                     "5",
                                     "\xEF\xBB\xBF"
                                     "5",
                                     "5\xEF\xBB\xBF",
                                     "\xFF"
                                     "5",
                                     "\xE2\x80"};
        // Percent encoding keeps blanks, control characters and broken UTF-8 legible in the row
        // names.
        for (const char* text : texts)
            QTest::newRow(QByteArray(text).toPercentEncoding().constData()) << QByteArray(text);
        // Three bytes: 5, NUL, 1. The length keeps the part after the NUL, and the split literal
        // keeps "\0" and "1" from being read as one octal escape.
        QTest::newRow("embedded NUL") << QByteArray("5\0"
                                                    "1",
                                                    3);
    }

    void conversionsMatchQt()
    {
        QFETCH(QByteArray, text);
        compareWithQt(text);
    }

    // Random texts over the characters that matter to numbers.
    void randomTextsMatchQt()
    {
        // 40 of the 59 characters are digits, and signs, points and exponent letters come twice,
        // so that a fair share of the texts are numbers. The rest can spell inf and nan or spoil a
        // number.
        const char alphabet[] = "0123456789012345678901234567890123456789..++--eeEE \t\rinfa,x";
        // A fixed seed gives the same texts on every run, so a failure can be repeated.
        QRandomGenerator random(20240612);
        for (int round = 0; round < 200000; ++round) {
            QByteArray text;
            // 0 to 11 characters, the empty text included.
            const int length = int(random.bounded(12));
            // sizeof counts the literal's closing NUL, hence the - 1.
            for (int i = 0; i < length; ++i)
                text += alphabet[random.bounded(int(sizeof alphabet - 1))];
            compareWithQt(text);
            // A failed QVERIFY2 returns only from compareWithQt, so the loop has to stop itself,
            // or each later mismatch would be reported too.
            if (QTest::currentTestFailed())
                return;
        }
    }

    // A line is cut at blanks, and the last part that starts with the key decides. All further
    // keys in that part are removed before the rest is converted.
    void words_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<float>("value");

        QTest::newRow("simple") << QByteArray("G1 X10.5 Y3") << QByteArray("X") << true << 10.5f;
        QTest::newRow("last match wins") << QByteArray("G1 X10 X20") << QByteArray("X") << true << 20.0f;
        // There is no falling back to X10: the last match fails, and so does the read.
        QTest::newRow("last match decides when it fails")
            << QByteArray("G1 X10 Xa") << QByteArray("X") << false << 0.0f;
        QTest::newRow("bare key fails") << QByteArray("G1 X") << QByteArray("X") << false << 0.0f;
        // X1X2 loses both keys and leaves 12; the next row does the same with a key of two
        // letters.
        QTest::newRow("every key removed") << QByteArray("G1 X1X2") << QByteArray("X") << true << 12.0f;
        QTest::newRow("multi-letter key") << QByteArray("M104 AB1AB2") << QByteArray("AB") << true << 12.0f;
        QTest::newRow("absent") << QByteArray("G1 Y3") << QByteArray("X") << false << 0.0f;
        QTest::newRow("case-sensitive") << QByteArray("G1 x3") << QByteArray("X") << false << 0.0f;
        // The part starts with A, so the X inside it is not a word of its own.
        QTest::newRow("word inside a part") << QByteArray("G1 AX3") << QByteArray("X") << false << 0.0f;
        QTest::newRow("empty parts kept") << QByteArray("G1  X4  ") << QByteArray("X") << true << 4.0f;
        // With no blank in it, the line is one part that starts with G.
        QTest::newRow("tab is no separator") << QByteArray("G1\tX4") << QByteArray("X") << false << 0.0f;
        // The carriage return stays in the part but counts as white space to the conversion, as it
        // does in Qt.
        QTest::newRow("carriage return ignored") << QByteArray("G1 X4\r") << QByteArray("X") << true << 4.0f;
        QTest::newRow("decimal comma fails") << QByteArray("G1 X4,5") << QByteArray("X") << false << 0.0f;
        QTest::newRow("plus sign") << QByteArray("G1 X+4") << QByteArray("X") << true << 4.0f;
        // The lower-case e survives the removal of the key E because keys are case-sensitive;
        // -1e-2 is -0.01.
        QTest::newRow("exponent") << QByteArray("G1 E-1e-2") << QByteArray("E") << true << -0.01f;
        QTest::newRow("float overflow fails") << QByteArray("G1 X1e39") << QByteArray("X") << false << 0.0f;
        QTest::newRow("inf fails") << QByteArray("G1 Xinf") << QByteArray("X") << false << 0.0f;
        QTest::newRow("nan fails") << QByteArray("G1 X1 Ynan") << QByteArray("Y") << false << 0.0f;
        QTest::newRow("command word") << QByteArray("G01 X1") << QByteArray("G") << true << 1.0f;
    }

    void words()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, key);
        QFETCH(bool, ok);
        QFETCH(float, value);

        // Starts out wrong, so that the check below also proves that the call set it.
        bool floatOk = !ok;
        QCOMPARE(GCodeWords::readFloatWord(view(line), view(key), &floatOk), value);
        QCOMPARE(floatOk, ok);
    }

    // Int words are found as float words are, but the conversion is stricter.
    void intWords_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("tool") << QByteArray("T1") << true << 1;
        QTest::newRow("leading zero") << QByteArray("G01") << true << 1;
        // A decimal is refused, not cut down to 1.
        QTest::newRow("decimal fails") << QByteArray("G1.5") << false << 0;
        QTest::newRow("letter fails") << QByteArray("Gx") << false << 0;
        QTest::newRow("last of two") << QByteArray("G1 G28") << true << 28;
        // Both Gs are removed, which leaves 9.
        QTest::newRow("repeated key") << QByteArray("GG9") << true << 9;
        // One more than the largest int.
        QTest::newRow("int overflow fails") << QByteArray("G2147483648") << false << 0;
    }

    void intWords()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, ok);
        QFETCH(int, value);
        // Each row's key is the first letter of its line, so the table needs no column for it.
        const QByteArray key = line.left(1);
        bool converted = !ok;
        QCOMPARE(GCodeWords::readIntWord(view(line), view(key), &converted), value);
        QCOMPARE(converted, ok);
    }
};

QTEST_GUILESS_MAIN(TestGCodeWords)
#include "tst_gcodewords.moc"
