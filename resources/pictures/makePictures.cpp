// Build-time tool: renders the program's pictures into PNG and JPEG files,
// writes the resource file that embeds them, a contact sheet of all of them,
// and copies the icon theme's SVG files it used.
//
//   makePictures THEME_DIR OUTPUT_DIR SOURCES_DIR
//
// Tool-bar and menu pictures are 24 x 24 with a 48 x 48 "@2x" file beside
// them; the theme's 22-pixel design sits centred on the canvas, unscaled.
// What no theme icon fits is drawn here in the same style. The dashboard's
// pictures are all drawn here, each at the size it is shown.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

namespace {

// The theme's colours.
const QColor kText("#232629");
const QColor kAccent("#3daee9");
const QColor kRed("#da4453");
const QColor kFaceLight("#eff0f1");
const QColor kFaceMid("#bdc3c7");
const QColor kFaceDark("#7f8c8d");

using Drawing = std::function<void(QPainter&)>; // on the 22-unit design grid

// The kind decides how main() makes a picture. ToolIcon and WhiteJpeg32 go through render() and
// its 22-unit grid; the other three call the drawing straight on a canvas in pixels. A new kind
// needs its own case in main()'s switch, or nothing is saved for it.
enum class Kind {
    ToolIcon,    // 24 x 24 PNG and its 48 x 48 "@2x" file
    WhiteJpeg32, // 32 x 32 JPEG on white
    ProgramMark, // 512 x 512 PNG
    Dashboard,   // PNG of its own size, drawn in pixels; `file` is the whole resource path
    Density64    // 64 x 64 PNG drawn in pixels
};

// One row of the table. The rows in pictures() are filled by position, so the order of these
// members matters. An icon and a drawing may both be set: render() paints the icon first and the
// drawing over it.
struct Picture
{
    // For a Dashboard picture this is both the path below Images/ and the alias in the resource
    // file.
    QString file;    // below Images/
    Kind kind;
    QString icon;    // theme icon name, or empty for a drawing
    // render() skips an empty function, but main() calls it untested for Dashboard, ProgramMark
    // and Density64, so rows of those kinds must carry one.
    Drawing drawing; // the drawing, or drawn over the theme icon
    // The default lets the rows of other kinds stop after four values.
    QSize size = {}; // dashboard pictures only
};

// Ends the program with status 1, so a failed build step is noticed. Being noreturn, it may stand
// at the end of a function that returns a value, as in Theme::find().
[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "makePictures: %s\n", qPrintable(message));
    std::exit(1);
}

// --- Drawings, in 22 design units with 1-unit strokes -----------------------

QPen linePen(const QColor& colour = kText, bool dashed = false)
{
    QPen pen(colour, 1, dashed ? Qt::CustomDashLine : Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    if (dashed)
        pen.setDashPattern({1, 1});
    return pen;
}

// An oblique cube: front square and the back square shifted by (depth, -depth)
// seen from above, or by (depth, depth) seen from below.
struct Cube
{
    // Both variants fill the same square. From above, the front spans 2.5 to 14.5 across and 6.5
    // to 18.5 down, the back 6.5 to 18.5 across and 2.5 to 14.5 down; from below, both start at
    // 2.5 and the back lies down and to the right. The half units let a 1-unit stroke fill whole
    // pixels at scale 1.
    explicit Cube(bool fromBelow = false)
    {
        const double d = 4;
        const QPointF shift(d, fromBelow ? d : -d);
        const QPointF origin(2.5, fromBelow ? 2.5 : 6.5);
        const double s = 12;
        // Corners run clockwise from the top left, with y growing downward: 0 top left, 1 top
        // right, 2 bottom right, 3 bottom left. Every face and edge below relies on this
        // numbering.
        f[0] = origin;
        f[1] = origin + QPointF(s, 0);
        f[2] = origin + QPointF(s, s);
        f[3] = origin + QPointF(0, s);
        for (int i = 0; i < 4; ++i)
            b[i] = f[i] + shift;
    }
    // Each face lists its corners in order round the outline; swapping two neighbours would give a
    // crossed shape.
    QPolygonF front() const { return QVector<QPointF>{f[0], f[1], f[2], f[3]}; }
    QPolygonF back() const { return QVector<QPointF>{b[0], b[1], b[2], b[3]}; }
    QPolygonF top() const { return QVector<QPointF>{f[0], f[1], b[1], b[0]}; }
    QPolygonF bottom() const { return QVector<QPointF>{f[3], f[2], b[2], b[3]}; }
    QPolygonF right() const { return QVector<QPointF>{f[1], b[1], b[2], f[2]}; }
    QPolygonF left() const { return QVector<QPointF>{f[0], b[0], b[3], f[3]}; }

    // Edges seen from above: the back-left-bottom corner b[3] is hidden.
    void drawEdges(QPainter& p, bool hiddenDashed, bool hiddenShown = true) const
    {
        // These lists hold only for the cube seen from above. Seen from below, b[0] is the covered
        // corner, which is why overhang() outlines its three faces itself.
        const QLineF visible[] = {{f[0], f[1]}, {f[1], f[2]}, {f[2], f[3]}, {f[3], f[0]}, {b[0], b[1]},
                                  {b[1], b[2]}, {f[0], b[0]}, {f[1], b[1]}, {f[2], b[2]}};
        const QLineF hidden[] = {{b[2], b[3]}, {b[3], b[0]}, {f[3], b[3]}};
        p.setBrush(Qt::NoBrush);
        // The hidden edges go first, so that the visible strokes lie on top where they meet or
        // cross.
        if (hiddenShown) {
            p.setPen(linePen(hiddenDashed ? kText : kFaceDark, hiddenDashed));
            for (const QLineF& line : hidden)
                p.drawLine(line);
        }
        p.setPen(linePen());
        for (const QLineF& line : visible)
            p.drawLine(line);
    }

    QPointF f[4];
    QPointF b[4];
};

// Fills without a pen, so the face ends at the centre of the edge strokes drawn afterwards. It
// leaves the painter with no pen and this brush, so callers set a pen again before drawing lines.
void fillFace(QPainter& p, const QPolygonF& face, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(face);
}

// Returns a drawing that paints the three visible faces and then the looked-at face over them. Set
// `hidden` for the left, bottom and back faces: they lie behind the visible ones, and an opacity
// of 0.75 lets those show through.
Drawing viewCube(std::function<QPolygonF(const Cube&)> lookedAt, bool hidden)
{
    return [lookedAt, hidden](QPainter& p) {
        const Cube cube;
        fillFace(p, cube.front(), kFaceLight);
        fillFace(p, cube.top(), kFaceLight);
        fillFace(p, cube.right(), kFaceMid);
        QColor accent = kAccent;
        if (hidden)
            accent.setAlphaF(0.75);
        fillFace(p, lookedAt(cube), accent);
        // Edges come last, since the accent face would otherwise cover the lines that cross it.
        cube.drawEdges(p, true);
    };
}

// Three shades of the accent colour give the cube its depth. The last argument leaves out the
// hidden edges, so the flag before it has no effect here.
void isometricView(QPainter& p)
{
    const Cube cube;
    fillFace(p, cube.front(), kAccent);
    fillFace(p, cube.top(), kAccent.lighter(135));
    fillFace(p, cube.right(), kAccent.darker(125));
    cube.drawEdges(p, true, false);
}

// Uses the cube seen from below, where the bottom face is visible and can be marked red.
void overhang(QPainter& p)
{
    const Cube cube(true);
    fillFace(p, cube.front(), kFaceLight);
    fillFace(p, cube.right(), kFaceMid);
    fillFace(p, cube.bottom(), kRed);
    p.setBrush(Qt::NoBrush);
    p.setPen(linePen());
    p.drawPolygon(cube.front());
    p.drawPolygon(cube.right());
    p.drawPolygon(cube.bottom());
}

void transparentCube(QPainter& p)
{
    const Cube cube;
    QColor glass = kAccent;
    glass.setAlphaF(0.3);
    // The three faces behind come before the three in front. Each point of the cube lies under one
    // of either group, so two layers of 0.3 add up to an opacity of 1 - 0.7 * 0.7 = 0.51.
    for (const QPolygonF& face : {cube.back(), cube.left(), cube.bottom(), cube.front(), cube.top(), cube.right()})
        fillFace(p, face, glass);
    cube.drawEdges(p, false);
}

void xRayCube(QPainter& p)
{
    Cube().drawEdges(p, true);
}

void supportBlock(QPainter& p)
{
    // Plate, rods with their feet, then the block on top.
    p.setPen(linePen());
    // With square caps and a 1-unit pen a stroke reaches half a unit past its ends. The parts
    // therefore meet without overlapping: the block ends at y = 11, the rods cover 11 to 18, the
    // feet 18 to 19 and the plate 19 to 20.
    p.drawLine(QPointF(1.5, 19.5), QPointF(20.5, 19.5));
    p.setPen(linePen(kAccent));
    for (double x : {4.5, 9.5, 14.5, 18.5}) {
        p.drawLine(QPointF(x, 11.5), QPointF(x, 17.5));
        p.drawLine(QPointF(x - 1, 18.5), QPointF(x + 1, 18.5));
    }
    const QRectF block(2.5, 3.5, 17, 7);
    p.setBrush(kFaceLight);
    p.setPen(linePen());
    p.drawRect(block);
    p.setPen(Qt::NoPen);
    p.setBrush(kFaceMid);
    // The shaded band fills the inside of the block's outline, from x = 3 to 19 and down to y =
    // 10, without touching the stroke.
    p.drawRect(QRectF(3, 8, 16, 2));
}

// The rotate icon with the axis letter in the lower right corner.
Drawing axisLetter(const QString& letter)
{
    return [letter](QPainter& p) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(11);
        QPainterPath path;
        path.addText(0, 0, font, letter);
        const QRectF bounds = path.boundingRect();
        // The letter is placed by its painted bounds, not by font metrics, so each letter ends one
        // unit from the right and bottom edges of the 22-unit square.
        path.translate(21 - bounds.right(), 21 - bounds.bottom());
        // Clear a margin round the letter so it stands apart from the icon.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        // In Clear mode only the painted area counts, not the colour. The 2.5-unit pen reaches
        // 1.25 units beyond the letter's outline, which is the width of the margin. The cleared
        // pixels become transparent, so this drawing suits pictures on a transparent ground.
        p.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::black);
        p.drawPath(path);
        // Without the return to SourceOver, the letter itself would be erased as well.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawPath(path);
    };
}

// A plus or minus sign in the lens of the find icon.
Drawing lensSign(bool plus)
{
    return [plus](QPainter& p) {
        // Both bars lie on whole units and cross at (8.5, 8.5), so they fill whole pixels and need
        // no smoothing. render() restores the painter afterwards.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRectF(6, 8, 5, 1), kText);
        if (plus)
            p.fillRect(QRectF(8, 6, 1, 5), kText);
    };
}

// The program's mark on a 512-unit canvas: a print head over a part built
// up in layers on a plate.
void programMark(QPainter& p)
{
    // main() hands over a plain painter for this kind, so smoothing has to be switched on here.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kText, 12));
    p.setBrush(kFaceLight);
    p.drawRoundedRect(QRectF(24, 24, 464, 464), 72, 72);

    // Plate.
    p.setPen(Qt::NoPen);
    p.setBrush(kText);
    p.drawRoundedRect(QRectF(88, 404, 336, 24), 8, 8);

    // Layered part, narrowing upward.
    const int layers = 6;
    // Layers are stacked upward from the plate's top at 404, 30 units apart and 26 high, which
    // leaves gaps of 4. The first has an inset of 24 and is 256 wide from y = 377; the sixth has
    // an inset of 94 and is 116 wide from y = 227. All stay centred on x = 256.
    for (int i = 0; i < layers; ++i) {
        const double inset = 24 + i * 14;
        const double top = 404 - (i + 1) * 30;
        QColor layer = i % 2 ? kAccent : kAccent.darker(112);
        p.setBrush(layer);
        p.drawRoundedRect(QRectF(104 + inset, top + 3, 304 - 2 * inset, 26), 10, 10);
    }

    // Print head: carriage, heater block and nozzle, over the part.
    p.setBrush(kText);
    p.drawRoundedRect(QRectF(176, 60, 160, 70), 16, 16);
    p.setBrush(kFaceDark);
    p.drawRect(QRectF(216, 130, 80, 44));
    QPolygonF nozzle;
    nozzle << QPointF(226, 174) << QPointF(286, 174) << QPointF(262, 206) << QPointF(250, 206);
    p.setBrush(kText);
    p.drawPolygon(nozzle);
    // Filament being laid on the top layer.
    p.setBrush(kRed);
    p.drawEllipse(QPointF(256, 214), 7, 7);
    p.setPen(QPen(kRed, 10, Qt::SolidLine, Qt::RoundCap));
    // The round cap of the 10-unit pen carries this line to y = 227, just where the top layer
    // starts. The head and strand have fixed places, so a change to the number or height of the
    // layers means moving them too.
    p.drawLine(QPointF(256, 214), QPointF(256, 222));
}

// --- Dashboard pictures, in pixels -------------------------------------------
//
// Line pictograms in the dashboard's sector blue and white, each designed on a
// 24-unit square and scaled into its place.

const QColor kSector(68, 120, 190);
const QColor kSectorPale(159, 194, 229);
const QColor kSectorDeep(1, 57, 92);
const QColor kWhite(255, 255, 255);
const QColor kGreyed(179, 179, 179);
const QColor kHot(199, 9, 11);

using Glyph = std::function<void(QPainter&, const QColor&)>; // on the 24-unit square

// The width is in glyph units and grows with the picture: in a 52-pixel box, placeGlyph() turns
// the usual 2 units into about 4.3 pixels.
QPen glyphPen(const QColor& colour, double width = 2)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Sets both pen and brush, as does filled(), so a glyph can switch between lines and solid parts
// without depending on what was drawn before.
void outlined(QPainter& p, const QColor& c)
{
    p.setPen(glyphPen(c));
    p.setBrush(Qt::NoBrush);
}

void filled(QPainter& p, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
}

void levelGlyph(QPainter& p, const QColor& c)
{
    outlined(p, c);
    p.drawLine(QPointF(2, 17), QPointF(22, 17));
    p.drawRoundedRect(QRectF(5, 8, 14, 5), 2.5, 2.5);
    filled(p, c);
    p.drawEllipse(QPointF(12, 10.5), 1.5, 1.5);
    outlined(p, c);
    p.drawLine(QPointF(4, 20), QPointF(4, 22));
    p.drawLine(QPointF(20, 20), QPointF(20, 22));
}

void spoolGlyph(QPainter& p, const QColor& c)
{
    // A reel with spokes, its strand running off at the bottom.
    outlined(p, c);
    p.drawEllipse(QPointF(11, 10), 8.5, 8.5);
    p.drawEllipse(QPointF(11, 10), 2.5, 2.5);
    for (int i = 0; i < 3; ++i) {
        // Spokes point to 90, 210 and 330 degrees. As y grows downward, the first points straight
        // down to (11, 18.5), where the loose strand begins.
        const double a = (90 + 120 * i) * M_PI / 180;
        p.drawLine(QPointF(11 + 2.5 * std::cos(a), 10 + 2.5 * std::sin(a)),
                   QPointF(11 + 8.5 * std::cos(a), 10 + 8.5 * std::sin(a)));
    }
    p.drawPolyline(QPolygonF({{11, 18.5}, {16, 21}, {22, 21}}));
}

void gaugeGlyph(QPainter& p, const QColor& c)
{
    outlined(p, c);
    // drawArc() counts in sixteenths of a degree, anticlockwise from three o'clock. This is the
    // upper half of a circle centred on (12, 15), so it ends on the base line.
    p.drawArc(QRectF(2, 5, 20, 20), 0, 180 * 16);
    p.drawLine(QPointF(2, 15), QPointF(22, 15));
    p.drawLine(QPointF(12, 15), QPointF(17, 9));
}

void gearGlyph(QPainter& p, const QColor& c)
{
    filled(p, c);
    for (int i = 0; i < 8; ++i) {
        // Saving and restoring for every tooth keeps the rotations from adding up. The teeth reach
        // from 6 to 11 units from the centre, and the 3-unit ring drawn next covers their inner
        // ends.
        p.save();
        p.translate(12, 12);
        p.rotate(45 * i);
        p.drawRect(QRectF(-2, -11, 4, 5));
        p.restore();
    }
    // Called for its empty brush, which keeps the ring open so that the hub circle remains
    // visible; the pen is replaced on the next line.
    outlined(p, c);
    p.setPen(glyphPen(c, 3));
    p.drawEllipse(QPointF(12, 12), 6, 6);
    p.setPen(glyphPen(c));
    p.drawEllipse(QPointF(12, 12), 2, 2);
}

void documentGlyph(QPainter& p, const QColor& c)
{
    outlined(p, c);
    p.drawPolygon(QPolygonF({{5, 2}, {15, 2}, {20, 7}, {20, 22}, {5, 22}}));
    p.drawPolyline(QPolygonF({{15, 2}, {15, 7}, {20, 7}}));
    for (double y : {11.0, 14.5, 18.0})
        p.drawLine(QPointF(8, y), QPointF(17, y));
}

void arrowsGlyph(QPainter& p, const QColor& c)
{
    outlined(p, c);
    p.drawLine(QPointF(12, 2), QPointF(12, 22));
    p.drawLine(QPointF(2, 12), QPointF(22, 12));
    p.drawPolyline(QPolygonF({{9, 5}, {12, 2}, {15, 5}}));
    p.drawPolyline(QPolygonF({{9, 19}, {12, 22}, {15, 19}}));
    p.drawPolyline(QPolygonF({{5, 9}, {2, 12}, {5, 15}}));
    p.drawPolyline(QPolygonF({{19, 9}, {22, 12}, {19, 15}}));
}

void cameraGlyph(QPainter& p, const QColor& c)
{
    outlined(p, c);
    p.drawRoundedRect(QRectF(2, 7, 20, 13), 2, 2);
    p.drawPolyline(QPolygonF({{8, 7}, {9.5, 4}, {14.5, 4}, {16, 7}}));
    p.drawEllipse(QPointF(12, 13.5), 4, 4);
}

void cartGlyph(QPainter& p, const QColor& c)
{
    outlined(p, c);
    p.drawPolyline(QPolygonF({{1, 4}, {5, 4}, {8, 16}, {19, 16}, {21, 8}, {6, 8}}));
    filled(p, c);
    p.drawEllipse(QPointF(9, 20), 1.8, 1.8);
    p.drawEllipse(QPointF(18, 20), 1.8, 1.8);
}

void plusGlyph(QPainter& p, const QColor& c)
{
    p.setPen(glyphPen(c, 2.5));
    p.drawLine(QPointF(6.5, 12), QPointF(17.5, 12));
    p.drawLine(QPointF(12, 6.5), QPointF(12, 17.5));
}

void minusGlyph(QPainter& p, const QColor& c)
{
    p.setPen(glyphPen(c, 2.5));
    p.drawLine(QPointF(6.5, 12), QPointF(17.5, 12));
}

void homeGlyph(QPainter& p, const QColor& c)
{
    outlined(p, c);
    p.drawPolyline(QPolygonF({{3, 12}, {12, 4}, {21, 12}}));
    p.drawPolyline(QPolygonF({{6, 10}, {6, 20}, {18, 20}, {18, 10}}));
    p.drawPolyline(QPolygonF({{10, 20}, {10, 15}, {14, 15}, {14, 20}}));
}

void bulbGlyph(QPainter& p, const QColor& c)
{
    outlined(p, c);
    QPainterPath bulb;
    bulb.moveTo(9, 16);
    bulb.cubicTo(9, 13, 5, 12, 5, 8);
    bulb.cubicTo(5, 4, 8.5, 2, 12, 2);
    bulb.cubicTo(15.5, 2, 19, 4, 19, 8);
    bulb.cubicTo(19, 12, 15, 13, 15, 16);
    // Draws the straight edge from (15, 16) back to (9, 16), where the bulb meets its base.
    bulb.closeSubpath();
    p.drawPath(bulb);
    p.drawLine(QPointF(9.5, 19), QPointF(14.5, 19));
    p.drawLine(QPointF(10.5, 22), QPointF(13.5, 22));
}

void thermometerGlyph(QPainter& p, const QColor& c)
{
    outlined(p, c);
    QPainterPath tube;
    tube.moveTo(10, 15);
    tube.lineTo(10, 4);
    // QPainterPath::arcTo() takes whole degrees, unlike drawArc(). The negative sweep runs
    // clockwise from the left wall at (10, 4) over the top to the right wall at (14, 4).
    tube.arcTo(QRectF(10, 2, 4, 4), 180, -180);
    tube.lineTo(14, 15);
    // Starting at 60 degrees and sweeping 300 clockwise leaves the top 60 degrees of the bulb
    // open, where the tube enters.
    tube.arcTo(QRectF(7, 14, 10, 9), 60, -300);
    p.drawPath(tube);
    filled(p, c);
    p.drawEllipse(QPointF(12, 18.5), 2.5, 2.5);
    p.drawRect(QRectF(11, 9, 2, 8));
    outlined(p, c);
    p.drawLine(QPointF(17, 6), QPointF(20, 6));
    p.drawLine(QPointF(17, 10), QPointF(20, 10));
}

void slidersGlyph(QPainter& p, const QColor& c)
{
    outlined(p, c);
    const double knob[3] = {8, 15, 11};
    // Rows lie at y = 5, 12 and 19, each with its own knob position; another row needs another
    // entry in knob.
    for (int i = 0; i < 3; ++i) {
        const double y = 5 + 7 * i;
        p.drawLine(QPointF(3, y), QPointF(21, y));
        p.setBrush(c);
        p.drawEllipse(QPointF(knob[i], y), 2.2, 2.2);
        p.setBrush(Qt::NoBrush);
    }
}

void wifiGlyph(QPainter& p, const QColor& c)
{
    outlined(p, c);
    for (double r : {17.0, 11.5, 6.0})
        p.drawArc(QRectF(12 - r, 20 - r, 2 * r, 2 * r), 50 * 16, 80 * 16);
    // The arcs share the centre (12, 20) and run from 50 to 130 degrees, evenly to both sides of
    // the vertical; the dot sits just above that centre.
    filled(p, c);
    p.drawEllipse(QPointF(12, 19), 1.8, 1.8);
}

void sdGlyph(QPainter& p, const QColor& c)
{
    outlined(p, c);
    p.drawPolygon(QPolygonF({{6, 2}, {15, 2}, {19, 6}, {19, 22}, {6, 22}}));
    for (double x : {9.0, 12.0, 15.0})
        p.drawLine(QPointF(x, 5), QPointF(x, 8));
}

void playGlyph(QPainter& p, const QColor& c)
{
    filled(p, c);
    p.drawPolygon(QPolygonF({{8, 5}, {19, 12}, {8, 19}}));
}

void pauseGlyph(QPainter& p, const QColor& c)
{
    filled(p, c);
    p.drawRect(QRectF(7, 5, 3.5, 14));
    p.drawRect(QRectF(13.5, 5, 3.5, 14));
}

void stopGlyph(QPainter& p, const QColor& c)
{
    filled(p, c);
    p.drawRect(QRectF(6.5, 6.5, 11, 11));
}

void powerGlyph(QPainter& p, const QColor& c)
{
    outlined(p, c);
    // Starts at 120 degrees and sweeps 300, ending at 60. The gap of 60 degrees at the top makes
    // room for the upright line.
    p.drawArc(QRectF(4, 5, 16, 16), 120 * 16, 300 * 16);
    p.drawLine(QPointF(12, 2.5), QPointF(12, 11));
}

void folderGlyph(QPainter& p, const QColor& c)
{
    outlined(p, c);
    p.drawPolygon(QPolygonF({{2, 5}, {9, 5}, {11, 8}, {22, 8}, {22, 20}, {2, 20}}));
}

void folderUpGlyph(QPainter& p, const QColor& c)
{
    // folderGlyph() leaves its outline pen set, and the arrow is drawn with it.
    folderGlyph(p, c);
    p.drawLine(QPointF(12, 18), QPointF(12, 11));
    p.drawPolyline(QPolygonF({{9, 14}, {12, 11}, {15, 14}}));
}

void tickGlyph(QPainter& p, const QColor& c)
{
    p.setPen(glyphPen(c, 2.5));
    p.drawPolyline(QPolygonF({{6, 12.5}, {10.5, 17}, {18, 8}}));
}

void crossGlyph(QPainter& p, const QColor& c)
{
    p.setPen(glyphPen(c, 2.5));
    p.drawLine(QPointF(7.5, 7.5), QPointF(16.5, 16.5));
    p.drawLine(QPointF(16.5, 7.5), QPointF(7.5, 16.5));
}

void nozzleGlyph(QPainter& p, const QColor& c)
{
    outlined(p, c);
    p.drawRect(QRectF(6, 3, 12, 7));
    p.drawPolygon(QPolygonF({{8, 10}, {16, 10}, {13.5, 15}, {10.5, 15}}));
    p.drawLine(QPointF(5, 20), QPointF(19, 20));
    filled(p, c);
    p.drawEllipse(QPointF(12, 17.5), 1.2, 1.2);
}

void hourglassGlyph(QPainter& p, const QColor& c)
{
    outlined(p, c);
    // The outline passes through (12, 12) twice, which makes two triangles meeting at their tips.
    p.drawPolygon(QPolygonF({{6, 3}, {18, 3}, {12, 12}, {18, 21}, {6, 21}, {12, 12}}));
}

// Stands for "no glyph" in inRing(), which calls its glyph without a test; an empty std::function
// would throw there.
void emptyGlyph(QPainter&, const QColor&) {}

// The glyph drawn into `box` of the canvas.
void placeGlyph(QPainter& p, const Glyph& glyph, const QColor& colour, const QRectF& box)
{
    // Maps the 24-unit square onto the box, pen widths included: a 52-pixel box gives a factor of
    // about 2.17. A box that is not square would stretch the glyph. The restore lets the caller go
    // on in pixels.
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 24, box.height() / 24);
    glyph(p, colour);
    p.restore();
}

// The canvas less a margin on every side: a 24-pixel square with margin 3 gives 18 x 18 at (3, 3).
// The margin must stay below half the shorter side.
QRectF inset(const QSize& size, double margin)
{
    return QRectF(QPointF(margin, margin), QSizeF(size) - QSizeF(2 * margin, 2 * margin));
}

// A glyph alone on the transparent canvas.
Drawing bare(Glyph glyph, QColor colour, QSize size, double margin = 0)
{
    // Captures by value, as the helpers below do too, because the drawing is kept in the table and
    // runs long after the arguments are gone.
    return [=](QPainter& p) { placeGlyph(p, glyph, colour, inset(size, margin)); };
}

// A disc (or rounded square) of one colour carrying the glyph.
Drawing onDisc(Glyph glyph, QColor glyphColour, QColor disc, QSize size, double glyphMargin)
{
    return [=](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(disc);
        // The half pixel keeps the smoothed rim of the disc within the canvas.
        p.drawEllipse(inset(size, 0.5));
        placeGlyph(p, glyph, glyphColour, inset(size, glyphMargin));
    };
}

// A round outline with the glyph inside.
Drawing inRing(Glyph glyph, QColor colour, QSize size, double glyphMargin)
{
    return [=](QPainter& p) {
        // The stroke is a sixteenth of the width but at least 1.5 pixels: 1.5 at 24 pixels, 3 at
        // 48. The circle is set in by a sixteenth, while only half the stroke lies outside it, so
        // the ring is not cut off at the edge.
        p.setPen(QPen(colour, std::max(1.5, size.width() / 16.0)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(inset(size, size.width() / 16.0));
        placeGlyph(p, glyph, colour, inset(size, glyphMargin));
    };
}

// A picture button with its caption below the glyph: a rounded face and the
// glyph in its upper part.
Drawing captionedFace(Glyph glyph, QColor line, QColor face, QSize size)
{
    return [=](QPainter& p) {
        p.setPen(QPen(line, 2));
        p.setBrush(face);
        p.drawRoundedRect(inset(size, 1), 10, 10);
        // The smaller limit wins, so the glyph stays square and clear of the caption. For 100 x
        // 105 the side is min(55, 52.5) = 52.5, at x = 23.75 and y = 12.6, which leaves about 40
        // pixels below. For 77 x 100 it is 42.35.
        const double side = std::min(size.width() * 0.55, size.height() * 0.5);
        placeGlyph(p, glyph, line, QRectF((size.width() - side) / 2, size.height() * 0.12, side, side));
    };
}

// A small tool button: the glyph alone, or white on a blue rounded face when on.
Drawing toolFace(Glyph glyph, bool on, QSize size)
{
    return [=](QPainter& p) {
        // The glyph is fitted to the shorter side with 3 pixels free at both ends: 40 x 32 gives a
        // side of 26 at (7, 3).
        const double side = std::min(size.width(), size.height()) - 6;
        const QRectF box((size.width() - side) / 2, (size.height() - side) / 2, side, side);
        if (on) {
            p.setPen(Qt::NoPen);
            p.setBrush(kSector);
            p.drawRoundedRect(QRectF(QPointF(0.5, 0.5), QSizeF(size) - QSizeF(1, 1)), 5, 5);
        }
        placeGlyph(p, glyph, on ? kWhite : kSector, box);
    };
}

// An axis letter for the jog dial.
Drawing jogLetter(const QString& letter, QColor colour)
{
    return [=](QPainter& p) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(26);
        QPainterPath path;
        path.addText(0, 0, font, letter.toUpper());
        const QRectF bounds = path.boundingRect();
        // Centres the painted shape on (16, 16), so this drawing fits only a 32 x 32 canvas. Going
        // by the shape's bounds keeps letters of different widths centred.
        path.translate(16 - bounds.center().x(), 16 - bounds.center().y());
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(path);
    };
}

// The menu's centre mark: layers growing under a nozzle, in a ring.
void menuLogo(QPainter& p)
{
    p.setPen(QPen(kSector, 3));
    p.setBrush(kWhite);
    // With a 3-pixel pen the ring covers 1 to 79 of the 80 pixels, so its rim is whole.
    p.drawEllipse(QRectF(2.5, 2.5, 75, 75));
    p.setPen(Qt::NoPen);
    p.setBrush(kSector);
    p.drawRect(QRectF(31, 14, 18, 12));
    p.drawPolygon(QPolygonF({{34, 26}, {46, 26}, {42, 33}, {38, 33}}));
    for (int i = 0; i < 4; ++i) {
        // From bottom to top the layers are 40, 34, 28 and 22 wide, at y = 60, 54, 48 and 42. A
        // height of 5 with a step of 6 leaves one pixel between them.
        const double w = 40 - 6 * i;
        p.setBrush(i % 2 ? kSector : kSectorPale);
        p.drawRoundedRect(QRectF(40 - w / 2, 60 - 6 * i, w, 5), 2, 2);
    }
}

// Makes a table row without a theme icon, so main() copies no SVG for it. The canvas gets `size`,
// while most drawings were given a size of their own; the two must agree, or the drawing sits off
// centre or is cut off.
Picture dashboard(const QString& path, QSize size, Drawing drawing)
{
    return {path, Kind::Dashboard, {}, drawing, size};
}

// Appends to the table. The paths become resource aliases as they stand, so changing a name here,
// whatever its spelling, changes the path under which the picture is found. No two rows may share
// a path, as the later file would replace the earlier one.
void addDashboardPictures(std::vector<Picture>& table)
{
    // Round menu: the logo, and each sector's picture white on the blue sector
    // ("off"), blue on the white ring ("on") and paler on the disabled blue.
    table.push_back(dashboard("home/Images/logo.png", {80, 80}, menuLogo));
    // Each stem yields three pictures, so the eight sectors give 24 files.
    const std::pair<const char*, Glyph> sectors[] = {
        {"build_level", levelGlyph},   {"fillament", spoolGlyph}, {"dashboard", gaugeGlyph},
        {"settings", gearGlyph},       {"select_file", documentGlyph}, {"jog_mode", arrowsGlyph},
        {"camera", cameraGlyph},       {"vendaro", cartGlyph}};
    QColor faint = kWhite;
    // An alpha of 190 out of 255 lets about a quarter of the ground show through.
    faint.setAlpha(190);
    const QSize sector(64, 64);
    for (const auto& [stem, glyph] : sectors) {
        table.push_back(dashboard(QStringLiteral("home/Images/%1_off.png").arg(stem), sector, bare(glyph, kWhite, sector, 6)));
        table.push_back(dashboard(QStringLiteral("home/Images/%1_on.png").arg(stem), sector, bare(glyph, kSector, sector, 6)));
        table.push_back(dashboard(QStringLiteral("home/Images/%1_dis.png").arg(stem), sector, bare(glyph, faint, sector, 6)));
    }

    // Jog dial letters over the step text, and the panels' buttons.
    for (const char* letter : {"x", "y", "z"}) {
        table.push_back(dashboard(QStringLiteral("jog/images/%1.png").arg(letter), {32, 32}, jogLetter(letter, kSector)));
        table.push_back(dashboard(QStringLiteral("jog/images/%1_on.png").arg(letter), {32, 32}, jogLetter(letter, kWhite)));
    }
    // The same glyph serves both states: coloured in a ring at rest, white on a filled disc for
    // "_on". Margin 3 leaves it an 18-pixel box.
    const std::pair<const char*, Glyph> jogButtons[] = {{"plus", plusGlyph}, {"minus", minusGlyph},
                                                        {"home_position", homeGlyph}};
    for (const auto& [name, glyph] : jogButtons) {
        table.push_back(dashboard(QStringLiteral("jog/images/%1.png").arg(name), {24, 24}, inRing(glyph, kSector, {24, 24}, 3)));
        table.push_back(dashboard(QStringLiteral("jog/images/%1_on.png").arg(name), {24, 24},
                                  onDisc(glyph, kWhite, kSector, {24, 24}, 3)));
    }
    const std::pair<const char*, Glyph> preheatButtons[] = {{"pl", plusGlyph}, {"mn", minusGlyph}};
    for (const auto& [name, glyph] : preheatButtons) {
        table.push_back(dashboard(QStringLiteral("preheat/Images/bouton_%1.png").arg(name), {45, 45},
                                  inRing(glyph, kSector, {45, 45}, 6)));
        table.push_back(dashboard(QStringLiteral("preheat/Images/bouton_%1_on.png").arg(name), {45, 45},
                                  onDisc(glyph, kWhite, kSector, {45, 45}, 6)));
    }

    // LED ring: the knob and the centre switch, on and off.
    table.push_back(dashboard("blinkled/images/bottom circle.png", {30, 30}, [](QPainter& p) {
        // The faint outline and the coloured ring share the centre (15, 15) of the 30-pixel
        // canvas; the numbers are fixed to that size.
        p.setPen(QPen(QColor(0, 0, 0, 90), 2));
        p.setBrush(kWhite);
        p.drawEllipse(QRectF(3, 3, 24, 24));
        p.setPen(QPen(kSector, 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(8, 8, 14, 14));
    }));
    table.push_back(dashboard("blinkled/images/circle.png", {100, 100}, onDisc(powerGlyph, kWhite, kSector, {100, 100}, 28)));
    table.push_back(dashboard("blinkled/images/circle_off.png", {100, 100},
                              onDisc(powerGlyph, kWhite, QColor(150, 150, 150), {100, 100}, 28)));

    // Storage browser.
    table.push_back(dashboard("ftp/images/folder.png", {16, 16}, bare(folderGlyph, kSector, {16, 16})));
    table.push_back(dashboard("ftp/images/file.png", {16, 16}, bare(documentGlyph, kSector, {16, 16})));
    table.push_back(dashboard("ftp/images/folder_up.png", {16, 16}, bare(folderUpGlyph, kSector, {16, 16})));

    // Dashboard form: the settings page's captioned buttons (normal 4, pressed 3,
    // disabled 2), home and settings, the storage choice and the print controls.
    const std::pair<const char*, Glyph> settings[] = {
        {"blink_led", bulbGlyph}, {"pre_heat", thermometerGlyph}, {"parameter", slidersGlyph}};
    for (const auto& [name, glyph] : settings) {
        table.push_back(dashboard(QStringLiteral("settings/Images/%1_4.png").arg(name), {100, 105},
                                  captionedFace(glyph, kSector, kWhite, {100, 105})));
        table.push_back(dashboard(QStringLiteral("settings/Images/%1_3.png").arg(name), {100, 105},
                                  captionedFace(glyph, kSector, QColor(220, 232, 246), {100, 105})));
        table.push_back(dashboard(QStringLiteral("settings/Images/%1_2.png").arg(name), {100, 105},
                                  captionedFace(glyph, kGreyed, kWhite, {100, 105})));
    }
    table.push_back(dashboard("common/Images/home.png", {40, 32}, toolFace(homeGlyph, false, {40, 32})));
    table.push_back(dashboard("common/Images/home-on.png", {40, 32}, toolFace(homeGlyph, true, {40, 32})));
    table.push_back(dashboard("common/Images/setting.png", {32, 32}, toolFace(gearGlyph, false, {32, 32})));
    table.push_back(dashboard("common/Images/setting-on.png", {32, 32}, toolFace(gearGlyph, true, {32, 32})));
    const std::pair<const char*, Glyph> storage[] = {{"wifi", wifiGlyph}, {"sd_card", sdGlyph}};
    for (const auto& [name, glyph] : storage) {
        table.push_back(dashboard(QStringLiteral("select_file/Images/%1.png").arg(name), {77, 100},
                                  captionedFace(glyph, kSector, kWhite, {77, 100})));
        table.push_back(dashboard(QStringLiteral("select_file/Images/%1_on.png").arg(name), {77, 100},
                                  captionedFace(glyph, kSector, QColor(220, 232, 246), {77, 100})));
    }
    const std::pair<const char*, Glyph> printing[] = {{"play", playGlyph}, {"pause", pauseGlyph}, {"stop", stopGlyph}};
    // Here the suffixes differ from the sectors above: "_off" is the white glyph on a blue disc,
    // "_on" the pale glyph alone, and the plain name the blue glyph alone.
    for (const auto& [name, glyph] : printing) {
        table.push_back(dashboard(QStringLiteral("dashboard/Images/%1.png").arg(name), {24, 24}, bare(glyph, kSector, {24, 24})));
        table.push_back(dashboard(QStringLiteral("dashboard/Images/%1_off.png").arg(name), {24, 24},
                                  onDisc(glyph, kWhite, kSector, {24, 24}, 3)));
        table.push_back(dashboard(QStringLiteral("dashboard/Images/%1_on.png").arg(name), {24, 24},
                                  bare(glyph, kSectorPale, {24, 24})));
    }

    // The build-plate check dial and the extruder ring.
    const QSize mark(24, 24);
    // An empty grey ring, with the glyph that draws nothing; the other two states fill the disc
    // and add a tick or a cross.
    table.push_back(dashboard("buildlevel/images/check.png", mark, inRing(emptyGlyph, kGreyed, mark, 3)));
    table.push_back(dashboard("buildlevel/images/check-ok.png", mark, onDisc(tickGlyph, kWhite, kSector, mark, 2)));
    table.push_back(dashboard("buildlevel/images/check-error.png", mark, onDisc(crossGlyph, kWhite, kHot, mark, 2)));
    // Four states of one dial share this size. Margin 14 leaves a 36-pixel glyph, margin 16 one of
    // 32.
    const QSize centre(64, 64);
    table.push_back(dashboard("buildlevel/images/bottom_off.png", centre, onDisc(levelGlyph, kWhite, kSector, centre, 14)));
    table.push_back(dashboard("buildlevel/images/bottom_on.png", centre, onDisc(hourglassGlyph, kWhite, kSectorDeep, centre, 16)));
    table.push_back(dashboard("buildlevel/images/bottom_stop.png", centre, onDisc(stopGlyph, kWhite, kSectorDeep, centre, 14)));
    table.push_back(dashboard("buildlevel/images/bottom_disable.png", centre, onDisc(levelGlyph, kWhite, kSectorPale, centre, 14)));
    table.push_back(dashboard("changefilament/images/extruder.png", {48, 48}, inRing(nozzleGlyph, kSector, {48, 48}, 9)));
    table.push_back(dashboard("changefilament/images/extruder_on.png", {48, 48},
                              onDisc(nozzleGlyph, kWhite, kSector, {48, 48}, 9)));
}

// An infill density button on a 64-pixel canvas: a white square crossed by a
// diagonal lattice whose spacing narrows as the percentage rises, in grey
// when off and black when on.
Drawing densityLattice(int percent, bool on)
{
    return [percent, on](QPainter& p) {
        const QColor ink = on ? QColor(Qt::black) : QColor(150, 150, 150);
        const double fill = 1.0 - percent / 100.0;
        // The spacing falls with the square of the empty share, from 32 towards 4 pixels: 26.68 at
        // 10 percent, 19.75 at 25, 11 at 50, 5.75 at 75 and 4 at 100. It is measured along the x
        // axis. It must stay above zero, or the loop below would not end.
        const double spacing = 4.0 + 28.0 * fill * fill;
        p.fillRect(QRectF(0, 0, 64, 64), Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        p.save();
        // The clip ends where the frame begins: the 2-pixel frame covers 0 to 2 and 62 to 64.
        p.setClipRect(QRectF(2, 2, 60, 60));
        p.setPen(QPen(ink, 1.2));
        // A line starting at d = -64 just touches a corner of the square, so starting there leaves
        // no part without lines. Lines past d = 64 lie outside and are clipped.
        for (double d = -64; d <= 128; d += spacing) {
            p.drawLine(QPointF(d, 0), QPointF(d + 64, 64));
            p.drawLine(QPointF(d, 64), QPointF(d + 64, 0));
        }
        p.restore();
        // The restore brought back smoothing, which was on when the state was saved. It is
        // switched off so the straight frame fills whole pixels.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1, 1, 62, 62));
    };
}

// --- The table ---------------------------------------------------------------

std::vector<Picture> pictures()
{
    // Turns a pointer to one of Cube's face methods into the function of a cube that viewCube()
    // expects.
    auto face = [](QPolygonF (Cube::*f)() const) { return [f](const Cube& c) { return (c.*f)(); }; };
    // Rows give file, kind, icon and drawing; empty braces mean that part is absent. The order
    // here is also the order in the resource file and on the contact sheet. Each icon named must
    // exist in the theme at 22 pixels, or the run ends in fail().
    std::vector<Picture> table = {
        {"settings.png", Kind::ToolIcon, "configure", {}},
        {"startendgcode.png", Kind::ToolIcon, "dialog-scripts", {}},
        {"translation.png", Kind::ToolIcon, "transform-move", {}},
        {"scale.png", Kind::ToolIcon, "transform-scale", {}},
        {"rotation.png", Kind::ToolIcon, "object-rotate-left", {}},
        {"rotation_90X.png", Kind::ToolIcon, "object-rotate-right", axisLetter("X")},
        {"rotation_90Y.png", Kind::ToolIcon, "object-rotate-right", axisLetter("Y")},
        {"rotation_90Z.png", Kind::ToolIcon, "object-rotate-right", axisLetter("Z")},
        {"mul.png", Kind::ToolIcon, "edit-copy", {}},
        {"div.png", Kind::ToolIcon, "split", {}},
        {"delete.png", Kind::ToolIcon, "edit-delete", {}},
        {"clear.png", Kind::ToolIcon, "edit-clear-all", {}},
        {"modeview.png", Kind::ToolIcon, "draw-cuboid", {}},
        {"layer.png", Kind::ToolIcon, "layer-visible-on", {}},
        {"over.png", Kind::ToolIcon, {}, overhang},
        {"transparent.png", Kind::ToolIcon, {}, transparentCube},
        {"x-ray.png", Kind::ToolIcon, {}, xRayCube},
        {"support.png", Kind::ToolIcon, {}, supportBlock},
        {"isometricview.png", Kind::ToolIcon, {}, isometricView},
        {"frontview.png", Kind::ToolIcon, {}, viewCube(face(&Cube::front), false)},
        {"rightview.png", Kind::ToolIcon, {}, viewCube(face(&Cube::right), false)},
        {"leftview.png", Kind::ToolIcon, {}, viewCube(face(&Cube::left), true)},
        {"topview.png", Kind::ToolIcon, {}, viewCube(face(&Cube::top), false)},
        {"bottomview.png", Kind::ToolIcon, {}, viewCube(face(&Cube::bottom), true)},
        {"behindview.png", Kind::ToolIcon, {}, viewCube(face(&Cube::back), true)},
        {"zoom_pl.png", Kind::ToolIcon, "edit-find", lensSign(true)},
        {"zoom_mn.png", Kind::ToolIcon, "edit-find", lensSign(false)},
        {"zoom_rect.png", Kind::ToolIcon, "zoom-select", {}},
        {"mirror.jpg", Kind::WhiteJpeg32, "object-flip-horizontal", {}},
        {"rotation.jpg", Kind::WhiteJpeg32, "object-rotate-left", {}},
        {"cross.png", Kind::ToolIcon, "window-close", {}},
        {"save.png", Kind::ToolIcon, "document-save", {}},
        {"save_as.png", Kind::ToolIcon, "document-save-as", {}},
        {"new.png", Kind::ToolIcon, "document-new", {}},
        {"plus.png", Kind::ToolIcon, "list-add", {}},
        {"send.png", Kind::ToolIcon, "document-send", {}},
        {"connect.png", Kind::ToolIcon, "network-connect", {}},
        {"video.png", Kind::ToolIcon, "camera-web", {}},
        {"icon.png", Kind::ProgramMark, {}, programMark},
        {"100_off.png", Kind::Density64, {}, densityLattice(100, false)},
        {"100_on.png", Kind::Density64, {}, densityLattice(100, true)},
        {"75_off.png", Kind::Density64, {}, densityLattice(75, false)},
        {"75_on.png", Kind::Density64, {}, densityLattice(75, true)},
        {"50_off.png", Kind::Density64, {}, densityLattice(50, false)},
        {"50_on.png", Kind::Density64, {}, densityLattice(50, true)},
        {"25_off.png", Kind::Density64, {}, densityLattice(25, false)},
        {"25_on.png", Kind::Density64, {}, densityLattice(25, true)},
        {"10_off.png", Kind::Density64, {}, densityLattice(10, false)},
        {"10_on.png", Kind::Density64, {}, densityLattice(10, true)},
    };
    addDashboardPictures(table);
    return table;
}

// --- Theme icons ---------------------------------------------------------------

class Theme
{
public:
    explicit Theme(const QString& dir) : m_dir(dir) {}

    // The 22-pixel SVG of an icon in any category folder, links followed.
    QString find(const QString& name) const
    {
        // Folders come sorted by name, so if several categories hold the icon, the same one is
        // chosen on every run.
        const QStringList categories = QDir(m_dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& category : categories) {
            const QFileInfo file(QStringLiteral("%1/%2/22/%3.svg").arg(m_dir, category, name));
            if (file.exists())
                return file.canonicalFilePath();
        }
        // fail() does not return, so no value is needed after it.
        fail(QStringLiteral("icon \"%1\" not found in %2").arg(name, m_dir));
    }

    // The SVG text with the colour scheme's colours in place of currentColor:
    // each element takes the colour of its ColorScheme class, the rest the text colour.
    static QByteArray coloured(QByteArray svg)
    {
        // Maps a class suffix to the colour its style rule gives; if a class has several rules,
        // the last one wins.
        std::map<QString, QString> schemes;
        // Captures the suffix and the hex colour. The rule is found only if the colour is the
        // first property inside the braces.
        QRegularExpression rule(QStringLiteral("\\.ColorScheme-(\\w+)\\s*\\{\\s*color\\s*:\\s*(#[0-9a-fA-F]{3,6})"));
        QString text = QString::fromUtf8(svg);
        for (auto it = rule.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            schemes[match.captured(1)] = match.captured(2);
        }
        // Excluding angle brackets keeps each match within a single tag.
        QRegularExpression element(QStringLiteral("<[^<>]*class=\"ColorScheme-(\\w+)\"[^<>]*>"));
        QString result;
        int last = 0;
        for (auto it = element.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            // Copies the text between the previous match and this one unchanged; midRef() avoids a
            // temporary string.
            result += text.midRef(last, match.capturedStart() - last);
            QString tag = match.captured(0);
            const auto scheme = schemes.find(match.captured(1));
            // A class without a rule falls back to the text colour. With a rule giving "#3daee9",
            // a fill of currentColor in this tag becomes a fill of "#3daee9".
            tag.replace(QStringLiteral("currentColor"), scheme != schemes.end() ? scheme->second : kText.name());
            result += tag;
            last = match.capturedEnd();
        }
        // Adds what follows the last match, or the whole text if no tag matched, as `last` is then
        // still 0.
        result += text.midRef(last);
        // This must come after the loop: run earlier, it would put the text colour into the tags
        // that have a colour of their own.
        result.replace(QStringLiteral("currentColor"), kText.name());
        return result.toUtf8();
    }

private:
    QString m_dir;
};

// Looks for a pixel that is neither fully transparent nor pure white, so it works on both the
// transparent and the white ground used with render(). A picture drawn only in white counts as
// empty here.
bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) > 0 && qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)) != qRgb(255, 255, 255))
                return true;
        }
    }
    return false;
}

// Accepts any pixel that is not fully transparent. Many dashboard pictures are pure white on a
// transparent canvas, which hasInk() would reject.
bool hasOpacity(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

// Renders one picture at a canvas size: the design's 22 units placed at
// `scale` pixels each, centred.
QImage render(const Picture& picture, const Theme& theme, int canvas, int scale, const QColor& ground)
{
    QImage image(canvas, canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    QPainter painter(&image);
    // The free border on each side: 1 pixel for canvas 24 at scale 1, 2 for 48 at scale 2, 5 for
    // 32 at scale 1. Whole numbers keep the strokes on pixel boundaries.
    const double offset = (canvas - 22.0 * scale) / 2;
    const QRectF design(offset, offset, 22.0 * scale, 22.0 * scale);
    if (!picture.icon.isEmpty()) {
        QFile file(theme.find(picture.icon));
        if (!file.open(QIODevice::ReadOnly))
            fail(QStringLiteral("cannot read %1").arg(file.fileName()));
        // The colours are put into the text before parsing, so the renderer meets no currentColor.
        QSvgRenderer renderer(Theme::coloured(file.readAll()));
        if (!renderer.isValid())
            fail(QStringLiteral("icon \"%1\" is no valid SVG").arg(picture.icon));
        renderer.render(&painter, design);
    }
    if (picture.drawing) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        // The shift comes before the scaling because the offset is already in pixels.
        painter.translate(offset, offset);
        painter.scale(scale, scale);
        picture.drawing(painter);
        painter.restore();
    }
    // The painter must finish before the image is read and returned.
    painter.end();
    if (!hasInk(image))
        fail(QStringLiteral("picture \"%1\" (icon \"%2\") renders empty").arg(picture.file, picture.icon));
    return image;
}

// QImageWriter picks the format from the file suffix; the quality is set for JPEG alone. Any
// failure ends the program.
void save(const QImage& image, const QString& path)
{
    QImageWriter writer(path);
    if (path.endsWith(QLatin1String(".jpg")))
        writer.setQuality(95);
    if (!writer.write(image))
        fail(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
}

QString twiceName(const QString& file)
{
    const int dot = file.lastIndexOf('.');
    return file.left(dot) + QStringLiteral("@2x") + file.mid(dot);
}

// --- Contact sheet ----------------------------------------------------------

void drawContactSheet(const std::vector<std::pair<QString, QImage>>& sheet, const QString& path)
{
    const int cell = 120;
    const int columns = 8;
    // Rounds up, so a part-filled last row still gets its space: 9 pictures make (9 + 7) / 8 = 2
    // rows.
    const int rows = int(sheet.size() + columns - 1) / columns;
    QImage image(columns * cell, rows * cell, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 7));
    for (size_t i = 0; i < sheet.size(); ++i) {
        // Fills row by row: index 9 is column 1 of row 1, with its corner at (120, 120).
        const QPoint corner(int(i % columns) * cell, int(i / columns) * cell);
        const QImage& picture = sheet[i].second;
        // Pictures wider than 64 pixels are fitted into 96 x 96 with their proportions kept, so
        // 100 x 105 becomes about 91 x 96 and the 80-pixel logo is enlarged. Smaller ones appear
        // at their true size.
        const QImage shown = picture.width() > 64 ? picture.scaled(96, 96, Qt::KeepAspectRatio,
                                                                   Qt::SmoothTransformation)
                                                  : picture;
        painter.setPen(QColor(220, 222, 223));
        painter.drawRect(QRect(corner, QSize(cell - 1, cell - 1)));
        // Centred in the upper 100 pixels of the cell; the lower 20 are kept for the name.
        painter.drawImage(corner + QPoint((cell - shown.width()) / 2, (cell - 20 - shown.height()) / 2), shown);
        painter.setPen(kText);
        painter.drawText(QRect(corner.x(), corner.y() + cell - 20, cell, 18), Qt::AlignCenter, sheet[i].first);
    }
    painter.end();
    save(image, path);
}

} // namespace

// Clears the output folders, then makes, checks and saves each table entry while collecting
// resource lines and contact-sheet images, and writes both collections at the end. Every failed
// check leaves through fail(), so status 0 means the run got to its end.
int main(int argc, char* argv[])
{
    // Must be set before the application object is built, since that is when Qt chooses its
    // platform. "offscreen" lets the tool run on a build machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application object exists because Qt takes its own options out of argc and
    // argv.
    if (argc != 4)
        fail(QStringLiteral("usage: makePictures THEME_DIR OUTPUT_DIR SOURCES_DIR"));
    const Theme theme(QString::fromLocal8Bit(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    const QDir sources(QString::fromLocal8Bit(argv[3]));
    // Start from empty folders, so only the table's pictures and sources are there.
    QDir(output.filePath(QStringLiteral("Images"))).removeRecursively();
    // Deletes everything in SOURCES_DIR, so that argument must name a folder kept for this tool
    // alone. The mkpath() calls below create it again.
    QDir(sources).removeRecursively();
    if (!output.mkpath(QStringLiteral("Images")) || !sources.mkpath(QStringLiteral(".")))
        fail(QStringLiteral("cannot make the output folders"));

    QString qrc;
    QTextStream entries(&qrc);
    entries << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n";
    // A file below Images/ of the output, under its resource path.
    auto embedAt = [&](const QString& resource, const QString& file) {
        entries << "    <file alias=\"" << resource << "\">" << output.filePath("Images/" + file) << "</file>\n";
    };
    // Most kinds are embedded under this prefix; Dashboard pictures bypass it and call embedAt()
    // with their own path.
    auto embed = [&](const QString& file) { embedAt("new/prefix/Images/" + file, file); };
    std::vector<std::pair<QString, QImage>> sheet;

    for (const Picture& picture : pictures()) {
        const QString path = output.filePath("Images/" + picture.file);
        switch (picture.kind) {
        case Kind::ToolIcon: {
            // The two sizes are rendered separately from the vector design, so the larger one is
            // sharp and not an enlarged copy.
            const QImage once = render(picture, theme, 24, 1, Qt::transparent);
            const QImage twice = render(picture, theme, 48, 2, Qt::transparent);
            save(once, path);
            save(twice, output.filePath("Images/" + twiceName(picture.file)));
            embed(picture.file);
            embed(twiceName(picture.file));
            sheet.emplace_back(picture.file, once);
            sheet.emplace_back(twiceName(picture.file), twice);
            break;
        }
        case Kind::WhiteJpeg32: {
            const QImage image = render(picture, theme, 32, 1, Qt::white);
            // JPEG has no alpha channel. The canvas was filled with white, so dropping alpha
            // leaves the picture unchanged.
            save(image.convertToFormat(QImage::Format_RGB32), path);
            embed(picture.file);
            sheet.emplace_back(picture.file, image);
            break;
        }
        case Kind::Dashboard: {
            QImage image(picture.size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            picture.drawing(painter);
            painter.end();
            // White glyphs must pass, so this tests opacity and not ink.
            if (!hasOpacity(image))
                fail(QStringLiteral("picture \"%1\" renders empty").arg(picture.file));
            // Dashboard paths have folders of their own, such as "home/Images", which are made
            // here as needed.
            if (!QFileInfo(path).dir().mkpath(QStringLiteral(".")))
                fail(QStringLiteral("cannot make the folder of %1").arg(path));
            save(image, path);
            embedAt(picture.file, picture.file);
            // Only the last part of the path is shown, since a cell is 120 pixels wide.
            sheet.emplace_back(QFileInfo(picture.file).fileName(), image);
            break;
        }
        case Kind::ProgramMark:
        case Kind::Density64: {
            // These drawings use pixels of exactly this canvas and set their own smoothing.
            const int size = picture.kind == Kind::ProgramMark ? 512 : 64;
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            picture.drawing(painter);
            painter.end();
            save(image, path);
            embed(picture.file);
            sheet.emplace_back(picture.file, image);
            break;
        }
        }
        if (!picture.icon.isEmpty()) {
            const QString svg = theme.find(picture.icon);
            const QString copy = sources.filePath(picture.icon + ".svg");
            // QFile::copy() does not overwrite, and several rows can share an icon:
            // "object-rotate-right" is copied for three of them.
            QFile::remove(copy);
            if (!QFile::copy(svg, copy))
                fail(QStringLiteral("cannot copy %1").arg(svg));
        }
    }
    entries << "  </qresource>\n</RCC>\n";
    // The stream keeps its own buffer; without the flush, the string could lack its last lines
    // when it is written below.
    entries.flush();

    QFile qrcFile(output.filePath(QStringLiteral("pictures.qrc")));
    if (!qrcFile.open(QIODevice::WriteOnly) || qrcFile.write(qrc.toUtf8()) < 0)
        fail(QStringLiteral("cannot write %1").arg(qrcFile.fileName()));
    drawContactSheet(sheet, output.filePath(QStringLiteral("contact-sheet.png")));
    return 0;
}
