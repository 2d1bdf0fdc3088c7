/*
 * Holds each row of fields.csv against the field tables, the default profile loader and the
 * section writer, so that names, kinds, values and order agree. fieldTable() picks the record type
 * from the row's first column and hands over to checkField<R>(), which reaches fields by name
 * through settingsFields<R>::forEach. The overloads of presetRecord() and limitRecords() give the
 * loader's different calls one form per record type. A sentinel put into the records beforehand
 * shows which fields the loader left alone.
 */
#include "profiles/defaultProfileLoader.h"
#include "profiles/printSettings.h"
#include "profiles/profileTextFormat.h"
#include "writtenSection.h"

#include <QFile>
#include <QTextStream>
#include <QtTest>

#include <cmath>

// Checks the field table against independently typed expected values.
class tst_printSettings : public QObject
{
    Q_OBJECT
private slots:
    void fieldTable_data();
    void fieldTable();
    void fieldCounts();
    void differsTreatsNaNAsDifferent();
};

namespace {

// Fits int and double exactly, so it survives the cast into either; cast to bool it becomes true,
// which reads back as 1.
const double kSentinel = 12345;

QString typeName(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Double: return QStringLiteral("double");
    case FieldKind::Int:
    case FieldKind::IntFromDouble: return QStringLiteral("int");
    case FieldKind::Bool:
    case FieldKind::BoolFromDouble: return QStringLiteral("bool");
    }
    return QString();
}

// Visits all fields without an early exit. With no match it returns false and leaves *found as it
// was, so check the result first.
template <class R>
bool findField(const QString& name, FieldInfo* found)
{
    bool ok = false;
    R record;
    settingsFields<R>::forEach(
        [&](const FieldInfo& info, const auto&) {
            if (name == QLatin1String(info.name)) {
                *found = info;
                ok = true;
            }
        },
        record);
    return ok;
}

template <class R>
double fieldValue(const R& record, const QString& name)
{
    // NAN is the answer for an unknown name; checkField() rules that case out with findField()
    // beforehand.
    double value = NAN;
    settingsFields<R>::forEach(
        [&](const FieldInfo& info, const auto& field) {
            if (name == QLatin1String(info.name))
                value = double(field);
        },
        record);
    return value;
}

// Every field holds a value no limit record uses (flags hold true).
template <class R>
void fillSentinel(R* record)
{
    settingsFields<R>::forEach(
        [](const FieldInfo&, auto& field) { field = static_cast<std::decay_t<decltype(field)>>(kSentinel); }, *record);
}

void presetRecord(int preset, baseSettings* r)
{
    profileLoaderStruct s{r};
    defaultProfileLoader().getPresetSettings(preset, &s);
}
void presetRecord(int preset, advancedSettings* r)
{
    // The struct takes base, advanced and expert records in that order, so an unused place before
    // the wanted one needs nullptr.
    profileLoaderStruct s{nullptr, r};
    defaultProfileLoader().getPresetSettings(preset, &s);
}
void presetRecord(int preset, expertSettings* r)
{
    profileLoaderStruct s{nullptr, nullptr, r};
    defaultProfileLoader().getPresetSettings(preset, &s);
}
// The preset number is ignored and the default record is returned, so a support row must hold the
// same value in its three preset columns.
void presetRecord(int, supportSettings* r)
{
    supportSettings min, max;
    defaultProfileLoader().getSupportSettingsLimits(&min, &max, r);
}

void limitRecords(baseSettings* min, baseSettings* max)
{
    defaultProfileLoader().getBaseSettingsLimits(min, max);
}
void limitRecords(advancedSettings* min, advancedSettings* max)
{
    defaultProfileLoader().getAdvancedSettingsLimits(min, max);
}
void limitRecords(expertSettings* min, expertSettings* max)
{
    defaultProfileLoader().getExpertSettingsLimits(min, max);
}
void limitRecords(supportSettings* min, supportSettings* max)
{
    supportSettings def;
    defaultProfileLoader().getSupportSettingsLimits(min, max, &def);
}

template <class R>
void checkField()
{
    QFETCH(QString, field);
    QFETCH(QString, type);
    QFETCH(QStringList, presets);
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(int, keyOrder);

    FieldInfo info{};
    QVERIFY2(findField<R>(field, &info), qPrintable(field));
    QCOMPARE(typeName(info.kind), type);
    QCOMPARE(info.keyOrder, keyOrder);

    // A fresh sentinel in every round keeps one preset's value from passing for the next; a field
    // the loader skips reads back as 12345, or 1 for a flag.
    for (int q = 0; q < 3; ++q) {
        R record;
        fillSentinel(&record);
        presetRecord(q, &record);
        QCOMPARE(fieldValue(record, field), presets[q].toDouble());
    }

    R low, high;
    fillSentinel(&low);
    fillSentinel(&high);
    limitRecords(&low, &high);
    // A dash in the min or max column means the loader must not touch that field, so the sentinel
    // has to be still there.
    const double untouched = type == QLatin1String("bool") ? 1 : kSentinel;
    QCOMPARE(fieldValue(low, field), min == QLatin1String("-") ? untouched : min.toDouble());
    QCOMPARE(fieldValue(high, field), max == QLatin1String("-") ? untouched : max.toDouble());

    R preset;
    presetRecord(0, &preset);
    // One line comes before the keys, so keyOrder 3 is expected at index 4. Past the end, value()
    // gives an empty string, which fails the check instead of reading out of range.
    const QStringList lines = writtenSection(preset, QStringLiteral("S")).split(QLatin1Char('\n'));
    QVERIFY(lines.value(1 + keyOrder).startsWith(QLatin1Char('$') + field + QLatin1String(": ")));
}

} // namespace

void tst_printSettings::fieldTable_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("presets");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<int>("keyOrder");

    QFile file(QStringLiteral(KORV_TEST_DATA_DIR "/fields.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    in.readLine();
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(QLatin1Char(','));
        // Checked before c[8] is indexed. The split knows no quoting, so no value in the file may
        // contain a comma.
        QCOMPARE(c.size(), 9);
        QTest::addRow("%s.%s", qPrintable(c[0]), qPrintable(c[1]))
            << c[0] << c[1] << c[2] << QStringList{c[3], c[4], c[5]} << c[6] << c[7] << c[8].toInt();
    }
}

void tst_printSettings::fieldTable()
{
    QFETCH(QString, record);
    if (record == QLatin1String("baseSettings"))
        checkField<baseSettings>();
    else if (record == QLatin1String("advancedSettings"))
        checkField<advancedSettings>();
    else if (record == QLatin1String("expertSettings"))
        checkField<expertSettings>();
    else if (record == QLatin1String("supportSettings"))
        checkField<supportSettings>();
    else
        QFAIL(qPrintable(record));
}

// Works in the opposite direction to fieldTable(): that test finds rows without a field, this one
// finds a field added without a row.
void tst_printSettings::fieldCounts()
{
    QFile file(QStringLiteral(KORV_TEST_DATA_DIR "/fields.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<QString, int> rows;
    QTextStream in(&file);
    in.readLine();
    while (!in.atEnd())
        ++rows[in.readLine().section(QLatin1Char(','), 0, 0)];
    QCOMPARE(settingsFields<baseSettings>::count, rows.value(QStringLiteral("baseSettings")));
    QCOMPARE(settingsFields<advancedSettings>::count, rows.value(QStringLiteral("advancedSettings")));
    QCOMPARE(settingsFields<expertSettings>::count, rows.value(QStringLiteral("expertSettings")));
    QCOMPARE(settingsFields<supportSettings>::count, rows.value(QStringLiteral("supportSettings")));
}

void tst_printSettings::differsTreatsNaNAsDifferent()
{
    expertSettings a, b;
    presetRecord(1, &a);
    presetRecord(1, &b);
    QVERIFY(!differs(a, b));
    b.SolidInfillBottom = !b.SolidInfillBottom;
    QVERIFY(differs(a, b));
    // After this copy only the NaN can make the records differ: NaN == NaN is false, so differs()
    // must report identical contents as different.
    b = a;
    a.CoastingVolume = b.CoastingVolume = NAN;
    QVERIFY(differs(a, b));

    supportSettings s, t;
    s.RodDiameter = 2;
    t.RodDiameter = 2;
    QVERIFY(!differs(s, t));
    t.SectionalShape = 3;
    QVERIFY(differs(s, t));
}

QTEST_GUILESS_MAIN(tst_printSettings)
#include "tst_printsettings.moc"
