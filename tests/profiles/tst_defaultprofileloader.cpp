/*
 * Pins down the built-in defaults: the three quality presets, the material table, the preset names
 * and the default G-code. Each test hands the loader a struct of pointers to its own settings
 * objects, calls it once per case and then looks at what was written through the pointers. Marker
 * values set beforehand reveal writes to fields that should have been left alone. The tests share
 * no state, so they can run in any order.
 */
#include "profiles/defaultProfileLoader.h"

#include <QtTest>

class tst_defaultProfileLoader : public QObject
{
    Q_OBJECT
private slots:
    void presetsDifferOnlyInQualityFields();
    void unknownPresetChangesNothing();
    void applyMaterial_data();
    void applyMaterial();
    void presetName_data();
    void presetName();
    void defaultGCode();
};

void tst_defaultProfileLoader::presetsDifferOnlyInQualityFields()
{
    baseSettings base[3];
    advancedSettings advanced[3];
    expertSettings expert[3];
    supportSettings support;
    // This marker and the one in start are checked after all three presets have loaded, to show
    // that neither was overwritten.
    support.BaseHeight = 8.5;
    QStringList start{QStringLiteral("s")};
    for (int q = 0; q < 3; ++q) {
        profileLoaderStruct s{&base[q], &advanced[q], &expert[q], &support, &start, nullptr, 1, 4};
        QVERIFY(defaultProfileLoader().getPresetSettings(q, &s));
    }
    QCOMPARE(base[2].LayerHeight, 0.3);
    QCOMPARE(base[2].PrintingTemperature, 225.0);
    QCOMPARE(advanced[2].InsetxSpeed, 40.0);
    QCOMPARE(expert[2].BrimLineAmount, 30);
    QCOMPARE(expert[2].AdaptiveLayerLowerResolution, 0.4);
    QCOMPARE(support.BaseHeight, 8.5);
    QCOMPARE(start, QStringList{QStringLiteral("s")});

    // Apart from those five fields, the presets agree.
    for (int q = 1; q < 3; ++q) {
        // Levelling the five fields first means that differs can only report some other field. For
        // preset 2, for example, the layer height 0.3 is replaced by that of preset 0 before the
        // comparison.
        base[q].LayerHeight = base[0].LayerHeight;
        base[q].PrintingTemperature = base[0].PrintingTemperature;
        advanced[q].InsetxSpeed = advanced[0].InsetxSpeed;
        expert[q].BrimLineAmount = expert[0].BrimLineAmount;
        expert[q].AdaptiveLayerLowerResolution = expert[0].AdaptiveLayerLowerResolution;
        QVERIFY(!differs(base[q], base[0]));
        QVERIFY(!differs(advanced[q], advanced[0]));
        QVERIFY(!differs(expert[q], expert[0]));
    }
}

void tst_defaultProfileLoader::unknownPresetChangesNothing()
{
    baseSettings base;
    base.LayerHeight = 0.77;
    const baseSettings before = base;
    // The values just outside the valid range 0 to 2, one on each side.
    for (int preset : {3, -1}) {
        // Only the first pointer is given; the remaining members keep their initial values.
        profileLoaderStruct s{&base};
        QVERIFY(!defaultProfileLoader().getPresetSettings(preset, &s));
        QVERIFY(!differs(base, before));
    }
}

void tst_defaultProfileLoader::applyMaterial_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("material");
    QTest::addColumn<double>("print");
    QTest::addColumn<double>("bed");
    QTest::newRow("PLA") << 0 << 0 << 215.0 << 60.0;
    // Zero is the expected result here, not a gap in the table. QCOMPARE compares doubles
    // relatively, so against 0.0 only zero itself passes.
    QTest::newRow("PETG") << 2 << 2 << 0.0 << 0.0;
    QTest::newRow("PA-CF") << 6 << 6 << 260.0 << 60.0;
    QTest::newRow("Hips") << 8 << 8 << 0.0 << 0.0;
    // A row outside the table comes back as material 0, yet not with the values of row 0: the bed
    // is 70 instead of 60.
    QTest::newRow("-1") << -1 << 0 << 215.0 << 70.0;
    QTest::newRow("9") << 9 << 0 << 215.0 << 70.0;
}

void tst_defaultProfileLoader::applyMaterial()
{
    QFETCH(int, row);
    QFETCH(int, material);
    QFETCH(double, print);
    QFETCH(double, bed);
    baseSettings base;
    // No row expects material 5, so a material that was not written always fails the comparison
    // below.
    base.Material = 5;
    base.LayerHeight = 0.25;
    profileLoaderStruct s{&base};
    s.iMaterial = row;
    // The row in iMaterial selects the material and the name plays no part. iMaterial is also an
    // output: 9 goes in and 0 comes back.
    QVERIFY(defaultProfileLoader().applyMaterialSettings(QStringLiteral("ignored"), &s));
    QCOMPARE(s.iMaterial, material);
    QCOMPARE(base.Material, material);
    QCOMPARE(base.PrintingTemperature, print);
    QCOMPARE(base.PrintBedTemperature, bed);
    QCOMPARE(base.LayerHeight, 0.25);
}

void tst_defaultProfileLoader::presetName_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << QStringLiteral("Qualité Fine");
    QTest::newRow("1") << 1 << QStringLiteral("Qualité Normale");
    QTest::newRow("2") << 2 << QStringLiteral("Qualité Grossière");
    // Beyond the known presets the number is put into a general name, while a negative one gives
    // an empty string.
    QTest::newRow("3") << 3 << QStringLiteral("Default Settings (3)");
    QTest::newRow("-1") << -1 << QString();
}

void tst_defaultProfileLoader::presetName()
{
    QFETCH(int, preset);
    QFETCH(QString, name);
    QCOMPARE(defaultProfileLoader().getPresetName(preset), name);
}

void tst_defaultProfileLoader::defaultGCode()
{
    // Each list starts with one old entry. Two entries afterwards mean that the lists were
    // replaced, since appending would leave three.
    QStringList start{QStringLiteral("old")}, end{QStringLiteral("old")};
    defaultProfileLoader().getDefaultGCode(&start, &end);
    QCOMPARE(start.size(), 2);
    QCOMPARE(end.size(), 2);

    const QString crlf = QStringLiteral("\r\n");
    const QStringList one = start[0].split(crlf);
    const QStringList two = start[1].split(crlf);
    // A split yields one part more than there are breaks, so 19 lines mean 18 breaks. A break at
    // the very end would add an empty twentieth part.
    QCOMPARE(one.size(), 19);
    QCOMPARE(two.size(), 26);
    QCOMPARE(one.mid(0, 14), two.mid(0, 14));
    QCOMPARE(one[0], QStringLiteral(";Sliced at: {day} {date} {time}"));
    QCOMPARE(one[15], QStringLiteral("G1 F200 E3              ;extrude 3mm of feed stock"));
    QCOMPARE(one[18], QStringLiteral("M117 Printing..."));
    QCOMPARE(two[14], QStringLiteral("T1"));
    QCOMPARE(two[16], QStringLiteral("G1 F200 E10             ;extrude 10mm of feed stock"));
    QCOMPARE(two[18], QStringLiteral("G1 F200 E-{retraction_dual_amount}"));
    QCOMPARE(two[20], QStringLiteral("T0"));
    QVERIFY(!start[0].endsWith(crlf));
    QVERIFY(!start[1].endsWith(crlf));
    // Equal counts mean that every newline has its carriage return.
    QCOMPARE(start[0].count(QLatin1Char('\n')), start[0].count(crlf));

    QVERIFY(end[0].endsWith(crlf));
    QCOMPARE(end[0].count(crlf), 11);
    QCOMPARE(end[0].split(crlf)[8], QStringLiteral("G0 Z200. F1500 "));
    // The two end scripts differ only in the space after F1500. The copy is needed because replace
    // changes the string it is called on.
    QCOMPARE(QString(end[0]).replace(QStringLiteral("F1500 \r\n"), QStringLiteral("F1500\r\n")), end[1]);
}

QTEST_GUILESS_MAIN(tst_defaultProfileLoader)
#include "tst_defaultprofileloader.moc"
