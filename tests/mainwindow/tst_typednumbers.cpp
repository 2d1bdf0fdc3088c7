// A number typed key by key into a number box of the real window's pop-ups
// stays as typed, nothing applied, until Return, Tab or leaving the box
// finishes it; then it is applied once, as one undo step, or clamped to what
// the box allows and shown, and the values that follow from it take the
// finished number. In English and in German, with its decimal comma.
#include "../workspace/WorkspaceProbe.h"
#include "app/CGlobalSettings.h"
#include "guiTestHelpers.h"
#include "mainWindowAccess.h"
#include "popups/CSupportForm.h"
#include "popups/scaleModelForm.h"
#include "settingsforms/CSettingsForm2.h"

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

enum class Box { UniformLength, RodDiameter, Distance, NozzleSize, LayerHeight };
enum class Finish { Return, Tab, FocusOut };

// The shim of the issue: 40 x 20 x 0.6 mm, shown at factor 2.
constexpr float kShimX = 40, kShimY = 20, kShimZ = 0.6f;

// The box typed into, the box or label whose value follows from it, and the
// box a click leaves it for.
struct Target
{
    QAbstractSpinBox* box = nullptr;
    QWidget* follower = nullptr;
    QAbstractSpinBox* elsewhere = nullptr;
};

QString shownText(const QWidget* widget)
{
    return widget->property("text").toString();
}

// Types the keys one by one into the box, which holds the keyboard; after
// each key the box shows what was typed and the undo stack is as before.
void typeKeys(QAbstractSpinBox* box, const QString& keys, const QUndoStack* stack)
{
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    const int steps = stack->count();
    for (int i = 0; i < keys.size(); ++i) {
        QTest::keyClick(box, keys.at(i).toLatin1());
        QCOMPARE(box->text(), keys.left(i + 1));
        QCOMPARE(stack->count(), steps);
    }
}

void finishTyping(Finish finish, const Target& target)
{
    switch (finish) {
    case Finish::Return: QTest::keyClick(target.box, Qt::Key_Return); break;
    case Finish::Tab: QTest::keyClick(target.box, Qt::Key_Tab); break;
    case Finish::FocusOut: QTest::mouseClick(target.elsewhere->findChild<QLineEdit*>(), Qt::LeftButton); break;
    }
    QCOMPARE(target.box->hasFocus(), finish == Finish::Return);
}

template <class T>
T* child(QWidget* parent, const char* name)
{
    auto* found = parent->findChild<T*>(name);
    if (!found)
        qFatal("no %s", name);
    return found;
}

} // namespace

Q_DECLARE_METATYPE(Box)
Q_DECLARE_METATYPE(Finish)

class tst_typednumbers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void typedNumber_data();
    void typedNumber();

private:
    // The window in a language, the shim loaded and current.
    void openWindow(const QString& language);
    // The scale pop-up open on the shim at factor 2, under uniform scaling.
    Target openScale();
    Target openSupport(Box box);
    QStringList undoTexts() const;
    // The Edit menu's undo entry.
    QString undoEntry() const;

    QTemporaryDir m_models;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<MainWindow> m_window;
    MainWindowAccess a{nullptr};
};

void tst_typednumbers::initTestCase()
{
    QVERIFY(writeFile(m_models.filePath("shim.stl"), binaryStlOf(boxFacets(0, 0, 0, kShimX, kShimY, kShimZ))));
}

void tst_typednumbers::cleanup()
{
    m_window.reset();
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    CGlobalSettings::numberLocaleName.clear();
}

void tst_typednumbers::openWindow(const QString& language)
{
    if (language != QLatin1String("en")) {
        m_translator = std::make_unique<QTranslator>();
        QVERIFY(m_translator->load(":/lang/" + language));
        QCoreApplication::installTranslator(m_translator.get());
        CGlobalSettings::numberLocaleName = language;
    }
    QDir().mkpath(CGlobalSettings::tempDir);
    m_window = std::make_unique<MainWindow>();
    a.w = m_window.get();
    m_window->show();
    QVERIFY(waitExposed(m_window.get()));
    a.sliceByHand();
    m_window->loadModelFile(m_models.filePath("shim.stl"));
    a.waitIdle();
    QCOMPARE(a.plate()->getObjectCount(), 1);
}

Target tst_typednumbers::openScale()
{
    WorkspaceProbe probe(a.workspace());
    probe.scaleAction()->trigger();
    scaleModelForm* popup = probe.scaleForm();
    popup->activateWindow();
    [&] { QVERIFY(QTest::qWaitForWindowActive(popup)); }();
    [&] { QVERIFY(child<QCheckBox>(popup, "checkBoxUniformScale")->isChecked()); }();
    auto* factor = child<QDoubleSpinBox>(popup, "doubleSpinBoxX");
    factor->setFocus(Qt::MouseFocusReason);
    factor->selectAll();
    QTest::keyClicks(factor, "2");
    QTest::keyClick(factor, Qt::Key_Return);
    [&] { QCOMPARE(child<QDoubleSpinBox>(popup, "doubleSpinBoxXmm")->value(), 2.0 * kShimX); }();
    return {child<QDoubleSpinBox>(popup, "doubleSpinBoxXmm"), factor, child<QDoubleSpinBox>(popup, "doubleSpinBoxYmm")};
}

Target tst_typednumbers::openSupport(Box box)
{
    // Known values, whatever an earlier window kept.
    a.profile()->m_SupportSettings.RodDiameter = 3;
    a.profile()->m_SupportSettings.DistanceBetweenRod = 5;
    emit a.watcher()->setSupportSettings(&a.profile()->m_SupportSettings, nullptr);
    WorkspaceProbe probe(a.workspace());
    probe.supportAction()->trigger();
    CSupportForm* popup = probe.supportForm();
    popup->activateWindow();
    [&] { QVERIFY(QTest::qWaitForWindowActive(popup)); }();
    auto* rod = child<QDoubleSpinBox>(popup, "doubleSpinBoxRodDiameter");
    auto* distance = child<QDoubleSpinBox>(popup, "doubleSpinBoxDistance");
    return box == Box::RodDiameter ? Target{rod, nullptr, distance} : Target{distance, nullptr, rod};
}

QStringList tst_typednumbers::undoTexts() const
{
    QStringList texts;
    for (int i = 0; i < a.undoStack()->count(); ++i)
        texts << a.undoStack()->text(i);
    return texts;
}

QString tst_typednumbers::undoEntry() const
{
    for (QAction* entry : a.ui()->menuEdit->actions())
        if (entry->shortcut() == QKeySequence(QKeySequence::Undo))
            return entry->text();
    return QString();
}

void tst_typednumbers::typedNumber_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Box>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<Finish>("finish");
    QTest::addColumn<QString>("shown");         // the box's text once finished
    QTest::addColumn<QString>("followerShown"); // the text of what follows from it
    QTest::addColumn<double>("applied");
    QTest::addColumn<double>("followerApplied");
    QTest::addColumn<QStringList>("undo");

    const auto L = Box::UniformLength;
    const auto R = Box::RodDiameter;
    const auto D = Box::Distance;
    const auto N = Box::NozzleSize;
    const auto H = Box::LayerHeight;
    const QStringList scaled{"scaling factor"};
    const QStringList skaliert{"Skalierungsfaktor"};
    const QStringList changed{"Change settings"};
    const QStringList geaendert{"Einstellungen ändern"};

    // Uniform length: X 60 mm is factor 1.5; 500 mm is past the box's 450.
    QTest::newRow("length, Return") << "en" << L << "60" << Finish::Return << "60.0"
                                    << "1.50" << 60.0 << 1.5 << scaled;
    QTest::newRow("length, Tab") << "en" << L << "60" << Finish::Tab << "60.0"
                                 << "1.50" << 60.0 << 1.5 << scaled;
    QTest::newRow("length, leaving") << "de" << L << "60" << Finish::FocusOut << "60,0"
                                     << "1,50" << 60.0 << 1.5 << skaliert;
    QTest::newRow("length, German Return") << "de" << L << "150" << Finish::Return << "150,0"
                                           << "3,75" << 150.0 << 3.75 << skaliert;
    QTest::newRow("length past the range") << "en" << L << "500" << Finish::Return << "450.0"
                                           << "11.25" << 450.0 << 11.25 << scaled;

    // Rod diameter and distance between the rods: each finished value one step.
    QTest::newRow("rod, Return") << "en" << R << "2.5" << Finish::Return << "2.5"
                                 << "" << 2.5 << 0.0 << QStringList{"Set rod diameter (2.5)"};
    QTest::newRow("rod, German Tab") << "de" << R << "2,5" << Finish::Tab << "2,5"
                                     << "" << 2.5 << 0.0 << QStringList{"Stabdurchmesser festlegen (2,5)"};
    QTest::newRow("rod past the range") << "en" << R << "12" << Finish::FocusOut << "10.0"
                                        << "" << 10.0 << 0.0 << QStringList{"Set rod diameter (10)"};
    QTest::newRow("distance, leaving") << "en" << D << "7.5" << Finish::FocusOut << "7.5"
                                       << "" << 7.5 << 0.0 << QStringList{"Set distance between rod (7.5)"};
    QTest::newRow("distance, German Return") << "de" << D << "7,5" << Finish::Return << "7,5"
                                             << "" << 7.5 << 0.0 << QStringList{"Stababstand festlegen (7,5)"};

    // Nozzle size 0.35 from 0.4: the shell of 1.25 goes to the nearer multiple, 1.40.
    QTest::newRow("nozzle, Return") << "en" << N << "0.35" << Finish::Return << "0.35"
                                    << "1.40" << 0.35 << 1.4 << changed;
    QTest::newRow("nozzle, German leaving") << "de" << N << "0,35" << Finish::FocusOut << "0,35"
                                            << "1,40" << 0.35 << 1.4 << geaendert;
    // Layer height 0.25 from 0.3: three bottom/top layers are allowed, and stay.
    QTest::newRow("layer, Tab") << "en" << H << "0.25" << Finish::Tab << "0.25"
                                << "3" << 0.25 << 0.75 << changed;
    QTest::newRow("layer, German Return") << "de" << H << "0,25" << Finish::Return << "0,25"
                                          << "3" << 0.25 << 0.75 << geaendert;
}

void tst_typednumbers::typedNumber()
{
    QFETCH(QString, language);
    QFETCH(Box, box);
    QFETCH(QString, keys);
    QFETCH(Finish, finish);
    QFETCH(QString, shown);
    QFETCH(QString, followerShown);
    QFETCH(double, applied);
    QFETCH(double, followerApplied);
    QFETCH(QStringList, undo);
    openWindow(language);

    if (box == Box::NozzleSize || box == Box::LayerHeight) {
        // The settings pop-up applies its values as one step once printed.
        a.profile()->getAdvancedSettings(0)->NozzleSize = 0.4;
        a.profile()->getBaseSettings(0)->ShellThickness = 1.25;
        a.profile()->getBaseSettings(0)->LayerHeight = 0.3;
        a.profile()->getBaseSettings(0)->BottomTopThickness = 0.9;
        a.undoStack()->clear();
        bool typed = false;
        answerNextModalDialog(QDialog::Accepted, [&](QDialog* popup) {
            QVERIFY(QTest::qWaitForWindowActive(popup));
            const bool nozzle = box == Box::NozzleSize;
            Target target{
                child<QDoubleSpinBox>(popup, nozzle ? "doubleSpinBoxNozzleSize" : "doubleSpinBoxLayerThickness"),
                child<QDoubleSpinBox>(popup,
                                      nozzle ? "doubleSpinBoxShellThickness" : "doubleSpinBoxBottomTopThickness"),
                child<QDoubleSpinBox>(popup, "doubleSpinBoxInicialLayerThickness")};
            const QString followerBefore = shownText(target.follower);
            QCOMPARE(followerBefore, nozzle ? target.follower->locale().toString(1.25, 'f', 2) : QStringLiteral("3"));
            typeKeys(target.box, keys, a.undoStack());
            QCOMPARE(shownText(target.follower), followerBefore);
            finishTyping(finish, target);
            QVERIFY(popup->isVisible());
            QCOMPARE(target.box->text(), shown);
            QCOMPARE(shownText(target.follower), followerShown);
            typed = true;
            child<QPushButton>(popup, "pushButtonPrint")->click();
        });
        WorkspaceProbe(a.workspace()).settingsAction()->trigger();
        QVERIFY(typed);
        const bool nozzle = box == Box::NozzleSize;
        QCOMPARE(nozzle ? a.profile()->getAdvancedSettings(0)->NozzleSize
                        : a.profile()->getBaseSettings(0)->LayerHeight,
                 applied);
        QCOMPARE(nozzle ? a.profile()->getBaseSettings(0)->ShellThickness
                        : a.profile()->getBaseSettings(0)->BottomTopThickness,
                 followerApplied);
    } else {
        const Target target = box == Box::UniformLength ? openScale() : openSupport(box);
        QVERIFY(!QTest::currentTestFailed());
        a.undoStack()->clear();
        typeKeys(target.box, keys, a.undoStack());
        QVERIFY(!QTest::currentTestFailed());
        finishTyping(finish, target);
        QCOMPARE(target.box->text(), shown);
        if (box == Box::UniformLength) {
            QCOMPARE(shownText(target.follower), followerShown);
            float x = 0, y = 0, z = 0;
            a.plate()->getObject(0)->getScale(&x, &y, &z);
            QCOMPARE(double(x) * kShimX, applied);
            QCOMPARE(double(y), followerApplied);
            QCOMPARE(double(z), followerApplied);
        } else {
            const supportSettings& support = a.profile()->m_SupportSettings;
            QCOMPARE(box == Box::RodDiameter ? support.RodDiameter : support.DistanceBetweenRod, applied);
        }
    }
    QCOMPARE(undoTexts(), undo);
    const QString undoPrefix = QCoreApplication::translate("MainWindow", "&Undo");
    QCOMPARE(undoEntry(), undoPrefix + ' ' + undo.last());
}

QTEST_MAIN(tst_typednumbers)
#include "tst_typednumbers.moc"
