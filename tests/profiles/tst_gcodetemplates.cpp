/*
 * Checks how CProfile turns G-code templates into final text: fillPlaceholders replaces the {name}
 * parts, and prepareStartGCode also puts machine lines in front of a start template. Each test
 * sets a new profile from the shared fixture, changes what its row asks for and compares the
 * resulting text. The tables fix the value and number format of each placeholder, the order of
 * replacement and the texts that must stay untouched. The last data-driven test sends the built-in
 * templates from profileLoader through the same two methods.
 */
#include "app/CGlobalSettings.h"
#include "commaLocaleRun.h"
#include "engineSettingsFixture.h"
#include "profiles/CProfile.h"
#include "profiles/profileLoader.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>

using Tweak = void (*)(CProfile*);
// Lets numberForms keep a function pointer in a data column; the other tables hold only texts,
// numbers and flags.
Q_DECLARE_METATYPE(Tweak)

class tst_gcodetemplates : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void placeholderValues_data();
    void placeholderValues();
    void textsThatAreNoPlaceholders_data();
    void textsThatAreNoPlaceholders();
    void fillOrder_data();
    void fillOrder();
    void numberForms_data();
    void numberForms();
    void clockValues();
    void startPrefix_data();
    void startPrefix();
    void defaultTemplates_data();
    void defaultTemplates();
    void underCommaLocale();

private:
    // Has to outlive every profile, as dataDir holds only its path and the directory is deleted
    // with this object.
    QTemporaryDir m_dir;
};

void tst_gcodetemplates::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set before any test constructs a CProfile or a profileLoader, so both work with an empty
    // temporary directory and not with a user's data.
    CGlobalSettings::dataDir = m_dir.path();
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("profile/materials")));
}

// Every placeholder but the clock's, filled from the fixture profile
// (E_Step set to 93).
void tst_gcodetemplates::placeholderValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // Most speeds are written per minute: print_speed is 50 * 60 = 3000 and bottom_layer_speed
    // 20.25 * 60 = 1215. infill_speed stays per second at 80. Print time, filament amount and
    // weight become #...# markers instead of values, and the density and cost preferences are free
    // text, inserted as they stand.
    const QList<QPair<const char*, const char*>> rows = {
        {"print_time", "#P_TIME#"},
        {"filament_amount", "#F_AMNT#"},
        {"filament_weight", "#F_WGHT#"},
        {"filament_cost", "none"},
        // base, extruder 0
        {"layer_height", "0.2"},
        {"wall_thickness", "1.2"},
        {"solid_layer_thickness", "0.8"},
        {"fill_density", "20"},
        {"print_speed", "3000"},
        {"print_temperature_1", "210"},
        {"print_temperature_2", "230"},
        {"support", "1"},
        {"platform_adhesion", "0"},
        {"retraction_enable", "1"},
        {"print_bed_temperature", "60"},
        {"support_dual_extrusion", "2"},
        // advanced, extruder 0
        {"nozzle_size", "0.4"},
        {"retraction_speed", "2430"},
        {"retraction_amount", "4.5"},
        {"retraction_dual_amount", "16.5"},
        {"bottom_thickness", "0.3"},
        {"object_sink", "0.05"},
        {"overlap_dual", "0.15"},
        {"travel_speed", "9000"},
        {"bottom_layer_speed", "1215"},
        {"infill_speed", "80"},
        {"cool_min_layer_time", "5.5"},
        {"fan_enabled", "1"},
        // expert, extruder 0
        {"skirt_line_count", "2"},
        {"skirt_gap", "3.5"},
        {"fan_layer", "2"},
        {"fan_speed", "70"},
        {"fan_speed_max", "90"},
        {"cool_min_feedrate", "600"},
        {"cool_head_lift", "1"},
        {"solid_top", "1"},
        {"solid_bottom", "0"},
        {"fill_overlap", "15"},
        {"support_fill_rate", "20"},
        {"brim_line_count", "12"},
        {"raft_margin", "5"},
        {"raft_line_spacing", "2.5"},
        {"raft_base_thickness", "0.35"},
        {"raft_base_linewidth", "1.1"},
        {"raft_interface_thickness", "0.25"},
        {"raft_interface_linewidth", "0.8"},
        {"fix_horrible_union_all_type_a", "1"},
        {"fix_horrible_union_all_type_b", "0"},
        {"fix_horrible_use_open_bits", "0"},
        {"fix_horrible_extensive_stitching", "1"},
        {"filament_diameter_1", "1.75"},
        {"filament_diameter_2", "2.85"},
        {"filament_flow", "100"},
        {"skirt_minimal_length", "150"},
        {"support_xy_distance", "0.7"},
        {"support_z_distance", "0.15"},
        {"retraction_min_travel", "1.5"},
        {"retraction_combing", "2"},
        {"retraction_minimal_extrusion", "0.02"},
        {"spiralize", "0"},
        {"simple_mode", "1"},
        {"raft_airgap_all", "0.22"},
        {"raft_airgap", "0.12"},
        {"raft_surface_layers", "2"},
        {"raft_surface_thickness", "0.27"},
        {"raft_surface_linewidth", "0.38"},
        {"wipe_tower_volume", "15"},
        {"retraction_hop", "0.075"},
        {"fan_full_height", "0.55"},
        {"support_angle", "60"},
        {"support_type", "5"},
        // preferences
        {"steps_per_e", "93"},
        {"machine_width", "225"},
        {"machine_depth", "203"},
        {"machine_height", "220"},
        {"extruder_amount", "1"},
        {"has_heated_bed", "1"},
        {"extruder_head_size_min_x", "28.5"},
        {"extruder_head_size_min_y", "32.5"},
        {"extruder_head_size_max_x", "34.25"},
        {"extruder_head_size_max_y", "37.5"},
        {"extruder_head_size_height", "28"},
        {"filament_physical_density", "PLA-1240"},
        {"filament_cost_kg", "PLA-25"},
        {"filament_cost_meter", "PLA-0.5"},
        {"extruder_offset_x_1", "0"},
        {"extruder_offset_x_2", "18.5"},
        {"extruder_offset_x_3", "-3.25"},
        {"extruder_offset_y_1", "0.5"},
        {"extruder_offset_y_2", "-2.25"},
        {"extruder_offset_y_3", "0"},
    };
    // The placeholder name doubles as the row name, so a failure report says which one is wrong.
    // Names must therefore stay distinct to be told apart.
    for (const auto& row : rows)
        QTest::newRow(row.first) << QString::fromLatin1(row.first) << QString::fromLatin1(row.second);
}

void tst_gcodetemplates::placeholderValues()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    CProfile profile;
    fillEngineFixture(&profile);
    profile.m_PreferenceSettings.E_Step = 93;
    // The text on both sides shows that only the braces and the name are replaced and that the
    // "\r\n" survives.
    QCOMPARE(profile.fillPlaceholders("a {" + name + "} b\r\n"), "a " + value + " b\r\n");
}

void tst_gcodetemplates::textsThatAreNoPlaceholders_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("no braces") << "G1 X10 Y20 ;move\r\n";
    QTest::newRow("empty") << "";
    // This name and the three after it exist only with a number, such as {print_temperature_1};
    // the bare form is not a short way to write the first one.
    QTest::newRow("bare print_temperature") << "{print_temperature}";
    QTest::newRow("bare filament_diameter") << "{filament_diameter}";
    QTest::newRow("bare extruder_offset_x") << "{extruder_offset_x}";
    QTest::newRow("bare extruder_offset_y") << "{extruder_offset_y}";
    // Names are matched by exact case, so neither of these is filled.
    QTest::newRow("other letter case") << "{Layer_Height} {HAS_HEATED_BED}";
    QTest::newRow("unknown name") << "{nozzle_temperature}";
    // Covers empty braces, braces around a space and a known name that is never closed.
    QTest::newRow("empty and single braces") << "{} { } {layer_height";
    QTest::newRow("space inside") << "{ layer_height}";
}

void tst_gcodetemplates::textsThatAreNoPlaceholders()
{
    QFETCH(QString, text);
    CProfile profile;
    fillEngineFixture(&profile);
    // Unknown text is passed through unchanged: not removed, not blanked and not reported as an
    // error in the result.
    QCOMPARE(profile.fillPlaceholders(text), text);
}

// Preference texts are inserted by entries late in the table; what they
// insert is filled only by the entries after them.
void tst_gcodetemplates::fillOrder_data()
{
    // density and costKg replace the two preference texts, which is how a row gets a placeholder
    // into an inserted value.
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("costKg");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("every occurrence") << "PLA-1240"
                                      << "PLA-25"
                                      << "{layer_height}|{print_temperature_2}|{layer_height}"
                                      << "0.2|230|0.2";
    // The bare name must not match as a prefix of the numbered ones, nor stop them from being
    // filled.
    QTest::newRow("print temperatures beside the bare name")
        << "PLA-1240"
        << "PLA-25"
        << "{print_temperature} {print_temperature_1} {print_temperature_2}"
        << "{print_temperature} 210 230";
    // The density entry runs first and inserts {filament_cost_kg}; the cost entry comes later and
    // turns that into PLA-25.
    QTest::newRow("later entry fills inserted text") << "{filament_cost_kg}"
                                                     << "PLA-25"
                                                     << "{filament_physical_density}"
                                                     << "PLA-25";
    // The same pair reversed. When the cost entry inserts the density placeholder, the density
    // entry has already run, so the placeholder stays in the result.
    QTest::newRow("earlier entry does not") << "PLA-1240"
                                            << "{filament_physical_density}"
                                            << "{filament_cost_kg}"
                                            << "{filament_physical_density}";
    // An entry does not go over its own output again, so a text that contains its own placeholder
    // cannot loop.
    QTest::newRow("own placeholder inserted once") << "{filament_physical_density}"
                                                   << "PLA-25"
                                                   << "{filament_physical_density}"
                                                   << "{filament_physical_density}";
    // Shows both sides of the density entry at once: layer_height belongs before it and stays
    // unfilled, while the extruder offsets come after it and give 18.5.
    QTest::newRow("earlier group not filled again") << "{layer_height} {extruder_offset_x_2}"
                                                    << "PLA-25"
                                                    << "{filament_physical_density}"
                                                    << "{layer_height} 18.5";
    // Only the inner pair of braces belongs to the placeholder; the outer pair is plain text and
    // remains.
    QTest::newRow("braces around a placeholder") << "PLA-1240"
                                                 << "PLA-25"
                                                 << "{{layer_height}}"
                                                 << "{0.2}";
}

void tst_gcodetemplates::fillOrder()
{
    QFETCH(QString, density);
    QFETCH(QString, costKg);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    CProfile profile;
    fillEngineFixture(&profile);
    profile.m_PreferenceSettings.Density = density;
    profile.m_PreferenceSettings.CostKg = costKg;
    QCOMPARE(profile.fillPlaceholders(text), expected);
}

void tst_gcodetemplates::numberForms_data()
{
    QTest::addColumn<Tweak>("tweak");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Real numbers are written with six significant digits, so seven digits before the point
    // switch to exponent form and lose the last one: 1234567 becomes 1.23457e+06.
    QTest::newRow("seven digits in exponent form")
        << Tweak([](CProfile* p) { p->getBaseSettings(0)->LayerHeight = 1234567; }) << "{layer_height}"
        << "1.23457e+06";
    QTest::newRow("small value in exponent form")
        << Tweak([](CProfile* p) { p->getBaseSettings(0)->LayerHeight = 0.00001; }) << "{layer_height}"
        << "1e-05";
    QTest::newRow("trailing zeros dropped")
        << Tweak([](CProfile* p) { p->getBaseSettings(0)->LayerHeight = 0.1; }) << "{layer_height}"
        << "0.1";
    // 33.3333 * 60 is 1999.998, which rounds to 2000.00 at six digits; the trailing zeros are then
    // dropped.
    QTest::newRow("x60 result in six digits")
        << Tweak([](CProfile* p) { p->getBaseSettings(0)->PrintSpeed = 33.3333; }) << "{print_speed}"
        << "2000";
    // Travel is 150 * 60 = 9000, while an infill speed with the same stored value of 150 is
    // written without the factor.
    QTest::newRow("travel speed per minute, infill speed per second")
        << Tweak([](CProfile* p) { p->getAdvancedSettings(0)->InfillSpeed = 150; }) << "{travel_speed} {infill_speed}"
        << "9000 150";
    // 2147483647 * 60 does not fit in 32 bits, so the product must be formed in a wider type.
    // Being an integer, it is also written in full and not in exponent form.
    QTest::newRow("integer speed per minute does not overflow")
        << Tweak([](CProfile* p) { p->getExpertSettings(0)->MinimumSpeed = INT_MAX; }) << "{cool_min_feedrate}"
        << "128849018820";
    // As a double, 0.1f is about 0.1000000015; six significant digits hide the difference.
    QTest::newRow("float preference widened")
        << Tweak([](CProfile* p) { p->m_PreferenceSettings.HeadSizeXmin = 0.1f; }) << "{extruder_head_size_min_x}"
        << "0.1";
    // Flags are written as 0 and 1. Two placeholders side by side need no separator and add none.
    QTest::newRow("flags") << Tweak([](CProfile* p) {
        p->m_PreferenceSettings.HeatedBed = false;
        p->getExpertSettings(0)->SpiralizeOuterContour = true;
    }) << "{has_heated_bed}{spiralize}"
                           << "01";
}

void tst_gcodetemplates::numberForms()
{
    QFETCH(Tweak, tweak);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    CProfile profile;
    fillEngineFixture(&profile);
    tweak(&profile);
    QCOMPARE(profile.fillPlaceholders(text), expected);
}

void tst_gcodetemplates::clockValues()
{
    CProfile profile;
    fillEngineFixture(&profile);
    // The clock may move on during the call, so the time is taken before and after it, and a
    // result that matches either one passes.
    const QDateTime before = QDateTime::currentDateTime();
    const QString filled = profile.fillPlaceholders(QStringLiteral("{day}|{date}|{time}"));
    const QDateTime after = QDateTime::currentDateTime();

    // Only the day name follows the system locale.
    const QLocale system = isCommaLocaleRun() ? QLocale(QLocale::German, QLocale::Germany) : QLocale::system();
    // Builds day name, date and time the way the filled text should look. Day, month, hour, minute
    // and second are padded to two digits, so 5 becomes 05; the year is written as it is.
    const auto expected = [&system](const QDateTime& t) {
        return system.toString(t.date(), QStringLiteral("ddd")) + QLatin1Char('|')
               + QStringLiteral("%1.%2.%3")
                     .arg(t.date().day(), 2, 10, QLatin1Char('0'))
                     .arg(t.date().month(), 2, 10, QLatin1Char('0'))
                     .arg(t.date().year())
               + QLatin1Char('|')
               + QStringLiteral("%1:%2:%3")
                     .arg(t.time().hour(), 2, 10, QLatin1Char('0'))
                     .arg(t.time().minute(), 2, 10, QLatin1Char('0'))
                     .arg(t.time().second(), 2, 10, QLatin1Char('0'));
    };
    QVERIFY2(filled == expected(before) || filled == expected(after), qPrintable(filled));
}

void tst_gcodetemplates::startPrefix_data()
{
    QTest::addColumn<bool>("autoLevel");
    QTest::addColumn<bool>("shutdown");
    QTest::addColumn<int>("eStep");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing") << false << false << 0 << ""
                             << "";
    QTest::newRow("template only") << false << false << 0 << "G28\r\n"
                                   << "G28\r\n";
    // Fixes the order of the prefix: levelling, shutdown, steps, then the template. Prefix lines
    // end in "\n" while the template keeps its own "\r\n", so the result can mix both.
    QTest::newRow("all three lines") << true << true << 93 << "T0\r\nG28\r\n"
                                     << "G29.9\nM81.1\nM92 E93\nT0\r\nG28\r\n";
    QTest::newRow("auto level only") << true << false << 0 << "X"
                                     << "G29.9\nX";
    // The M92 line needs a positive step value; -5 is treated like 0 and adds nothing.
    QTest::newRow("shutdown only, negative steps") << false << true << -5 << "X"
                                                   << "M81.1\nX";
    // The template part is still filled after the prefix is added, here with the same step value
    // that M92 uses.
    QTest::newRow("steps, then filled") << false << false << 400 << "{steps_per_e}"
                                        << "M92 E400\n400";
}

void tst_gcodetemplates::startPrefix()
{
    QFETCH(bool, autoLevel);
    QFETCH(bool, shutdown);
    QFETCH(int, eStep);
    QFETCH(QString, start);
    QFETCH(QString, expected);
    CProfile profile;
    fillEngineFixture(&profile);
    profile.getBaseSettings(0)->AutoLevel = autoLevel;
    profile.getBaseSettings(0)->ShutdownAfterPrinting = shutdown;
    profile.m_PreferenceSettings.E_Step = eStep;
    // Extruder 1's flags are not read.
    profile.getBaseSettings(1)->AutoLevel = !autoLevel;
    // Extruder 1 gets the opposite of both flags, so reading the wrong extruder would add or drop
    // a line in every row.
    profile.getBaseSettings(1)->ShutdownAfterPrinting = !shutdown;
    QCOMPARE(profile.prepareStartGCode(start), expected);
}

// The index picks the template for one or two extruders. Each row names a line that only needs to
// appear in its own template: travel speed 150 * 60 = 9000 for the first, the extruder-switch
// retraction of 16.5 for the second.
void tst_gcodetemplates::defaultTemplates_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("move");
    QTest::newRow("one extruder") << 0 << "G1 F9000";
    QTest::newRow("two extruders") << 1 << "G1 F200 E-16.5";
}

// The compiled-in templates come out complete, with each marker once.
void tst_gcodetemplates::defaultTemplates()
{
    QFETCH(int, index);
    QFETCH(QString, move);
    CProfile profile;
    fillEngineFixture(&profile);
    profileLoader loader;
    QStringList start, end;
    loader.getDefaultGCode(&start, &end);
    // Has to come before the indexing below, which is not valid past the end of either list.
    QVERIFY(index < start.size() && index < end.size());

    const QString code = profile.prepareStartGCode(start[index]);
    // Exactly one of each marker is required, so a template that repeats or loses one fails.
    QCOMPARE(code.count(QStringLiteral("#P_TIME#")), 1);
    QCOMPARE(code.count(QStringLiteral("#F_AMNT#")), 1);
    QCOMPARE(code.count(QStringLiteral("#F_WGHT#")), 1);
    QCOMPARE(code.count(QStringLiteral("#F_AMNT#m #F_WGHT#g")), 1);
    // Unknown placeholders are left in the text, so a leftover brace reveals a misspelt name in a
    // template.
    QVERIFY(!code.contains(QLatin1Char('{')));
    // Accepts both line endings, since prefix lines end in "\n" and templates may use "\r\n".
    // Without the optional "\r" it would cling to the lines and the exact comparisons below would
    // fail.
    const QStringList lines = code.split(QRegularExpression(QStringLiteral("\\r?\\n")));
    for (const QString& line :
         {QStringLiteral(";Basic settings: Layer height: 0.2 Walls: 1.2 Fill: 20"),
          QStringLiteral(";Print time: #P_TIME#"), QStringLiteral(";Filament used: #F_AMNT#m #F_WGHT#g"),
          QStringLiteral(";Filament cost: none"), QStringLiteral("G1 Z15.0 F9000 ;move the platform down 15mm"), move})
        QVERIFY2(lines.contains(line), qPrintable(line));

    // End code gets no machine prefix, so it goes through fillPlaceholders alone.
    const QString endCode = profile.fillPlaceholders(end[index]);
    QVERIFY(endCode.contains(QStringLiteral(" F9000 ;move Z up")));
    QVERIFY(!endCode.contains(QLatin1Char('{')));
    // The time and filament markers belong in the start code; none may turn up in the end code.
    QVERIFY(!endCode.contains(QLatin1Char('#')));
}

// Apart from the day name, the expected texts are the same for every locale, so numbers must keep
// their decimal point.
void tst_gcodetemplates::underCommaLocale()
{
    rerunUnderCommaLocale();
}

QTEST_GUILESS_MAIN(tst_gcodetemplates)
#include "tst_gcodetemplates.moc"
