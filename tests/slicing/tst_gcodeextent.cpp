/*
 * Feeds short G-code texts to GCodeExtent, which follows the printer's position, modes and
 * extrusion and keeps the bounds of what is printed, and compares the result with expected words
 * or with another way of reading the same text. The first tests fix what a line means; the next
 * ones require the same state from lines read in place, one by one, in cut blocks, in file chunks
 * and taken on from a saved point. The rest go through files: an extent is kept in a record beside
 * the G-code, and the record may stand in for reading the file only while the file's stamp
 * matches. Those that write or keep a record directly first wait for the stamp to settle.
 */
#include "eventWait.h"
#include "gcodeFileFixtures.h"
#include "profiles/profileLoader.h"
#include "slicing/launcher/FileStamp.h"
#include "slicing/launcher/GCodeCheck.h"
#include "slicing/launcher/GCodeCommand.h"
#include "slicing/launcher/GCodeExtent.h"
#include "slicing/launcher/GCodeExtentFollower.h"
#include "slicing/launcher/GCodeExtentRecord.h"

#include <QtTest>

#include <functional>

// Qt Test runs a slot once for each row that the slot of the same name with _data adds, and a slot
// without such a partner once.
class tst_gcodeextent : public QObject
{
    Q_OBJECT
private slots:
    void followsThePrinter_data();
    void followsThePrinter();
    void offPlate_data();
    void offPlate();
    void linesAsOneByOne_data();
    void linesAsOneByOne();
    void blocksCutAnywhere_data();
    void blocksCutAnywhere();
    void chunksAsOnePass_data();
    void chunksAsOnePass();
    void plainNumbersAsTheFullConversion();
    void stateAsBytes();
    void keptExtent_data();
    void keptExtent();
    void keptExtentIsUsed();
    void keptPartIsTakenOn();
    void followedAsWritten_data();
    void followedAsWritten();
};

// What happens to a G-code file and its record.
using RecordChange = std::function<void(const QString& gcode, const QString& record)>;
// Lets the function type travel in a QVariant, which is how QTest::addColumn and QFETCH carry it
// from a data row to the test.
Q_DECLARE_METATYPE(RecordChange)
// How a G-code file is written while it is followed.
using Writing = std::function<void(const QString& gcode, const GCodeExtentFollower& follower)>;
Q_DECLARE_METATYPE(Writing)

namespace {

// The head as it stands before the bounds are known. To GCodeExtent these are comments, so they
// add nothing to the extent; saveGCode puts the real values in their place, as in ";MINX:10.00".
const QStringList kBoundLines = {";MINX:0", ";MINY:0", ";MINZ:0", ";MAXX:0", ";MAXY:0", ";MAXZ:0"};

// A G-code with the head bounds and a print whose extent the moves give.
QByteArray printed(float shift)
{
    QStringList text = kBoundLines;
    text << "M82"
         << "G0 X100 Y100 Z5";
    // E grows by one a line under M82, so each of the 40 moves extrudes. A move's start counts as
    // well as its end, so the first one brings in the travel point X100 Y100 Z5. With a shift of
    // 0.5, X goes from 10 to 29.5 and Y from 20 down to -19, which gives bounds of X 10 to 100 and
    // Y -19 to 100.
    for (int i = 0; i < 40; ++i)
        text << QStringLiteral("G1 X%1 Y%2 Z0.3 E%3").arg(10 + i * shift).arg(20 - i).arg(i + 1);
    return lines(text);
}

// The printed bounds in X and Y as words, "nothing" when nothing is printed,
// or "not a number".
QString printedBounds(const QStringList& gcode)
{
    const QByteArray text = lines(gcode);
    GCodeExtent extent;
    extent.addLines(text.constData(), text.constData() + text.size());
    // Asked before isEmpty(), because a print at an unknown point makes the answer "not a number"
    // whether or not other moves left usable bounds.
    if (extent.printsAtUnknownPoint())
        return QStringLiteral("not a number");
    if (extent.isEmpty())
        return QStringLiteral("nothing");
    return QStringLiteral("X %1 to %2, Y %3 to %4")
        .arg(extent.lowest(0))
        .arg(extent.highest(0))
        .arg(extent.lowest(1))
        .arg(extent.highest(1));
}

// Until the file's stamp is settled: a later change of the file then
// changes its stamp.
void waitUntilSettled(const QString& path)
{
    // GCodeExtentRecord::write refuses a stamp that is not settled, so a test that keeps a record
    // has to pass through here after its last write to the G-code.
    while (!FileStamp::of(path).settled)
        QThread::usleep(500);
}

// Uses a new loader for each call, so two saves in one test share no loader state. A failed save
// comes back as text that no G-code starts with.
QByteArray saved(const QString& gcode, const QString& out)
{
    profileLoader loader;
    if (!loader.saveGCode(out, gcode, false))
        return "<failed>";
    return readBytes(out);
}

} // namespace

void tst_gcodeextent::followsThePrinter_data()
{
    // The positions as the printer follows them, from the origin with
    // nothing extruded.
    QTest::addColumn<QStringList>("gcode");
    QTest::addColumn<QString>("printed");
    // E starts at 0, so E1 extrudes, and the line is printed from the origin: the start point is
    // part of the extent, hence X from 0.
    QTest::newRow("absolute") << QStringList{"G1 X10 Y20 E1"} << "X 0 to 10, Y 0 to 20";
    QTest::newRow("relative moves") << QStringList{"G0 X10 Y10", "G91", "G1 X200 E1", "G1 Y5 E1"}
                                    << "X 10 to 210, Y 10 to 15";
    QTest::newRow("absolute again") << QStringList{"G91", "G0 X5 Y5", "G90", "G1 X20 Y20 E1"} << "X 5 to 20, Y 5 to 20";
    // G91 turns the last move into a step from X8 Y8 to X3 Y3, inside what is printed already.
    // Read as an absolute move it would take the lowest X and Y to -5.
    QTest::newRow("relative wipe at the end")
        << QStringList{"G1 X8 Y8 E1", "M83", "G91", "G1 X-5 Y-5 E0.5"} << "X 0 to 8, Y 0 to 8";
    // The bounds are in the machine's own coordinates. G92 names the point X10 as X0, so the later
    // X240 lies at 10 + 240 = 250.
    QTest::newRow("offset") << QStringList{"G0 X10 Y10", "G92 X0 Y0", "G1 X240 E1"} << "X 10 to 250, Y 10 to 10";
    // Homing X takes the position to 0 and drops the X offset, so X100 is the machine's 100 and
    // not 110. Y was not named and stays at 10.
    QTest::newRow("offset dropped by homing")
        << QStringList{"G0 X10 Y10", "G92 X0 Y0", "G28 X0", "G1 X100 E1"} << "X 0 to 100, Y 10 to 10";
    QTest::newRow("homing all axes") << QStringList{"G0 X10 Y10", "G28", "G1 X50 E1"} << "X 0 to 50, Y 0 to 0";
    // G92.1 must not be taken for G92: if it set the offset, X100 would end at 110.
    QTest::newRow("offset subcodes") << QStringList{"G0 X10", "G92.1 X0", "G1 X100 E1"} << "X 10 to 100, Y 0 to 0";
    QTest::newRow("G00 and G01") << QStringList{"G00 X10 Y10", "G01 X20 E1"} << "X 10 to 20, Y 10 to 10";
    QTest::newRow("G0 extrudes too") << QStringList{"G0 X30 E1"} << "X 0 to 30, Y 0 to 0";
    QTest::newRow("clockwise arc") << QStringList{"G0 X100 Y100", "G2 X120 Y100 I10 J0 E1"}
                                   << "X 100 to 120, Y 100 to 110";
    QTest::newRow("counter-clockwise arc")
        << QStringList{"G0 X100 Y100", "G3 X120 Y100 I10 J0 E1"} << "X 100 to 120, Y 90 to 100";
    // From the bottom of the circle around X100 Y110, clockwise to its right side: the path passes
    // the left side, X90, and the top, Y120, so both count though they are not ends.
    QTest::newRow("arc around most of its circle")
        << QStringList{"G0 X100 Y100", "G2 X110 Y110 I0 J10 E1"} << "X 90 to 110, Y 100 to 120";
    // An end equal to the start is a whole turn and not an arc of no length, so all four sides of
    // the circle around X110 Y100 count.
    QTest::newRow("full circle") << QStringList{"G0 X100 Y100", "G2 X100 Y100 I10 E1"} << "X 100 to 120, Y 90 to 110";
    QTest::newRow("arc ending off its circle") << QStringList{"G2 X250 Y100 I10 J0 E1"} << "X 0 to 250, Y 0 to 100";
    QTest::newRow("arc by radius") << QStringList{"G0 X100 Y100", "G2 X110 Y110 R10 E1"}
                                   << "X 100 to 110, Y 100 to 110";
    // Two circles of radius 10 pass through both points. A positive R takes the quarter turn
    // around X110 Y100, and a negative one the three quarters around X100 Y110, which reach X90
    // and Y120.
    QTest::newRow("longer arc by negative radius")
        << QStringList{"G0 X100 Y100", "G2 X110 Y110 R-10 E1"} << "X 90 to 110, Y 100 to 120";
    QTest::newRow("relative arc") << QStringList{"G0 X100 Y100", "G91", "G2 X20 Y0 I10 J0 E1"}
                                  << "X 100 to 120, Y 100 to 110";
    // The arc line is passed over with its E as well: had its E1 counted, the E1 of the next line
    // would extrude nothing and no bounds would be left.
    QTest::newRow("arc without a centre moves nowhere")
        << QStringList{"G0 X100 Y100", "G2 X150 Y100 E1", "G1 Y101 E1"} << "X 100 to 100, Y 100 to 101";
    QTest::newRow("line number and checksum")
        << QStringList{"N10 G1 X20 Y20 E1*23", "N11 G1 X30 E2 *99"} << "X 0 to 30, Y 0 to 20";
    QTest::newRow("comments") << QStringList{"G1 X20 E1 ; G1 X300 E2", "; G1 X300 E3", "G1 X25 E2;X300"}
                              << "X 0 to 25, Y 0 to 0";
    QTest::newRow("lower case") << QStringList{"g1 x20 y30 e1", "m83", "g1 x25 e1"} << "X 0 to 25, Y 0 to 30";
    QTest::newRow("words without spaces") << QStringList{"G1X300", "G1X20E1"} << "X 20 to 300, Y 0 to 0";
    QTest::newRow("tabs and carriage returns")
        << QStringList{"G1\tX20\tY30\tE1\r", "\tG1 X40 E2"} << "X 0 to 40, Y 0 to 30";
    QTest::newRow("blanks inside words") << QStringList{"G 1 X 20 E 1"} << "X 0 to 20, Y 0 to 0";
    // G-code has no exponents here: "3.5e38" is X3.5 followed by the word E38, and the later E1
    // then replaces E38.
    QTest::newRow("an E after a number is a word") << QStringList{"G1 X3.5e38 E1"} << "X 0 to 3.5, Y 0 to 0";
    // Within a line a repeated letter overrides the earlier one. The second line ends with E0,
    // which is below the E1 reached before, so its X25 is travel.
    QTest::newRow("last word stands") << QStringList{"G1 X300 X20 E1", "G1 X25 E5 E0"} << "X 0 to 20, Y 0 to 0";
    QTest::newRow("number beyond the float range")
        << QStringList{"G1 X1000000000000000000000000000000000000000 E1"} << "not a number";
    QTest::newRow("number not written as one") << QStringList{"G1 X1.2.3 E1"} << "not a number";
    QTest::newRow("arc centre not a number") << QStringList{"G0 X100 Y100", "G2 X120 I1.2.3 E1"} << "not a number";
    QTest::newRow("from a position not a number") << QStringList{"G0 X-", "G1 Y20 E1"} << "not a number";
    // An unknown position lasts until an absolute move gives that axis a number again. Nothing is
    // printed before X10, so the bounds stay usable.
    QTest::newRow("travel past a position not a number")
        << QStringList{"G0 X-", "G0 X10", "G1 X20 E1"} << "X 10 to 20, Y 0 to 0";
    // Each number fits a float, but their sum, 6e38, is above the largest float, about 3.4e38. The
    // check must therefore look at the position reached and not just at the words read.
    QTest::newRow("relative sums beyond the float range")
        << QStringList{"G91", "G0 X300000000000000000000000000000000000000",
                       "G0 X300000000000000000000000000000000000000", "G1 Y1 E1"}
        << "not a number";
    // Whether this move extrudes cannot be told, so it is counted as printing: a bound too wide is
    // kept rather than one too narrow.
    QTest::newRow("extrusion not a number may print") << QStringList{"G1 X30 E1.2.3"} << "X 0 to 30, Y 0 to 0";
    QTest::newRow("numbers below the float range and the double range")
        << QStringList{"G1 X0.000000000000000000000000000000000000000000000001 Y+.5 E1",
                       "G1 X-0." + QString(400, '0') + "1 Y1. E2"}
        << "X 0 to 0, Y 0 to 1";
    // An axis letter without a number leaves that axis where it is, at X50, while the other words
    // of the line still apply.
    QTest::newRow("word without a number") << QStringList{"G0 X50", "G1 X Y10 E1"} << "X 50 to 50, Y 0 to 10";
    QTest::newRow("relative extrusion") << QStringList{"M83", "G0 X10", "G1 X20 E-1", "G1 X30 E0.5"}
                                        << "X 20 to 30, Y 0 to 0";
    // G91 makes E relative too, so E1 adds to the 10 set by G92. Read as absolute it would be a
    // step back from 10 to 1 and print nothing.
    QTest::newRow("relative moves extrude relatively")
        << QStringList{"G92 E10", "G91", "G1 X50 E1"} << "X 0 to 50, Y 0 to 0";
    // G90 undoes M83 as well: E1 is absolute again and below the 10 set by G92, so the move does
    // not extrude.
    QTest::newRow("absolute moves extrude absolutely")
        << QStringList{"M83", "G90", "G92 E10", "G1 X50 E1"} << "nothing";
    // Relative extrusion moves the absolute count along. After E5 the count is 5, so the absolute
    // E3 that follows is a retraction and X50 stays travel.
    QTest::newRow("relative extrusion counts on")
        << QStringList{"M83", "G1 X10 E5", "M82", "G1 X50 E3"} << "X 0 to 10, Y 0 to 0";
    QTest::newRow("other commands") << QStringList{"M117 G1 X300 E1", "T1", "G4 X300 E1", "X300 E1", "G1 X10 E1"}
                                    << "X 0 to 10, Y 0 to 0";
}

void tst_gcodeextent::followsThePrinter()
{
    QFETCH(QStringList, gcode);
    QFETCH(QString, printed);
    QCOMPARE(printedBounds(gcode), printed);
}

void tst_gcodeextent::offPlate_data()
{
    // The 225 x 203 mm plate, and a print reaching each of its edges.
    QTest::addColumn<QStringList>("gcode");
    QTest::addColumn<bool>("plateKnown");
    QTest::addColumn<QString>("cause");
    const QString plate = QStringLiteral("; the plate reaches from X 0.00 to 225.00, Y 0.00 to 203.00 mm)");
    // The first place takes the largest distance past any edge, the next four the printed range,
    // all with two decimals. For a print up to X225.26 on a plate that ends at 225 the distance is
    // 0.26.
    const QString past = QStringLiteral("the print leaves the plate: %1 mm past its edge (it prints from X %2 to %3, "
                                        "Y %4 to %5 mm")
                         + plate;
    QTest::newRow("on its edges") << QStringList{"G0 X0 Y0", "G1 X225 Y203 E1"} << true << "";
    // The edges themselves belong to the plate, and 0.0009 mm beyond them is still accepted, so a
    // rounding error does not count as leaving it.
    QTest::newRow("within a thousandth") << QStringList{"G0 X-0.0009 Y1", "G1 X225.0009 Y203.0009 E1"} << true << "";
    QTest::newRow("past the left edge") << QStringList{"G0 X-0.26 Y1", "G1 X1 Y2 E1"} << true
                                        << past.arg("0.26", "-0.26", "1.00", "1.00", "2.00");
    QTest::newRow("past the right edge") << QStringList{"G0 X1 Y1", "G1 X225.26 Y2 E1"} << true
                                         << past.arg("0.26", "1.00", "225.26", "1.00", "2.00");
    QTest::newRow("past the front edge") << QStringList{"G0 X1 Y-0.26", "G1 X2 Y1 E1"} << true
                                         << past.arg("0.26", "1.00", "2.00", "-0.26", "1.00");
    QTest::newRow("past the back edge") << QStringList{"G0 X1 Y1", "G1 X2 Y203.26 E1"} << true
                                        << past.arg("0.26", "1.00", "2.00", "1.00", "203.26");
    // The distances are 3 on the left, 1 in front, 1 on the right and 2 at the back. The largest
    // is reported, and they are not added up.
    QTest::newRow("the farthest edge counts") << QStringList{"G0 X-3 Y-1", "G1 X226 Y205 E1"} << true
                                              << past.arg("3.00", "-3.00", "226.00", "-1.00", "205.00");
    QTest::newRow("travel past the edges") << QStringList{"G0 X-50 Y300", "G0 X10 Y10", "G1 X20 E1"} << true << "";
    QTest::newRow("not a number") << QStringList{"G1 X10 E1", "G1 X1.2.3 E2"} << true
                                  << "the print leaves the plate: a printing move goes to a position that is not a "
                                     "number";
    // No usable bounds exist here, yet the print must be refused: an extent without bounds is not
    // proof that nothing is printed.
    QTest::newRow("nothing printed but where not a number")
        << QStringList{"G0 X-", "G1 E1"} << true
        << "the print leaves the plate: a printing move goes to a position that is not a number";
    // A default GCodePlate stands for a plate that is not known. Then there is no cause at all,
    // neither for X300 nor for a position that is not a number.
    QTest::newRow("plate not known") << QStringList{"G1 X300 E1", "G1 X- E2"} << false << "";
}

void tst_gcodeextent::offPlate()
{
    QFETCH(QStringList, gcode);
    QFETCH(bool, plateKnown);
    QFETCH(QString, cause);
    const QByteArray text = lines(gcode);
    GCodeExtent extent;
    extent.addLines(text.constData(), text.constData() + text.size());
    const GCodePlate plate = plateKnown ? GCodePlate{0, 0, 225, 203} : GCodePlate();
    QCOMPARE(QString::fromLatin1(offPlateCause(extent, plate)), cause);
}

void tst_gcodeextent::linesAsOneByOne_data()
{
    // Lines read in place must leave the extent as reading each line on its
    // own does, the lines that only the long way can read included.
    QTest::addColumn<QByteArray>("text");
    // Hides the lines() of the fixtures inside this function. Encoding as UTF-8 gives the rows
    // with text outside ASCII bytes above 127, and the closing line end makes the last line a
    // complete one.
    const auto lines = [](const QStringList& list) { return list.join(QLatin1Char('\n')).toUtf8() + '\n'; };
    QTest::newRow("plain moves") << lines({"G0 F9000 X10 Y20 Z0.3", "G1 X1 Y2 E0.5", "G1 X-1.25 Y3 E1", "G1 E-2",
                                           "G1 X5 Y5 E3 ;wall", "G0  X7   Y8 ", "G1 X9 Y9 E4;", "G1", "G1 ;", "G1 ",
                                           "G0 Z5", "G1 X1 Y1 E5 E4.5"});
    QTest::newRow("blanks other than spaces")
        << lines({"G1 X1 Y1 Z1 E1", "G1\tX2 Y2 E2", "G1 X3\tY3 E3", "G1 X4 Y4 E4\r", " G1 X5 Y5 E5", "G1 X6 Y6 E6 \r",
                  "G1 F1200\r", "G1 X7 Y7 E7\x0b"});
    // Forms at the border between the short and the long way: exponents, signs, a bare point at
    // either end, 15 digits beside 16, a letter directly after a number, and text that is no
    // number. After one of them the state must still be right for the lines that follow.
    QTest::newRow("numbers the long way")
        << lines({"G1 X1 Y1 Z1 E1", "G1 X1e2 Y2 E2", "G1 X12. Y3 E3", "G1 X.5 Y4 E4", "G1 X+5 Y5 E5",
                  "G1 X1234567890123456 Y6 E6", "G1 X123456789012345 Y7 E7", "G1 X1.23456789012345 Y8 E8",
                  "G1 X- Y9 E9", "G1 X1.2.3 Y10 E10", "G1 X5Y6 E11", "G1 Xnan Y12 E12", "G1 X20 Y20 E13",
                  "G1 Xinf Y13 E14", "G1 X-0 Y-0.0 E15", "G1 X Y14 E16"});
    QTest::newRow("text outside ASCII") << lines({"G1 X1 Y1 Z1 E1", "G1 X2 Y2 E2 ;\u00fcber", "G1 X3\u00a0Y3 E3",
                                                  "G1 X\u00fc Y4 E4", "G1 F\u00fc X5 Y5 E5", "\u00fcG1 X6 Y6 E6"});
    // G10 and G11 begin like G1 but are other commands, and "M83 " has a blank after it. The E
    // values go up, down and stay, under both modes and across G92, so a mistake in the count
    // changes which moves print.
    QTest::newRow("modes and resets") << lines({"M83", "G1 X1 Y1 Z0.2 E0.5", "G1 X2 Y2 E-0.5", "G1 X3 Y3 E0", "M82",
                                                "G92 E0", "G1 X4 Y4 E0.1", "G1 X5 Y5 E0.05", "G10 X99 Y99 E9", "G11",
                                                "G1 X6 Y6 E1", "G92 E0 X0", "G1 X-3 Y-3 E0.5", "G0 X50 Y50", "M83 ",
                                                "G1 X51 Y51 E1"});
    QTest::newRow("printer's forms") << lines({"G91",
                                               "G1 X5 Y5 Z0.2 E1",
                                               "G0 X-3 Y2",
                                               "G90",
                                               "G92 X10 Y-4 E0",
                                               "G1 X20 Y20 E1",
                                               "G0 X1",
                                               "G28 X",
                                               "G1 X30 E2",
                                               "G2 X40 Y30 I5 J5 E3",
                                               "G3 X30 Y20 R-10 E4",
                                               "M83",
                                               "G1 X1 E1",
                                               "G91",
                                               "G1 X2 E1",
                                               "M82",
                                               "G90",
                                               "N5 g1 x7 y7 e9*3",
                                               "G1X9Y9E10",
                                               "G1 X1.2.3 E11",
                                               "G1 X5 E12",
                                               "G1 Y4 E12.5 ; G91",
                                               "G01 X6 E13"});
    // Floats near 1234 lie 1/8192 apart, so the first three E values become one and the same float
    // and 1234.568 the next one up. Whether the second and third lines extrude depends on how E is
    // rounded, and both ways of reading must decide alike.
    QTest::newRow("extrusions that round alike")
        << lines({"G1 X1 Y1 Z1 E1234.56789", "G1 X2 Y2 E1234.5679", "G1 X-3 Y-3 E1234.56791", "G1 X4 Y4 E1234.568"});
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
        // split() gives an empty piece after a final line end, which is no line of the text and is
        // skipped. Empty pieces before it are real empty lines and are read.
        if (i + 1 < lines.size() || !lines[i].isEmpty())
            oneByOne.addLine(lines[i].constData(), lines[i].size());
    }
    QVERIFY(inPlace == oneByOne);
    // The bounds themselves, for a failure that says which.
    for (const char* key : {";MINX:", ";MINY:", ";MINZ:", ";MAXX:", ";MAXY:", ";MAXZ:"})
        QCOMPARE(inPlace.boundLine(QLatin1String(key)), oneByOne.boundLine(QLatin1String(key)));
}

void tst_gcodeextent::blocksCutAnywhere_data()
{
    linesAsOneByOne_data();
}

void tst_gcodeextent::blocksCutAnywhere()
{
    // Blocks of any size, cut inside lines and beside line ends, give the
    // extent of the whole text.
    QFETCH(QByteArray, text);
    GCodeExtent whole;
    whole.addLines(text.constData(), text.constData() + text.size());
    // Blocks of one byte put each line end in a block of its own, while 1000 bytes hold any of
    // these texts whole.
    for (const int block : {1, 2, 3, 7, 16, 1000}) {
        GCodeExtent cut;
        // The lambda holds a reference to cut, so cut must be declared first and outlive feed.
        WholeLines feed([&cut](const char* begin, const char* end) { cut.addLines(begin, end); });
        for (int at = 0; at < text.size(); at += block)
            feed.add(text.constData() + at, text.constData() + qMin(at + block, text.size()));
        // Hands on what stands after the last line end. Without it the rows whose last line has no
        // line end would lose that line's move.
        feed.finish();
        QVERIFY2(cut == whole, qPrintable(QStringLiteral("blocks of %1").arg(block)));
    }
}

void tst_gcodeextent::chunksAsOnePass_data()
{
    linesAsOneByOne_data();
    // Chunks that start in another mode, or whose first bound is NaN, are
    // read again as one pass reads them.
    QStringList relative = {"M83", "G1 X0 Y0 Z0.2 E1"};
    QStringList nan;
    QStringList moves = {"G0 X5 Y5 Z0.3", "G92 E0"};
    for (int i = 0; i < 60; ++i) {
        const QString move = QStringLiteral("G1 X%1 Y%2 E%3").arg(i % 13).arg(-i % 7).arg(i + 1);
        // The division is one of integers, so Z stays the same for ten lines and then rises by
        // one: 0.2 for i up to 9, 1.2 for 10 to 19.
        relative << QStringLiteral("G1 X%1 Y%2 Z%3 E0.5").arg(i % 11).arg(i % 5).arg(0.2 + i / 10);
        // Every tenth line is travel to a new height, with the same number for X and Y: i = 20
        // gives X20 Y20 Z2.3. The lines between print, as their E keeps rising.
        moves << (i % 10 == 0 ? QStringLiteral("G0 X%1 Y%1 Z%2").arg(i).arg(0.3 + i / 10) : move);
        // Each layer lower, and a NaN the first bound after a chunk's state
        // is known.
        nan << QStringLiteral("G0 X0 Y0 Z%1").arg((60 - i) / 10.0)
            << QStringLiteral("G1 X%1 Y1 E%2").arg(i).arg(2 * i + 1)
            << QStringLiteral("G1 X2 Y2 Znan E%1").arg(2 * i + 2);
    }
    // Chunks that start in relative moves or with an offset.
    QStringList relativeMoves = {"G0 X1 Y1 Z0.2", "G91"};
    QStringList offsets = {"G0 X7 Y3 Z0.3", "G92 X0 Y0"};
    for (int i = 0; i < 60; ++i) {
        // X steps by -1, 0 and 1 and so comes back to X1 after three lines; Y does the same after
        // five. The words tell nothing about where the head is, so a chunk depends on the position
        // the one before it ended at.
        relativeMoves << QStringLiteral("G1 X%1 Y%2 E0.5").arg(i % 3 - 1).arg(i % 5 - 2);
        offsets << QStringLiteral("G1 X%1 Y%2 E%3").arg(i % 11).arg(i % 7).arg(i + 1);
        // Shifts the offset in the midst of the text. At i = 30 the head is at X8 with an offset
        // of 7, the machine's 15; naming it X30 makes the offset -15, and the next line's X9 lands
        // at -6.
        if (i % 20 == 10)
            offsets << QStringLiteral("G92 X%1").arg(i);
    }
    QTest::newRow("relative extrusion") << lines(relative);
    QTest::newRow("relative moves") << lines(relativeMoves);
    QTest::newRow("offsets") << lines(offsets);
    QTest::newRow("NaN in chunks") << lines(nan);
    QTest::newRow("layers of moves") << lines(moves);
}

void tst_gcodeextent::chunksAsOnePass()
{
    QFETCH(QByteArray, text);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("temp.gcode"));
    QVERIFY(writeBytes(path, text));
    GCodeExtent whole;
    whole.addLines(text.constData(), text.constData() + text.size());
    // Neither the number of threads nor the least number of bytes may show in the result; both
    // decide just how the work is shared out.
    for (const int threads : {1, 2, 3, 8}) {
        for (const qint64 least : {1, 7, 40, 1000}) {
            const std::optional<GCodeExtent> chunked = GCodeExtent::read(path, threads, least);
            QVERIFY2(chunked && *chunked == whole,
                     qPrintable(QStringLiteral("%1 threads, %2 bytes").arg(threads).arg(least)));
        }
    }
    // Taken on from a line start, after the bytes before it were read.
    for (const int from : {0, int(text.indexOf('\n', text.size() / 3)) + 1, int(text.size())}) {
        // Starts at the beginning, at the line start after a third of the text, and at the end,
        // where readOn has nothing left to read and must return the state it was given.
        GCodeExtent before;
        before.addLines(text.constData(), text.constData() + from);
        for (const int threads : {1, 3}) {
            const std::optional<GCodeExtent> rest = before.readOn(path, from, threads, 7);
            QVERIFY2(rest && *rest == whole, qPrintable(QStringLiteral("from %1, %2 threads").arg(from).arg(threads)));
        }
    }
    QVERIFY(!GCodeExtent::read(dir.filePath(QStringLiteral("missing.gcode"))));
    // Starting exactly at the end is allowed, as above; one byte beyond it is not, since those
    // bytes cannot have been read from this file.
    QVERIFY(!GCodeExtent().readOn(path, text.size() + 1));
}

// The whole numbers listed lie between two floats: 16777217 is midway between 16777216 and
// 16777218 and goes to the even one, 16777216, while 16777219 goes up to 16777220. Rounding twice
// on the way can pick the wrong neighbour.
void tst_gcodeextent::plainNumbersAsTheFullConversion()
{
    // A plain decimal must become the float that the full conversion makes
    // of it; with leading zeros beyond the plain digits, the word takes the
    // full conversion.
    // Halfway between two floats, or so near it that a product with 1e-13
    // would round to the other float.
    QList<QByteArray> numbers = {"16777217",
                                 "16777219",
                                 "-16777217",
                                 "33554433",
                                 "0.0206144368276",
                                 "0.3547333329916",
                                 "-0.7071473300457",
                                 "0.9153992831707",
                                 "0.1",
                                 "1677721.7",
                                 "0",
                                 "-0",
                                 "999999999999999",
                                 "0.000000000000001"};
    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    QRandomGenerator random(63);
    for (int i = 0; i < 100000; ++i) {
        const int digits = 1 + int(random.bounded(15));
        QByteArray number = random.bounded(2) ? "-" : "";
        for (int d = 0; d < digits; ++d)
            number.append(char('0' + random.bounded(10)));
        // Less than the number of digits, so at least one digit stays before the point: 12345 with
        // a fraction of 2 becomes 123.45, and with 0 it stays whole.
        const int fraction = int(random.bounded(digits));
        if (fraction > 0)
            number.insert(number.size() - fraction, '.');
        numbers.append(number);
    }
    for (const QByteArray& number : qAsConst(numbers)) {
        const QByteArray plain = "G0 X" + number + "\n";
        QByteArray full = number;
        // The zeros go behind the sign, so the value stays the same while the digits become too
        // many for the plain way.
        full.insert(number.startsWith('-') ? 1 : 0, QByteArray(GCodeNumber::kMostPlainDigits + 1, '0'));
        full = "G0 X" + full + "\n";
        GCodeExtent fromPlain;
        fromPlain.addLines(plain.constData(), plain.constData() + plain.size());
        GCodeExtent fromFull;
        fromFull.addLines(full.constData(), full.constData() + full.size());
        QVERIFY2(fromPlain == fromFull, number.constData());
    }
}

void tst_gcodeextent::stateAsBytes()
{
    // Adds values that a comparison of floats gets wrong: -0 equals 0 there, and NaN does not
    // equal itself. A state that holds them must still come back from its bytes as equal.
    const QByteArray text = printed(0.5f) + "M83\nG1 X-0 Y1 E1\nG1 Xnan Y2 E1\n";
    GCodeExtent extent;
    extent.addLines(text.constData(), text.constData() + text.size());
    for (const GCodeExtent& state : {GCodeExtent(), extent}) {
        const QByteArray bytes = state.toBytes();
        const std::optional<GCodeExtent> back = GCodeExtent::fromBytes(bytes);
        QVERIFY(back && *back == state);
        // The length must match exactly: one byte less or one more is refused.
        QVERIFY(!GCodeExtent::fromBytes(bytes.chopped(1)));
        QVERIFY(!GCodeExtent::fromBytes(bytes + '\0'));
        QByteArray badFlag = bytes;
        // The last byte is a flag, for which 2 is no valid value. Bytes of the right length are
        // thus still checked for what they say.
        badFlag[badFlag.size() - 1] = 2;
        QVERIFY(!GCodeExtent::fromBytes(badFlag));
    }
}

void tst_gcodeextent::keptExtent_data()
{
    // What happens to the G-code or its record after the launcher's read
    // kept the extent; whether the record still stands for the file.
    using Change = RecordChange;
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("kept");
    // Changes the record and leaves the G-code alone, so the file's stamp still matches and the
    // record has to be refused for its own content.
    const auto editRecord = [](const std::function<void(QByteArray*)>& edit) {
        return Change([edit](const QString&, const QString& record) {
            QByteArray bytes = readBytes(record);
            edit(&bytes);
            QVERIFY(writeBytes(record, bytes));
        });
    };
    QTest::newRow("kept and right") << Change([](const QString&, const QString&) {}) << true;
    QTest::newRow("missing") << Change([](const QString&, const QString& record) { QFile::remove(record); }) << false;
    // "Z0.4" is as long as "Z0.3", so the size gives nothing away and the stamp alone must tell.
    // That is why the test waits for a settled stamp before it keeps the extent.
    QTest::newRow("stale: the G-code rewritten, same size") << Change([](const QString& gcode, const QString&) {
        QVERIFY(writeBytes(gcode, printed(0.5f).replace("Z0.3", "Z0.4")));
    }) << false;
    // Even with the same bytes the record no longer stands: it belongs to the file that was read,
    // and the copy is another file.
    QTest::newRow("stale: the G-code replaced by a copy") << Change([](const QString& gcode, const QString&) {
        QVERIFY(QFile::copy(gcode, gcode + ".copy"));
        QVERIFY(QFile::remove(gcode));
        QVERIFY(QFile::rename(gcode + ".copy", gcode));
    }) << false;
    QTest::newRow("damaged: a digit of the extent changed") << editRecord([](QByteArray* bytes) {
        QList<QByteArray> fields = bytes->split(' ');
        QByteArray& extent = fields[fields.size() - 2];
        // Picks a digit that surely differs from the present one. The record keeps its length and
        // its fields, so its form alone does not reveal the damage.
        extent[0] = extent[0] == '1' ? '2' : '1';
        *bytes = fields.join(' ');
    }) << false;
    QTest::newRow("damaged: cut short") << editRecord([](QByteArray* bytes) { bytes->chop(5); }) << false;
    QTest::newRow("damaged: empty") << editRecord([](QByteArray* bytes) { bytes->clear(); }) << false;
    QTest::newRow("damaged: more after it") << editRecord([](QByteArray* bytes) { bytes->append("x\n"); }) << false;
    QTest::newRow("damaged: no line end") << editRecord([](QByteArray* bytes) { bytes->chop(1); }) << false;
}

void tst_gcodeextent::keptExtent()
{
    QFETCH(RecordChange, change);
    QFETCH(bool, kept);
    QTemporaryDir dir;
    const QString gcode = dir.filePath(QStringLiteral("temp.gcode"));
    const QString record = GCodeExtentRecord::pathFor(gcode);
    const QString out = dir.filePath(QStringLiteral("out.gcode"));
    QVERIFY(writeBytes(gcode, printed(0.5f)));
    waitUntilSettled(gcode);
    GCodeExtentFollower follower(gcode);
    // Reads the finished G-code and leaves the record. The check after it makes sure that one
    // exists, so that a missing record later is the work of the change.
    readWrittenGCodeKeepingExtent(gcode, 0, &follower);
    QVERIFY(GCodeExtentRecord::read(gcode));

    change(gcode, record);
    QCOMPARE(bool(GCodeExtentRecord::read(gcode)), kept);
    // The writers' bytes are those of the file as it is now, record or not.
    QVERIFY(GCodeExtentRecord::extentOf(gcode) == GCodeExtent::ofFile(gcode));
    const QByteArray withRecord = saved(gcode, out);
    QFile::remove(record);
    QCOMPARE(withRecord, saved(gcode, out));
    // Two failed saves would be equal as well; this shows that real bounds were written. 10.00 is
    // the X of the first printed line, the lowest in each G-code used here.
    QVERIFY(withRecord.startsWith(";MINX:10.00\n"));
}

void tst_gcodeextent::keptExtentIsUsed()
{
    // A record that stands for the file is taken as it is: the file is not
    // read for the bounds.
    QTemporaryDir dir;
    const QString gcode = dir.filePath(QStringLiteral("temp.gcode"));
    QVERIFY(writeBytes(gcode, printed(0.5f)));
    waitUntilSettled(gcode);
    // Prints from X1 Y2 Z3 to X-4 Y5, unlike the G-code on disk. Bounds of X -4 to 1 in the saved
    // file can come from the record alone; reading the file would give a lowest X of 10.
    const QByteArray other = lines({"G0 X1 Y2 Z3", "G1 X-4 Y5 E1"});
    GCodeExtent otherExtent;
    otherExtent.addLines(other.constData(), other.constData() + other.size());
    // The full size as the bytes read says that nothing is left to take on, so the extent is used
    // unchanged.
    QVERIFY(GCodeExtentRecord::write(gcode, FileStamp::of(gcode), QFileInfo(gcode).size(), otherExtent));
    QVERIFY(
        saved(gcode, dir.filePath(QStringLiteral("out.gcode")))
            .startsWith(lines({";MINX:-4.00", ";MINY:2.00", ";MINZ:3.00", ";MAXX:1.00", ";MAXY:5.00", ";MAXZ:3.00"})));
    // A stamp that is not settled keeps nothing.
    FileStamp unsettled = FileStamp::of(gcode);
    unsettled.settled = false;
    QVERIFY(!GCodeExtentRecord::write(gcode, unsettled, 0, otherExtent));
    // Nor for more bytes than the file holds.
    QVERIFY(!GCodeExtentRecord::write(gcode, FileStamp::of(gcode), QFileInfo(gcode).size() + 1, otherExtent));
}

void tst_gcodeextent::keptPartIsTakenOn()
{
    // A record of the file's first lines: the writers read the rest, and
    // write what they write without a record.
    QTemporaryDir dir;
    const QString gcode = dir.filePath(QStringLiteral("temp.gcode"));
    const QString out = dir.filePath(QStringLiteral("out.gcode"));
    const QByteArray text = printed(0.5f);
    QVERIFY(writeBytes(gcode, text));
    waitUntilSettled(gcode);
    // Saved before a record is written, as the measure for the save at the end.
    const QByteArray withoutRecord = saved(gcode, out);
    // The byte after a line end, so that the record covers whole lines and the rest starts with a
    // new one.
    const int half = text.indexOf('\n', text.size() / 2) + 1;
    GCodeExtent firstHalf;
    firstHalf.addLines(text.constData(), text.constData() + half);
    QVERIFY(GCodeExtentRecord::write(gcode, FileStamp::of(gcode), half, firstHalf));
    const std::optional<GCodeExtentRecord::Kept> kept = GCodeExtentRecord::read(gcode);
    QVERIFY(kept && kept->bytesRead == half && kept->extent == firstHalf);
    // Makes sure that the first half does not already have the extent of the whole file; otherwise
    // a writer that ignored the rest would pass.
    QVERIFY(!(firstHalf == GCodeExtent::ofFile(gcode)));
    QVERIFY(GCodeExtentRecord::extentOf(gcode) == GCodeExtent::ofFile(gcode));
    QCOMPARE(saved(gcode, out), withoutRecord);
}

void tst_gcodeextent::followedAsWritten_data()
{
    // However the file grows while it is followed, what is kept once its
    // writer has ended is the extent of the whole file as it is then.
    // The file before the follower starts (none when null), and its writing.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<Writing>("writing");
    // The follower has read the file as far as it is written.
    const auto caughtUp = [](const QString& gcode, const GCodeExtentFollower& follower) {
        // Runs the event loop while it waits, so the follower can go on reading. Without this wait
        // the writing could be over before the follower had seen any state in between.
        QTRY_COMPARE_WITH_TIMEOUT(follower.bytesRead(), QFileInfo(gcode).size(), kEventWaitMs);
    };
    const auto inPieces = [caughtUp](const QByteArray& text, int pieces) {
        return Writing([=](const QString& gcode, const GCodeExtentFollower& follower) {
            QFile file(gcode);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Multiplying before dividing makes the pieces adjoin and the last one end at the full
            // size: 100 bytes in 7 pieces are cut at 14, 28 and so on to 85, then 100.
            for (int i = 0; i < pieces; ++i) {
                // Cut inside lines.
                const int from = text.size() * i / pieces, to = text.size() * (i + 1) / pieces;
                // The flush moves the bytes from QFile's buffer into the file; until then neither
                // the file size nor the follower would show them.
                QVERIFY(file.write(text.mid(from, to - from)) == to - from && file.flush());
                caughtUp(gcode, follower);
            }
        });
    };
    const QByteArray text = printed(0.5f);
    // Does not wait for the follower, so keep() may be called before it has read anything and has
    // to cover the whole file all the same.
    QTest::newRow("written before it starts") << text << Writing([](const QString&, const GCodeExtentFollower&) {});
    QTest::newRow("written in pieces") << QByteArray() << inPieces(text, 7);
    // E100 is above the 40 reached before, so the unfinished line prints, and its Y-20 lies below
    // the -19 of the others. Leaving it out would change the lowest Y.
    QTest::newRow("last line without its line end") << QByteArray() << inPieces(text + "G1 X99 Y-20 E100", 3);
    // The follower has read the old file to its end when another one takes its path, so what it
    // has read must not be carried over to the new one.
    QTest::newRow("replaced by another file")
        << text << Writing([=](const QString& gcode, const GCodeExtentFollower& follower) {
               caughtUp(gcode, follower);
               QVERIFY(writeBytes(gcode + ".new", printed(2.0f)));
               QVERIFY(QFile::remove(gcode) && QFile::rename(gcode + ".new", gcode));
           });
    // The new text is far shorter than what was read already, so the follower's place lies beyond
    // the end of the file and its extent holds moves that are gone.
    QTest::newRow("cut short and written again")
        << text << Writing([=](const QString& gcode, const GCodeExtentFollower& follower) {
               caughtUp(gcode, follower);
               QVERIFY(writeBytes(gcode, lines({"G0 X1 Y1 Z1", "G1 X-7 Y3 E2"})));
           });
}

void tst_gcodeextent::followedAsWritten()
{
    QFETCH(QByteArray, before);
    QFETCH(Writing, writing);
    QTemporaryDir dir;
    const QString gcode = dir.filePath(QStringLiteral("temp.gcode"));
    // A null array means that there is no file yet when the follower starts.
    if (!before.isNull())
        QVERIFY(writeBytes(gcode, before));
    {
        GCodeExtentFollower follower(gcode, 1);
        writing(gcode, follower);
        // Called after the writing has ended, and the follower is gone before the record is read,
        // so the checks below see what was left on disk.
        QVERIFY(follower.keep());
    }
    const std::optional<GCodeExtentRecord::Kept> kept = GCodeExtentRecord::read(gcode);
    QVERIFY(kept);
    QCOMPARE(kept->bytesRead, QFileInfo(gcode).size());
    QVERIFY(kept->extent == GCodeExtent::ofFile(gcode));
}

// Sets up a QCoreApplication, which gives the event loop that the waiting tests need without
// asking for a display.
QTEST_GUILESS_MAIN(tst_gcodeextent)
#include "tst_gcodeextent.moc"
