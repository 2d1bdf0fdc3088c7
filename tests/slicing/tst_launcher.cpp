// Table tests of the launcher's pure parts: the setting formulas, the
// command-line adaptation, the report filter and the shifted model copies.
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <thread>

#include "eventWait.h"
#include "fileSizeLimit.h"
#include "irregularFile.h"
#include "launcherFixtures.h"
#include "slicing/launcher/EngineArguments.h"
#include "slicing/launcher/EngineDefinitions.h"
#include "slicing/launcher/EngineDefinitionsCache.h"
#include "slicing/launcher/EngineLogFilter.h"
#include "slicing/launcher/GCodeCheck.h"
#include "slicing/launcher/SettingFormula.h"
#include "slicing/launcher/StlShift.h"

namespace {

// Value of "-s key=..." in a scope: the global part (scope empty), the part
// after the first "-eN" (scope "-eN") or after "-l model" (scope "model").
// Returns a null string when the scope does not set the key.
QString valueIn(const QStringList& args, const QString& scope, const QString& key)
{
    int i = 0;
    if (!scope.isEmpty()) {
        // Takes the first occurrence. The adapted line names "-e0" twice, once before that
        // extruder's settings and once before the model, and the settings follow the first.
        i = args.indexOf(scope);
        if (i < 0)
            return QString();
        // Steps over the scope's own word, since a "-e0" at the start would end the loop below at
        // once.
        ++i;
    }
    const QString prefix = key + "=";
    QString found;
    for (; i < args.size(); ++i) {
        const QString& a = args[i];
        // Another extruder, model or group begins a new scope, whose settings must not be taken
        // for this one's.
        if (a.startsWith(QLatin1String("-e")) || a == QLatin1String("-l") || a == QLatin1String("--next"))
            break;
        // The prefix ends in "=", so asking for speed_print does not match speed_print_layer_0.
        // There is no break here: when a key is set twice in the scope, the last value is
        // returned.
        if (a == QLatin1String("-s") && i + 1 < args.size() && args[i + 1].startsWith(prefix))
            found = args[i + 1].mid(prefix.size());
    }
    return found;
}

// Compares the content of two sets of definitions, whichever way each was obtained, from the files
// or from the cache.
bool sameDefinitions(const EngineDefinitions& a, const EngineDefinitions& b)
{
    // Equal sizes are checked first so that the loop needs to look in one direction only: if each
    // key of a is in b and the counts agree, b has no extra ones.
    if (a.settings.size() != b.settings.size() || a.defaults != b.defaults || a.machineOverrides != b.machineOverrides
        || a.extruderKeys != b.extruderKeys)
        return false;
    for (auto it = a.settings.begin(); it != a.settings.end(); ++it) {
        const auto found = b.settings.find(it.key());
        if (found == b.settings.end())
            return false;
        const EngineDefinitions::Setting& other = *found;
        if (it->type != other.type || it->formula != other.formula || it->names != other.names)
            return false;
    }
    return true;
}

// Edits a file in place: the path keeps its inode, and the write gives it a new modification time
// even when the bytes end up the same.
void rewrite(const QString& path, const std::function<void(QByteArray*)>& edit)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    edit(&bytes);
    // After readAll() the position is at the end of the old content. Without seek(0) the write
    // would start there and leave a gap of zero bytes in front.
    QVERIFY(file.resize(0) && file.seek(0) && file.write(bytes) == bytes.size());
}

// The file put in place of another (a new inode) with the same size and
// modification time.
void replaceKeepingTimes(const QString& path, const std::function<void(QByteArray*)>& edit)
{
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QByteArray bytes = old.readAll();
    // The time is taken from the old file while it is still there; the new one receives it only
    // after its content is written, because writing sets the modification time.
    const QDateTime modified = old.fileTime(QFileDevice::FileModificationTime);
    old.close();
    edit(&bytes);
    QFile fresh(path + ".new");
    QVERIFY(fresh.open(QIODevice::WriteOnly) && fresh.write(bytes) == bytes.size());
    QVERIFY(fresh.setFileTime(modified, QFileDevice::FileModificationTime));
    fresh.close();
    // POSIX rename() replaces an existing file in one step. QFile::rename() refuses when the
    // target exists, so it cannot be used here.
    QVERIFY(::rename(QFile::encodeName(fresh.fileName()).constData(), QFile::encodeName(path).constData()) == 0);
}

} // namespace

class tst_launcher : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole run, unlike a folder made for each row. Files stay behind for
    // later tests, so a test writes what it reads, even where two of them use the same name, such
    // as box.stl or blocks.gcode.
    QTemporaryDir m_dir;
    // The two sets of definitions are loaded once in initTestCase() and only read afterwards, so
    // the tests can share them in any order.
    EngineDefinitions m_single;
    EngineDefinitions m_dual;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(copyEngineDefinitions(m_dir.path()));
        // The definitions are copied and loaded before any test because the adaptation tests use
        // both objects without checking them.
        QVERIFY(m_single.load(m_dir.path() + "/Korvalinder.def.json"));
        QVERIFY(m_dual.load(m_dir.path() + "/Korvalinder_Dual.def.json"));
    }

    void definitions()
    {
        // The first three keys belong to an extruder and are copied into each extruder's scope by
        // the adaptation. The print temperature is not among them, which the row "temperature not
        // copied" relies on.
        QVERIFY(m_single.extruderKeys.contains("material_diameter"));
        QVERIFY(m_single.extruderKeys.contains("machine_nozzle_size"));
        QVERIFY(m_single.extruderKeys.contains("machine_nozzle_offset_x"));
        QVERIFY(!m_single.extruderKeys.contains("material_print_temperature"));
        QVERIFY(m_single.machineOverrides.contains("gantry_height"));
        // A formula is kept as text at loading; it is worked out later with the values of the
        // command line.
        QCOMPARE(m_single.settings.value("initial_bottom_layers").formula, QStringLiteral("bottom_layers"));
        QCOMPARE(m_single.defaults.value("machine_width").toDouble(), 225.0);
        QVERIFY(!EngineDefinitions().load(m_dir.path() + "/missing.def.json"));
    }

    // The cache gives what the files give, and only while every file it
    // came from (missing ones included) still reads the same. The files are
    // older than the clock's tick when the cache is made, so that it keeps
    // their stamps: a change must show in the stamp or in the content.
    void definitionsCache_data()
    {
        // The column "edited" selects the kind of change: empty for none, "cache" for the cache
        // file itself, a file name for an edit in place, and a name followed by " replaced" for a
        // new file under the old name.
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<bool>("taken");
        QTest::newRow("unchanged") << QString() << QByteArray() << QByteArray() << true;
        QTest::newRow("printer file edited") << "Korvalinder_Dual.def.json" << QByteArray("\"default_value\": 225")
                                             << QByteArray("\"default_value\": 250") << false;
        // Every opening brace gets a space after it, which leaves the meaning of the JSON as it
        // was. The cache is refused all the same, because it goes by the bytes of the files and
        // not by their meaning.
        QTest::newRow("parent edited") << "fdmprinter.def.json" << QByteArray("{") << QByteArray("{ ") << false;
        // Far past the first block the files are read in, same length.
        QTest::newRow("parent edited at its end")
            << "fdmprinter.def.json" << QByteArray("[0,0,1]]\"") << QByteArray("[0,0,2]]\"") << false;
        QTest::newRow("parent replaced, same size and time")
            << "fdmprinter.def.json replaced" << QByteArray("[0,0,1]]\"") << QByteArray("[0,0,2]]\"") << false;
        // The same bytes are written again, so only the stamp is new. The cache must then look at
        // the content, find it equal and stay in use.
        QTest::newRow("printer file written unchanged")
            << "Korvalinder_Dual.def.json" << QByteArray("{") << QByteArray("{") << true;
        QTest::newRow("cache byte flipped") << "cache" << QByteArray() << QByteArray("flip") << false;
        QTest::newRow("cache cut short") << "cache" << QByteArray() << QByteArray("cut") << false;
    }

    void definitionsCache()
    {
        QFETCH(QString, edited);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(bool, taken);
        QTemporaryDir dir;
        QVERIFY(copyEngineDefinitions(dir.path()));
        QTRY_VERIFY_WITH_TIMEOUT(allSettled(dir.path()), kEventWaitMs);
        const QString printer = dir.path() + "/Korvalinder_Dual.def.json";
        const QString cache = EngineDefinitionsCache::pathFor(printer);
        EngineDefinitions first;
        // The first load finds no cache in the new folder, reads the files and leaves a cache
        // behind, which the steps below change or test.
        QVERIFY(EngineDefinitionsCache::load(printer, &first));
        QVERIFY(sameDefinitions(first, m_dual));
        QVERIFY(QFile::exists(cache));

        if (edited == "cache")
            rewrite(cache, [&](QByteArray* bytes) {
                // One row halves the file; the other flips the lowest bit of its middle byte,
                // which keeps the length and so can be noticed only from the content.
                if (to == "cut")
                    bytes->truncate(bytes->size() / 2);
                else
                    (*bytes)[bytes->size() / 2] = char((*bytes)[bytes->size() / 2] ^ 1);
            });
        else if (edited.endsWith(" replaced"))
            replaceKeepingTimes(dir.path() + "/" + edited.section(' ', 0, 0), [&](QByteArray* bytes) {
                // Makes sure the text to be changed is there: a replacement that finds nothing
                // would leave the file as it was and the row would test no change.
                QVERIFY(bytes->contains(from));
                bytes->replace(from, to);
            });
        else if (!edited.isEmpty())
            rewrite(dir.path() + "/" + edited, [&](QByteArray* bytes) {
                QVERIFY(bytes->contains(from));
                bytes->replace(from, to);
            });
        EngineDefinitions cached;
        bool staleStamps = false;
        // read() only judges and loads the cache as it is now; it is called before load(), which
        // would make a refused cache again and hide the result.
        QCOMPARE(EngineDefinitionsCache::read(cache, &cached, &staleStamps), taken);
        EngineDefinitions loaded, parsed;
        QVERIFY(EngineDefinitionsCache::load(printer, &loaded));
        QVERIFY(parsed.load(printer));
        // Whether the cache was taken or refused, load() must give what a fresh parse of the files
        // gives. An outdated cache would show here as a difference.
        QVERIFY(sameDefinitions(loaded, parsed));
        QVERIFY(EngineDefinitionsCache::read(cache, &cached)); // made again
        // Only the row that edits the printer file changes the width, to 250; in the other rows
        // 225 must come through.
        QCOMPARE(loaded.defaults.value("machine_width").toInt(), to.endsWith("250") ? 250 : 225);
        // Once the files are settled, a run keeps stamps that stand for
        // them, so that the next run need not read them.
        QTRY_VERIFY_WITH_TIMEOUT(allSettled(dir.path()), kEventWaitMs);
        QVERIFY(EngineDefinitionsCache::load(printer, &loaded));
        QVERIFY(EngineDefinitionsCache::read(cache, &cached, &staleStamps));
        QVERIFY(!staleStamps);
    }

    void definitionsThatAreNoRegularFiles_data()
    {
        QTest::addColumn<QByteArray>("kind");
        // Opening a pipe for reading waits for a writer that never comes here, and reading
        // /dev/zero has no end. The second kind names the target of a link.
        QTest::newRow("pipe") << QByteArray("fifo");
        QTest::newRow("endless device") << QByteArray("->/dev/zero");
    }

    // A parent that is no regular file cannot be read: neither the cache
    // made from the regular one nor the files wait on it or read it without end.
    void definitionsThatAreNoRegularFiles()
    {
        QFETCH(QByteArray, kind);
        QTemporaryDir dir;
        QVERIFY(copyEngineDefinitions(dir.path()));
        const QString printer = dir.path() + "/Korvalinder_Dual.def.json";
        EngineDefinitions first;
        // The cache is made while the parent is still a regular file, so that the later refusal
        // comes from the changed parent and not from a cache that was never there.
        QVERIFY(EngineDefinitionsCache::load(printer, &first));
        const QString parent = dir.path() + "/fdmprinter.def.json";
        QVERIFY(QFile::remove(parent));
        QVERIFY(makeIrregularFile(parent, kind));
        EngineDefinitions cached;
        QVERIFY(!EngineDefinitionsCache::read(EngineDefinitionsCache::pathFor(printer), &cached));
        QVERIFY(!EngineDefinitions().load(printer));
    }

    void formula_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("value");
        // 2 * 3 and 4 / 8 come first: 1 + 6 - 0.5 = 6.5.
        QTest::newRow("precedence") << "1 + 2 * 3 - 4 / 8" << true << "6.5";
        // The power binds tighter than the minus sign: -(2 ** 2) + 10 % 4 = -4 + 2 = -2. Taken the
        // other way round it would be 4 + 2 = 6.
        QTest::newRow("power and unary") << "-2 ** 2 + 10 % 4" << true << "-2";
        QTest::newRow("ternary") << "1 if a > 2 else 0" << true << "1";
        // The second choice belongs to the first one's "else". With t as "grid" the first test
        // fails and the second holds, which gives 5.
        QTest::newRow("nested ternary") << "0 if t == 'x' else 5 if t == 'grid' else 7" << true << "5";
        // With a as 3 and t as "grid" both comparisons in the brackets are false, "not" makes that
        // true, and "and" passes on the 1.
        QTest::newRow("and or not") << "not (a > 5 or t != 'grid') and 1" << true << "1";
        // Halves go to the even neighbour: 2 + 4 = 6. Rounding halves up would give 3 + 4 = 7.
        QTest::newRow("round halves to even") << "round(2.5) + round(3.5)" << true << "6";
        QTest::newRow("round digits") << "math.ceil(round(0.8 / 0.2, 4))" << true << "4";
        // a - 10 is -7, which is above -273.15, and the smallest of 1, 2 and 0 is 0, so the sum is
        // -7.
        QTest::newRow("max min") << "max(-273.15, a - 10) + min(1, 2, 0)" << true << "-7";
        QTest::newRow("resolveOrValue") << "resolveOrValue('a') * 2" << true << "6";
        QTest::newRow("extruderValue") << "extruderValue(1, 'a')" << true << "31";
        QTest::newRow("int of text") << "int(defaultExtruderPosition())" << true << "0";
        QTest::newRow("text result") << "'lines' if a < 1 else t" << true << "grid";
        // From here on evaluate() must return false. A formula that cannot be worked out in full
        // gives no value at all, whether the cause is an unknown name, an unsupported form or a
        // wrong type.
        QTest::newRow("unknown name") << "missing + 1" << false << "";
        QTest::newRow("unknown function") << "sum(extruderValues('a'))" << false << "";
        QTest::newRow("list") << "[a, a]" << false << "";
        QTest::newRow("trailing garbage") << "a a" << false << "";
        QTest::newRow("text arithmetic") << "t * 2" << false << "";
    }

    void formula()
    {
        QFETCH(QString, formula);
        QFETCH(bool, ok);
        QFETCH(QString, value);
        // Only a and t exist. Returning false for any other key is how the evaluator learns that a
        // name is unknown.
        const SettingFormula::Lookup lookup = [](const QString& key, FormulaValue* v) {
            if (key == "a")
                *v = FormulaValue::fromNumber(3);
            else if (key == "t")
                *v = FormulaValue::fromText("grid");
            else
                return false;
            return true;
        };
        // The result depends on both the extruder and the key, so that a mix-up would show:
        // extruder 1 and the one-letter key "a" give 1 * 10 + 1 * 21 = 31.
        const SettingFormula::ExtruderLookup extruder = [](int e, const QString& key, FormulaValue* v) {
            *v = FormulaValue::fromNumber(e * 10 + key.size() * 21);
            return true;
        };
        FormulaValue result;
        QCOMPARE(SettingFormula::evaluate(formula, lookup, extruder, &result), ok);
        // The value is looked at only after a success; the failing rows leave it empty.
        if (ok)
            QCOMPARE(result.isText ? result.text : QString::number(result.number), value);
    }

    // Each row: the driver's settings in the global, extruder 0, extruder 1
    // and mesh scopes, and the value the adapted line must hold for a key in
    // one scope (an empty expectation: the key must not be set there).
    void adaptation_data()
    {
        QTest::addColumn<QString>("global");
        QTest::addColumn<QString>("e0");
        QTest::addColumn<QString>("e1");
        QTest::addColumn<QString>("mesh");
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        // The nozzle is 0.4 and the line width 0.42 on purpose: a result shows which of the two a
        // formula used.
        const QString base = "machine_nozzle_size=0.4 line_width=0.42 infill_line_width=0.4 wall_line_count=3 "
                             "material_diameter=1.75 material_flow=100 material_print_temperature=210";
        const QString speeds = "speed_layer_0=20 speed_print=50 speed_travel=150 speed_topbottom=35";
        const QString mesh = "extruder_nr=0 bottom_layers=0 top_layers=4 infill_overlap=15 infill_pattern=grid";

        // Extruder-defined settings given globally reach every extruder.
        QTest::newRow("diameter copied") << base << speeds << "" << mesh << "-e0"
                                         << "material_diameter"
                                         << "1.75";
        QTest::newRow("nozzle copied") << base << speeds << "" << mesh << "-e0"
                                       << "machine_nozzle_size"
                                       << "0.4";
        QTest::newRow("diameter copied to e1") << base << ""
                                               << "speed_print=40" << mesh << "-e1"
                                               << "material_diameter"
                                               << "1.75";
        // The value in the extruder's own scope wins: the global 1.75 must not be copied over its
        // 2.85.
        QTest::newRow("own diameter kept") << base << "material_diameter=2.85"
                                           << "" << mesh << "-e0"
                                           << "material_diameter"
                                           << "2.85";
        // The empty expectation means the key is absent from the "-e0" scope; the global 210 stays
        // where the driver put it.
        QTest::newRow("temperature not copied") << base << speeds << "" << mesh << "-e0"
                                                << "material_print_temperature"
                                                << "";
        // Children of line_width, material_flow and support_extruder_nr.
        QTest::newRow("wall_line_width") << base << speeds << "" << mesh << ""
                                         << "wall_line_width"
                                         << "0.42";
        QTest::newRow("wall_line_width_0") << base << speeds << "" << mesh << ""
                                           << "wall_line_width_0"
                                           << "0.42";
        QTest::newRow("skin_line_width") << base << speeds << "" << mesh << ""
                                         << "skin_line_width"
                                         << "0.42";
        QTest::newRow("wall_material_flow")
            << QString(base).replace("material_flow=100", "material_flow=95") << speeds << "" << mesh << ""
            << "wall_material_flow"
            << "95";
        QTest::newRow("support_infill_extruder_nr") << base + " support_extruder_nr=1" << speeds << "" << mesh << ""
                                                    << "support_infill_extruder_nr"
                                                    << "1";
        QTest::newRow("support_interface_extruder_nr") << base + " support_extruder_nr=1" << speeds << "" << mesh << ""
                                                       << "support_interface_extruder_nr"
                                                       << "1";
        // Evaluated, not copied: 0.5 * (0.4 + 0.42) * 15 / 100.
        QTest::newRow("infill_overlap_mm") << base << speeds << "" << mesh << "m.stl"
                                           << "infill_overlap_mm"
                                           << "0.0615";
        // The same overlap of 15 percent as in the row above, but the formula depends on the
        // pattern and gives 0 for concentric infill.
        QTest::newRow("infill_overlap_mm concentric")
            << base << speeds << "" << QString(mesh).replace("grid", "concentric") << "m.stl"
            << "infill_overlap_mm"
            << "0";
        // The formula is just bottom_layers, and the mesh scope sets that to 0. The result must be
        // written in the mesh scope too, where its source stands.
        QTest::newRow("initial_bottom_layers") << base << speeds << "" << mesh << "m.stl"
                                               << "initial_bottom_layers"
                                               << "0";
        QTest::newRow("speed_print_layer_0") << base << speeds << "" << mesh << "-e0"
                                             << "speed_print_layer_0"
                                             << "20";
        // 60 equals 20 * 150 / 50: the travel speed is slowed for the first layer in the same
        // ratio as the print speed, from 50 to 20.
        QTest::newRow("speed_travel_layer_0") << base << speeds << "" << mesh << "-e0"
                                              << "speed_travel_layer_0"
                                              << "60";
        QTest::newRow("speed_support") << base << speeds << "" << mesh << "-e0"
                                       << "speed_support"
                                       << "50";
        QTest::newRow("speed_prime_tower") << base << speeds << "" << mesh << "-e0"
                                           << "speed_prime_tower"
                                           << "50";
        // 33.33333333 equals 50 / 1.5. The expected text also fixes how many digits a value that
        // does not end is written with.
        QTest::newRow("speed_support_interface") << base << speeds << "" << mesh << "-e0"
                                                 << "speed_support_interface"
                                                 << "33.33333333";
        QTest::newRow("speed_roofing") << base << speeds << "" << mesh << "-e0"
                                       << "speed_roofing"
                                       << "35";
        QTest::newRow("skirt_brim_speed") << base << speeds << "" << mesh << "-e0"
                                          << "skirt_brim_speed"
                                          << "20";
        // The formula would give 20, from speed_layer_0. A value the driver has set itself is not
        // worked out again, so 25 stands.
        QTest::newRow("given value kept") << base << speeds + " speed_print_layer_0=25"
                                          << "" << mesh << "-e0"
                                          << "speed_print_layer_0"
                                          << "25";
        QTest::newRow("support_top_distance")
            << base + " support_z_distance=0.15 support_type=everywhere" << speeds << "" << mesh << ""
            << "support_top_distance"
            << "0.15";
        QTest::newRow("support_bottom_distance everywhere")
            << base + " support_z_distance=0.15 support_type=everywhere" << speeds << "" << mesh << ""
            << "support_bottom_distance"
            << "0.15";
        // The same distance of 0.15 as above, but with supports on the build plate only the
        // formula gives 0 for the bottom distance.
        QTest::newRow("support_bottom_distance buildplate")
            << base + " support_z_distance=0.15 support_type=buildplate" << speeds << "" << mesh << ""
            << "support_bottom_distance"
            << "0";
        // Worked out from the extruder's own temperature: 245 - 10 = 235. With extruder 0's 225 it
        // would be 215, so a mix-up of the scopes would show.
        QTest::newRow("initial temperature per extruder") << "machine_nozzle_size=0.4"
                                                          << "material_print_temperature=225"
                                                          << "material_print_temperature=245" << mesh << "-e1"
                                                          << "material_initial_print_temperature"
                                                          << "235";
        // The final temperature lies 15 below the print temperature: 225 - 15 = 210 for extruder
        // 0.
        QTest::newRow("final temperature per extruder") << "machine_nozzle_size=0.4"
                                                        << "material_print_temperature=225"
                                                        << "material_print_temperature=245" << mesh << "-e0"
                                                        << "material_final_print_temperature"
                                                        << "210";
        // Values and pairs the engine cannot take.
        QTest::newRow("concentric_3d") << base << speeds << "" << QString(mesh).replace("grid", "concentric_3d")
                                       << "m.stl"
                                       << "infill_pattern"
                                       << "concentric";
        // The driver's "none" is taken out of the line, so the key must not be found in the global
        // scope at all.
        QTest::newRow("support_type none") << base + " support_type=none" << speeds << "" << mesh << ""
                                           << "support_type"
                                           << "";
        // A printer file's own value stands.
        QTest::newRow("machine override") << base + " machine_height=220" << speeds << "" << mesh << ""
                                          << "gantry_height"
                                          << "";
    }

    void adaptation()
    {
        QFETCH(QString, global);
        QFETCH(QString, e0);
        QFETCH(QString, e1);
        QFETCH(QString, mesh);
        QFETCH(QString, scope);
        QFETCH(QString, key);
        QFETCH(QString, expected);

        QStringList args = {"slice", "-v", "-p", "-j", m_dir.path() + "/Korvalinder_Dual.def.json", "-o", "out.gcode"};
        args << engineSettings(global) << "-e0" << engineSettings(e0);
        // An empty column means that the driver did not name extruder 1, so the switch is left out
        // together with the settings.
        if (!e1.isEmpty())
            args << "-e1" << engineSettings(e1);
        // This second "-e0" chooses the extruder for the model, and the settings after "-l m.stl"
        // belong to that model alone. Rows check them with the scope "m.stl".
        args << "-e0"
             << "-l"
             << "m.stl" << engineSettings(mesh);
        const EngineRun run = adaptEngineArguments(args, m_dual);
        QCOMPARE(valueIn(run.arguments, scope, key), expected.isEmpty() ? QString() : expected);
        // Nothing the driver gave is lost or reordered.
        QCOMPARE(run.arguments.mid(0, 7), args.mid(0, 7));
        // There is one group and its model is an STL file, so nothing has to be copied.
        QVERIFY(run.modelCopies.isEmpty());
    }

    void nextGroups_data()
    {
        QTest::addColumn<QString>("centre");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        // The shift is half the plate: 225 / 2 = 112.5 and 200 / 2 = 100. When the origin already
        // lies in the centre, the shift is 0 in both directions.
        QTest::newRow("plate corner origin") << "" << 112.5 << 100.0;
        QTest::newRow("centre is zero") << "machine_center_is_zero=true" << 0.0 << 0.0;
    }

    void nextGroups()
    {
        QFETCH(QString, centre);
        QFETCH(double, dx);
        QFETCH(double, dy);
        QStringList args = {"slice", "-j", m_dir.path() + "/Korvalinder.def.json", "-o", "out.gcode"};
        args << engineSettings("machine_width=225 machine_depth=200 " + centre);
        // Three groups divided by "--next", with two models in each, named after the group:
        // t_0_0.stl and t_0_0s.stl up to t_2_0s.stl.
        for (int g = 0; g < 3; ++g) {
            if (g > 0)
                args << "--next" << engineSettings("layer_height=0.2");
            args << "-e0"
                 << "-l" << QString("t_%1_0.stl").arg(g) << "-l" << QString("t_%1_0s.stl").arg(g);
        }
        const EngineRun run = adaptEngineArguments(args, m_single);
        // Groups 0 and 1 need shifted copies, two models each, which makes four in the order of
        // the command line. The last group keeps its own files, as the checks on t_2_0.stl show.
        QCOMPARE(run.modelCopies.size(), 4);
        QCOMPARE(run.modelCopies[0].source, QStringLiteral("t_0_0.stl"));
        QCOMPARE(run.modelCopies[3].source, QStringLiteral("t_1_0s.stl"));
        QCOMPARE(run.modelCopies[3].copy, QStringLiteral("t_1_0s_shifted.stl"));
        QVERIFY(run.modelCopies[3].shifted);
        QVERIFY(run.arguments.contains("t_0_0_shifted.stl"));
        QVERIFY(run.arguments.contains("t_2_0.stl"));
        QVERIFY(!run.arguments.contains("t_0_0.stl"));
        QVERIFY(!run.arguments.contains("t_2_0_shifted.stl"));
        QCOMPARE(run.arguments.count("--next"), 2);
        QCOMPARE(run.shiftX, dx);
        QCOMPARE(run.shiftY, dy);
    }

    // What a run expects after the layers of its G-code, from the command line.
    void gcodeExpectation()
    {
        QStringList args = {"slice", "-j", m_dir.path() + "/Korvalinder.def.json"};
        // Covers what the script may hold: CRLF ends, an empty line, a line with a name in braces
        // and a line with leading spaces. The brace line and the empty one are left out, outer
        // spaces are trimmed, and the spaces inside "M104 S0   ;off" stay.
        args << "-s"
             << "machine_end_gcode=;End\r\nM104 S0   ;off\r\n\r\nG1 F{travel_speed} Z5\r\n  M84\r\n"
             << "-e0"
             << "-l"
             << "m.stl";
        GCodeExpectation expected;
        expected.setEndGCode(adaptEngineArguments(args, m_single).endGCode);
        QCOMPARE(expected.endLines, (QList<QByteArray>{";End", "M104 S0   ;off", "M84"}));
    }

    // Whole files as the engine writes them pass whatever their layer marks
    // (raft layers below 0, empty layers left out, adaptive layers announced
    // beyond the written ones); a cut one fails by its end.
    void gcodeCheck_data()
    {
        QTest::addColumn<QByteArray>("gcode");
        QTest::addColumn<QByteArray>("cause");
        const QByteArray head = ";FLAVOR:Marlin\n;TIME:6666\nG28\n";
        const QByteArray end = "G1 X9 E5\n;TIME_ELAPSED:9.5\nM104 S0 ;off\nG28 X0\nM82 ;absolute extrusion mode\n"
                               "M104 S0\n;End of Gcode\n";
        // The first line is 15 bytes long with its line end, so mid(15) in a later row gives the
        // two layers without their count.
        const QByteArray two = ";LAYER_COUNT:2\n;LAYER:0\nG1 X1\n;LAYER:1\nG1 X2\n";
        QTest::newRow("whole") << head + two + end << QByteArray();
        QTest::newRow("whole, settings after the close") << head + two + end + ";SETTING_3 {\"a\"}\n" << QByteArray();
        QTest::newRow("two groups with rafts and filler layers")
            << head
                   + ";LAYER_COUNT:1\n;LAYER:-3\n;LAYER:-2\n;LAYER:-1\n;LAYER:0\n;LAYER_COUNT:1\n;LAYER:-3\n"
                     ";LAYER:-2\n;LAYER:-1\n;LAYER:0\n"
                   + end
            << QByteArray();
        QTest::newRow("empty layers left out")
            << head + ";LAYER_COUNT:75\n;LAYER:0\n;LAYER:1\n;LAYER:50\n;LAYER:72\n" + end << QByteArray();
        QTest::newRow("adaptive layers, two announced too many")
            << head + ";LAYER_COUNT:4\n;LAYER:0\n;LAYER:1\n" + end << QByteArray();
        QTest::newRow("cut in the last layer")
            << head + ";LAYER_COUNT:3\n" + two.mid(15) + "G1 X3"
            << QByteArray("the end G-code is missing; the engine's closing lines are missing");
        // The first 40 bytes of the end reach just past "M104 S0 ;off". One of the two expected
        // lines is there, but "G28 X0" is not, so the end G-code counts as missing.
        QTest::newRow("cut in the end G-code")
            << head + two + end.left(40)
            << QByteArray("the end G-code is missing; the engine's closing lines are missing");
        // Both end lines are in the file, but two layers follow them, so they do not count. The
        // closing line is present, which leaves a single cause.
        QTest::newRow("end G-code before the last layer")
            << head + ";LAYER_COUNT:3\n;LAYER:0\nM104 S0 ;off\nG28 X0\n;LAYER:1\n;LAYER:2\n;End of Gcode\n"
            << QByteArray("the end G-code is missing");
        QTest::newRow("no head") << QByteArray("M107\nG0 X0 Y0 Z5\n") + two + end
                                 << QByteArray("it does not begin with the G-code head");
        QTest::newRow("no layers") << head + ";LAYER_COUNT:0\n" + end << QByteArray("it holds no layers");
        QTest::newRow("random bytes") << QByteArray("\x8f\x01;LAYER\xff\n;LAYER_COUNT\n\0\0", 22)
                                      << QByteArray(
                                             "it does not begin with the G-code head; it holds no layers; "
                                             "the end G-code is missing; the engine's closing lines are missing");
        // An empty file can be read, so it does not get the cause for an unreadable one but all
        // four others, in their fixed order and joined by semicolons.
        QTest::newRow("empty") << QByteArray()
                               << QByteArray("it does not begin with the G-code head; it holds no layers; "
                                             "the end G-code is missing; the engine's closing lines are missing");
    }

    void gcodeCheck()
    {
        QFETCH(QByteArray, gcode);
        QFETCH(QByteArray, cause);
        const QString path = m_dir.path() + "/check.gcode";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(gcode) == gcode.size());
        file.close();
        GCodeExpectation expected;
        // The line with {speed} is not expected in the file, so the rows need only "M104 S0 ;off"
        // and "G28 X0".
        expected.setEndGCode("M104 S0 ;off\nG1 F{speed}\nG28 X0\n");
        QCOMPARE(incompleteCause(readWrittenGCode(path, expected.tailBytes()), expected), cause);
        QCOMPARE(incompleteCause(readWrittenGCode(m_dir.path() + "/missing.gcode", 100), expected),
                 QByteArray("it cannot be read"));
    }

    // Marks cut by the ends of the 64 KiB read blocks are read once and
    // whole, and ";LAYER_COUNT:" is no layer; the tail starts at a line start.
    void gcodeCheckAcrossBlocks()
    {
        const QString path = m_dir.path() + "/blocks.gcode";
        const QByteArray head = ";FLAVOR:Marlin\n";
        GCodeExpectation expected;
        expected.setEndGCode("M104 S0");
        // The block end moves back through the text after the filler, one byte at a time: for
        // small cuts it falls in the ";LAYER_COUNT:" line, from 23 on inside ";LAYER:-1".
        for (int cut = 0; cut <= 30; ++cut) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QByteArray filler(65536 - head.size() - cut, 'x');
            // The 131072 bytes of "y" are a line longer than a read block, placed between the two
            // layer marks, so the second mark is met several blocks after the first.
            file.write(head + filler + "\n;LAYER_COUNT:1234567\n;LAYER:-1\n" + QByteArray(1 << 17, 'y') + "\n;LAYER:0\n"
                       + "M104 S0\n;End of Gcode\n");
            file.close();
            const WrittenGCode written = readWrittenGCode(path, expected.tailBytes());
            // The two layers are -1 and 0. A mark read twice would give 3, a lost one 1.
            QVERIFY2(written.layers == 2, qPrintable(QString("%1: %2").arg(cut).arg(written.layers)));
            QCOMPARE(written.firstLine, QByteArray(";FLAVOR:Marlin"));
            QVERIFY(written.tail.startsWith(";LAYER:0\n") || written.tail.startsWith("yyy"));
            QCOMPARE(incompleteCause(written, expected), QByteArray());
        }
    }

    void filter_data()
    {
        // The column "written" is the number of layers counted in the finished G-code; -1 stands
        // for an unknown number.
        QTest::addColumn<int>("written");
        QTest::addColumn<QStringList>("in");
        QTest::addColumn<QStringList>("out");
        QTest::newRow("print time and filament")
            << -1
            << QStringList{"Print time (s): 1574", "Print time (hr|min|s): 0h 26m 14s", "Filament (mm^3): 5916",
                           "Filament2: 17"}
            << QStringList{"Print time: 1574", "Print time (hr|min|s): 0h 26m 14s", "Filament: 5916", "Filament2: 17"};
        QTest::newRow("progress kept, stage summaries renamed")
            << -1 << QStringList{"Progress:inset+skin:1:1 \t0.276473%", "Progress: inset+skin accomplished in 0.016s"}
            << QStringList{"Progress:inset+skin:1:1 \t0.276473%", "Stage inset+skin accomplished in 0.016s"};
        // The dump begins at "[WARNING]  -s" and its values may contain line breaks, so "M117
        // Printing..." belongs to it. It ends at the next progress line, which is itself kept in
        // its renamed form.
        QTest::newRow("settings dump with continuation lines")
            << -1 << QStringList{"Loaded from disk in 0.004s",
                                 "[WARNING]  -s machine_start_gcode=\"G28",
                                 "M117 Printing...",
                                 "G1 Z5\" -s line_width=\"0.42\"",
                                 "Progress: start accomplished in 0.000s",
                                 "Starting slice..."}
            << QStringList{"Loaded from disk in 0.004s", "Stage start accomplished in 0.000s", "Starting slice..."};
        // The counts of the groups are held back and added up, 100 + 20 = 120, and come out as one
        // line.
        QTest::newRow("layer counts, nothing written")
            << -1 << QStringList{"Layer count: 100", "Layer count: 20"} << QStringList{"Layer count: 120"};
        // The number counted in the file, 123, takes the place of the sum 120. The line moves to
        // the end, behind the progress line that stood between the counts.
        QTest::newRow("layers written replace the counts")
            << 123 << QStringList{"Layer count: 100", "Progress:export:1:1 \t1%", "Layer count: 20"}
            << QStringList{"Progress:export:1:1 \t1%", "Layer count: 123"};
        // A known number alone does not create a line: the engine has to have reported a layer
        // count for it to replace.
        QTest::newRow("no layer count reported")
            << 12 << QStringList{"Print time (s): 9"} << QStringList{"Print time: 9"};
        // Of two total times only the last is kept, and it comes after the layer count, whatever
        // place it had in the output.
        QTest::newRow("last total time at the end")
            << 5
            << QStringList{"Total time elapsed  0.60s.", "Layer count: 6", "Total time elapsed  0.54s.",
                           "Print time (s): 9"}
            << QStringList{"Print time: 9", "Layer count: 5", "Total time elapsed  0.54s."};
        QTest::newRow("header lines untouched")
            << -1 << QStringList{";TIME:6666", ";FLAVOR:Marlin", "", "Gcode header after slicing:"}
            << QStringList{";TIME:6666", ";FLAVOR:Marlin", "", "Gcode header after slicing:"};
        QTest::newRow("dump to the end") << -1 << QStringList{"[WARNING]  -s a=\"1\"", "x"} << QStringList{};
        const int cap = EngineLogFilter::kMaxLineBytes;
        // Both long lines are cut to the cap, but the notice appears once, after the first. The
        // short line between them must come through whole, so the dropped rest does not run into
        // it.
        QTest::newRow("lines past the cap cut")
            << -1 << QStringList{QString(cap + 10, 'A'), "Print time (s): 9", QString(cap + 5, 'B')}
            << QStringList{
                   QString(cap, 'A'),
                   QString("Vidazedeviv: An engine line longer than %1 bytes was cut; the rest of it was dropped")
                       .arg(cap),
                   "Print time: 9", QString(cap, 'B')};
        // The sum would overflow an int, so it stays at the largest value, 2147483647.
        QTest::newRow("counts beyond the int range")
            << -1 << QStringList{"Layer count: 2147483647", "Layer count: 2147483647"}
            << QStringList{"Layer count: 2147483647"};
    }

    void filter()
    {
        QFETCH(int, written);
        QFETCH(QStringList, in);
        QFETCH(QStringList, out);
        EngineLogFilter f;
        // The output as read, in pieces that cut lines; the last line has no newline.
        const QByteArray output = in.join('\n').toUtf8();
        QStringList result;
        // Pieces of three bytes force the filter to keep unfinished lines between calls; it may
        // act on a line only when its end has come.
        for (int at = 0; at < output.size(); at += 3) {
            for (const QByteArray& o : f.feed(output.constData() + at, qMin(3, output.size() - at)))
                result << QString::fromUtf8(o);
        }
        // finish() gives out what is still held: the last line without a line end, then the layer
        // count and the total time.
        for (const QByteArray& o : f.finish(written))
            result << QString::fromUtf8(o);
        QCOMPARE(result, out);
    }

    void writtenLayers()
    {
        const QString path = m_dir.path() + "/layers.gcode";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Only marks at the start of a line count, so ";LAYER:9" behind a move is left out. The
        // repeated ";LAYER:0" and ";LAYER:1" count again, also the last one without a line end:
        // five in all.
        file.write(";FLAVOR:Marlin\n;LAYER:-1\nG1 X1 ;LAYER:9\n;LAYER:0\n" + QByteArray(100000, 'x')
                   + "\n;LAYER:1\n;LAYER:0\n;LAYER:1");
        file.close();
        QCOMPARE(countWrittenLayers(path), 5);
        // A file that cannot be opened gives -1, the same value the filter takes as an unknown
        // number, while 0 would mean a file without layers.
        QCOMPARE(countWrittenLayers(m_dir.path() + "/missing.gcode"), -1);
    }

    // The file is read in 1 MiB blocks: a mark at the file's start, and one
    // that every cut across a block's end splits, are counted once.
    void writtenLayersAcrossBlocks()
    {
        const QString path = m_dir.path() + "/blocks.gcode";
        // "\n;LAYER:1" has nine bytes, so the cuts from 0 to 9 place the block end before, at each
        // byte of, and right behind the mark.
        for (int cut = 0; cut <= 9; ++cut) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QByteArray head = ";LAYER:0\n";
            file.write(head + QByteArray((1 << 20) - head.size() - cut, 'x') + "\n;LAYER:1\nG1 X1\n;LAYER:2\n");
            file.close();
            QVERIFY2(countWrittenLayers(path) == 3, qPrintable(QString::number(cut)));
        }
    }

    void pipedModels()
    {
        QStringList args = {"slice", "-j", m_dir.path() + "/Korvalinder.def.json", "-o", "out.gcode"};
        args << "-e0"
             << "-l"
             << "q_0_0.bin"
             << "--next"
             << "-e0"
             << "-l"
             << "q_1_0.bin"
             << "-l"
             << "q_1_0s.stl";
        const EngineRun run = adaptEngineArguments(args, m_single);
        // Two copies for two reasons: q_0_0.bin is a pipe and its group is not the last, so it is
        // shifted as well as converted; q_1_0.bin in the last group is only converted. The STL
        // file beside it is used as it is.
        QCOMPARE(run.modelCopies.size(), 2);
        QCOMPARE(run.modelCopies[0].copy, QStringLiteral("q_0_0_shifted.stl"));
        QVERIFY(run.modelCopies[0].shifted);
        QCOMPARE(run.modelCopies[1].source, QStringLiteral("q_1_0.bin"));
        QCOMPARE(run.modelCopies[1].copy, QStringLiteral("q_1_0.stl"));
        QVERIFY(!run.modelCopies[1].shifted);
        QVERIFY(run.arguments.contains("q_1_0.stl") && run.arguments.contains("q_1_0s.stl"));
        QVERIFY(!run.arguments.contains("q_0_0.bin") && !run.arguments.contains("q_1_0.bin"));
    }

    // The driver's pipe stream (count, nine floats a facet) becomes the
    // binary STL of the same facets; a short stream or no pipe is refused.
    void pipeStreamCopy()
    {
        const QString box = m_dir.path() + "/piped_box.stl";
        QVERIFY(writeBoxStl(box, 3, 4, 10, 5));
        QFile in(box);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray stl = in.readAll();
        // An STL file has 80 bytes of header and a count of four bytes. Each facet then takes 50
        // bytes: a normal of 12, three corners of 36 and two more. The stream takes over the count
        // and the corners only.
        QByteArray stream = stl.mid(80, 4);
        for (int f = 0; f < 12; ++f)
            stream += stl.mid(84 + 50 * f + 12, 36);

        const QString pipe = m_dir.path() + "/q_0_0.bin";
        QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        // Opening a pipe for writing waits until somebody opens it for reading. The writer
        // therefore needs its own thread, or the test would stand still before it reached
        // writeModelCopy().
        std::thread server([&pipe, &stream] {
            QFile out(pipe);
            if (out.open(QIODevice::WriteOnly))
                out.write(stream);
        });
        const QString copy = m_dir.path() + "/q_0_0.stl";
        const bool written = writeModelCopy(pipe, copy, 0, 0).made();
        // The thread uses pipe and stream by reference, so it must have ended before the pipe is
        // removed and before the test returns.
        server.join();
        QFile::remove(pipe);
        QVERIFY(written);
        QFile out(copy);
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QByteArray copied = out.readAll();
        QCOMPARE(copied.size(), stl.size());
        // Only the corners are compared: the stream carries no normals, so those of the source
        // cannot come back.
        for (int f = 0; f < 12; ++f)
            QCOMPARE(copied.mid(84 + 50 * f + 12, 36), stl.mid(84 + 50 * f + 12, 36));

        QFile shortStream(m_dir.path() + "/short.bin");
        QVERIFY(shortStream.open(QIODevice::WriteOnly));
        // One byte less than the count promises. An ordinary file serves as well as a pipe here,
        // because the length of the stream decides.
        shortStream.write(stream.left(stream.size() - 1));
        shortStream.close();
        const ModelCopyOutcome shortCopy =
            writeModelCopy(shortStream.fileName(), m_dir.path() + "/short_copy.stl", 0, 0);
        QCOMPARE(shortCopy.failure, QByteArray("it holds no whole model"));
        // False means that the failure lies with the source and not with the copy being written.
        QVERIFY(!shortCopy.inCopy);
        QCOMPARE(writeModelCopy(m_dir.path() + "/absent.bin", m_dir.path() + "/absent.stl", 0, 0, 0).failure,
                 QByteArray("it was not handed over"));
        QVERIFY(!QFile::exists(m_dir.path() + "/short_copy.stl"));
    }

    // A stream of many facets, served through a FIFO, is copied whole and
    // shifted; one byte more or less than its count says is refused.
    void pipeStreamOfManyFacets_data()
    {
        QTest::addColumn<int>("extraBytes");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("whole") << 0 << true;
        QTest::newRow("one byte short") << -1 << false;
        QTest::newRow("one byte more") << 1 << false;
    }

    void pipeStreamOfManyFacets()
    {
        QFETCH(int, extraBytes);
        QFETCH(bool, accepted);
        const quint32 facets = 50000;
        // Four bytes for the count and 36 for each of the 50000 facets: 1800004 bytes.
        QByteArray stream(4 + 36 * int(facets), '\0');
        qToLittleEndian<quint32>(facets, stream.data());
        float* v = reinterpret_cast<float*>(stream.data() + 4);
        // Whole numbers from 0 to 999 are exact in a float, and each follows from its index, so a
        // facet that is lost or misplaced gives wrong values below.
        for (quint32 i = 0; i < 9 * facets; ++i)
            v[i] = float(i % 1000);
        // A value of 0 adds nothing, 1 adds a byte behind the last facet, and -1 takes the last
        // byte away.
        const QByteArray served =
            extraBytes < 0 ? stream.left(stream.size() - 1) : stream + QByteArray(extraBytes, '\1');
        const QString pipe = m_dir.path() + "/many_0_0.bin";
        QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        std::thread server([&pipe, &served] {
            QFile out(pipe);
            if (out.open(QIODevice::WriteOnly))
                out.write(served);
        });
        const QString copy = m_dir.path() + "/many_0_0_shifted.stl";
        // The two shifts differ in size and sign, so swapped axes would be noticed.
        const bool written = writeModelCopy(pipe, copy, 10, -20).made();
        server.join();
        QFile::remove(pipe);
        QCOMPARE(written, accepted);
        QFile out(copy);
        if (!accepted) {
            // A refused stream must leave no file behind, even though most of its facets had
            // arrived before the wrong length showed.
            QVERIFY(!out.exists());
            return;
        }
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QByteArray stl = out.readAll();
        QCOMPARE(stl.size(), 84 + 50 * int(facets));
        QCOMPARE(qFromLittleEndian<quint32>(stl.constData() + 80), facets);
        // The first and the last facet, and the two on either side of the 16384th, where an error
        // in working through the stream piece by piece could show.
        for (quint32 f : {quint32(0), quint32(16383), quint32(16384), facets - 1}) {
            const char* record = stl.constData() + 84 + 50 * f;
            QCOMPARE(QByteArray(record, 12), QByteArray(12, '\0'));
            for (int i = 0; i < 9; ++i) {
                float got;
                // A record starts at 84 + 50 * f, which need not be aligned for a float, so the
                // bytes are copied instead of being read through a pointer.
                std::memcpy(&got, record + 12 + 4 * i, 4);
                const double delta = i % 3 == 0 ? 10 : i % 3 == 1 ? -20 : 0;
                // The sum is made in double and rounded to float once, as the comparison is exact.
                QCOMPARE(got, float(v[9 * f + i] + delta));
            }
        }
    }

    void shiftedStl()
    {
        const QString source = m_dir.path() + "/box.stl";
        const QString target = m_dir.path() + "/box_shifted.stl";
        QVERIFY(writeBoxStl(source, -5, 2, 4, 3));
        QVERIFY(writeModelCopy(source, target, 112.5, 100).made());
        QFile a(source), b(target);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        const QByteArray before = a.readAll(), after = b.readAll();
        QCOMPARE(after.size(), before.size());
        // The header and the facet count, 84 bytes together, are taken over unchanged.
        QCOMPARE(after.left(84), before.left(84));
        for (int facet = 0; facet < 12; ++facet) {
            // The twelve floats of a facet are the normal, then three corners. A shift does not
            // turn a facet, so the first three must stay equal; after them only x and y move.
            for (int i = 0; i < 12; ++i) {
                const int at = 84 + facet * 50 + i * 4;
                float x, y;
                std::memcpy(&x, before.constData() + at, 4);
                std::memcpy(&y, after.constData() + at, 4);
                const int axis = i % 3;
                const double delta = i < 3 ? 0 : axis == 0 ? 112.5 : axis == 1 ? 100 : 0;
                QCOMPARE(y, static_cast<float>(x + delta));
            }
        }
        // A truncated file is refused, not half copied.
        QFile truncated(m_dir.path() + "/short.stl");
        QVERIFY(truncated.open(QIODevice::WriteOnly));
        // Ten bytes are missing from the last facet, so the count in the header no longer fits the
        // size of the file.
        truncated.write(before.left(before.size() - 10));
        truncated.close();
        QVERIFY(!writeModelCopy(truncated.fileName(), m_dir.path() + "/short_shifted.stl", 1, 1).made());
        QVERIFY(!QFile::exists(m_dir.path() + "/short_shifted.stl"));
        const ModelCopyOutcome none =
            writeModelCopy(m_dir.path() + "/none.stl", m_dir.path() + "/none_shifted.stl", 1, 1);
        // An absent STL file gives the system's own error text, unlike an absent ".bin" source,
        // which "was not handed over".
        QCOMPARE(none.failure, QByteArray(std::strerror(ENOENT)));
        QVERIFY(!none.inCopy);
    }

    // A copy that cannot be written, or not whole (a full disk), says why
    // and leaves no file.
    void modelCopyNotWritten_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<qint64>("sizeLimit");
        QTest::addColumn<QByteArray>("failure");
        // box.stl is a file, so a path below it cannot be created. RLIM_INFINITY means that no
        // size limit is in force for this row.
        QTest::newRow("folder below a file")
            << "box.stl/copy.stl" << qint64(RLIM_INFINITY) << QByteArray(std::strerror(ENOTDIR));
        // The box has 12 facets, so its copy needs 84 + 12 * 50 = 684 bytes, and writing breaks
        // off at 200.
        QTest::newRow("full disk") << "full_copy.stl" << qint64(200) << QByteArray(std::strerror(EFBIG));
    }
    void modelCopyNotWritten()
    {
        QFETCH(QString, target);
        QFETCH(qint64, sizeLimit);
        QFETCH(QByteArray, failure);
        const QString source = m_dir.path() + "/box.stl";
        // The source is written before the limit is set, which would otherwise cut it short as
        // well.
        QVERIFY(writeBoxStl(source, -5, 2, 4, 3));
        ModelCopyOutcome copy;
        {
            FileSizeLimit limit{rlim_t(sizeLimit)};
            copy = writeModelCopy(source, m_dir.path() + "/" + target, 1, 1);
        }
        QCOMPARE(copy.failure, failure);
        // The source could be read in both rows, so the failure has to be assigned to the copy;
        // the tests of bad sources expect false here.
        QVERIFY(copy.inCopy);
        QVERIFY(!QFile::exists(m_dir.path() + "/" + target));
    }
};

QTEST_GUILESS_MAIN(tst_launcher)
#include "tst_launcher.moc"
