/*
 * Checks the rotation, scale and translation pop-ups, each built for a 225 x 203 x 220 plate, by
 * comparing what their boxes show with the signals they send. Across the tests, setters called by
 * program change the boxes silently, a changed box sends SetValue with its number and an axis
 * letter, and the reset button sends only Reset. In the scale form each axis has a factor box and
 * a length box that follow one another through the object's size; under uniform scaling the three
 * axes move together and the letter is 'a'. Its tests therefore give the object size first, then
 * call setRanges(), then set the factors.
 */
#include "app/CGlobalSettings.h"
#include "popups/rotateModelForm.h"
#include "popups/scaleModelForm.h"
#include "popups/translateModelForm.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// The workspace's default build volume.
constexpr double kPlateX = 225;
constexpr double kPlateY = 203;
constexpr double kPlateZ = 220;

// Stops the whole run with the missing name if the pop-up has no such spin box, so callers can use
// the result without a null check.
QDoubleSpinBox* box(QWidget* popup, const char* name)
{
    auto* found = popup->findChild<QDoubleSpinBox*>(name);
    if (!found)
        qFatal("no spin box %s", name);
    return found;
}

// Replaces a spin box's text as the user types it.
void typeInto(QDoubleSpinBox* spinBox, const QString& text)
{
    // Key clicks insert at the cursor, so the old text has to be selected to be replaced. No
    // Return follows: a caller that wants the entry finished sends it separately.
    spinBox->selectAll();
    QTest::keyClicks(spinBox, text);
}

} // namespace

// Keeps no members: each test builds its own pop-ups, and the only state shared between tests is
// the global locale settings that init() and cleanup() restore.
class tst_transformpopups : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test treats init and cleanup as reserved names and runs them around each test function,
    // and around each row of a data-driven one.
    void init();
    void cleanup();

    void rotationSettersSilentUserChangesSignalled();
    void rotationSetterLeavesEqualBoxAlone();
    void rotationValueTruncates();
    void scaleFactorSetsLengthAndSignals();
    void typedLengthSnapsToFactorStep();
    void uniformScaleSignalsEveryChangedFactor();
    void uniformSetScaleShowsLastFactor();
    void uniformCheckCopiesX();
    void uniformEditShowsTheObject_data();
    void uniformEditShowsTheObject();
    void tickingUniformTakesTheSharedRange();
    void lengthSteps_data();
    void lengthSteps();
    void shownSizeIsTheObjects_data();
    void shownSizeIsTheObjects();
    void zeroSizes();
    void resetsSignalOnlyReset();
    void translationRangesFollowThePlate();
    void escapeAsksToCloseAndStaysVisible();
    void enterInNumberFieldPressesNoButton();
    void numberLocale_data();
    void numberLocale();
    void formsAsBuilt();
};

void tst_transformpopups::init()
{
    CGlobalSettings::numberLocaleName.clear();
}

void tst_transformpopups::cleanup()
{
    CGlobalSettings::numberLocaleName.clear();
    // numberLocale() changes the process-wide default locale, which would otherwise carry over
    // into the tests after it.
    QLocale::setDefault(QLocale::c());
}

void tst_transformpopups::rotationSettersSilentUserChangesSignalled()
{
    rotateModelForm popup(kPlateX, kPlateY, kPlateZ, nullptr);
    QSignalSpy values(&popup, &rotateModelForm::SetValue);

    // The axis letter may be upper case here, while the signal checked below carries it in lower
    // case.
    popup.setRotation(45, 'Y');
    popup.setRotation(12, 'q'); // ignored
    QCOMPARE(box(&popup, "spinBoxRotateY")->value(), 45.0);
    QCOMPARE(values.count(), 0);

    box(&popup, "spinBoxRotateZ")->setValue(-30);
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.at(0).at(0).toFloat(), -30.0f);
    QCOMPARE(values.at(0).at(1).value<char>(), 'z');
}

void tst_transformpopups::rotationSetterLeavesEqualBoxAlone()
{
    rotateModelForm popup(kPlateX, kPlateY, kPlateZ, nullptr);
    QDoubleSpinBox* x = box(&popup, "spinBoxRotateX");
    typeInto(x, "30");
    QTest::keyClick(x, Qt::Key_Return);
    QCOMPARE(x->value(), 30.0);
    // The box now holds the value 30 with the bare text "30", the state of a user still typing.
    typeInto(x, "30"); // typed again, not finished

    // An equal value must not touch the box, or the text would be reformatted under the user's
    // hands. The different value 31 below does rewrite it, with one decimal.
    popup.setRotation(30, 'x');
    QCOMPARE(x->text(), QStringLiteral("30")); // not rewritten as "30.0"

    popup.setRotation(31, 'x');
    QCOMPARE(x->text(), QStringLiteral("31.0"));
}

void tst_transformpopups::rotationValueTruncates()
{
    rotateModelForm popup(kPlateX, kPlateY, kPlateZ, nullptr);
    // Truncation goes towards zero: -90.7 becomes -90, not -91, and 179.9 becomes 179, not 180. A
    // letter that is no axis reads as 0.
    popup.setRotation(-90.7f, 'z');
    popup.setRotation(179.9f, 'X');

    QCOMPARE(popup.rotationValue('z'), -90);
    QCOMPARE(popup.rotationValue('x'), 179);
    QCOMPARE(popup.rotationValue('a'), 0);
}

void tst_transformpopups::scaleFactorSetsLengthAndSignals()
{
    scaleModelForm popup(kPlateX, kPlateY, kPlateZ, nullptr);
    // The box starts checked; unchecking it keeps the edit to one axis, so the signal carries 'x'
    // and not 'a'.
    popup.findChild<QCheckBox*>("checkBoxUniformScale")->setChecked(false);
    popup.setObjectSize(20, 10, 5);
    popup.setRanges();
    QSignalSpy values(&popup, &scaleModelForm::SetValue);

    // The length follows the factor: 20 mm x 1.5 = 30 mm. The length box changes as well, yet only
    // one signal may go out.
    box(&popup, "doubleSpinBoxX")->setValue(1.5);

    QCOMPARE(box(&popup, "doubleSpinBoxXmm")->value(), 30.0);
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.at(0).at(0).toDouble(), 1.5);
    QCOMPARE(values.at(0).at(1).value<char>(), 'x');
}

void tst_transformpopups::typedLengthSnapsToFactorStep()
{
    scaleModelForm popup(kPlateX, kPlateY, kPlateZ, nullptr);
    popup.findChild<QCheckBox*>("checkBoxUniformScale")->setChecked(false);
    popup.setObjectSize(30, 10, 10);
    popup.setRanges();
    popup.setScale(1, 1, 1);
    // The factors already showed 1: the lengths are refreshed all the same.
    QCOMPARE(box(&popup, "doubleSpinBoxXmm")->value(), 30.0);
    QSignalSpy values(&popup, &scaleModelForm::SetValue);

    // The factor has two decimals, so the length settles on what such a factor can give: 31 / 30 =
    // 1.033 becomes 1.03, and 30 x 1.03 = 30.9 mm replaces the typed 31.
    box(&popup, "doubleSpinBoxXmm")->setValue(31.0);

    QCOMPARE(box(&popup, "doubleSpinBoxX")->value(), 1.03);
    QCOMPARE(box(&popup, "doubleSpinBoxXmm")->value(), 30.9);
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.at(0).at(0).toDouble(), 1.03);
    QCOMPARE(values.at(0).at(1).value<char>(), 'x');
}

void tst_transformpopups::uniformScaleSignalsEveryChangedFactor()
{
    scaleModelForm popup(kPlateX, kPlateY, kPlateZ, nullptr);
    auto* uniform = popup.findChild<QCheckBox*>("checkBoxUniformScale");
    popup.setObjectSize(10, 20, 40);
    popup.setRanges();
    // Unequal factors can be set only with uniform scaling off; while it is on, setScale() brings
    // all three to one value.
    uniform->setChecked(false);
    popup.setScale(1, 2, 1);
    uniform->setChecked(true); // by program: no copying
    QSignalSpy values(&popup, &scaleModelForm::SetValue);

    // Each length is its own size times the shared factor: 10, 20 and 40 mm become 20, 40 and 80
    // mm.
    box(&popup, "doubleSpinBoxX")->setValue(2);

    // X and Z changed, Y already showed 2.
    QCOMPARE(values.count(), 2);
    for (const QList<QVariant>& value : values) {
        QCOMPARE(value.at(0).toDouble(), 2.0);
        QCOMPARE(value.at(1).value<char>(), 'a');
    }
    QCOMPARE(box(&popup, "doubleSpinBoxXmm")->value(), 20.0);
    QCOMPARE(box(&popup, "doubleSpinBoxYmm")->value(), 40.0);
    QCOMPARE(box(&popup, "doubleSpinBoxZmm")->value(), 80.0);
}

void tst_transformpopups::uniformSetScaleShowsLastFactor()
{
    scaleModelForm popup(kPlateX, kPlateY, kPlateZ, nullptr);
    QSignalSpy values(&popup, &scaleModelForm::SetValue);

    // With uniform scaling on, the axes cannot differ, and the last factor given wins: all three
    // show 3.
    popup.setScale(1, 2, 3);

    for (const char* name : {"doubleSpinBoxX", "doubleSpinBoxY", "doubleSpinBoxZ"})
        QCOMPARE(box(&popup, name)->value(), 3.0);
    QCOMPARE(values.count(), 0);

    float x = 0, z = 0;
    // A null pointer is allowed for an axis the caller does not want.
    popup.getScale(&x, nullptr, &z);
    QCOMPARE(x, 3.0f);
    QCOMPARE(z, 3.0f);
}

void tst_transformpopups::uniformCheckCopiesX()
{
    scaleModelForm popup(kPlateX, kPlateY, kPlateZ, nullptr);
    auto* uniform = popup.findChild<QCheckBox*>("checkBoxUniformScale");
    uniform->setChecked(false);
    popup.setScale(1.5, 2, 3);
    QSignalSpy values(&popup, &scaleModelForm::SetValue);

    // click() acts as the user does and copies the X factor to Y and Z, whereas setChecked() in
    // uniformScaleSignalsEveryChangedFactor copies nothing. Y goes from 2 to 1.5 and Z from 3 to
    // 1.5, which makes two signals; X keeps its value and sends none.
    uniform->click();

    QCOMPARE(box(&popup, "doubleSpinBoxY")->value(), 1.5);
    QCOMPARE(box(&popup, "doubleSpinBoxZ")->value(), 1.5);
    QCOMPARE(values.count(), 2);
}

using Sizes = QVector<double>;

void tst_transformpopups::uniformEditShowsTheObject_data()
{
    QTest::addColumn<Sizes>("size");
    QTest::addColumn<QString>("edited"); // the box given a value
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("reset"); // then "Reset" is pressed
    QTest::addColumn<QString>("factorText");
    QTest::addColumn<QStringList>("lengths");
    QTest::addColumn<int>("signalled"); // SetValue(factor, 'a') count

    // Sizes are in X, Y, Z order. The shim is limited by its thin Z: factor 0.5 would leave 0.3
    // mm, so it is refused and all factors stay at 1.00.
    const Sizes shim = {40, 20, 0.6};
    // The strip's Y length is already above twice the plate depth, 2 x 203 = 406 mm, so factor 1.5
    // is refused. Factor 0.8 is taken: 427.9 x 0.8 = 342.32, shown as 342.3, and 6.7 x 0.8 = 5.36,
    // shown as 5.4.
    const Sizes strip = {6.7, 427.9, 5.3};
    // Nothing limits this object in its two rows. A Z length of 2.5 gives the factor 2.5 / 5 =
    // 0.5, which then halves X to 10 and Y to 5.
    const Sizes normal = {20, 10, 5};
    // No axis may leave its range: a factor one axis refuses is refused for all.
    QTest::newRow("shim, X factor 0.5") << shim << "doubleSpinBoxX" << 0.5 << false << "1.00"
                                        << QStringList{"40.0", "20.0", "0.6"} << 0;
    QTest::newRow("shim, X factor 2") << shim << "doubleSpinBoxX" << 2.0 << false << "2.00"
                                      << QStringList{"80.0", "40.0", "1.2"} << 3;
    QTest::newRow("strip, X factor 1.5") << strip << "doubleSpinBoxX" << 1.5 << false << "1.00"
                                         << QStringList{"6.7", "427.9", "5.3"} << 0;
    QTest::newRow("strip, X factor 0.8") << strip << "doubleSpinBoxX" << 0.8 << false << "0.80"
                                         << QStringList{"5.4", "342.3", "4.2"} << 3;
    QTest::newRow("normal, X factor 1.5")
        << normal << "doubleSpinBoxX" << 1.5 << false << "1.50" << QStringList{"30.0", "15.0", "7.5"} << 3;
    QTest::newRow("normal, Z length 2.5")
        << normal << "doubleSpinBoxZmm" << 2.5 << false << "0.50" << QStringList{"10.0", "5.0", "2.5"} << 3;
    // The length keeps the factor, so nothing is signalled; Reset shows the
    // object's length again.
    QTest::newRow("reset after a length that keeps the factor")
        << Sizes{30, 10, 10} << "doubleSpinBoxXmm" << 30.1 << true << "1.00" << QStringList{"30.0", "10.0", "10.0"}
        << 0;
}

// Under uniform scaling every box shows the object as the edit leaves it.
void tst_transformpopups::uniformEditShowsTheObject()
{
    QFETCH(Sizes, size);
    QFETCH(QString, edited);
    QFETCH(double, value);
    QFETCH(bool, reset);
    QFETCH(QString, factorText);
    QFETCH(QStringList, lengths);
    QFETCH(int, signalled);
    scaleModelForm popup(kPlateX, kPlateY, kPlateZ, nullptr);
    QVERIFY(popup.findChild<QCheckBox*>("checkBoxUniformScale")->isChecked());
    popup.setObjectSize(size[0], size[1], size[2]);
    popup.setRanges();
    // Comes before the spy, so the count covers only the edit and the optional reset.
    popup.setScale(1, 1, 1);
    QSignalSpy values(&popup, &scaleModelForm::SetValue);

    box(&popup, qPrintable(edited))->setValue(value);
    // In the reset row 30.1 / 30 = 1.003 rounds to the factor 1.00, so the edit changes no factor.
    // Reset must bring the length back to 30.0, and it must not add a SetValue either.
    if (reset)
        popup.findChild<QPushButton*>("pushButtonReset")->click();

    const char* lengthBoxes[] = {"doubleSpinBoxXmm", "doubleSpinBoxYmm", "doubleSpinBoxZmm"};
    const char* factorBoxes[] = {"doubleSpinBoxX", "doubleSpinBoxY", "doubleSpinBoxZ"};
    // Text is compared instead of value so that the number of decimals is checked too: two for
    // factors, one for lengths.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(box(&popup, factorBoxes[i])->text(), factorText);
        QCOMPARE(box(&popup, lengthBoxes[i])->text(), lengths[i]);
    }
    QCOMPARE(values.count(), signalled);
    for (const QList<QVariant>& signal : values) {
        // The signal must carry the accepted factor that the boxes show. In rows with a refused
        // factor there are no signals and the loop does not run.
        QCOMPARE(signal.at(0).toDouble(), factorText.toDouble());
        QCOMPARE(signal.at(1).value<char>(), 'a');
    }
}

// A factor set on one axis alone that another axis cannot take moves into
// the shared range when uniform scaling is ticked, and the object follows.
void tst_transformpopups::tickingUniformTakesTheSharedRange()
{
    scaleModelForm popup(kPlateX, kPlateY, kPlateZ, nullptr);
    auto* uniform = popup.findChild<QCheckBox*>("checkBoxUniformScale");
    uniform->setChecked(false);
    popup.setObjectSize(40, 20, 0.6);
    popup.setRanges();
    // With uniform scaling off, X has its own range and takes 0.5, giving 40 x 0.5 = 20 mm.
    popup.setScale(0.5, 1, 1);
    QCOMPARE(box(&popup, "doubleSpinBoxXmm")->text(), QStringLiteral("20.0"));
    QSignalSpy values(&popup, &scaleModelForm::SetValue);

    // The click would spread 0.5 to Z and make it 0.3 mm, which the shared range refuses. All axes
    // end at 1.00, so X grows back to 40 mm.
    uniform->click();

    QCOMPARE(box(&popup, "doubleSpinBoxX")->text(), QStringLiteral("1.00"));
    QCOMPARE(box(&popup, "doubleSpinBoxXmm")->text(), QStringLiteral("40.0"));
    QCOMPARE(box(&popup, "doubleSpinBoxZmm")->text(), QStringLiteral("0.6"));
    // The number of signals is left open; what counts is that the last one leaves the receiver
    // with the factor the boxes show.
    QVERIFY(!values.isEmpty());
    QCOMPARE(values.last().at(0).toDouble(), 1.0);
    QCOMPARE(values.last().at(1).value<char>(), 'a');
}

void tst_transformpopups::lengthSteps_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("step");

    // The step is a hundredth of the size rounded to two decimals: 12.4 gives 0.124 and so 0.12,
    // while 12.5 gives 0.125, which rounds up to 0.13.
    QTest::newRow("12.4 mm") << 12.4 << 0.12;
    QTest::newRow("250 mm") << 250.0 << 2.5;
    QTest::newRow("12.5 mm rounds up") << 12.5 << 0.13;
}

void tst_transformpopups::lengthSteps()
{
    QFETCH(double, size);
    QFETCH(double, step);
    scaleModelForm popup(kPlateX, kPlateY, kPlateZ, nullptr);
    popup.findChild<QCheckBox*>("checkBoxUniformScale")->setChecked(false); // each axis its own range

    popup.setObjectSize(size, 10, size);
    popup.setRanges();

    QCOMPARE(box(&popup, "doubleSpinBoxXmm")->singleStep(), step);
    QCOMPARE(box(&popup, "doubleSpinBoxZmm")->singleStep(), step);
    // The length limit is twice the plate, 450 mm in X, whatever the object's size.
    QCOMPARE(box(&popup, "doubleSpinBoxXmm")->maximum(), 2 * kPlateX);
    // The factor limit is that length divided by the size, rounded to two decimals: 450 / 12.4 =
    // 36.29 and 450 / 250 = 1.8.
    QCOMPARE(box(&popup, "doubleSpinBoxX")->maximum(), qRound(2 * kPlateX / size * 100) / 100.0);
}

void tst_transformpopups::shownSizeIsTheObjects_data()
{
    QTest::addColumn<Sizes>("before"); // the object shown first; none when empty
    QTest::addColumn<Sizes>("size");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QStringList>("lengths");
    QTest::addColumn<QString>("factorText");
    QTest::addColumn<bool>("uniform");

    // Shown before some of the cases, so that ranges or values left over from another object would
    // be noticed.
    const Sizes tall = {25.9, 2.6, 180.5};
    // Each case holds at least one length outside what the ranges offer for typing or very close
    // to zero. The last one shows 100 x 5 = 500 mm, beyond twice the plate on all axes (450, 406
    // and 440 mm).
    const struct
    {
        const char* name;
        Sizes before;
        Sizes size;
        double factor;
        QStringList lengths;
        const char* factorText;
    } cases[] = {
        {"strip longer than twice the plate", tall, {6.7, 427.9, 5.3}, 1, {"6.7", "427.9", "5.3"}, "1.00"},
        {"plate 0.6 mm thick", {}, {40, 20, 0.6}, 1, {"40.0", "20.0", "0.6"}, "1.00"},
        {"model 0.1 mm across", tall, {0.1, 0.1, 0.1}, 1, {"0.1", "0.1", "0.1"}, "1.00"},
        {"model 484 mm long", {}, {484, 100, 50}, 1, {"484.0", "100.0", "50.0"}, "1.00"},
        {"scaled past twice the plate", {}, {100, 100, 100}, 5, {"500.0", "500.0", "500.0"}, "5.00"},
    };
    // Every case runs twice, with uniform scaling on and off, and the row name is put together to
    // tell the two apart.
    for (const auto& c : cases)
        for (bool uniform : {true, false})
            QTest::addRow("%s, uniform %s", c.name, uniform ? "on" : "off")
                << c.before << c.size << c.factor << c.lengths << QString(c.factorText) << uniform;
}

// The boxes show the object's length and factor, whatever the ranges offer
// to type, and whatever object they showed before.
void tst_transformpopups::shownSizeIsTheObjects()
{
    QFETCH(Sizes, before);
    QFETCH(Sizes, size);
    QFETCH(double, factor);
    QFETCH(QStringList, lengths);
    QFETCH(QString, factorText);
    QFETCH(bool, uniform);
    scaleModelForm popup(kPlateX, kPlateY, kPlateZ, nullptr);
    popup.findChild<QCheckBox*>("checkBoxUniformScale")->setChecked(uniform);
    QSignalSpy values(&popup, &scaleModelForm::SetValue);
    // As the workspace shows the current object.
    const auto show = [&popup](const Sizes& s, double k) {
        popup.setEmitFlag(false);
        // The order counts: setRanges() works from the object's size, so the size must be set
        // first, and the factors come last so that the boxes end up showing the object itself.
        popup.setObjectSize(s[0], s[1], s[2]);
        popup.setRanges();
        popup.setScale(k, k, k);
    };
    // The first object is shown at factor 1; an empty list skips this step and the tested object
    // is the first one shown.
    if (!before.isEmpty())
        show(before, 1);
    show(size, factor);

    const char* lengthBoxes[] = {"doubleSpinBoxXmm", "doubleSpinBoxYmm", "doubleSpinBoxZmm"};
    const char* factorBoxes[] = {"doubleSpinBoxX", "doubleSpinBoxY", "doubleSpinBoxZ"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(box(&popup, lengthBoxes[i])->text(), lengths[i]);
        QCOMPARE(box(&popup, factorBoxes[i])->text(), factorText);
        QVERIFY(box(&popup, lengthBoxes[i])->isEnabled());
    }
    // The pop-up is never shown here, so isVisible() would be false in any case. isVisibleTo()
    // tells whether the label would appear along with the pop-up.
    QVERIFY(!popup.findChild<QLabel*>("labelNotScalable")->isVisibleTo(&popup));
    QCOMPARE(values.count(), 0);
}

void tst_transformpopups::zeroSizes()
{
    scaleModelForm popup(kPlateX, kPlateY, kPlateZ, nullptr);
    popup.findChild<QCheckBox*>("checkBoxUniformScale")->setChecked(false);
    // A plate length of 0 must not give an empty range: the X maximum checked below is 2, the same
    // as for a 1 mm plate.
    popup.setPlatformSize(0, 100, 100);
    popup.setObjectSize(1, 0, 0);
    popup.setRanges();

    QCOMPARE(box(&popup, "doubleSpinBoxXmm")->maximum(), 2.0);
    QCOMPARE(box(&popup, "doubleSpinBoxX")->maximum(), 2.0);
    // A flat axis takes no length.
    QVERIFY(!box(&popup, "doubleSpinBoxYmm")->isEnabled());
    // Disabling a box stops the user but not setValue(), so the call still reaches the form. With
    // a size of 0 no factor can be worked out from a length, and the factor must stay 1.
    box(&popup, "doubleSpinBoxYmm")->setValue(7);
    QCOMPARE(box(&popup, "doubleSpinBoxY")->value(), 1.0);
}

void tst_transformpopups::resetsSignalOnlyReset()
{
    translateModelForm translate(kPlateX, kPlateY, kPlateZ, nullptr);
    rotateModelForm rotate(kPlateX, kPlateY, kPlateZ, nullptr);
    scaleModelForm scale(kPlateX, kPlateY, kPlateZ, nullptr);
    // Moves every form away from its neutral values before the spies are attached, so that the
    // resets have something to undo.
    translate.setTranslation(10, -20, 5);
    rotate.setRotation(10, 'x');
    scale.setScale(2, 2, 2);
    QSignalSpy translateValues(&translate, &translateModelForm::SetValue);
    QSignalSpy rotateValues(&rotate, &rotateModelForm::SetValue);
    QSignalSpy scaleValues(&scale, &scaleModelForm::SetValue);
    QSignalSpy translateReset(&translate, &modelTransform::Reset);
    QSignalSpy rotateReset(&rotate, &modelTransform::Reset);
    QSignalSpy scaleReset(&scale, &modelTransform::Reset);

    // The element type is spelled out because the three pointers have different types, from which
    // a braced list cannot deduce a common one.
    for (QWidget* popup : std::initializer_list<QWidget*>{&translate, &rotate, &scale})
        popup->findChild<QPushButton*>("pushButtonReset")->click();

    // Neutral is 0 for positions and angles but 1 for scale factors.
    for (const char* name : {"doubleSpinBoxXmm", "doubleSpinBoxYmm", "doubleSpinBoxZmm"})
        QCOMPARE(box(&translate, name)->value(), 0.0);
    QCOMPARE(box(&rotate, "spinBoxRotateX")->value(), 0.0);
    QCOMPARE(box(&scale, "doubleSpinBoxY")->value(), 1.0);
    QCOMPARE(translateReset.count() + rotateReset.count() + scaleReset.count(), 3);
    QCOMPARE(translateValues.count() + rotateValues.count() + scaleValues.count(), 0);
}

void tst_transformpopups::translationRangesFollowThePlate()
{
    translateModelForm popup(kPlateX, kPlateY, kPlateZ, nullptr);
    QSignalSpy values(&popup, &translateModelForm::SetValue);
    const char* names[] = {"doubleSpinBoxXmm", "doubleSpinBoxYmm", "doubleSpinBoxZmm"};
    // Expects each axis to run from minus half to plus half of the plate length, as positions are
    // measured from its centre.
    auto checkHalves = [&](const QVector<double>& half) {
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(box(&popup, names[i])->minimum(), -half[i]);
            QCOMPARE(box(&popup, names[i])->maximum(), half[i]);
        }
    };
    // Half of 225, 203 and 220.
    checkHalves({112.5, 101.5, 110});

    // A larger plate: positions beyond the small plate's can be typed.
    popup.setPlatformSize(300, 400, 300);
    checkHalves({150, 200, 150});
    // 180.5 would not fit the first plate's 101.5 but is within the 200 of the larger one, so it
    // is kept and sent.
    box(&popup, "doubleSpinBoxYmm")->setValue(180.5);
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.at(0).at(0).toDouble(), 180.5);
    QCOMPARE(values.at(0).at(1).value<char>(), 'y');

    // Back to the small plate: the clamped position is shown, not sent.
    popup.setPlatformSize(kPlateX, kPlateY, kPlateZ);
    checkHalves({112.5, 101.5, 110});
    QCOMPARE(box(&popup, "doubleSpinBoxYmm")->value(), 101.5);
    QCOMPARE(values.count(), 1);
}

void tst_transformpopups::escapeAsksToCloseAndStaysVisible()
{
    rotateModelForm rotate(kPlateX, kPlateY, kPlateZ, nullptr);
    scaleModelForm scale(kPlateX, kPlateY, kPlateZ, nullptr);
    translateModelForm translate(kPlateX, kPlateY, kPlateZ, nullptr);
    for (modelTransform* popup : std::initializer_list<modelTransform*>{&rotate, &scale, &translate}) {
        // A new spy for each pop-up, so that every count starts from zero.
        QSignalSpy close(popup, &modelTransform::CloseForm);
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup));

        QTest::keyClick(popup, Qt::Key_Escape);
        // The second way of closing. Escape and close() must each send one CloseForm and leave the
        // pop-up on screen, which makes two signals for each form.
        popup->close();

        QCOMPARE(close.count(), 2);
        QVERIFY(popup->isVisible());
    }
}

void tst_transformpopups::enterInNumberFieldPressesNoButton()
{
    rotateModelForm rotate(kPlateX, kPlateY, kPlateZ, nullptr);
    scaleModelForm scale(kPlateX, kPlateY, kPlateZ, nullptr);
    translateModelForm translate(kPlateX, kPlateY, kPlateZ, nullptr);
    // Pairs each pop-up, through its common base, with a number field to type into.
    const std::pair<modelTransform*, const char*> fields[] = {
        {&rotate, "spinBoxRotateX"}, {&scale, "doubleSpinBoxXmm"}, {&translate, "doubleSpinBoxXmm"}};
    for (auto [popup, name] : fields) {
        QSignalSpy reset(popup, &modelTransform::Reset);
        // Only the scale form has ToMax, so this spy watches that form in all three rounds,
        // whichever pop-up is being typed into.
        QSignalSpy toMax(&scale, &scaleModelForm::ToMax);
        static_cast<CPopupFormBase*>(popup)->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QDoubleSpinBox* field = box(popup, name);
        field->setFocus();

        typeInto(field, "4");
        // Return may finish the entry but must not trigger a button: a pressed reset or to-max
        // button would show up in the signal count below.
        QTest::keyClick(field, Qt::Key_Return);

        QCOMPARE(field->value(), 4.0);
        QCOMPARE(reset.count() + toMax.count(), 0);
    }
}

void tst_transformpopups::numberLocale_data()
{
    QTest::addColumn<QString>("numberLocale");
    QTest::addColumn<QString>("shown");

    QTest::newRow("interface language's mark") << "de"
                                               << "12,5";
    QTest::newRow("dot by default") << ""
                                    << "12.5";
}

void tst_transformpopups::numberLocale()
{
    QFETCH(QString, numberLocale);
    QFETCH(QString, shown);
    // French also writes a decimal comma, so the row with an empty name tells the two sources
    // apart: its "12.5" would read "12,5" if the forms followed this default.
    QLocale::setDefault(QLocale(QLocale::French)); // never the forms' choice
    // Set before the form is built, so that the name is already in place when its boxes are
    // created.
    CGlobalSettings::numberLocaleName = numberLocale;

    rotateModelForm popup(kPlateX, kPlateY, kPlateZ, nullptr);
    // 12.5 is exact in binary, so the float argument adds no stray digits to the text.
    popup.setRotation(12.5f, 'x');

    QCOMPARE(box(&popup, "spinBoxRotateX")->text(), shown);
}

void tst_transformpopups::formsAsBuilt()
{
    rotateModelForm rotate(kPlateX, kPlateY, kPlateZ, nullptr);
    scaleModelForm scale(kPlateX, kPlateY, kPlateZ, nullptr);
    translateModelForm translate(kPlateX, kPlateY, kPlateZ, nullptr);

    QCOMPARE(rotate.windowTitle(), QStringLiteral("Rotation"));
    QCOMPARE(scale.windowTitle(), QStringLiteral("Scale"));
    QCOMPARE(translate.windowTitle(), QStringLiteral("Translation"));
    QCOMPARE(rotate.objectName(), QStringLiteral("rotateModelForm"));
    // As the forms are not shown, isHidden() is used to find the controls hidden individually.
    QVERIFY(rotate.findChild<QPushButton*>("pushButtonLayFlat")->isHidden());
    QVERIFY(translate.findChild<QPushButton*>("pushButtonLayFlat")->isHidden());
    // Hidden but still working: the range and reset tests above set and read this same box.
    QVERIFY(box(&translate, "doubleSpinBoxZmm")->isHidden());
    QCOMPARE(box(&rotate, "spinBoxRotateY")->minimum(), -180.0);
    QCOMPARE(box(&rotate, "spinBoxRotateY")->singleStep(), 0.1);
    // Uniform scaling is the starting state, which is why tests of a single axis uncheck it first.
    QVERIFY(scale.findChild<QCheckBox*>("checkBoxUniformScale")->isChecked());
}

QTEST_MAIN(tst_transformpopups)
#include "tst_transformpopups.moc"
