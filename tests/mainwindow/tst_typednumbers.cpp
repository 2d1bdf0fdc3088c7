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

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

enum class Finish { Return, Tab, Leave };

// The shim of the issue: 40 x 20 x 0.6 mm, shown at factor 2.
constexpr float kShimX = 40, kShimY = 20, kShimZ = 0.6f;

// The box typed into, the box whose value follows from it (or none), and
// the box a click leaves it for.
struct Target
{
    QDoubleSpinBox* box = nullptr;
    QDoubleSpinBox* follower = nullptr;
    QDoubleSpinBox* elsewhere = nullptr;
};

// One row of a table: the number typed into a box and what it gives.
struct Row
{
    const char* name;
    const char* language;
    const char* box; // the object name of the box typed into
    const char* keys;
    Finish finish;
    const char* shown;         // the box's text once finished
    const char* followerShown; // the text of the box that follows it
    double applied;
    double followerApplied;
    QStringList undo; // the undo stack's texts
};

template <class T>
T* child(QWidget* parent, const char* name)
{
    auto* found = parent->findChild<T*>(name);
    if (!found)
        qFatal("no %s", name);
    return found;
}

// Types the keys one by one into the box, which holds the keyboard; after
// each key the box shows what was typed, the box that follows it is as it
// was, and the undo stack too.
void typeKeys(const Target& target, const QString& keys, const QUndoStack* stack)
{
    const QString follower = target.follower ? target.follower->text() : QString();
    const int steps = stack->count();
    target.box->setFocus(Qt::MouseFocusReason);
    target.box->selectAll();
    for (int i = 0; i < keys.size(); ++i) {
        QTest::keyClick(target.box, keys.at(i).toLatin1());
        QCOMPARE(target.box->text(), keys.left(i + 1));
        if (target.follower)
            QCOMPARE(target.follower->text(), follower);
        QCOMPARE(stack->count(), steps);
    }
}

void finishTyping(Finish finish, const Target& target)
{
    switch (finish) {
    case Finish::Return: QTest::keyClick(target.box, Qt::Key_Return); break;
    case Finish::Tab: QTest::keyClick(target.box, Qt::Key_Tab); break;
    case Finish::Leave: QTest::mouseClick(target.elsewhere->findChild<QLineEdit*>(), Qt::LeftButton); break;
    }
    QCOMPARE(target.box->hasFocus(), finish == Finish::Return);
}

} // namespace

Q_DECLARE_METATYPE(Finish)

class tst_typednumbers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    // The scale pop-up's X length under uniform scaling, the shim at factor 2.
    void uniformLength_data();
    void uniformLength();
    // The support pop-up's rod diameter (3) and distance between the rods (5).
    void rodParameter_data();
    void rodParameter();
    // The settings pop-up's nozzle size (0.4, shell 1.25) and layer height
    // (0.3, three bottom/top layers), applied as one step by Print.
    void settingsValue_data();
    void settingsValue();

private:
    static void addRows(const std::vector<Row>& rows);
    // The window in the row's language, the shim loaded and current.
    void openWindow();
    // The row's texts of the box and of the box that follows it.
    static void checkShown(const Target& target);
    // The row's steps on the undo stack, the last in the Edit menu.
    void checkSteps() const;

    QTemporaryDir m_models;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<MainWindow> m_window;
    MainWindowAccess a{nullptr};
};

void tst_typednumbers::initTestCase()
{
    CGlobalSettings::initFolders();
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

void tst_typednumbers::addRows(const std::vector<Row>& rows)
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<Finish>("finish");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("followerShown");
    QTest::addColumn<double>("applied");
    QTest::addColumn<double>("followerApplied");
    QTest::addColumn<QStringList>("undo");
    for (const Row& r : rows)
        QTest::newRow(r.name) << QString(r.language) << QString(r.box) << QString(r.keys) << r.finish
                              << QString(r.shown) << QString(r.followerShown) << r.applied << r.followerApplied
                              << r.undo;
}

void tst_typednumbers::openWindow()
{
    QFETCH(QString, language);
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

void tst_typednumbers::checkShown(const Target& target)
{
    QFETCH(QString, shown);
    QFETCH(QString, followerShown);
    QCOMPARE(target.box->text(), shown);
    if (target.follower)
        QCOMPARE(target.follower->text(), followerShown);
}

void tst_typednumbers::checkSteps() const
{
    QFETCH(QStringList, undo);
    QStringList steps;
    for (int i = 0; i < a.undoStack()->count(); ++i)
        steps << a.undoStack()->text(i);
    QCOMPARE(steps, undo);
    QString entry;
    for (QAction* action : a.ui()->menuEdit->actions())
        if (action->shortcut() == QKeySequence(QKeySequence::Undo))
            entry = action->text();
    const QString undoEntry = QCoreApplication::translate("MainWindow", "&Undo");
    QCOMPARE(entry, undo.isEmpty() ? undoEntry : undoEntry + ' ' + undo.last());
}

void tst_typednumbers::uniformLength_data()
{
    const QStringList en{"scaling factor"};
    const QStringList de{"Skalierungsfaktor"};
    const char* x = "doubleSpinBoxXmm";
    // 60 mm is factor 1.5; 500 mm is past the box's 450 mm, factor 11.25;
    // 80.1 mm is factor 2.0025, with two decimals the 2.00 it was: no step.
    addRows({{"Return", "en", x, "60", Finish::Return, "60.0", "1.50", 60, 1.5, en},
             {"Tab", "en", x, "60", Finish::Tab, "60.0", "1.50", 60, 1.5, en},
             {"leaving", "en", x, "150", Finish::Leave, "150.0", "3.75", 150, 3.75, en},
             {"past the range", "en", x, "500", Finish::Return, "450.0", "11.25", 450, 11.25, en},
             {"within a factor step", "en", x, "80.1", Finish::Tab, "80.0", "2.00", 80, 2, {}},
             {"German Return", "de", x, "60", Finish::Return, "60,0", "1,50", 60, 1.5, de},
             {"German leaving", "de", x, "150", Finish::Leave, "150,0", "3,75", 150, 3.75, de}});
}

void tst_typednumbers::uniformLength()
{
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(Finish, finish);
    QFETCH(double, applied);
    QFETCH(double, followerApplied);
    openWindow();
    WorkspaceProbe probe(a.workspace());
    probe.scaleAction()->trigger();
    scaleModelForm* popup = probe.scaleForm();
    popup->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(popup));
    QVERIFY(child<QCheckBox>(popup, "checkBoxUniformScale")->isChecked());
    const Target target{child<QDoubleSpinBox>(popup, qPrintable(box)), child<QDoubleSpinBox>(popup, "doubleSpinBoxX"),
                        child<QDoubleSpinBox>(popup, "doubleSpinBoxYmm")};
    target.follower->setFocus(Qt::MouseFocusReason);
    target.follower->selectAll();
    QTest::keyClicks(target.follower, "2");
    QTest::keyClick(target.follower, Qt::Key_Return);
    QCOMPARE(target.box->value(), 2.0 * kShimX);
    a.undoStack()->clear();

    typeKeys(target, keys, a.undoStack());
    QVERIFY(!QTest::currentTestFailed());
    finishTyping(finish, target);

    float x = 0, y = 0, z = 0;
    a.plate()->getObject(0)->getScale(&x, &y, &z);
    QCOMPARE(double(x) * kShimX, applied);
    QCOMPARE(double(y), followerApplied);
    QCOMPARE(double(z), followerApplied);
    checkShown(target);
    checkSteps();
}

void tst_typednumbers::rodParameter_data()
{
    const char* rod = "doubleSpinBoxRodDiameter";
    const char* distance = "doubleSpinBoxDistance";
    addRows({{"rod, Return", "en", rod, "2.5", Finish::Return, "2.5", "", 2.5, 0, {"Set rod diameter (2.5)"}},
             {"rod past the range", "en", rod, "12", Finish::Leave, "10.0", "", 10, 0, {"Set rod diameter (10)"}},
             {"rod, German Tab", "de", rod, "2,5", Finish::Tab, "2,5", "", 2.5, 0, {"Stabdurchmesser festlegen (2,5)"}},
             {"distance, leaving",
              "en",
              distance,
              "7.5",
              Finish::Leave,
              "7.5",
              "",
              7.5,
              0,
              {"Set distance between rod (7.5)"}},
             {"distance, German Return",
              "de",
              distance,
              "7,5",
              Finish::Return,
              "7,5",
              "",
              7.5,
              0,
              {"Stababstand festlegen (7,5)"}}});
}

void tst_typednumbers::rodParameter()
{
    QFETCH(QString, keys);
    QFETCH(Finish, finish);
    QFETCH(double, applied);
    QFETCH(QString, box);
    openWindow();
    supportSettings& support = a.profile()->m_SupportSettings;
    support.RodDiameter = 3;
    support.DistanceBetweenRod = 5;
    emit a.watcher()->setSupportSettings(&support, nullptr);
    WorkspaceProbe probe(a.workspace());
    probe.supportAction()->trigger();
    CSupportForm* popup = probe.supportForm();
    popup->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(popup));
    const bool rod = box == QLatin1String("doubleSpinBoxRodDiameter");
    auto* diameter = child<QDoubleSpinBox>(popup, "doubleSpinBoxRodDiameter");
    auto* distance = child<QDoubleSpinBox>(popup, "doubleSpinBoxDistance");
    const Target target = rod ? Target{diameter, nullptr, distance} : Target{distance, nullptr, diameter};
    a.undoStack()->clear();

    typeKeys(target, keys, a.undoStack());
    QVERIFY(!QTest::currentTestFailed());
    finishTyping(finish, target);

    QCOMPARE(rod ? support.RodDiameter : support.DistanceBetweenRod, applied);
    checkShown(target);
    checkSteps();
}

void tst_typednumbers::settingsValue_data()
{
    const QStringList en{"Change settings"};
    const QStringList de{"Einstellungen ändern"};
    const char* nozzle = "doubleSpinBoxNozzleSize";
    const char* layer = "doubleSpinBoxLayerThickness";
    // The shell goes to the multiple of 0.35 nearer 1.25: 1.40. A layer of
    // 0.25 allows three bottom/top layers: they stay three.
    addRows({{"nozzle, Return", "en", nozzle, "0.35", Finish::Return, "0.35", "1.40", 0.35, 1.4, en},
             {"nozzle, German leaving", "de", nozzle, "0,35", Finish::Leave, "0,35", "1,40", 0.35, 1.4, de},
             {"layer, Tab", "en", layer, "0.25", Finish::Tab, "0.25", "3", 0.25, 0.75, en},
             {"layer, German Return", "de", layer, "0,25", Finish::Return, "0,25", "3", 0.25, 0.75, de}});
}

void tst_typednumbers::settingsValue()
{
    QFETCH(QString, keys);
    QFETCH(Finish, finish);
    QFETCH(double, applied);
    QFETCH(double, followerApplied);
    QFETCH(QString, box);
    const bool nozzle = box == QLatin1String("doubleSpinBoxNozzleSize");
    openWindow();
    baseSettings& base = *a.profile()->getBaseSettings(0);
    advancedSettings& advanced = *a.profile()->getAdvancedSettings(0);
    advanced.NozzleSize = 0.4;
    base.ShellThickness = 1.25;
    base.LayerHeight = 0.3;
    base.BottomTopThickness = 0.9;
    a.undoStack()->clear();

    bool printed = false;
    answerNextModalDialog(QDialog::Accepted, [&](QDialog* popup) {
        QVERIFY(QTest::qWaitForWindowActive(popup));
        const Target target{
            child<QDoubleSpinBox>(popup, qPrintable(box)),
            child<QDoubleSpinBox>(popup, nozzle ? "doubleSpinBoxShellThickness" : "doubleSpinBoxBottomTopThickness"),
            child<QDoubleSpinBox>(popup, "doubleSpinBoxInicialLayerThickness")};
        typeKeys(target, keys, a.undoStack());
        QVERIFY(!QTest::currentTestFailed());
        finishTyping(finish, target);
        QVERIFY(popup->isVisible());
        checkShown(target);
        child<QPushButton>(popup, "pushButtonPrint")->click();
        printed = true;
    });
    WorkspaceProbe(a.workspace()).settingsAction()->trigger();
    QVERIFY(printed);

    QCOMPARE(nozzle ? advanced.NozzleSize : base.LayerHeight, applied);
    QCOMPARE(nozzle ? base.ShellThickness : base.BottomTopThickness, followerApplied);
    checkSteps();
}

QTEST_MAIN(tst_typednumbers)
#include "tst_typednumbers.moc"
