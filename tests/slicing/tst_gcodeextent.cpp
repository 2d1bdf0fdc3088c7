#include "GCodeExtent.h"

#include <QtTest>

class tst_gcodeextent : public QObject
{
    Q_OBJECT
private slots:
    void linesAsOneByOne_data();
    void linesAsOneByOne();
    void plainNumbersAsTheFullConversion();
};

void tst_gcodeextent::linesAsOneByOne_data()
{
    // Lines read in place must leave the extent as reading each line on its
    // own does, the lines that only the long way can read included.
    QTest::addColumn<QByteArray>("text");
    const auto lines = [](const QStringList& list) { return list.join(QLatin1Char('\n')).toUtf8() + '\n'; };
    QTest::newRow("plain moves")
        << lines({"G0 F9000 X10 Y20 Z0.3", "G1 X1 Y2 E0.5", "G1 X-1.25 Y3 E1", "G1 E-2", "G1 X5 Y5 E3 ;wall",
                  "G0  X7   Y8 ", "G1 X9 Y9 E4;", "G1", "G1 ;", "G1 ", "G0 Z5", "G1 X1 Y1 E5 E4.5"});
    QTest::newRow("blanks other than spaces")
        << lines({"G1 X1 Y1 Z1 E1", "G1\tX2 Y2 E2", "G1 X3\tY3 E3", "G1 X4 Y4 E4\r", " G1 X5 Y5 E5",
                  "G1 X6 Y6 E6 \r", "G1 F1200\r", "G1 X7 Y7 E7\x0b"});
    QTest::newRow("numbers the long way")
        << lines({"G1 X1 Y1 Z1 E1", "G1 X1e2 Y2 E2", "G1 X12. Y3 E3", "G1 X.5 Y4 E4", "G1 X+5 Y5 E5",
                  "G1 X1234567890123456 Y6 E6", "G1 X123456789012345 Y7 E7", "G1 X1.23456789012345 Y8 E8",
                  "G1 X- Y9 E9", "G1 X1.2.3 Y10 E10", "G1 X5Y6 E11", "G1 Xnan Y12 E12", "G1 X20 Y20 E13",
                  "G1 Xinf Y13 E14", "G1 X-0 Y-0.0 E15", "G1 X Y14 E16"});
    QTest::newRow("text outside ASCII")
        << lines({"G1 X1 Y1 Z1 E1", "G1 X2 Y2 E2 ;\u00fcber", "G1 X3\u00a0Y3 E3", "G1 X\u00fc Y4 E4",
                  "G1 F\u00fc X5 Y5 E5", "\u00fcG1 X6 Y6 E6"});
    QTest::newRow("modes and resets")
        << lines({"M83", "G1 X1 Y1 Z0.2 E0.5", "G1 X2 Y2 E-0.5", "G1 X3 Y3 E0", "M82", "G92 E0",
                  "G1 X4 Y4 E0.1", "G1 X5 Y5 E0.05", "G10 X99 Y99 E9", "G11", "G1 X6 Y6 E1", "G92 E0 X0",
                  "G1 X-3 Y-3 E0.5", "G0 X50 Y50", "M83 ", "G1 X51 Y51 E1"});
    QTest::newRow("extrusions that round alike")
        << lines({"G1 X1 Y1 Z1 E1234.56789", "G1 X2 Y2 E1234.5679", "G1 X-3 Y-3 E1234.56791",
                  "G1 X4 Y4 E1234.568"});
    QTest::newRow("comments and empty lines")
        << lines({";FLAVOR:Marlin", "", ";G1 X100 Y100 E100", "G1 X1 Y1 Z1 E1", "", "", ";", "G1 X2 Y2 E2"});
    QTest::newRow("last line without line end") << QByteArray("G1 X1 Y1 Z1 E1\nG1 X-5 Y9 E2");
    QTest::newRow("last line a word without end") << QByteArray("G1 X1 Y1 Z1 E1\nG1 X-5 Y9 E3 F");
}

void tst_gcodeextent::linesAsOneByOne()
{
    QFETCH(QByteArray, text);
    GCodeExtent inPlace;
    inPlace.addLines(text.constData(), text.constData() + text.size());
    GCodeExtent oneByOne;
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (i + 1 < lines.size() || !lines[i].isEmpty())
            oneByOne.addLine(lines[i].constData(), lines[i].size());
    }
    QVERIFY(inPlace == oneByOne);
    // The bounds themselves, for a failure that says which.
    for (const char* key : {";MINX:", ";MINY:", ";MINZ:", ";MAXX:", ";MAXY:", ";MAXZ:"})
        QCOMPARE(inPlace.boundLine(QLatin1String(key)), oneByOne.boundLine(QLatin1String(key)));
}

void tst_gcodeextent::plainNumbersAsTheFullConversion()
{
    // A plain decimal must become the float that the full conversion makes
    // of it; with an exponent behind it, the word takes the full conversion.
    // Halfway between two floats, or so near it that a product with 1e-13
    // would round to the other float.
    QList<QByteArray> numbers = {"16777217", "16777219", "-16777217", "33554433", "0.0206144368276",
                                 "0.3547333329916", "-0.7071473300457", "0.9153992831707", "0.1", "1677721.7",
                                 "0", "-0", "999999999999999", "0.000000000000001"};
    QRandomGenerator random(63);
    for (int i = 0; i < 100000; ++i) {
        const int digits = 1 + int(random.bounded(15));
        QByteArray number = random.bounded(2) ? "-" : "";
        for (int d = 0; d < digits; ++d)
            number.append(char('0' + random.bounded(10)));
        const int fraction = int(random.bounded(digits));
        if (fraction > 0)
            number.insert(number.size() - fraction, '.');
        numbers.append(number);
    }
    for (const QByteArray& number : qAsConst(numbers)) {
        const QByteArray plain = "G0 X" + number + "\n";
        const QByteArray full = "G0 X" + number + "e0\n";
        GCodeExtent fromPlain;
        fromPlain.addLines(plain.constData(), plain.constData() + plain.size());
        GCodeExtent fromFull;
        fromFull.addLines(full.constData(), full.constData() + full.size());
        QVERIFY2(fromPlain == fromFull, number.constData());
    }
}

QTEST_GUILESS_MAIN(tst_gcodeextent)
#include "tst_gcodeextent.moc"
