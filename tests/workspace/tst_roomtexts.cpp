// The warnings of models without room on the plate, in the number of the
// models they speak of, in English and in translations with more forms.
#include "app/CGlobalSettings.h"
#include "model/scene.h"
#include "workspace/roomTexts.h"

#include <QTranslator>
#include <QtTest>

// Each row names a language, a kind of text and its numbers, and numberForms() compares the whole
// sentence, so a wrong plural, pronoun or decimal mark fails.
class tst_roomtexts : public QObject
{
    Q_OBJECT
private slots:
    // The translations are loaded from the resource path :/lang/, which has to be registered
    // before the first row asks for one.
    void initTestCase() { Q_INIT_RESOURCE(lang); }
    // Runs after each row, a failed one too, so that the number locale of a German or Russian row
    // does not reach the next.
    void cleanup() { CGlobalSettings::numberLocaleName.clear(); }
    void numberForms_data();
    void numberForms();
};

void tst_roomtexts::numberForms_data()
{
    QTest::addColumn<QString>("language"); // "": the program's own English
    QTest::addColumn<QString>("kind");     // model, parts or copies
    QTest::addColumn<int>("count");        // parts left beside the plate, or copies made
    QTest::addColumn<int>("total");        // parts of the split, or copies asked for
    QTest::addColumn<bool>("oneByOne");
    QTest::addColumn<QString>("text");
    const QString noRoom("There is no room for %1 beside the models on the plate: ");
    // Chained arg() calls fill the lowest numbered place first: arg(2).arg(3) gives "room for 2 of
    // the 3 copies".
    const QString room("There is room for %1 of the %2 copies of cube.stl beside the models on the plate: ");
    // The leading space joins this sentence to the one before it. It is expected only in rows with
    // oneByOne set.
    const QString clearance(" Printed one by one, the models keep the print head's clearance from each other: 34 mm "
                            "along X and 37.5 mm along Y.");
    // A count of 1 is spelled "one" and takes the singular "it stands"; the total stays a figure.
    QTest::newRow("one part of 3") << ""
                                   << "parts" << 1 << 3 << false
                                   << noRoom.arg("one of the 3 parts of slabs.stl")
                                          + "it stands beside the plate and is left out of the slice.";
    QTest::newRow("2 parts of 3") << ""
                                  << "parts" << 2 << 3 << false
                                  << noRoom.arg("2 of the 3 parts of slabs.stl")
                                         + "they stand beside the plate and are left out of the slice.";
    // With a total of 1 the text has no number at all: "the copy" and "it", not "the 1 copies".
    QTest::newRow("the only copy") << ""
                                   << "copies" << 0 << 1 << false
                                   << noRoom.arg("the copy of cube.stl") + "it is not made.";
    QTest::newRow("none of 3 copies") << ""
                                      << "copies" << 0 << 3 << false
                                      << noRoom.arg("the 3 copies of cube.stl") + "none of them is made.";
    // The ending depends on the copies left over, not on those made: 3 - 2 = 1 gives "the other
    // one is".
    QTest::newRow("2 copies of 3") << ""
                                   << "copies" << 2 << 3 << false << room.arg(2).arg(3) + "the other one is not made.";
    // Here 4 - 1 = 3 are left over, which gives the plural with its number, "the other 3 are".
    QTest::newRow("1 copy of 4") << ""
                                 << "copies" << 1 << 4 << false << room.arg(1).arg(4) + "the other 3 are not made.";
    // The text for a single model is asked for by name only, so count and total play no part in
    // this row.
    QTest::newRow("a model, one by one") << ""
                                         << "model" << 0 << 1 << true
                                         << noRoom.arg("slab.stl")
                                                + "it stands beside the plate and is left out of the slice."
                                                + clearance;
    // The translation has its own number forms, and the clearance of 37.5 mm is written with the
    // decimal comma of the number locale.
    QTest::newRow("German, one part of 3, one by one")
        << "de"
        << "parts" << 1 << 3 << true
        << "Neben den Modellen auf der Druckplatte ist kein Platz für eines der 3 Teile von slabs.stl: Es steht "
           "neben der Druckplatte und wird beim Slicen ausgelassen. Werden die Teile einzeln gedruckt, halten die "
           "Modelle den Abstand des Druckkopfs zueinander ein: 34 mm in X und 37,5 mm in Y.";
    QTest::newRow("German, 2 parts of 3") << "de"
                                          << "parts" << 2 << 3 << false
                                          << "Neben den Modellen auf der Druckplatte ist kein Platz für 2 der 3 Teile "
                                             "von slabs.stl: Sie stehen neben der Druckplatte und werden beim Slicen "
                                             "ausgelassen.";
    QTest::newRow("German, the only copy") << "de"
                                           << "copies" << 0 << 1 << false
                                           << "Neben den Modellen auf der Druckplatte ist kein Platz für die Kopie "
                                              "von cube.stl: Sie wird nicht angelegt.";
    QTest::newRow("German, 2 copies of 3") << "de"
                                           << "copies" << 2 << 3 << false
                                           << "Neben den Modellen auf der Druckplatte ist Platz für 2 der 3 Kopien "
                                              "von cube.stl: Die andere wird nicht angelegt.";
    // Russian has a form for 2 to 4 and one for 5 and more.
    const QString ru("Рядом с моделями на столе есть место для 1 из %1 копий cube.stl: оставшиеся %2 не создаются.");
    // 4 - 1 = 3 copies are left, which takes the form for 2 to 4; the next row leaves 6 - 1 = 5
    // and takes the other form.
    QTest::newRow("Russian, 3 copies left") << "ru"
                                            << "copies" << 1 << 4 << false << ru.arg(4).arg("3 копии");
    QTest::newRow("Russian, 5 copies left") << "ru"
                                            << "copies" << 1 << 6 << false << ru.arg(6).arg("5 копий");
}

void tst_roomtexts::numberForms()
{
    QFETCH(QString, language);
    QFETCH(QString, kind);
    QFETCH(int, count);
    QFETCH(int, total);
    QFETCH(bool, oneByOne);
    QFETCH(QString, text);
    QTranslator translator;
    if (!language.isEmpty()) {
        // A language that does not load ends the row here, before the English source text could be
        // compared with a translation.
        QVERIFY(translator.load(":/lang/" + language));
        QCoreApplication::installTranslator(&translator);
        // The translator changes the words only; the decimal mark follows this separate setting,
        // which cleanup() clears again.
        CGlobalSettings::numberLocaleName = language;
    }
    scene plate;
    plate.setOneByOne(oneByOne);
    // The text has to be built while the translator is installed, as it is looked up at the time
    // of the call.
    const QString shown = kind == "model"   ? RoomTexts::model("slab.stl", plate)
                          : kind == "parts" ? RoomTexts::parts(count, total, "slabs.stl", plate)
                                            : RoomTexts::copies(count, total, "cube.stl", plate);
    // Removed before the comparison, because a failing QCOMPARE returns from the function at once
    // and would skip anything after it.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, text);
}

// The texts need no widgets, so a QCoreApplication without a display is enough.
QTEST_GUILESS_MAIN(tst_roomtexts)
#include "tst_roomtexts.moc"
