/*
 * Checks GCodeLineReader against two plain references, one for each of its modes. Each text is
 * read in SplitLines mode and compared with splitLines, then in TextLines mode and compared with
 * textStreamLines. Fixed rows name the expected lines outright, and seeded random texts look for
 * disagreements at block borders. A further test covers a device that is not read from its start
 * and that grows after the reader was made.
 */
#include "view/gcode/GCodeLineReader.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTextStream>
#include <QtTest>

namespace {
// Decodes without dropping a leading byte order mark, so that the test sees
// whether the reader dropped it.
QString decodedAsIs(std::string_view line)
{
    // QString::fromUtf8 drops a byte order mark only at the very start, so a blank is put in front
    // and mid(1) takes it off again.
    const QByteArray bytes = QByteArray(" ") + QByteArray(line.data(), int(line.size()));
    return QString::fromUtf8(bytes.constData(), bytes.size()).mid(1);
}

QStringList readerLines(const QByteArray& data, GCodeLineReader::Mode mode, int blockSize)
{
    // QBuffer works on the array it is pointed at, so it gets a local one that lives as long as
    // the reader.
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    GCodeLineReader reader(&buffer, mode, blockSize);
    QStringList lines;
    std::string_view line;
    // Each view is decoded into a QString of its own before next() is called again, so the list
    // does not depend on how long the reader keeps a line's bytes.
    while (reader.next(&line))
        lines << decodedAsIs(line);
    return lines;
}

// The whole text split at "\n", each piece decoded as UTF-8 up to its first NUL.
QStringList splitLines(const QByteArray& data)
{
    QStringList lines;
    for (const QByteArray& piece : data.split('\n')) {
        // QByteArray::split gives one piece more than there are breaks: empty data gives one empty
        // line, and "G1\n" gives "G1" and "". Since each piece is decoded separately, a byte order
        // mark is dropped at the start of every line.
        const int nul = piece.indexOf('\0');
        lines << QString::fromUtf8(piece.constData(), nul < 0 ? piece.size() : nul);
    }
    return lines;
}

// QTextStream takes "\n" and "\r\n" as line ends and gives no empty line after a final break. It
// drops a byte order mark only at the start of the text, and a NUL stays in its line.
QStringList textStreamLines(const QByteArray& data)
{
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QTextStream stream(&buffer);
    stream.setCodec("UTF-8");
    QStringList lines;
    while (!stream.atEnd())
        lines << stream.readLine();
    return lines;
}
} // namespace

class TestGCodeLineReader : public QObject
{
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("split");
        QTest::addColumn<QStringList>("text");

        QTest::newRow("empty") << QByteArray() << QStringList{""} << QStringList{};
        QTest::newRow("one break") << QByteArray("\n") << QStringList{"", ""} << QStringList{""};
        QTest::newRow("no final break") << QByteArray("G1\nT1") << QStringList{"G1", "T1"} << QStringList{"G1", "T1"};
        QTest::newRow("final break") << QByteArray("G1\nT1\n") << QStringList{"G1", "T1", ""}
                                     << QStringList{"G1", "T1"};
        // Split lines keep the carriage return, text lines lose it, even the last one, which has
        // no "\n" after it.
        QTest::newRow("CRLF") << QByteArray("G1\r\n\r\nT1\r") << QStringList{"G1\r", "\r", "T1\r"}
                              << QStringList{"G1", "", "T1"};
        QTest::newRow("lone CR") << QByteArray("G1\rX\n") << QStringList{"G1\rX", ""} << QStringList{"G1\rX"};
        // The lengths 8 and 5 are given because a literal without one would end at its NUL.
        QTest::newRow("NUL") << QByteArray("G1\0X1\nT1", 8) << QStringList{"G1", "T1"}
                             << QStringList{QString::fromUtf8("G1\0X1", 5), "T1"};
        QTest::newRow("byte order marks") << QByteArray("\xEF\xBB\xBF;A\n\xEF\xBB\xBF;B") << QStringList{";A", ";B"}
                                          << QStringList{";A", QChar(0xFEFF) + QString(";B")};
        QTest::newRow("long line") << QByteArray(100, 'x') + "\ny" << QStringList{QString(100, 'x'), "y"}
                                   << QStringList{QString(100, 'x'), "y"};
    }

    void lines()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, split);
        QFETCH(QStringList, text);
        // With 16 bytes the 100-character line is longer than a block; with 1 << 20 each row fits
        // into one.
        for (int blockSize : {16, 1 << 20}) {
            QCOMPARE(readerLines(data, GCodeLineReader::Mode::SplitLines, blockSize), split);
            QCOMPARE(readerLines(data, GCodeLineReader::Mode::TextLines, blockSize), text);
        }
        // The expectations are those of the two references.
        QCOMPARE(splitLines(data), split);
        QCOMPARE(textStreamLines(data), text);
    }

    // The buffer follows the device: read from where it stands, and grown
    // when the device holds more than it said at the start.
    void bufferSizedToTheDevice()
    {
        QByteArray bytes = "skipped\nG1 X1\nG1 X2";
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadWrite);
        // "skipped\n" is 8 bytes long, so reading starts at "G1 X1".
        buffer.seek(8);
        GCodeLineReader reader(&buffer, GCodeLineReader::Mode::TextLines);
        const QByteArray more = "\n" + QByteArray(200, 'x') + "\nG1 X3\n";
        // Must follow the reader's construction: it then saw 11 bytes left, and 208 more arrive
        // through the array the buffer points at.
        bytes.append(more);
        QStringList lines;
        std::string_view line;
        while (reader.next(&line))
            lines << decodedAsIs(line);
        QCOMPARE(lines, (QStringList{"G1 X1", "G1 X2", QString(200, 'x'), "G1 X3"}));
    }

    // Random texts of line breaks, NULs, byte order marks and multi-byte
    // characters, read with small blocks so that lines cross them.
    void randomTextsMatchReferences()
    {
        // "\n" stands twice to make breaks more frequent. The NUL is built by count, as a literal
        // would give an empty piece.
        const QByteArray pieces[] = {"a", "G1 X5", "\r", "\n", "\n", QByteArray(1, '\0'), "\xEF\xBB\xBF", "\xC3\xA9"};
        QRandomGenerator random(77);
        for (int round = 0; round < 3000; ++round) {
            QByteArray data;
            const int count = int(random.bounded(40));
            for (int i = 0; i < count; ++i)
                data += pieces[random.bounded(int(std::size(pieces)))];
            // 16 to 31 bytes, so the marks of three bytes and characters of two also fall across
            // block ends.
            const int blockSize = 16 + int(random.bounded(16));
            QCOMPARE(readerLines(data, GCodeLineReader::Mode::SplitLines, blockSize), splitLines(data));
            QCOMPARE(readerLines(data, GCodeLineReader::Mode::TextLines, blockSize), textStreamLines(data));
        }
    }
};

QTEST_GUILESS_MAIN(TestGCodeLineReader)
#include "tst_gcodelinereader.moc"
