// The transform pop-ups settle in one round whatever the object's size: a
// value typed or set reaches the other boxes once, and every box shows a
// number within its range. A loop between boxes fails the test instead of
// exhausting the stack: the change counter cuts it.
#include "popups/rotateModelForm.h"
#include "popups/scaleModelForm.h"
#include "popups/translateModelForm.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// The workspace's default build volume.
constexpr double kPlateX = 225;
constexpr double kPlateY = 203;
constexpr double kPlateZ = 220;

// Each of the scale pop-up's six boxes changing once is one round.
constexpr int kOneRound = 6;
// Changes past this for one input are a loop; the counter then ends it.
constexpr int kRunaway = 200;

const char* const kFactorBoxes[] = {"doubleSpinBoxX", "doubleSpinBoxY", "doubleSpinBoxZ"};
const char* const kLengthBoxes[] = {"doubleSpinBoxXmm", "doubleSpinBoxYmm", "doubleSpinBoxZmm"};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

QDoubleSpinBox* box(QWidget* popup, const char* name)
{
    auto* found = popup->findChild<QDoubleSpinBox*>(name);
    if (!found)
        qFatal("no spin box %s", name);
    return found;
}

// Counts the value changes of a pop-up's spin boxes. A box emits textChanged
// just before valueChanged(double), so the count runs ahead of the pop-up's
// own slots, and past kRunaway it blocks the boxes, which ends a loop.
class ChangeCounter
{
public:
    explicit ChangeCounter(QWidget* popup) : m_boxes(popup->findChildren<QDoubleSpinBox*>())
    {
        for (QDoubleSpinBox* spinBox : m_boxes)
            QObject::connect(spinBox, &QDoubleSpinBox::textChanged, spinBox, [this] { count(); });
    }

    // The changes since the last call.
    int take()
    {
        const int changes = m_changes;
        m_changes = 0;
        for (QDoubleSpinBox* spinBox : m_boxes)
            spinBox->blockSignals(false);
        return changes;
    }

private:
    void count()
    {
        if (++m_changes > kRunaway)
            for (QDoubleSpinBox* spinBox : m_boxes)
                spinBox->blockSignals(true);
    }

    QList<QDoubleSpinBox*> m_boxes;
    int m_changes = 0;
};

// Types the text into a box key by key and presses Return; the most box
// changes one key made.
int typeInto(QDoubleSpinBox* spinBox, const QString& text, ChangeCounter& counter)
{
    counter.take();
    spinBox->selectAll();
    int most = 0;
    for (QChar key : text) {
        QTest::keyClick(spinBox, key.toLatin1());
        most = qMax(most, counter.take());
    }
    QTest::keyClick(spinBox, Qt::Key_Return);
    return qMax(most, counter.take());
}

// A number within the box's range, short enough to read.
QString valueFault(const QDoubleSpinBox* spinBox)
{
    const double value = spinBox->value();
    if (std::isfinite(value) && value >= spinBox->minimum() && value <= spinBox->maximum()
        && spinBox->text().size() <= 7)
        return {};
    return QStringLiteral("%1 shows \"%2\" (%3) in [%4, %5]")
        .arg(spinBox->objectName(), spinBox->text())
        .arg(value)
        .arg(spinBox->minimum())
        .arg(spinBox->maximum());
}

// What is wrong with the scale pop-up's boxes, or nothing: besides sound
// values, an axis that can be scaled shows the length its factor gives the
// object (within the length box's range), one that cannot shows no length.
QString scaleFault(QWidget* popup, const QVector<double>& sizes)
{
    for (int i = 0; i < 3; ++i) {
        QDoubleSpinBox* factor = box(popup, kFactorBoxes[i]);
        QDoubleSpinBox* length = box(popup, kLengthBoxes[i]);
        for (QDoubleSpinBox* spinBox : {factor, length})
            if (const QString fault = valueFault(spinBox); !fault.isEmpty())
                return fault;
        const double size = sizes[i];
        if (length->isEnabled()) {
            const double expected = qBound(length->minimum(), factor->value() * size, length->maximum());
            if (qAbs(length->value() - expected) > 0.05 + 1e-9)
                return QStringLiteral("%1 shows %2 for %3 x %4 mm")
                    .arg(length->objectName())
                    .arg(length->value())
                    .arg(factor->value())
                    .arg(size);
        } else if (!length->text().trimmed().isEmpty()) {
            return QStringLiteral("%1 of a greyed axis shows \"%2\"").arg(length->objectName(), length->text());
        }
    }
    return {};
}

// The workspace's calls when an object becomes current.
void makeCurrent(scaleModelForm& popup, const QVector<double>& sizes)
{
    popup.setEmitFlag(false);
    popup.setObjectSize(sizes[0], sizes[1], sizes[2]);
    popup.setRanges();
    popup.setScale(1, 1, 1);
}

// The factor a box shows for a value it was given.
double held(const QDoubleSpinBox* spinBox, double value)
{
    const double scale = std::pow(10.0, spinBox->decimals());
    return qBound(spinBox->minimum(), std::round(value * scale) / scale, spinBox->maximum());
}

} // namespace

class tst_transformsettling : public QObject
{
    Q_OBJECT
private slots:
    void scaleSettlesOnce_data();
    void scaleSettlesOnce();
    void scaleGridSettlesOnce();
    void rotationAndPositionSettleOnce_data();
    void rotationAndPositionSettleOnce();
};

void tst_transformsettling::scaleSettlesOnce_data()
{
    QTest::addColumn<QVector<double>>("before"); // the object current before, if any
    QTest::addColumn<QVector<double>>("sizes");
    QTest::addColumn<int>("typedAxis");
    QTest::addColumn<QString>("greyed"); // the axes that cannot be scaled

    QTest::newRow("6.7 x 20 x 5.3") << QVector<double>{} << QVector<double>{6.7, 20, 5.3} << 0 << "";
    QTest::newRow("strip after strip") << QVector<double>{25.9, 2.6, 180.5} << QVector<double>{6.7, 427.9, 5.3} << 0
                                       << "";
    QTest::newRow("0 mm") << QVector<double>{} << QVector<double>{0, 20, 5.3} << 1 << "x";
    QTest::newRow("flat logo") << QVector<double>{} << QVector<double>{50, 30, 0} << 0 << "z";
    QTest::newRow("1e-6 mm") << QVector<double>{} << QVector<double>{1e-6, 20, 5.3} << 1 << "x";
    QTest::newRow("1e5 mm") << QVector<double>{} << QVector<double>{6.7, 1e5, 5.3} << 0 << "y";
    QTest::newRow("flat") << QVector<double>{} << QVector<double>{1e-17, 1e-17, 99998} << 2 << "xyz";
    QTest::newRow("infinite") << QVector<double>{} << QVector<double>{kInf, 20, 5.3} << 1 << "x";
    QTest::newRow("not a number") << QVector<double>{} << QVector<double>{6.7, kNaN, 5.3} << 2 << "y";
    QTest::newRow("after a flat one") << QVector<double>{1e-17, 1e-17, 99998} << QVector<double>{6.7, 20, 5.3} << 0
                                      << "";
}

void tst_transformsettling::scaleSettlesOnce()
{
    QFETCH(QVector<double>, before);
    QFETCH(QVector<double>, sizes);
    QFETCH(int, typedAxis);
    QFETCH(QString, greyed);
    scaleModelForm popup(kPlateX, kPlateY, kPlateZ, nullptr);
    QVERIFY(popup.findChild<QCheckBox*>("checkBoxUniformScale")->isChecked());
    ChangeCounter counter(&popup);
    QSignalSpy values(&popup, &scaleModelForm::SetValue);
    QSignalSpy reset(&popup, &modelTransform::Reset);

    if (!before.isEmpty()) {
        makeCurrent(popup, before);
        QVERIFY(counter.take() <= kOneRound);
        QCOMPARE(scaleFault(&popup, before), QString());
    }
    makeCurrent(popup, sizes);
    QVERIFY2(counter.take() <= kOneRound, "switching the current object loops");
    QCOMPARE(values.count(), 0);
    QCOMPARE(scaleFault(&popup, sizes), QString());
    QString shownGreyed;
    for (int i = 0; i < 3; ++i) {
        const bool scalable = box(&popup, kFactorBoxes[i])->isEnabled();
        QCOMPARE(box(&popup, kLengthBoxes[i])->isEnabled(), scalable);
        if (!scalable)
            shownGreyed += QLatin1Char("xyz"[i]);
    }
    QCOMPARE(shownGreyed, greyed);
    QCOMPARE(popup.findChild<QLabel*>("labelNotScalable")->isVisibleTo(&popup), !greyed.isEmpty());

    // 1.5 typed under uniform scaling; a greyed box takes no keys.
    QDoubleSpinBox* typed = box(&popup, kFactorBoxes[typedAxis]);
    const bool refused = greyed.contains(QLatin1Char("xyz"[typedAxis]));
    QVERIFY2(typeInto(typed, "1.5", counter) <= kOneRound, "a typed factor loops");
    QCOMPARE(scaleFault(&popup, sizes), QString());
    if (refused) {
        QCOMPARE(values.count(), 0);
        QCOMPARE(typed->value(), 1.0);
    } else {
        // The one factor every axis allows, shown in every box.
        const double factor = held(typed, 1.5);
        QCOMPARE(typed->value(), factor);
        QVERIFY(factor == 1.0 || !values.isEmpty());
        for (const QList<QVariant>& value : values) {
            QCOMPARE(value.at(0).toDouble(), factor);
            QCOMPARE(value.at(1).value<char>(), 'a');
        }
        for (const char* name : kFactorBoxes)
            QCOMPARE(box(&popup, name)->value(), factor);
    }

    values.clear();
    popup.findChild<QPushButton*>("pushButtonReset")->click();
    QVERIFY(counter.take() <= kOneRound);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(values.count(), 0);
    QCOMPARE(scaleFault(&popup, sizes), QString());
    for (const char* name : kFactorBoxes)
        QCOMPARE(box(&popup, name)->value(), held(box(&popup, name), 1.0));
}

void tst_transformsettling::scaleGridSettlesOnce()
{
    const double sizes[] = {0.5, 2.6, 5.3, 6.7, 9.9, 20, 30};
    const char* const factors[] = {"0.7", "1.15", "1.5", "1.95", "2.5"};
    scaleModelForm popup(kPlateX, kPlateY, kPlateZ, nullptr);
    ChangeCounter counter(&popup);
    QSignalSpy values(&popup, &scaleModelForm::SetValue);
    int run = 0;
    for (double x : sizes) {
        for (double y : sizes) {
            for (double z : sizes) {
                const QVector<double> object{x, y, z};
                for (const char* factor : factors) {
                    const QString name = QStringLiteral("%1 x %2 x %3 mm, %4 in axis %5")
                                             .arg(x)
                                             .arg(y)
                                             .arg(z)
                                             .arg(QLatin1String(factor))
                                             .arg(run % 3);
                    makeCurrent(popup, object);
                    values.clear();
                    QVERIFY2(counter.take() <= kOneRound, qPrintable(name));
                    QDoubleSpinBox* typed = box(&popup, kFactorBoxes[run++ % 3]);
                    QVERIFY2(typeInto(typed, QLatin1String(factor), counter) <= kOneRound, qPrintable(name));
                    QVERIFY2(scaleFault(&popup, object).isEmpty(),
                             qPrintable(name + QStringLiteral(": ") + scaleFault(&popup, object)));
                    const double shown = typed->value();
                    if (shown == held(typed, QString::fromLatin1(factor).toDouble()))
                        for (const char* other : kFactorBoxes)
                            QVERIFY2(box(&popup, other)->value() == held(box(&popup, other), shown), qPrintable(name));
                    if (!values.isEmpty())
                        QVERIFY2(values.last().at(0).toDouble() == shown, qPrintable(name));
                }
            }
        }
    }
}

void tst_transformsettling::rotationAndPositionSettleOnce_data()
{
    QTest::addColumn<double>("set");

    QTest::newRow("45") << 45.0;
    QTest::newRow("beyond the range") << -1e300;
    QTest::newRow("infinite") << kInf;
    QTest::newRow("not a number") << kNaN;
}

void tst_transformsettling::rotationAndPositionSettleOnce()
{
    QFETCH(double, set);
    rotateModelForm rotate(kPlateX, kPlateY, kPlateZ, nullptr);
    translateModelForm translate(kPlateX, kPlateY, kPlateZ, nullptr);
    rotate.setObjectSize(6.7, 20, 5.3);
    translate.setObjectSize(6.7, 20, 5.3);
    const std::pair<modelTransform*, const char*> fields[] = {{&rotate, "spinBoxRotateY"},
                                                              {&translate, "doubleSpinBoxYmm"}};
    for (auto [popup, name] : fields) {
        const bool rotation = popup == &rotate;
        ChangeCounter counter(popup);
        QSignalSpy rotated(&rotate, &rotateModelForm::SetValue);
        QSignalSpy moved(&translate, &translateModelForm::SetValue);
        QSignalSpy reset(popup, &modelTransform::Reset);
        QDoubleSpinBox* field = box(popup, name);

        if (rotation)
            rotate.setRotation(float(set), 'y');
        else
            translate.setTranslation(set, set, set);
        QVERIFY(counter.take() <= 3);
        for (QDoubleSpinBox* spinBox : popup->findChildren<QDoubleSpinBox*>())
            QCOMPARE(valueFault(spinBox), QString());
        QCOMPARE(rotated.count() + moved.count(), 0);

        QVERIFY(typeInto(field, "12.5", counter) <= 1);
        QCOMPARE(field->value(), 12.5);
        QSignalSpy& values = rotation ? rotated : moved;
        QVERIFY(!values.isEmpty());
        QCOMPARE(values.last().at(0).toDouble(), 12.5);
        QCOMPARE(values.last().at(1).value<char>(), 'y');

        values.clear();
        popup->findChild<QPushButton*>("pushButtonReset")->click();
        QCOMPARE(field->value(), 0.0);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(values.count(), 0);
    }
}

QTEST_MAIN(tst_transformsettling)
#include "tst_transformsettling.moc"
