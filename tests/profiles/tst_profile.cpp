/*
 * Checks CProfile and the record copy functions with small hand-computed cases. The tests build a
 * fresh CProfile, write raw values into its records and compare the widths, counts, masks and
 * material data derived from them. initTestCase() has to come first, since it points
 * CGlobalSettings::dataDir at a temporary directory before a profile exists. The record copy test
 * walks settingsFields<R>, so a field added to that table is included without a change here.
 */
#include "app/CGlobalSettings.h"
#include "profiles/CProfile.h"
#include "profiles/settingsCopy.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <cmath>
#include <limits>
#include <thread>

class tst_profile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void recordAccessFallsBackToExtruderZero_data();
    void recordAccessFallsBackToExtruderZero();
    void wallLines_data();
    void wallLines();
    void solidLayerCount_data();
    void solidLayerCount();
    void derivedValuesUseTheExtrudersRecords();
    void mouseActionMask_data();
    void mouseActionMask();
    void materialTextParsing_data();
    void materialTextParsing();
    void materialTextsFromMap();
    void setMaterialValuesKeepsMapOfSameSize();
    void materialLookups_data();
    void materialLookups();
    void layerHeightOnAnotherThread();
    void recordCopiesCopyEveryField();
    void preferenceAndMaterialCopies();

private:
    QTemporaryDir m_dir;
};

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

// Gives every field of a record its own value.
template <class R>
void fillDistinct(R* record, int seed)
{
    // Counts on from the seed, so seeds 1 and 2 give the same field neighbouring numbers. For the
    // first field that means 14 or 25 as an int, 1.75 or 3.0 as a double, false or true as a flag.
    int i = seed;
    settingsFields<R>::forEach(
        [&i](const FieldInfo&, auto& field) {
            using T = std::decay_t<decltype(field)>;
            if constexpr (std::is_same_v<T, bool>)
                field = i % 2 == 0;
            else if constexpr (std::is_same_v<T, int>)
                field = 11 * i + 3;
            else
                field = 0.5 + 1.25 * i;
            ++i;
        },
        *record);
}

// Uses !(x == y), so a NaN counts as different even against another NaN.
template <class R>
int differingFields(const R& a, const R& b)
{
    int count = 0;
    settingsFields<R>::forEach([&count](const FieldInfo&, const auto& x, const auto& y) { count += !(x == y); }, a, b);
    return count;
}

} // namespace

void tst_profile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    CGlobalSettings::dataDir = m_dir.path();
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("profile/materials")));
}

void tst_profile::recordAccessFallsBackToExtruderZero_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");
    QTest::newRow("-1") << -1 << 0;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2") << 2 << 0;
}

void tst_profile::recordAccessFallsBackToExtruderZero()
{
    QFETCH(int, index);
    QFETCH(int, expected);
    CProfile profile;
    // These compare pointers: an index out of range yields record 0 itself, not a copy, so writing
    // through the result changes extruder 0.
    QCOMPARE(profile.getBaseSettings(index), profile.m_vBaseSettings[expected]);
    QCOMPARE(profile.getAdvancedSettings(index), profile.m_vAdvancedSettings[expected]);
    QCOMPARE(profile.getExpertSettings(index), profile.m_vExpertSettings[expected]);

    profile.m_vBaseSettings[expected]->LayerHeight = 0.25;
    profile.m_vExpertSettings[expected]->FilamentDiameter = 2.85;
    QCOMPARE(profile.getLayerHeight(index), 0.25f);
    QCOMPARE(profile.getFilamentDiameter(index), 2.85f);
}

// For ordinary sizes the count is the whole number of nozzle widths in the shell, and the edge
// width is the shell divided by it: 1.0 / 0.4 = 2.5 gives 2 lines of 0.5. At 0.7 / 0.4 = 1.75 a
// single line would be too wide, so 2 lines of 0.35 are expected. Below 0.01 there are no lines
// and the width is the nozzle size.
void tst_profile::wallLines_data()
{
    QTest::addColumn<double>("shell");
    QTest::addColumn<double>("nozzle");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("lines");
    QTest::newRow("thinner than 0.01") << 0.005 << 0.4 << 0.4 << 0;
    QTest::newRow("thinner than nozzle") << 0.3 << 0.4 << 0.3 << 1;
    QTest::newRow("two nozzles") << 0.8 << 0.4 << 0.4 << 2;
    QTest::newRow("2.5 nozzles") << 1.0 << 0.4 << 0.5 << 2;
    QTest::newRow("1.75 nozzles, one more line") << 0.7 << 0.4 << 0.35 << 2;
    QTest::newRow("exactly one nozzle") << 0.4 << 0.4 << 0.4 << 1;
    // Damaged values must not overflow or divide by zero.
    QTest::newRow("nozzle at the epsilon") << 0.8 << 0.0001 << 0.8 / INT_MAX << INT_MAX;
    QTest::newRow("NaN nozzle") << 0.8 << NaN << NaN << 1;
}

void tst_profile::wallLines()
{
    QFETCH(double, shell);
    QFETCH(double, nozzle);
    QFETCH(double, width);
    QFETCH(int, lines);
    CProfile profile;
    profile.getBaseSettings(0)->ShellThickness = shell;
    profile.getAdvancedSettings(0)->NozzleSize = nozzle;
    if (std::isnan(width))
        QVERIFY(std::isnan(profile.getEdgeWidth(0)));
    else
        QCOMPARE(profile.getEdgeWidth(0), width);
    // At a nozzle of 0.0001 the expected count is INT_MAX, not the plain quotient 8000, and the
    // expected width is the shell divided by that count.
    QCOMPARE(profile.getWallLineCount(0), lines);
}

void tst_profile::solidLayerCount_data()
{
    QTest::addColumn<double>("thickness");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("layers");
    QTest::newRow("0.8 / 0.2 is just above 4") << 0.8 << 0.2 << 5;
    QTest::newRow("0.3 / 0.1") << 0.3 << 0.1 << 4;
    QTest::newRow("1.0 / 0.3") << 1.0 << 0.3 << 4;
    QTest::newRow("no thickness") << 0.0 << 0.2 << 0;
    // The four heights from here on are too small, negative or not a number, so a thickness of 0.8
    // must yield a single layer.
    QTest::newRow("height 0") << 0.8 << 0.0 << 1;
    QTest::newRow("height at the epsilon") << 0.8 << 0.0001 << 1;
    QTest::newRow("negative height") << 0.8 << -0.2 << 1;
    QTest::newRow("NaN height") << 0.8 << NaN << 1;
    QTest::newRow("NaN thickness") << NaN << 0.2 << 1;
    // 1e300 / 0.2 lies far outside int, where a plain conversion from double is undefined, so the
    // count has to stop at INT_MAX.
    QTest::newRow("huge thickness saturates") << 1e300 << 0.2 << INT_MAX;
}

void tst_profile::solidLayerCount()
{
    QFETCH(double, thickness);
    QFETCH(double, height);
    QFETCH(int, layers);
    CProfile profile;
    profile.getBaseSettings(0)->BottomTopThickness = thickness;
    profile.getBaseSettings(0)->LayerHeight = height;
    QCOMPARE(profile.getSolidLayerCount(0), layers);
}

void tst_profile::derivedValuesUseTheExtrudersRecords()
{
    CProfile profile;
    // Shell and height differ per extruder, so reading the wrong record gives another number:
    // extruder 0 has a width of 0.4 and 5 layers, extruder 1 a width of 0.5 and 9 layers. Indices
    // 5 and -1 repeat extruder 0.
    for (int e = 0; e < 2; ++e) {
        profile.getBaseSettings(e)->ShellThickness = e == 0 ? 0.8 : 1.0;
        profile.getAdvancedSettings(e)->NozzleSize = 0.4;
        profile.getBaseSettings(e)->BottomTopThickness = 0.8;
        profile.getBaseSettings(e)->LayerHeight = e == 0 ? 0.2 : 0.1;
    }
    QCOMPARE(profile.getEdgeWidth(1), 0.5);
    QCOMPARE(profile.getEdgeWidth(5), 0.4);
    QCOMPARE(profile.getSolidLayerCount(1), 9);
    QCOMPARE(profile.getSolidLayerCount(-1), 5);
}

// 57 is 32 + 16 + 8 + 1, so the plain left button sets four bits. Shift or Control replaces them
// with the single bit 64 or 128, and Alt leaves none.
void tst_profile::mouseActionMask_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("mask");
    QTest::newRow("left") << int(Qt::LeftButton) << 0 << 57;
    QTest::newRow("right") << int(Qt::RightButton) << 0 << 2;
    QTest::newRow("left + Shift") << int(Qt::LeftButton) << int(Qt::ShiftModifier) << 64;
    QTest::newRow("left + Control") << int(Qt::LeftButton) << int(Qt::ControlModifier) << 128;
    QTest::newRow("left + Alt") << int(Qt::LeftButton) << int(Qt::AltModifier) << 0;
    QTest::newRow("wheel (code 8)") << 8 << 0 << 4;
    QTest::newRow("no button") << 0 << 0 << 0;
}

void tst_profile::mouseActionMask()
{
    QFETCH(int, buttons);
    QFETCH(int, modifiers);
    QFETCH(int, mask);
    CProfile profile;
    QCOMPARE(profile.getMouseActionMask(buttons, modifiers), mask);
}

// The three texts are merged into one entry per name. A number that a text does not supply stays
// 0, so a material known only by its cost still gets an entry with density 0.
void tst_profile::materialTextParsing_data()
{
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("costKg");
    QTest::addColumn<QString>("costM");
    // name:density:costKg:costM, in key order
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("names split at the last dash") << "PA-CF-1190; PLA-1240"
                                                  << ""
                                                  << "" << QStringList{"PA-CF:1190:0:0", "PLA:1240:0:0"};
    QTest::newRow("costs merge by name") << "PLA-1240; ABS-1040"
                                         << "ABS-30; PLA-25"
                                         << "PLA-0.5" << QStringList{"ABS:1040:30:0", "PLA:1240:25:0.5"};
    QTest::newRow("cost of a material without density")
        << "PLA-1240"
        << "PETG-40"
        << "PVA-2" << QStringList{"PETG:0:40:0", "PLA:1240:0:0", "PVA:0:0:2"};
    // The part without a dash is dropped whole, so PLA gets no entry, whereas ABS-x keeps its name
    // with density 0.
    QTest::newRow("parts without a dash are ignored, bad numbers give 0")
        << "PLA; ABS-x; PC-1200"
        << ""
        << "" << QStringList{"ABS:0:0:0", "PC:1200:0:0"};
    QTest::newRow("repeated name keeps the last") << "PLA-1; PLA-2"
                                                  << ""
                                                  << "" << QStringList{"PLA:2:0:0"};
    QTest::newRow("all empty") << ""
                               << ""
                               << "" << QStringList{};
}

void tst_profile::materialTextParsing()
{
    QFETCH(QString, density);
    QFETCH(QString, costKg);
    QFETCH(QString, costM);
    QFETCH(QStringList, expected);
    CProfile profile;
    profile.parseMaterialText(density, costKg, costM);
    QStringList actual;
    for (auto it = profile.m_mMaterials.cbegin(); it != profile.m_mMaterials.cend(); ++it) {
        // The name is stored twice, as map key and in sName, and the two must agree.
        QCOMPARE(it.value().sName, it.key());
        actual << QStringLiteral("%1:%2:%3:%4")
                      .arg(it.key())
                      .arg(it.value().dDensity)
                      .arg(it.value().dCostKg)
                      .arg(it.value().dCostM);
    }
    QCOMPARE(actual, expected);
}

void tst_profile::materialTextsFromMap()
{
    CProfile profile;
    QCOMPARE(profile.updateDensityText(), QString());
    QCOMPARE(profile.updateCostKgText(), QString());
    QCOMPARE(profile.updateCostMText(), QString());

    // Parsing and writing back is not an exact round trip: the cost missing for ABS or PLA is
    // written as 0, and density 1040.123456789 comes back as 1040.12.
    profile.parseMaterialText(QStringLiteral("PLA-1240; ABS-1040.123456789"), QStringLiteral("PLA-25"),
                              QStringLiteral("ABS-0.05"));
    QCOMPARE(profile.updateDensityText(), QStringLiteral("ABS-1040.12; PLA-1240"));
    QCOMPARE(profile.updateCostKgText(), QStringLiteral("ABS-0; PLA-25"));
    QCOMPARE(profile.updateCostMText(), QStringLiteral("ABS-0.05; PLA-0"));
    // Besides returning its text, an update method also stores it in m_PreferenceSettings.
    QCOMPARE(profile.m_PreferenceSettings.Density, QStringLiteral("ABS-1040.12; PLA-1240"));
    QCOMPARE(profile.m_PreferenceSettings.CostKg, QStringLiteral("ABS-0; PLA-25"));
    QCOMPARE(profile.m_PreferenceSettings.CostM, QStringLiteral("ABS-0.05; PLA-0"));
}

void tst_profile::setMaterialValuesKeepsMapOfSameSize()
{
    CProfile profile;
    const QStringList names{"PLA", "ABS"};
    const QList<double> densities{1240, 1040};
    const QList<double> costs{25};
    profile.setMaterialValues(&names, &densities, &costs, nullptr);
    // Checked before the operator[] calls below, which would insert a missing name and change the
    // size.
    QCOMPARE(profile.m_mMaterials.size(), 2);
    QCOMPARE(profile.m_mMaterials["PLA"].dCostKg, 25.0);
    QCOMPARE(profile.m_mMaterials["ABS"].dCostKg, 0.0); // shorter list gives 0
    QCOMPARE(profile.m_mMaterials["ABS"].dDensity, 1040.0);

    const QStringList others{"PC", "PP"};
    // Two names meet a map of two entries, so the call must change nothing although the names
    // differ.
    profile.setMaterialValues(&others, &densities, &costs, &costs);
    QCOMPARE(profile.m_mMaterials.keys(), (QStringList{"ABS", "PLA"}));

    const QStringList three{"PC", "PP", "PC"};
    const QList<double> d3{1, 2, 3};
    // Three names against two entries do rebuild the map. PC occurs twice, so two entries result
    // and the later density 3 replaces 1.
    profile.setMaterialValues(&three, &d3, nullptr, nullptr);
    QCOMPARE(profile.m_mMaterials.keys(), (QStringList{"PC", "PP"}));
    QCOMPARE(profile.m_mMaterials["PC"].dDensity, 3.0);
}

// Extruders count from 1 here, unlike in the record getters: extruder 1 reads record 0, extruder 2
// reads record 1. The material is an index that selects a name, and that name is then looked up in
// the map.
void tst_profile::materialLookups_data()
{
    QTest::addColumn<int>("extruder");
    QTest::addColumn<int>("material");
    QTest::addColumn<QString>("mapText");
    QTest::addColumn<double>("density");
    QTest::addColumn<double>("costKg");
    QTest::addColumn<double>("costM");
    const QString map = QStringLiteral("PETG-1270; PLA-1240");
    QTest::newRow("extruder 1, PETG") << 1 << 2 << map << 1270.0 << 31.0 << 0.25;
    QTest::newRow("extruder 2, PLA") << 2 << 0 << map << 1240.0 << 0.0 << 0.0;
    QTest::newRow("extruder 0 falls back to 1") << 0 << 2 << map << 1270.0 << 31.0 << 0.25;
    QTest::newRow("missing from map") << 1 << 4 << map << 0.0 << 0.0 << 0.0;
    QTest::newRow("beyond the list") << 1 << 9 << map << 0.0 << 0.0 << 0.0;
    QTest::newRow("negative") << 1 << -1 << map << 0.0 << 0.0 << 0.0;
}

void tst_profile::materialLookups()
{
    QFETCH(int, extruder);
    QFETCH(int, material);
    QFETCH(QString, mapText);
    QFETCH(double, density);
    QFETCH(double, costKg);
    QFETCH(double, costM);
    CProfile profile;
    profile.parseMaterialText(mapText, QStringLiteral("PETG-31"), QStringLiteral("PETG-0.25"));
    profile.getBaseSettings(0)->Material = material;
    // For extruders 0 and 1 the second record holds 7 instead of the row's index, so reading it
    // would select another material.
    profile.getBaseSettings(1)->Material = extruder == 2 ? material : 7;
    QCOMPARE(profile.getMaterialDensity(extruder), density);
    QCOMPARE(profile.getMaterialCostKg(extruder), costKg);
    QCOMPARE(profile.getMaterialCostM(extruder), costM);
}

// The thread that made the profile reads the live record, while another thread reads the value
// last published. With 0.3 published and 0.1 set afterwards, the reader must see 0.3 and this
// thread 0.1.
void tst_profile::layerHeightOnAnotherThread()
{
    CProfile profile;
    profile.getBaseSettings(1)->LayerHeight = 0.3;
    profile.publishLayerHeights();
    profile.getBaseSettings(1)->LayerHeight = 0.1; // not yet published

    float seen = 0.0f;
    std::thread reader([&] { seen = profile.getLayerHeight(1); });
    // join() makes the reader's write visible here, so a plain float is enough for seen.
    reader.join();
    QCOMPARE(seen, 0.3f);
    QCOMPARE(profile.getLayerHeight(1), 0.1f);

    profile.publishLayerHeights();
    std::thread again([&] { seen = profile.getLayerHeight(7); });
    again.join();
    QCOMPARE(seen, float(profile.getBaseSettings(0)->LayerHeight));
}

void tst_profile::recordCopiesCopyEveryField()
{
    baseSettings base, baseCopy;
    advancedSettings advanced, advancedCopy;
    expertSettings expert, expertCopy;
    supportSettings support, supportCopy;
    // Neighbouring seeds differ in every field.
    fillDistinct(&base, 1);
    fillDistinct(&baseCopy, 2);
    fillDistinct(&advanced, 1);
    fillDistinct(&advancedCopy, 2);
    fillDistinct(&expert, 1);
    fillDistinct(&expertCopy, 2);
    fillDistinct(&support, 1);
    fillDistinct(&supportCopy, 2);
    // Shows first that no field matches by chance; otherwise a field that a copy function leaves
    // out could look copied.
    QCOMPARE(differingFields(base, baseCopy), settingsFields<baseSettings>::count);
    QCOMPARE(differingFields(advanced, advancedCopy), settingsFields<advancedSettings>::count);
    QCOMPARE(differingFields(expert, expertCopy), settingsFields<expertSettings>::count);
    QCOMPARE(differingFields(support, supportCopy), settingsFields<supportSettings>::count);

    copyBaseSettings(&baseCopy, &base);
    copyAdvancedSettings(&advancedCopy, &advanced);
    copyExpertSettings(&expertCopy, &expert);
    copySupportSettings(&supportCopy, &support);
    QCOMPARE(differingFields(base, baseCopy), 0);
    QCOMPARE(differingFields(advanced, advancedCopy), 0);
    QCOMPARE(differingFields(expert, expertCopy), 0);
    QCOMPARE(differingFields(support, supportCopy), 0);

    // Copying a record onto itself must leave it intact; baseCopy still holds the expected values.
    copyBaseSettings(&base, &base);
    QCOMPARE(differingFields(base, baseCopy), 0);
}

void tst_profile::preferenceAndMaterialCopies()
{
    // The fields set here are a sample of int, float, array element, string, colour and bool. A
    // new preference field is checked only if it is added by hand.
    preferenceSettings source;
    source.MachineWidth = 300;
    source.HeadSizeYmax = 12.5f;
    source.ExtruderOffset_Y[2] = -4.0f;
    source.Density = QStringLiteral("PLA-1240");
    source.ModelColor[3] = QColor(1, 2, 3);
    source.Language = QStringLiteral("de");
    source.LayerViewAnimation = false;
    preferenceSettings copy;
    copyPreferenceSettings(&copy, &source);
    QCOMPARE(copy.MachineWidth, 300);
    QCOMPARE(copy.HeadSizeYmax, 12.5f);
    QCOMPARE(copy.ExtruderOffset_Y[2], -4.0f);
    QCOMPARE(copy.Density, QStringLiteral("PLA-1240"));
    QCOMPARE(copy.ModelColor[3], QColor(1, 2, 3));
    QCOMPARE(copy.Language, QStringLiteral("de"));
    QCOMPARE(copy.LayerViewAnimation, false);

    QMap<QString, materialProperties> map, mapCopy;
    map.insert("PLA", {"PLA", 25, 0.5, 1240});
    // This entry must be gone afterwards: copying replaces the destination map instead of merging
    // into it.
    mapCopy.insert("OLD", {"OLD", 1, 1, 1});
    copyMaterialMap(&mapCopy, &map);
    QCOMPARE(mapCopy.keys(), QStringList{"PLA"});
    map["PLA"].dCostKg = 99;
    QCOMPARE(mapCopy["PLA"].dCostKg, 25.0);
    // With source and destination the same, clearing the destination before reading would lose the
    // entry.
    copyMaterialMap(&map, &map);
    QCOMPARE(map.size(), 1);
}

QTEST_GUILESS_MAIN(tst_profile)
#include "tst_profile.moc"
