/*
 * Checks, item by item, the argument lists that CProfile builds for the slicing engine. A test
 * makes a CProfile, lets fillEngineFixture set it, applies a row's tweak and then asks for one
 * kind of list. Some tests compare the complete list, where order counts; others look only for
 * certain pairs, or for keys that must be absent. The expected lists are put together from shared
 * blocks in the anonymous namespace, so changing a fixture value can mean changing a block that
 * several tests use. The data directory has to be set before the first profile is made, which
 * initTestCase does.
 */
#include "app/CGlobalSettings.h"
#include "commaLocaleRun.h"
#include "engineSettingsFixture.h"
#include "profiles/CProfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using Tweak = void (*)(CProfile*);
// A data column needs a registered metatype, as its values are stored type-erased. Captureless
// lambdas convert to this pointer type, but the rows wrap them in Tweak(...) because the streamed
// type must match the column's type exactly.
Q_DECLARE_METATYPE(Tweak)

namespace {

// The engine's form of a list of pair items: "-s" before each pair; bare
// "-e0"/"-e1" items stand alone.
QStringList engineArgs(const QStringList& pairs)
{
    // For example, {"-e0", "material_flow=100"} becomes "-e0", "-s", "material_flow=100": the
    // extruder switch stays bare and the pair gets its own "-s".
    QStringList args;
    for (const QString& pair : pairs) {
        if (pair != QLatin1String("-e0") && pair != QLatin1String("-e1"))
            args << QStringLiteral("-s");
        args << pair;
    }
    return args;
}

// Pair items of a list, checking that each follows a "-s".
QStringList pairItems(const QStringList& args)
{
    QStringList pairs;
    for (int i = 0; i < args.size(); ++i) {
        // The ++i consumes the value along with its "-s", so a value is not looked at again as a
        // flag. Bare items such as "-e0" and a trailing "-s" with nothing after it are skipped
        // without an error; a pair that lacks its "-s" therefore looks absent to the caller.
        if (args[i] == QLatin1String("-s") && i + 1 < args.size())
            pairs << args[++i];
    }
    return pairs;
}

// Cuts each pair at its first '=', so "machine_start_gcode=M92 E93" gives "machine_start_gcode",
// and a further '=' inside a value does no harm. Used where a key must be absent whatever its
// value.
QStringList keysOf(const QStringList& args)
{
    QStringList keys;
    for (const QString& pair : pairItems(args))
        keys << pair.section(QLatin1Char('='), 0, 0);
    return keys;
}

// The material block of extruder 0, expected after "-e0" when there are two extruders and without
// that switch when there is one. The two material blocks differ in diameter, flow and both
// non-zero temperatures, so values taken from the wrong extruder make the comparison fail.
const QStringList kMaterial0 = {
    "material_diameter=1.75",           "material_flow=100",
    "material_standby_temperature=175", "material_print_temperature_layer_0=0",
    "material_print_temperature=210",
};
const QStringList kMaterial1 = {
    "material_diameter=2.85",           "material_flow=95",
    "material_standby_temperature=190", "material_print_temperature_layer_0=0",
    "material_print_temperature=230",
};
// Expected only with two extruders, between the machine part and the layer part. With one extruder
// even its first key, ooze_shield_enabled, must be absent.
const QStringList kPrimeTower = {
    "ooze_shield_enabled=0",      "prime_tower_enable=1",       "prime_tower_size=20", "prime_tower_min_volume=10.5",
    "prime_tower_position_x=180", "prime_tower_position_y=170", "prime_tower_flow=99", "prime_tower_line_width=0.45",
};
// Follows the adhesion and support pairs and comes before the material blocks. With coasting on,
// further coasting pairs are expected, so this block fits only profiles that leave it off.
const QStringList kMeshFix = {
    "coasting_enable=0",
    "meshfix_union_all=1",
    "meshfix_union_all_remove_holes=0",
    "meshfix_keep_open_polygons=0",
    "meshfix_extensive_stitching=1",
    "magic_spiralize=0",
    "multiple_mesh_overlap=0.15",
};

// The twelve pairs that open a kind 2 list and are absent from kind 3.
// kindThreeIsKindTwoWithoutMachine counts them as 2 * 12 items, so adding a pair here means
// changing that number too.
QStringList machinePart(int extruders, const QString& start, const QString& end)
{
    // Only the extruder count and the two G-code texts vary between rows. The texts are given in
    // their final form, after the prefix lines, placeholder values and closing tool selection have
    // been applied.
    return QStringList{QStringLiteral("machine_extruder_count=%1").arg(extruders),
                       "machine_heated_bed=1",
                       "machine_width=225",
                       "machine_depth=203",
                       "machine_height=220",
                       "machine_start_gcode=" + start,
                       "machine_end_gcode=" + end,
                       "machine_nozzle_size=0.4",
                       "center_object=0",
                       "material_bed_temperature_layer_0=60",
                       "material_bed_temperature=60",
                       "adaptive_layer_height_enabled=0"};
}

// The first-layer height is a parameter because the adhesion type changes it: skirt and raft keep
// the fixture's 0.3, while a brim gives 0.3 + 0.1 = 0.4.
QStringList layerPart(const QString& firstLayer)
{
    return QStringList{"layer_height=0.2",          "layer_height_0=" + firstLayer, "top_bottom_thickness=0.8",
                       "line_width=0.42",           "xy_offset_layer_0=-0.15",      "infill_line_width=0.4",
                       "skirt_brim_line_width=0.4", "support_line_width=0.4",       "wall_line_count=3"};
}

// Complete list for extruder 0, in the order the comparison requires. Flags come in two spellings,
// "true" for cool_lift_head and retraction_enable but "1" or "0" for others such as
// cool_fan_enabled, and the text must match exactly. Speeds are per second here:
// speed_layer_0=20.25 is the same setting that the G-code placeholders give per minute as 1215.
const QStringList kExtruder0 = {
    "initial_layer_line_width_factor=120",
    "speed_layer_0=20.25",
    "speed_print=50",
    "speed_infill=80",
    "speed_topbottom=35",
    "speed_wall_0=30",
    "speed_wall_x=45",
    "speed_travel=150",
    "cool_lift_head=true",
    "cool_min_layer_time=5.5",
    "cool_fan_full_layer=2",
    "cool_fan_enabled=1",
    "cool_fan_speed=70",
    "cool_fan_speed_min=70",
    "cool_fan_speed_max=90",
    "retraction_enable=true",
    "retraction_amount=4.5",
    "retraction_retract_speed=40.5",
    "retraction_extrusion_window=1.5",
    "retraction_hop=0.075",
    "retract_at_layer_change=0",
    "switch_extruder_retraction_amount=16",
    "switch_extruder_retraction_speeds=21",
    "switch_extruder_retraction_speed=22",
    "switch_extruder_prime_speed=23",
};

// Every speed but the first-layer and travel speeds falls back to the
// print speed; fan and retraction are off.
const QStringList kExtruder1 = {
    "initial_layer_line_width_factor=120",
    "speed_layer_0=25",
    "speed_print=40",
    "speed_infill=40",
    "speed_topbottom=40",
    "speed_wall_0=40",
    "speed_wall_x=40",
    "speed_travel=150",
    "cool_lift_head=false",
    "cool_min_layer_time=5.5",
    "cool_fan_full_layer=1",
    "cool_fan_enabled=0",
    "cool_fan_speed=0",
    "cool_fan_speed_min=0",
    "cool_fan_speed_max=0",
    "retraction_enable=false",
};

} // namespace

// Qt Test runs the private slots as tests in the order of declaration. A slot whose name ends in
// _data runs first to supply the rows for the slot named without that ending, so the two names
// must be kept in step.
class tst_engineargs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void globalList_data();
    void globalList();
    void kindThreeIsKindTwoWithoutMachine_data();
    void kindThreeIsKindTwoWithoutMachine();
    void globalPairs_data();
    void globalPairs();
    void settingsListKinds_data();
    void settingsListKinds();
    void extruderListTweaks_data();
    void extruderListTweaks();
    void invalidExtruder_data();
    void invalidExtruder();
    void meshList_data();
    void meshList();
    void legacyList();
    void underCommaLocale();

private:
    // Removes its directory when destroyed. As a member it lives as long as the test object, so
    // the path stored in CGlobalSettings::dataDir stays valid for all the tests.
    QTemporaryDir m_dir;
};

// Qt Test calls this slot by its name before the first test. If a check in it fails, the tests
// that depend on the directory are not run.
void tst_engineargs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A global setting shared by every profile in the process, so it is set once, before any
    // CProfile exists.
    CGlobalSettings::dataDir = m_dir.path();
    // mkpath also creates the missing parent "profile" and succeeds if the directories are already
    // there.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("profile/materials")));
}

// Rows for whole-list comparisons, covering each adhesion type, both list kinds and either
// extruder being off. Blocks are joined in list order: machine, prime tower, layers, adhesion and
// support, mesh fixes, materials.
void tst_engineargs::globalList_data()
{
    QTest::addColumn<Tweak>("tweak");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("expected");

    // The unchanged fixture, with one extruder. Support line distance 2 agrees with 100 * 0.4 /
    // 20, the support line width over a fill rate of 20 percent.
    QTest::newRow("one extruder, skirt")
        << Tweak([](CProfile*) {}) << 2
        << engineArgs(machinePart(1, "S1 0.2\r\n", "E1 9000") + layerPart("0.3")
                      + QStringList{"adhesion_extruder_nr=0", "adhesion_type=skirt", "skirt_gap=3.5",
                                    "skirt_line_count=2", "skirt_brim_minimal_length=150", "retraction_combing=noskin",
                                    "support_enable=1", "support_extruder_nr=0", "support_extruder_nr_layer_0=0",
                                    "support_angle=60", "support_type=everywhere", "support_line_distance=2",
                                    "support_xy_distance=0.7", "support_z_distance=0.15", "support_pattern=zigzag"}
                      + kMeshFix + kMaterial0);

    // Raft on extruder 1 (third byte), support on extruder 1; the raft's
    // surface speed still comes from extruder 0.
    QTest::newRow("two extruders, both enabled, raft")
        << Tweak([](CProfile* p) {
               p->m_PreferenceSettings.ExtruderCount = 2;
               // Type 2 selects the raft. Its margin of 6 belongs to extruder 1, as extruder 0 has
               // 5. The base and interface speeds of 25 match extruder 1's first-layer speed,
               // whereas raft_surface_speed=20.25 matches extruder 0's.
               p->getBaseSettings(0)->platformAdhesionType = 2;
           })
        << 2
        << engineArgs(machinePart(2, "S2 230\r\nT1", "E2 2.85") + kPrimeTower + layerPart("0.3")
                      + QStringList{"adhesion_extruder_nr=1",
                                    "adhesion_type=raft",
                                    "skirt_gap=0",
                                    "skirt_line_count=0",
                                    "raft_margin=6",
                                    "raft_base_line_spacing=3",
                                    "raft_base_thickness=0.4",
                                    "raft_base_line_width=1.2",
                                    "raft_interface_thickness=0.3",
                                    "raft_interface_line_width=0.7",
                                    "raft_interface_line_spacing=1.4",
                                    "raft_airgap=0.3",
                                    "raft_base_speed=25",
                                    "raft_interface_speed=25",
                                    "raft_base_fan_speed=0",
                                    "raft_interface_fan_speed=0",
                                    "raft_surface_fan_speed=0",
                                    "raft_surface_thickness=0.2",
                                    "raft_surface_line_width=0.36",
                                    "raft_surface_line_spacing=0.36",
                                    "raft_surface_layers=3",
                                    "raft_surface_speed=20.25",
                                    "retraction_combing=noskin",
                                    "support_enable=1",
                                    "support_extruder_nr=1",
                                    "support_extruder_nr_layer_0=1",
                                    "support_angle=60",
                                    "support_type=buildplate",
                                    "support_line_distance=1.6",
                                    "support_xy_distance=0.8",
                                    "support_z_distance=0.2",
                                    "support_pattern=concentric"}
                      + kMeshFix + QStringList{"-e0"} + kMaterial0 + QStringList{"-e1"} + kMaterial1);

    // The brim byte names extruder 0, which is disabled: the brim goes to
    // extruder 1. Support stays on extruder 0 and is switched off with it.
    QTest::newRow("two extruders, extruder 0 disabled, brim, kind 3")
        << Tweak([](CProfile* p) {
               p->m_PreferenceSettings.ExtruderCount = 2;
               p->getBaseSettings(0)->platformAdhesionType = 1;
               // A disabled extruder also loses its material block: the expected list ends with
               // "-e1" and kMaterial1 and has no "-e0".
               p->getExpertSettings(0)->FilamentEnable = false;
               // One byte per adhesion type, lowest first: skirt 1, brim 0, raft 1. Type 1 reads
               // the middle byte, 0. As that extruder is off, extruder 1 supplies the brim, which
               // shows in its 14 lines and minimal length 140 instead of extruder 0's 12 and 150.
               p->getExpertSettings(0)->AdhesionExtruderNr = 0x010001;
               // Overrides the fixture's support extruder 1. Support lost this way is written as
               // support_enable=0 with all its other pairs still present, unlike supportType 0,
               // which leaves a lone support_enable=false.
               p->getExpertSettings(0)->SupportExtruderNr = 0;
           })
        << 3
        << engineArgs(kPrimeTower + layerPart("0.4")
                      + QStringList{"adhesion_extruder_nr=1", "adhesion_type=brim", "skirt_gap=0", "brim_line_count=14",
                                    "skirt_brim_minimal_length=140", "retraction_combing=noskin", "support_enable=0",
                                    "support_extruder_nr=0", "support_extruder_nr_layer_0=0", "support_angle=60",
                                    "support_type=everywhere", "support_line_distance=2", "support_xy_distance=0.7",
                                    "support_z_distance=0.15", "support_pattern=zigzag"}
                      + kMeshFix + QStringList{"-e1"} + kMaterial1);

    // The counterpart of the row above: only the "-e0" block remains. With supportType 0 the
    // support section shrinks to the single pair support_enable=false.
    QTest::newRow("two extruders, extruder 1 disabled")
        << Tweak([](CProfile* p) {
               p->m_PreferenceSettings.ExtruderCount = 2;
               p->getExpertSettings(1)->FilamentEnable = false;
               p->getBaseSettings(0)->supportType = 0;
           })
        << 3
        << engineArgs(kPrimeTower + layerPart("0.3")
                      + QStringList{"adhesion_extruder_nr=0", "adhesion_type=skirt", "skirt_gap=3.5",
                                    "skirt_line_count=2", "skirt_brim_minimal_length=150", "retraction_combing=noskin",
                                    "support_enable=false"}
                      + kMeshFix + QStringList{"-e0"} + kMaterial0);
}

void tst_engineargs::globalList()
{
    QFETCH(Tweak, tweak);
    QFETCH(int, kind);
    QFETCH(QStringList, expected);
    CProfile profile;
    fillEngineFixture(&profile);
    // The tweak must come after the fixture, which would otherwise overwrite the values it
    // changes.
    tweak(&profile);
    // The cast lets a row name a kind by its plain number. List comparison is strict about order,
    // length and the "-s" items, so a pair that has merely moved fails as well.
    QCOMPARE(profile.getSettingsList(CProfile::SettingsKind(kind)), expected);
}

// firstPair is what follows directly after the machine part. With one extruder the prime tower
// block is left out, so the layer part comes first; with two, the tower block does.
void tst_engineargs::kindThreeIsKindTwoWithoutMachine_data()
{
    QTest::addColumn<int>("extruders");
    QTest::addColumn<QString>("firstPair");
    QTest::newRow("one extruder") << 1 << "layer_height=0.2";
    QTest::newRow("two extruders") << 2 << "ooze_shield_enabled=0";
}

void tst_engineargs::kindThreeIsKindTwoWithoutMachine()
{
    QFETCH(int, extruders);
    QFETCH(QString, firstPair);
    CProfile profile;
    fillEngineFixture(&profile);
    profile.m_PreferenceSettings.ExtruderCount = extruders;
    const QStringList withMachine = profile.getSettingsList(CProfile::GlobalSettings);
    const QStringList global = profile.getSettingsList(CProfile::GlobalSettingsWithoutMachine);
    QCOMPARE(global.mid(0, 2), (QStringList{"-s", firstPair}));
    // Taking the last global.size() items shows that kind 3 is exactly the tail of kind 2: the
    // machine pairs all stand at the front and nothing after them differs.
    QCOMPARE(withMachine.mid(withMachine.size() - global.size()), global);
    // Twelve machine pairs, each with its "-s", make 24 items.
    QCOMPARE(withMachine.size() - global.size(), 2 * 12);
}

// Conditional pairs: present ones with their values, absent ones by key.
void tst_engineargs::globalPairs_data()
{
    // Present entries are complete "key=value" items, while absent entries are keys alone, so a
    // forbidden key fails with any value. A row may leave either list empty.
    QTest::addColumn<Tweak>("tweak");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absentKeys");

    // A layer height of 0 must not reach the engine; without adaptive layers it is raised to
    // 0.001.
    QTest::newRow("layer height 0, adaptive off")
        << Tweak([](CProfile* p) { p->getBaseSettings(0)->LayerHeight = 0; }) << QStringList{"layer_height=0.001"}
        << QStringList{"adaptive_layer_height_variation"};
    // With adaptive layers the floor is 0.05 instead. The variation of 0.3 fits a lower resolution
    // of 0.3 minus the stored height 0, not minus the raised 0.05, so the subtraction has to come
    // before the raising.
    QTest::newRow("layer height 0, adaptive on") << Tweak([](CProfile* p) {
        p->getBaseSettings(0)->LayerHeight = 0;
        p->getExpertSettings(0)->AdaptiveLayerHeightEnabled = true;
    }) << QStringList{"layer_height=0.05", "adaptive_layer_height_variation=0.3"}
                                                 << QStringList{};
    // A lower resolution of 0.1 below the height 0.2 replaces it as layer_height. The difference
    // 0.1 - 0.2 is negative, so the variation is held at its minimum, 0.01.
    QTest::newRow("adaptive, lower resolution below layer height")
        << Tweak([](CProfile* p) {
               p->getExpertSettings(0)->AdaptiveLayerHeightEnabled = true;
               p->getExpertSettings(0)->AdaptiveLayerLowerResolution = 0.1;
           })
        << QStringList{"adaptive_layer_height_enabled=1", "adaptive_layer_height_variation=0.01",
                       "adaptive_layer_height_variation_step=0.05", "adaptive_layer_height_threshold=200",
                       "layer_height=0.1"}
        << QStringList{};
    // Here the height 0.2 is kept, and the variation 0.1 is what the lower resolution exceeds it
    // by.
    QTest::newRow("adaptive, lower resolution above layer height")
        << Tweak([](CProfile* p) { p->getExpertSettings(0)->AdaptiveLayerHeightEnabled = true; })
        << QStringList{"adaptive_layer_height_variation=0.1", "layer_height=0.2"} << QStringList{};
    // The boundary between the two cases: 0.2 - 0.2 gives 0, which is again raised to 0.01, and
    // the height stays 0.2.
    QTest::newRow("adaptive, lower resolution equal to layer height") << Tweak([](CProfile* p) {
        p->getExpertSettings(0)->AdaptiveLayerHeightEnabled = true;
        p->getExpertSettings(0)->AdaptiveLayerLowerResolution = 0.2;
    }) << QStringList{"adaptive_layer_height_variation=0.01", "layer_height=0.2"}
                                                                      << QStringList{};
    // Without a top/bottom thickness the first layer takes the normal layer height, 0.2, and the
    // brim's extra 0.1 is not added. The next row shows the addition with the thickness in place.
    QTest::newRow("brim without top/bottom thickness") << Tweak([](CProfile* p) {
        p->getBaseSettings(0)->platformAdhesionType = 1;
        p->getBaseSettings(0)->BottomTopThickness = 0;
    }) << QStringList{"layer_height_0=0.2", "top_bottom_thickness=0", "adhesion_type=brim", "brim_line_count=12"}
                                                       << QStringList{"skirt_line_count"};
    QTest::newRow("brim adds 0.1 to the first layer")
        << Tweak([](CProfile* p) { p->getBaseSettings(0)->platformAdhesionType = 1; })
        << QStringList{"layer_height_0=0.4"} << QStringList{};
    // The fixture's raft byte and support setting both name extruder 1, yet a single-extruder list
    // must use extruder 0: margin 5, not 6.
    QTest::newRow("one extruder ignores the adhesion and support bytes")
        << Tweak([](CProfile* p) { p->getBaseSettings(0)->platformAdhesionType = 2; })
        << QStringList{"adhesion_extruder_nr=0", "raft_margin=5", "support_extruder_nr=0"}
        << QStringList{"ooze_shield_enabled", "prime_tower_enable"};
    // The skirt reads the lowest byte. 7 is no valid index for two extruders, so extruder 0 is
    // used and its gap of 3.5 appears.
    QTest::newRow("adhesion extruder byte out of range") << Tweak([](CProfile* p) {
        p->m_PreferenceSettings.ExtruderCount = 2;
        p->getExpertSettings(0)->AdhesionExtruderNr = 0x07;
    }) << QStringList{"adhesion_extruder_nr=0", "skirt_gap=3.5"}
                                                         << QStringList{};
    // Valid indices are 0 and 1, so 2 is the first one out of range. It falls back to extruder 0,
    // recognisable by "everywhere"; extruder 1 would give "buildplate".
    QTest::newRow("support extruder out of range") << Tweak([](CProfile* p) {
        p->m_PreferenceSettings.ExtruderCount = 2;
        p->getExpertSettings(0)->SupportExtruderNr = 2;
    }) << QStringList{"support_extruder_nr=0", "support_type=everywhere"}
                                                   << QStringList{};
    QTest::newRow("support off") << Tweak([](CProfile* p) { p->getBaseSettings(0)->supportType = 0; })
                                 << QStringList{"support_enable=false"}
                                 << QStringList{"support_extruder_nr", "support_angle", "support_type",
                                                "support_line_distance", "support_pattern"};
    // A fill amount of 0 has no finite line distance, so -1 is expected in place of a division by
    // zero.
    QTest::newRow("support fill amount 0") << Tweak([](CProfile* p) { p->getExpertSettings(0)->MaterialAmount = 0; })
                                           << QStringList{"support_line_distance=-1"} << QStringList{};
    // An index with no matching option drops the pair completely instead of writing a default. The
    // values around it are still written: adhesion type 7 gets the skirt's gap, and any non-zero
    // support type, here 9, counts as support on.
    QTest::newRow("option indices outside their lists")
        << Tweak([](CProfile* p) {
               p->getBaseSettings(0)->platformAdhesionType = 7;
               p->getBaseSettings(0)->supportType = 9;
               p->getExpertSettings(0)->RetractionCombing = -1;
               p->getExpertSettings(0)->SupportType = 40;
           })
        << QStringList{"skirt_gap=3.5", "support_enable=1"}
        << QStringList{"adhesion_type", "retraction_combing", "support_type", "support_pattern"};
    // The three extra coasting pairs appear only when coasting is on, which is why kMeshFix holds
    // just coasting_enable=0.
    QTest::newRow("coasting on") << Tweak([](CProfile* p) {
        p->getExpertSettings(0)->CoastingEnable = true;
    }) << QStringList{"coasting_enable=1", "coasting_volume=0.064", "coasting_min_volume=0.8", "coasting_speed=90"}
                                 << QStringList{};
    // Two extruders are needed for the tower section to exist at all. Switched off, it keeps
    // prime_tower_enable=0 and drops the tower's dimensions.
    QTest::newRow("prime tower off") << Tweak([](CProfile* p) {
        p->m_PreferenceSettings.ExtruderCount = 2;
        p->getExpertSettings(0)->PrimeTowerEnable = false;
    }) << QStringList{"prime_tower_enable=0"}
                                     << QStringList{"prime_tower_size",       "prime_tower_min_volume",
                                                    "prime_tower_position_x", "prime_tower_position_y",
                                                    "prime_tower_flow",       "prime_tower_line_width"};
    // Without a start template neither G-code pair is written, although the end list still has its
    // entries.
    QTest::newRow("empty start list") << Tweak([](CProfile* p) { p->m_lStartGCode.clear(); }) << QStringList{}
                                      << QStringList{"machine_start_gcode", "machine_end_gcode"};
    // A count of 0 selects no template, so both G-code pairs are left out while the count itself
    // is still written.
    QTest::newRow("extruder count 0") << Tweak([](CProfile* p) { p->m_PreferenceSettings.ExtruderCount = 0; })
                                      << QStringList{"machine_extruder_count=0"}
                                      << QStringList{"machine_start_gcode", "machine_end_gcode"};
    // The template index is normally the count minus one, here 1, but it is limited to the last
    // start entry, 0. The end code follows the same index, and the tool selection is still
    // appended because the count is 2.
    QTest::newRow("start list shorter than the extruder count") << Tweak([](CProfile* p) {
        p->m_PreferenceSettings.ExtruderCount = 2;
        p->m_lStartGCode.removeLast();
    }) << QStringList{"machine_start_gcode=S1 0.2\r\nT0", "machine_end_gcode=E1 9000"}
                                                                << QStringList{};
    // The start list alone sets the index, 1. The end list has no such entry, so its pair is
    // omitted rather than taken from entry 0.
    QTest::newRow("end list shorter than the start list") << Tweak([](CProfile* p) {
        p->m_PreferenceSettings.ExtruderCount = 2;
        p->m_lEndGCode.removeLast();
    }) << QStringList{"machine_start_gcode=S2 230\r\nT0"} << QStringList{"machine_end_gcode"};
    // Two extruders: the start code ends selecting the engine's first
    // extruder, the adhesion's, away from one whose filament is off.
    QTest::newRow("skirt on extruder 1, start code without a last line break") << Tweak([](CProfile* p) {
        p->m_PreferenceSettings.ExtruderCount = 2;
        // All three bytes name extruder 1, so the skirt, which reads the lowest, is on extruder 1
        // and the start code has to finish with T1.
        p->getExpertSettings(0)->AdhesionExtruderNr = 0x010101;
        // The text has no final line break, so one is inserted before the tool selection;
        // otherwise T1 would become part of the M117 message. The T0 at the start is left as it
        // is.
        p->m_lStartGCode[1] = QStringLiteral("T0\r\nM117 Printing...");
    }) << QStringList{"machine_start_gcode=T0\r\nM117 Printing...\nT1"} << QStringList{};
    QTest::newRow("extruder 0 off") << Tweak([](CProfile* p) {
        p->m_PreferenceSettings.ExtruderCount = 2;
        // The appended selection is T1 because the fixture's default extruder 0 cannot print. The
        // template already ends in a line break, so no second one is added.
        p->getExpertSettings(0)->FilamentEnable = false;
    }) << QStringList{"machine_start_gcode=S2 230\r\nT1"}
                                    << QStringList{};
    QTest::newRow("two extruders, empty start code") << Tweak([](CProfile* p) {
        p->m_PreferenceSettings.ExtruderCount = 2;
        // With no text to separate from, T0 is written without a leading line break.
        p->m_lStartGCode[1].clear();
    }) << QStringList{"machine_start_gcode=T0"} << QStringList{};
    QTest::newRow("start code with prefix lines and markers") << Tweak([](CProfile* p) {
        p->getBaseSettings(0)->AutoLevel = true;
        p->m_PreferenceSettings.E_Step = 93;
        // The lines for levelling and steps go in front of the template. Then {print_time} becomes
        // the marker #P_TIME#, not a real time. One extruder means no tool selection at the end.
        p->m_lStartGCode[0] = QStringLiteral(";Print time: {print_time}\r\n");
    }) << QStringList{"machine_start_gcode=G29.9\nM92 E93\n;Print time: #P_TIME#\r\n"}
                                                              << QStringList{};
}

void tst_engineargs::globalPairs()
{
    QFETCH(Tweak, tweak);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absentKeys);
    CProfile profile;
    fillEngineFixture(&profile);
    tweak(&profile);
    const QStringList args = profile.getSettingsList(CProfile::GlobalSettings);
    const QStringList pairs = pairItems(args);
    // Looks for exact items, regardless of position. QVERIFY2 leaves the test at the first
    // failure, and its message names the pair concerned.
    for (const QString& pair : present)
        QVERIFY2(pairs.contains(pair), qPrintable(pair));
    const QStringList keys = keysOf(args);
    for (const QString& key : absentKeys)
        QVERIFY2(!keys.contains(key), qPrintable(key));
}

// Kinds 4 and 5 are the lists of extruders 0 and 1. Numbers outside the known kinds, negative ones
// included, must give an empty list. Kind 5 works although the fixture counts only one extruder,
// so the count does not limit it.
void tst_engineargs::settingsListKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("4: extruder 0") << 4 << engineArgs(kExtruder0);
    QTest::newRow("5: extruder 1") << 5 << engineArgs(kExtruder1);
    QTest::newRow("0") << 0 << QStringList();
    QTest::newRow("6") << 6 << QStringList();
    QTest::newRow("-1") << -1 << QStringList();
}

void tst_engineargs::settingsListKinds()
{
    QFETCH(int, kind);
    QFETCH(QStringList, expected);
    CProfile profile;
    fillEngineFixture(&profile);
    QCOMPARE(profile.getSettingsList(CProfile::SettingsKind(kind)), expected);
}

void tst_engineargs::extruderListTweaks_data()
{
    QTest::addColumn<Tweak>("tweak");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absentKeys");
    // Layers count from 1 here, so -3 is raised to 1; the fixture's own value is 2.
    QTest::newRow("fan on layer below 1") << Tweak([](CProfile* p) { p->getExpertSettings(0)->FanOnLayerNumber = -3; })
                                          << QStringList{"cool_fan_full_layer=1"} << QStringList{};
    // The setting is a number, not a flag: 2 is written unchanged and still counts as on, since
    // the fan speed stays at 70.
    QTest::newRow("cooling fan value stored as it is")
        << Tweak([](CProfile* p) { p->getAdvancedSettings(0)->EnableCoolingFan = 2; })
        << QStringList{"cool_fan_enabled=2", "cool_fan_speed=70"} << QStringList{};
    // The speed pairs are kept but set to 0, unlike switched-off retraction, which leaves its
    // detail pairs out.
    QTest::newRow("fan off") << Tweak([](CProfile* p) {
        p->getAdvancedSettings(0)->EnableCoolingFan = 0;
    }) << QStringList{"cool_fan_enabled=0", "cool_fan_speed=0", "cool_fan_speed_min=0", "cool_fan_speed_max=0"}
                             << QStringList{};
    // Only retraction_enable=false remains; the amounts and speeds, including those for switching
    // extruders, must all be gone.
    QTest::newRow("retraction off") << Tweak([](CProfile* p) { p->getBaseSettings(0)->enableRetraction = 0; })
                                    << QStringList{"retraction_enable=false"}
                                    << QStringList{"retraction_amount",           "retraction_retract_speed",
                                                   "retraction_extrusion_window", "retraction_hop",
                                                   "retract_at_layer_change",     "switch_extruder_retraction_amount",
                                                   "switch_extruder_prime_speed"};
    QTest::newRow("retraction at layer change")
        << Tweak([](CProfile* p) { p->getExpertSettings(0)->RetractAtLayerChange = true; })
        << QStringList{"retract_at_layer_change=1"} << QStringList{};
}

void tst_engineargs::extruderListTweaks()
{
    QFETCH(Tweak, tweak);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absentKeys);
    CProfile profile;
    fillEngineFixture(&profile);
    tweak(&profile);
    // Asks for extruder 0 directly, so a new row has to tweak the settings at index 0 to have any
    // effect here.
    const QStringList args = profile.getExtruderSettingsList(0);
    for (const QString& pair : present)
        QVERIFY2(pairItems(args).contains(pair), qPrintable(pair));
    for (const QString& key : absentKeys)
        QVERIFY2(!keysOf(args).contains(key), qPrintable(key));
}

// The values on either side of the valid indices 0 and 1.
void tst_engineargs::invalidExtruder_data()
{
    QTest::addColumn<int>("extruder");
    QTest::newRow("-1") << -1;
    QTest::newRow("2") << 2;
}

void tst_engineargs::invalidExtruder()
{
    QFETCH(int, extruder);
    CProfile profile;
    fillEngineFixture(&profile);
    // Must be registered before the call that logs it. The text has to match exactly, and the test
    // fails if the message never comes, so this checks the warning as well as silencing it.
    QTest::ignoreMessage(QtDebugMsg, "Unable to create the extruder settings list, wrong extruder number");
    QVERIFY(profile.getExtruderSettingsList(extruder).isEmpty());
    QTest::ignoreMessage(QtDebugMsg, "Unable to create the settings list for mesh, wrong extruder number");
    QVERIFY(profile.getMeshSettingsList(extruder).isEmpty());
}

void tst_engineargs::meshList_data()
{
    QTest::addColumn<Tweak>("tweak");
    QTest::addColumn<int>("extruder");
    QTest::addColumn<QStringList>("expected");

    // All five roles of a mesh go to the same extruder. These pairs open every mesh list.
    const QStringList extruder0 = {"extruder_nr=0", "wall_extruder_nr=0", "roofing_extruder_nr=0",
                                   "top_bottom_extruder_nr=0", "infill_extruder_nr=0"};
    const QStringList extruder1 = {"extruder_nr=1", "wall_extruder_nr=1", "roofing_extruder_nr=1",
                                   "top_bottom_extruder_nr=1", "infill_extruder_nr=1"};

    // Solid layers: ceil(0.8 / 0.1999) = 5; only the top ones are on.
    QTest::newRow("fill 20%, bottom solid layers off")
        << Tweak([](CProfile*) {}) << 0
        << engineArgs(extruder0
                      + QStringList{"bottom_layers=0", "top_layers=5", "infill_overlap=15", "infill_pattern=triangles",
                                    "infill_line_distance=2"});
    // Full fill expects 10000 solid layers on both sides, placed after the infill pairs instead of
    // before them. The bottom count applies even though extruder 1's bottom layers are off, as the
    // last row shows. Line distance: 100 * 0.4 / 100 = 0.4.
    QTest::newRow("fill 100%") << Tweak([](CProfile*) {}) << 1
                               << engineArgs(extruder1
                                             + QStringList{"infill_overlap=10", "infill_pattern=cubic",
                                                           "infill_line_distance=0.4", "bottom_layers=10000",
                                                           "top_layers=10000"});
    QTest::newRow("fill 0%, both solid layers on")
        << Tweak([](CProfile* p) {
               // No fill at all gives the line distance -1. The solid layers are counted as usual,
               // 5 on each side once the bottom is switched on.
               p->getBaseSettings(0)->FillDensity = 0;
               p->getExpertSettings(0)->SolidInfillBottom = true;
           })
        << 0
        << engineArgs(extruder0
                      + QStringList{"bottom_layers=5", "top_layers=5", "infill_overlap=15", "infill_pattern=triangles",
                                    "infill_line_distance=-1"});
    QTest::newRow("fill 40%, infill index outside the list, own wall width")
        << Tweak([](CProfile* p) {
               p->getBaseSettings(1)->FillDensity = 40;
               // Lies outside the pattern list, so infill_pattern is missing from the expected
               // list.
               p->getBaseSettings(1)->InfillTypeInd = 13;
               p->getBaseSettings(1)->ShellThickness = 0.8;
               // The distance follows the wall width, not the nozzle: a 0.8 shell in two walls
               // gives 0.4, and 100 * 0.4 / 40 = 1. The nozzle's 0.5 would give 1.25.
               p->getAdvancedSettings(1)->NozzleSize = 0.5;
               p->getExpertSettings(1)->SolidInfillTop = false;
           })
        << 1
        << engineArgs(extruder1
                      + QStringList{"bottom_layers=0", "top_layers=0", "infill_overlap=10", "infill_line_distance=1"});
}

void tst_engineargs::meshList()
{
    QFETCH(Tweak, tweak);
    QFETCH(int, extruder);
    QFETCH(QStringList, expected);
    CProfile profile;
    fillEngineFixture(&profile);
    tweak(&profile);
    QCOMPARE(profile.getMeshSettingsList(extruder), expected);
}

// The legacy list uses other key names and whole micrometres in place of millimetres, but keeps
// the "-s" before each pair.
void tst_engineargs::legacyList()
{
    CProfile profile;
    fillEngineFixture(&profile);
    // Two walls of exactly the nozzle width: 0.4 mm = 400 um.
    profile.getBaseSettings(0)->ShellThickness = 0.8;
    // Support is off, yet supportLineDistance is still expected with its usual 2000.
    profile.getBaseSettings(0)->supportType = 0;
    profile.getBaseSettings(0)->platformAdhesionType = 2;
    profile.getExpertSettings(0)->KeepOpenFaces = true;
    // Shows that the conversion cuts off instead of rounding: 5.0009 mm is 5000.9 um, expected as
    // raftMargin=5000.
    profile.getExpertSettings(0)->ExtraMargin = 5.0009;

    // Lengths are the fixture's values times 1000, such as 0.2 to 200, and offsets keep their
    // sign, as in -2.25 to -2250. upSkinCount=5 is the count of solid layers from the mesh lists,
    // and downSkinCount is 0 because the bottom ones are off.
    const QStringList expected = engineArgs({
        "nozzleSize=400",
        "layerThickness=200",
        "initialLayerThickness=300",
        "extrusionWidth=400",
        "insetCount=2",
        "downSkinCount=0",
        "upSkinCount=5",
        "supportLineDistance=2000",
        "startCode=S1 0.2\r\n",
        "endCode=E1 9000",
        "extruderOffset[1].X=0",
        "extruderOffset[1].Y=500",
        "extruderOffset[2].X=18500",
        "extruderOffset[2].Y=-2250",
        "extruderOffset[3].X=-3250",
        "extruderOffset[3].Y=0",
        "fixHorrible=13",
        "raftMargin=5000",
    });
    QCOMPARE(profile.getSettingsList(CProfile::LegacySettings), expected);
}

// The expected lists have no variant for other locales, so a value written with a decimal comma,
// 0,2 instead of 0.2, fails the comparisons.
void tst_engineargs::underCommaLocale()
{
    rerunUnderCommaLocale();
}

// Provides a main() with a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_engineargs)
#include "tst_engineargs.moc"
