// Plates and the settings users choose, sliced by the real engine through
// the launcher: each slice ends in a G-code that holds every object whole,
// or in a refusal that names its cause.
#include "engineGCode.h"
#include "installedEngine.h"
#include "slicerFixtures.h"

#include "app/CGlobalSettings.h"
#include "model/scene.h"
#include "profiles/CProfile.h"
#include "slicing/CSlicer.h"

#include <QFile>
#include <QMap>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The values index kModelNames and kModelHeights, and plates_data() picks a model with turn % 3,
// so a new model needs an entry in both arrays and a new modulus there.
enum Model { SlabOnPillar, Sphere, T };
enum Adhesion { NoAdhesion, Brim, Raft };         // the profile's platformAdhesionType
enum Support { NoSupport, Everywhere, Touching }; // the profile's supportType

const char* const kModelNames[] = {"slab on a pillar", "sphere", "T"};
const char* const kAdhesionNames[] = {"no raft", "brim", "raft"};
const char* const kSupportNames[] = {"no support", "support everywhere", "support touching the plate"};
// Full height of each model in mm, which plates() compares with the printed span. The slab on its
// pillar and the T are 10 + 5 mm high, and makeModel() takes the sphere's radius from its entry,
// 16 / 2 = 8.
const float kModelHeights[] = {15, 16, 15};

// plates() compares the last status message with this text word for word, so a change of the
// launcher's wording has to be repeated here.
const QString kRefusedOneByOne =
    QStringLiteral("Slicing failed: the slicing engine cannot print objects one by one with more than one extruder; "
                   "print them all at once, or all with one extruder");

// Appends the triangles of the boxes lo..hi to one mesh.
void fillBoxes(mesh* m, const QVector<QPair<glm::vec3, glm::vec3>>& boxes)
{
    // A box has 6 faces of 2 triangles, so two boxes need room for 24.
    m->allocate(12 * boxes.size());
    for (const auto& box : boxes) {
        mesh part;
        fillBox(&part, box.first, box.second);
        // The 36 vertices of a box come as 12 consecutive triples, one triple for each triangle.
        for (int v = 0; v < 36; v += 3)
            m->addTriangle(part.getVertices()[v], part.getVertices()[v + 1], part.getVertices()[v + 2]);
    }
}

// Overhangs and curved walls, each standing at (x, y): a 20 x 20 x 5 mm slab
// on a 5 x 5 x 10 mm pillar, a 16 mm sphere, and a 30 mm beam on a 10 mm post.
CPrintableObject* makeModel(Model model, float x, float y)
{
    auto* obj = new CPrintableObject(QString::fromLatin1(kModelNames[model]));
    if (model == SlabOnPillar)
        fillBoxes(obj->getLastMesh(), {{{7.5f, 7.5f, 0}, {12.5f, 12.5f, 10}}, {{0, 0, 10}, {20, 20, 15}}});
    else if (model == Sphere)
        fillSphere(obj->getLastMesh(), kModelHeights[Sphere] / 2, 24);
    else
        fillBoxes(obj->getLastMesh(), {{{10, 0, 0}, {20, 10, 10}}, {{0, 0, 10}, {30, 10, 15}}});
    obj->prepareAfterLoad();
    obj->setPosition(x, y, true);
    return obj;
}

// What one print group of the G-code prints: the height its extrusions
// span above its first model layer, and the tools that extrude.
struct PrintedGroup
{
    // The extremes start reversed, so a group that never extrudes keeps a hugely negative span and
    // fails the height check in plates().
    double lowestModelZ = 1e9;
    double highestZ = -1e9;
    QSet<int> tools;
};

// Replays the G-code line by line, keeping the current layer, tool, Z and E, and credits each
// extruding move to the last group opened. A file that cannot be opened gives an empty list, which
// then fails the group count in plates().
QVector<PrintedGroup> printedGroups(const QString& path)
{
    QVector<PrintedGroup> groups;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return groups;
    static const QRegularExpression toolChange(QStringLiteral("^T\\d$"));
    int layer = -1, tool = 0;
    double z = 0, e = 0;
    bool found = false;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        // A layer count opens a new group, so one-at-a-time printing is expected to write one for
        // each object. Tool, Z and E carry over from the group before.
        if (line.startsWith(QLatin1String(";LAYER_COUNT:"))) {
            groups.append(PrintedGroup());
        } else if (line.startsWith(QLatin1String(";LAYER:"))) {
            // The number can be negative, as in ";LAYER:-2", and such layers below the model are
            // told apart by that sign.
            layer = line.mid(7).toInt();
        } else if (toolChange.match(line).hasMatch()) {
            tool = line.mid(1).toInt();
        } else if (line.startsWith(QLatin1String("G92"))) {
            // G92 redefines the E position without moving. If E stood at 120.5 and "G92 E0" were
            // ignored, a following "G1 E0.8" would look like a retraction instead of an extrusion.
            const double reset = word(line, 'E', &found);
            if (found)
                e = reset;
        } else if (line.startsWith(QLatin1String("G0 ")) || line.startsWith(QLatin1String("G1 "))) {
            // Cutting the line at the semicolon keeps letters in a trailing comment from being
            // read as words. A move without Z stays at the height of the one before.
            const double nz = word(line.section(';', 0, 0), 'Z', &found);
            if (found)
                z = nz;
            const double ne = word(line.section(';', 0, 0), 'E', &found);
            // E is taken as an absolute position, so filament is fed only when it rises. Moves
            // before the first layer count, such as priming in the start code, belong to no group.
            if (found && ne > e && !groups.isEmpty()) {
                PrintedGroup& g = groups.last();
                // Raft layers must not lower the start of the span, or a model cut short on top
                // could still seem tall enough. The highest Z needs no such test, as the model
                // ends above its raft.
                if (layer >= 0)
                    g.lowestModelZ = qMin(g.lowestModelZ, z);
                g.highestZ = qMax(g.highestZ, z);
                g.tools.insert(tool);
            }
            // Retractions are recorded too, so that the next move is compared with where E really
            // stands.
            if (found)
                e = ne;
        }
    }
    return groups;
}

} // namespace

class tst_slicer_settings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void plates_data();
    void plates();

private:
    // The slicer is built on raw pointers to the scene and the profile. It is declared last, so it
    // is also destroyed first if cleanup() has not run.
    std::unique_ptr<scene> m_scene;
    std::unique_ptr<CProfile> m_profile;
    std::unique_ptr<CSlicer> m_slicer;
};

// A non-empty text from useInstalledEngine() says why no engine can be used. Failing here makes
// QtTest skip the rows instead of failing them one by one.
void tst_slicer_settings::initTestCase()
{
    const QString missing = useInstalledEngine();
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

// Runs before each row, so the settings and objects of one row cannot reach the next.
void tst_slicer_settings::init()
{
    m_scene.reset(new scene);
    m_profile.reset(new CProfile);
    loadDefaultProfile(m_profile.get());
}

void tst_slicer_settings::cleanup()
{
    m_slicer.reset();
    m_scene.reset();
    m_profile.reset();
}

// Every adhesion with every support, with and without adaptive layers, the
// models taking turns; then spiralized walls, one-at-a-time printing and two
// extruders with some of them.
void tst_slicer_settings::plates_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("adhesion");
    QTest::addColumn<int>("support");
    QTest::addColumn<bool>("adaptive");
    QTest::addColumn<bool>("spiralize");
    QTest::addColumn<bool>("oneByOne");
    QTest::addColumn<int>("extruders");
    QTest::addColumn<int>("secondExtruder"); // of the second object, when there is one
    // Each option is one bit, so a row can combine them: Adaptive | OneByOne is 5.
    enum Options { Adaptive = 1, Spiralize = 2, OneByOne = 4, TwoExtruders = 8, BothOnTheFirst = 16 };
    const auto row = [](Model model, Adhesion adhesion, Support support, int options) {
        const bool two = options & TwoExtruders;
        const QByteArray name = QByteArray(kModelNames[model]) + ", " + kAdhesionNames[adhesion] + ", "
                                + kSupportNames[support] + (options & Adaptive ? ", adaptive layers" : "")
                                + (options & Spiralize ? ", spiralized" : "")
                                + (options & OneByOne ? ", one by one" : "") + (two ? ", 2 extruders" : "")
                                + (options & BothOnTheFirst ? ", both on the first" : "");
        // The last column is 1 only when there are two extruders and the second object uses the
        // second one. With TwoExtruders | BothOnTheFirst the row has 2 extruders but a
        // secondExtruder of 0.
        QTest::newRow(name.constData()) << int(model) << int(adhesion) << int(support) << bool(options & Adaptive)
                                        << bool(options & Spiralize) << bool(options & OneByOne) << (two ? 2 : 1)
                                        << (two && !(options & BothOnTheFirst) ? 1 : 0);
    };
    // The loops give 3 x 3 x 2 = 18 rows. Six rows share an adhesion and six is a multiple of
    // three, so the models meet the supports in the same pattern each time: slab and sphere
    // without support, T and slab with touching support, sphere and T with support everywhere.
    int turn = 0;
    for (Adhesion adhesion : {NoAdhesion, Brim, Raft}) {
        for (Support support : {NoSupport, Touching, Everywhere}) {
            for (int adaptive : {0, int(Adaptive)})
                row(Model(turn++ % 3), adhesion, support, adaptive);
        }
    }
    row(Sphere, NoAdhesion, Touching, Spiralize);
    row(T, Brim, NoSupport, Adaptive | Spiralize);
    row(SlabOnPillar, Raft, Everywhere, OneByOne);
    row(Sphere, Brim, NoSupport, Adaptive | OneByOne);
    row(T, NoAdhesion, Touching, Spiralize | OneByOne);
    row(SlabOnPillar, Raft, Everywhere, TwoExtruders);
    row(Sphere, Brim, Touching, Adaptive | TwoExtruders);
    row(T, Raft, NoSupport, Spiralize | TwoExtruders);
    // The engine cannot print these; refused before it starts.
    row(SlabOnPillar, NoAdhesion, NoSupport, OneByOne | TwoExtruders);
    row(Sphere, Raft, Everywhere, Adaptive | OneByOne | TwoExtruders);
    // This row is expected to slice: two extruders are set up, but both objects print with the
    // first, so secondExtruder is 0 and plates() does not look for the refusal.
    row(SlabOnPillar, Raft, Everywhere, OneByOne | TwoExtruders | BothOnTheFirst);
}

void tst_slicer_settings::plates()
{
    QFETCH(int, model);
    QFETCH(int, adhesion);
    QFETCH(int, support);
    QFETCH(bool, adaptive);
    QFETCH(bool, spiralize);
    QFETCH(bool, oneByOne);
    QFETCH(int, extruders);
    QFETCH(int, secondExtruder);
    m_profile->m_PreferenceSettings.ExtruderCount = extruders;
    // Both extruders get the same layer heights, while the settings that follow are made on
    // extruder 0 alone.
    for (int k = 0; k < 2; ++k) {
        // Coarse layers: the layers' number does not matter here.
        m_profile->getBaseSettings(k)->LayerHeight = 0.3;
        m_profile->getExpertSettings(k)->AdaptiveLayerLowerResolution = 0.4;
    }
    m_profile->getBaseSettings(0)->platformAdhesionType = adhesion;
    m_profile->getBaseSettings(0)->supportType = support;
    m_profile->getBaseSettings(0)->PrintPartsOneByOne = oneByOne;
    m_profile->getExpertSettings(0)->AdaptiveLayerHeightEnabled = adaptive;
    m_profile->getExpertSettings(0)->SpiralizeOuterContour = spiralize;
    m_scene->addObject(makeModel(Model(model), -25, 0), true);
    // One-at-a-time printing and two extruders need a second object to show any effect. The two
    // stand 50 mm apart and the widest model is 30 mm, which leaves 20 mm between them.
    if (oneByOne || extruders > 1) {
        CPrintableObject* second = makeModel(Model(model), 25, 0);
        second->setExtruder(0, secondExtruder);
        m_scene->addObject(second, true);
    }
    const int objects = m_scene->getObjectCount();

    m_slicer.reset(new CSlicer(m_scene.get(), m_profile.get()));
    // The spies must be connected before runSlicer(), or early messages would be lost.
    QSignalSpy done(m_slicer.get(), &CSlicer::SliceDone);
    QSignalSpy status(m_slicer.get(), &CSlicer::SetStatusMessage);
    QSignalSpy unable(m_slicer.get(), &CSlicer::UnablePrintOneByOne);
    m_slicer->runSlicer();
    // Waits up to ten minutes. QSignalSpy::wait() counts only signals that arrive during the call,
    // so even a refusal has to be reported through the event loop and not from within runSlicer().
    QVERIFY(done.wait(600000));
    QCOMPARE(unable.count(), 0);
    const QString last = status.last().at(0).toString();
    const QString gcode = CGlobalSettings::tempDir + "/temp.gcode";
    // Refusal depends on the extruder the second object really uses, not on how many are set up.
    // No G-code may remain either, so a file left by an earlier row fails the test here.
    if (oneByOne && secondExtruder > 0) {
        QCOMPARE(last, kRefusedOneByOne);
        QVERIFY(!done.first().at(0).toBool());
        QVERIFY(!QFile::exists(gcode));
        return;
    }
    QVERIFY2(done.first().at(0).toBool(), qPrintable(last));
    QVERIFY2(last.startsWith(QLatin1String("Done (")), qPrintable(last));

    // Each object printed up to its top: in its own group, or all in one.
    const QVector<PrintedGroup> groups = printedGroups(gcode);
    // One at a time, two objects give two groups; printed together they share one.
    QCOMPARE(groups.size(), oneByOne ? objects : 1);
    QSet<int> tools;
    for (const PrintedGroup& g : groups) {
        // The span starts at the Z of the first model layer, not at the plate, so it falls a
        // little short of the full height. The 1 mm allowance covers this: a 15 mm model must span
        // more than 14 mm.
        QVERIFY2(g.highestZ - g.lowestModelZ > kModelHeights[model] - 1,
                 qPrintable(QString("%1 to %2").arg(g.lowestModelZ).arg(g.highestZ)));
        tools += g.tools;
    }
    // Exactly the tools given to objects may extrude: one when secondExtruder is 0, two when it is
    // 1.
    QCOMPARE(tools.size(), secondExtruder + 1);
}

QTEST_GUILESS_MAIN(tst_slicer_settings)
#include "tst_slicer_settings.moc"
