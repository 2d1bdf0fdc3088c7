// Which nozzle prints what, read from the real engine's G-code through the
// launcher: the tool changes are followed from the file's first line, the
// start code's included, as the printer follows them.
#include "installedEngine.h"
#include "slicerFixtures.h"

#include "app/CGlobalSettings.h"
#include "model/scene.h"
#include "profiles/CProfile.h"
#include "slicing/CSlicer.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Settings = std::function<void(CProfile*)>;

// The cubes' centres on the plate, left on extruder 0, right on extruder 1,
// and the G-code's X of the plate's centre.
const float kLeftX = -30.0f;
const float kRightX = 30.0f;
const double kPlateCentreX = 112.5;

// One extruding move after the start code, under the tool selected then.
struct ToolMove
{
    double x;
    int tool;
    int layer;
    QString type;
};

double wordValue(const QString& line, QChar letter, bool* found)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("(?:^|\\s)%1(-?[0-9.]+)").arg(letter)).match(line);
    *found = m.hasMatch();
    return *found ? m.captured(1).toDouble() : 0.0;
}

// The extruding moves from the engine's first layer on; raft layers count
// below 0.
QVector<ToolMove> movesUnderTools(const QString& file)
{
    QVector<ToolMove> moves;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return moves;
    static const QRegularExpression toolChange(QStringLiteral("^T(\\d)$"));
    int tool = 0;
    int layer = 0;
    bool layers = false;
    double e = 0.0;
    double x = 0.0;
    QString type;
    for (QString line : QString::fromUtf8(f.readAll()).split('\n')) {
        if (line.startsWith(";LAYER:")) {
            layers = true;
            layer = line.mid(7).toInt();
        } else if (line.startsWith(";TYPE:")) {
            type = line.mid(6).trimmed();
        }
        line = line.section(';', 0, 0).trimmed();
        const QRegularExpressionMatch change = toolChange.match(line);
        bool has = false;
        if (change.hasMatch()) {
            tool = change.captured(1).toInt();
        } else if (line.startsWith("G92")) {
            const double v = wordValue(line, 'E', &has);
            if (has)
                e = v;
        } else if (line.startsWith("G0 ") || line.startsWith("G1 ")) {
            bool moved = false;
            const double nx = wordValue(line, 'X', &moved);
            if (moved)
                x = nx;
            wordValue(line, 'Y', &has);
            moved = moved || has;
            // A move without X or Y primes the nozzle where it stands.
            const double ne = wordValue(line, 'E', &has);
            if (has && ne > e && moved && layers)
                moves.append({x, tool, layer, type});
            if (has)
                e = ne;
        }
    }
    return moves;
}

} // namespace

Q_DECLARE_METATYPE(Settings)

class tst_extruders_engine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void printsUnderTheToolMeant_data();
    void printsUnderTheToolMeant();
    void oneExtruderPrintsEveryObject();

private:
    // Two 20 mm cubes, the right one on extruder 1.
    void placeTwoCubes();
    // Slices the plate; the extruding moves of its G-code.
    QVector<ToolMove> slice();

    std::unique_ptr<scene> m_scene;
    std::unique_ptr<CProfile> m_profile;
    std::unique_ptr<CSlicer> m_slicer;
};

void tst_extruders_engine::initTestCase()
{
    const QString missing = useInstalledEngine();
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void tst_extruders_engine::init()
{
    m_scene.reset(new scene);
    m_profile.reset(new CProfile);
    loadDefaultProfile(m_profile.get());
    m_profile->getBaseSettings(0)->PrintPartsOneByOne = false;
    m_profile->m_PreferenceSettings.ExtruderCount = 2;
    m_profile->m_PreferenceSettings.HeatedBed = true;
    m_profile->getExpertSettings(0)->PrimeTowerEnable = false;
}

void tst_extruders_engine::cleanup()
{
    m_slicer.reset();
    m_scene.reset();
    m_profile.reset();
}

void tst_extruders_engine::placeTwoCubes()
{
    m_scene->addObject(makePlacedBox(kLeftX, 0, 20, 4), true);
    CPrintableObject* right = makePlacedBox(kRightX, 0, 20, 4);
    right->setExtruder(0, 1);
    m_scene->addObject(right, true);
}

QVector<ToolMove> tst_extruders_engine::slice()
{
    // The G-code lives as long as its slicer.
    m_slicer.reset(new CSlicer(m_scene.get(), m_profile.get()));
    QSignalSpy done(m_slicer.get(), &CSlicer::SliceDone);
    m_slicer->runSlicer();
    if (!done.wait(240000) || !done.first().at(0).toBool())
        return {};
    return movesUnderTools(CGlobalSettings::tempDir + "/temp.gcode");
}

void tst_extruders_engine::printsUnderTheToolMeant_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<int>("firstTool");
    // Adhesion extruder: one byte per adhesion type, skirt lowest.
    const auto adhesion = [](int type, int extruder) {
        return Settings([type, extruder](CProfile* p) {
            p->getBaseSettings(0)->platformAdhesionType = type;
            p->getExpertSettings(0)->AdhesionExtruderNr = extruder << (8 * type);
        });
    };
    QTest::newRow("skirt on L") << adhesion(AdhesionSkirt, 0) << 0;
    QTest::newRow("skirt on R") << adhesion(AdhesionSkirt, 1) << 1;
    QTest::newRow("brim on R") << adhesion(AdhesionBrim, 1) << 1;
    QTest::newRow("raft on R") << adhesion(AdhesionRaft, 1) << 1;
    QTest::newRow("left filament off") << Settings([](CProfile* p) { p->getExpertSettings(0)->FilamentEnable = false; })
                                       << 1;
}

// The first extruding move after the start code comes under the tool the
// engine starts with, the raft under the adhesion's tool and each cube under
// its own. Skirt and brim lines are left out of the later check: the engine
// adds some for the other extruder before its first use.
void tst_extruders_engine::printsUnderTheToolMeant()
{
    QFETCH(Settings, settings);
    QFETCH(int, firstTool);
    placeTwoCubes();
    settings(m_profile.get());
    const QVector<ToolMove> moves = slice();
    QVERIFY(!moves.isEmpty());
    QCOMPARE(moves.first().tool, firstTool);
    int wrong = 0;
    QString firstWrong;
    for (const ToolMove& m : moves) {
        if (m.type == "SKIRT")
            continue;
        const int meant = m.layer < 0 ? firstTool : (m.x > kPlateCentreX ? 1 : 0);
        if (m.tool != meant && wrong++ == 0)
            firstWrong = QString("layer %1 %2 at X %3 under T%4").arg(m.layer).arg(m.type).arg(m.x).arg(m.tool);
    }
    QVERIFY2(wrong == 0, qPrintable(QString("%1 moves, first: %2").arg(wrong).arg(firstWrong)));
}

// The one-extruder printer prints the cube given to the right extruder
// too; back on two extruders, the right one prints it again.
void tst_extruders_engine::oneExtruderPrintsEveryObject()
{
    placeTwoCubes();
    m_profile->m_PreferenceSettings.ExtruderCount = 1;
    const auto wallSides = [](const QVector<ToolMove>& moves) {
        QSet<int> sides;
        for (const ToolMove& m : moves) {
            if (m.type == "WALL-OUTER")
                sides.insert(m.x > kPlateCentreX ? 1 : 0);
        }
        return sides;
    };
    QVector<ToolMove> moves = slice();
    QCOMPARE(wallSides(moves), (QSet<int>{0, 1}));
    for (const ToolMove& m : qAsConst(moves))
        QCOMPARE(m.tool, 0);
    QCOMPARE(m_scene->getObject(1)->getExtruder(0), 1);

    m_profile->m_PreferenceSettings.ExtruderCount = 2;
    moves = slice();
    QCOMPARE(wallSides(moves), (QSet<int>{0, 1}));
    for (const ToolMove& m : qAsConst(moves)) {
        if (m.type == "WALL-OUTER")
            QCOMPARE(m.tool, m.x > kPlateCentreX ? 1 : 0);
    }
}

QTEST_MAIN(tst_extruders_engine)
#include "tst_extruders_engine.moc"
