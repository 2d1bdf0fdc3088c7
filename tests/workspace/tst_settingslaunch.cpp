// The Settings bar of the workspace: the quick settings pop-up run on
// copies of the profile and its result handed on, and the start/end G-code
// editor's toggle.
#include "app/CGlobalSettings.h"
#include "dialogs/CStartEndGCodeForm.h"
#include "profileTestFiles.h"
#include "profiles/CProfileWatcher.h"
#include "settingsforms/CSettingsDualForm.h"
#include "settingsforms/CSettingsForm2.h"
#include "workspaceFixture.h"

#include <QComboBox>
#include <QScreen>
#include <QtTest>

namespace {

// What a direct receiver of the workspace's signals saw, in order.
struct Receiver
{
    // Signal names in order of arrival, with the name argument appended where there is one.
    QStringList events;
    bool copies = false;      // every pointer of both bundles leads to a copy
    bool equalValues = false; // the copies hold the profile's values
    // The extruder and material numbers of the bundles, in the order in which they were sent.
    QVector<int> extruders;
    QVector<int> materials;
    bool oneByOne = false; // extruder 0's copy
};

// Connects r to the three signals that a launch can send. The workspace is also the context
// object, so the connections end with it. r is held as a plain pointer and must be alive whenever
// the workspace emits; the same goes for profile.
void listen(glWidgetContainer* ws, CProfile* profile, Receiver* r)
{
    QObject::connect(
        ws, &glWidgetContainer::Setting2Changed, ws,
        [=](QVector<profileLoaderStruct*> bundles) {
            // The bundles are examined during the emission and just the findings are kept, because
            // the pointers may not be followed after the launch.
            r->events << "Setting2Changed";
            // Starts from the size check and can only be narrowed by the loop, so an empty or
            // single-bundle list gives false.
            r->copies = bundles.size() == 2;
            r->oneByOne = !bundles.isEmpty() && bundles.at(0)->pBaseSettings->PrintPartsOneByOne;
            r->equalValues = bundles.size() == 2;
            for (int e = 0; e < bundles.size(); ++e) {
                const profileLoaderStruct* b = bundles.at(e);
                r->extruders << b->iExtruder;
                r->materials << b->iMaterial;
                // Addresses are compared, not values: a single pointer into the live profile is
                // enough to clear the flag.
                r->copies = r->copies && b->pBaseSettings != profile->getBaseSettings(e)
                            && b->pAdvancedSettings != profile->getAdvancedSettings(e)
                            && b->pExpertSettings != profile->getExpertSettings(e)
                            && b->pSupportSettings != &profile->m_SupportSettings
                            && b->pStartGCode != &profile->m_lStartGCode && b->pEndGCode != &profile->m_lEndGCode;
                // A sample of the values: material, rod diameter and both G-code lists. It needs a
                // profile that nobody has changed since the launch, so no watcher may be connected
                // before this receiver.
                r->equalValues = r->equalValues && b->pBaseSettings->Material == profile->getBaseSettings(e)->Material
                                 && b->pSupportSettings->RodDiameter == profile->m_SupportSettings.RodDiameter
                                 && *b->pStartGCode == profile->m_lStartGCode && *b->pEndGCode == profile->m_lEndGCode;
            }
        },
        Qt::DirectConnection);
    QObject::connect(ws, &glWidgetContainer::SaveSettings, ws,
                     [=](QString name) { r->events << "SaveSettings " + name; });
    QObject::connect(ws, &glWidgetContainer::SetSettingsName, ws,
                     [=](QString name) { r->events << "SetSettingsName " + name; });
}

} // namespace

// Runs the Settings action with one and with two extruders and checks what the workspace sends
// out, what it stores globally and what it does to the plate. Most tests attach a Receiver instead
// of a watcher, so the live profile stays as init left it and any difference lies in the copies.
// One test connects a real watcher to see the undo step. The rest cover the pop-up's place on the
// screen and the editor's toggle.
class tst_settingslaunch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(pictures); }

    void init()
    {
        m_folder.reset(new profileFolder);
        m_folder->installFixtures();
        m_setup.reset(new WorkspaceSetup);
        CProfile& profile = m_setup->profile;
        profile.setProfileName(QStringLiteral("@$@$%_1"));
        // Different numbers for the two extruders, so that swapped bundles would show: the
        // expected list is 2, 3.
        profile.getBaseSettings(0)->Material = 2;
        profile.getBaseSettings(1)->Material = 3;
        // Off here, while the preset at index 1 switches it on; the flag thus tells whether a
        // preset was applied.
        profile.getBaseSettings(0)->PrintPartsOneByOne = false;
        profile.m_SupportSettings.RodDiameter = 1.7;
        profile.m_lStartGCode = QStringList{"START A\n", "START B\n"};
        profile.m_lEndGCode = QStringList{"END A\n", "END B\n"};
        // Apart from the one-by-one mode, parts keep 4 mm; in it, the head's clearance.
        m_setup->plate->setDistanceBetweenParts(4, 4);
        m_setup->plate->setPrinterHeadSize(20, 30, 20, 30, 25);
        // Old values that a rejected launch must leave alone and an accepted one replaces in part.
        CGlobalSettings::setLastMaterials({"old 0", "old 1"});
        CGlobalSettings::lastProfileName = QStringLiteral("old name");
        CGlobalSettings::lastProfileFileName = QStringLiteral("old file");
    }

    void cleanup()
    {
        // The form rectangle is global and keptOnScreen stores damaged ones, so it is overwritten
        // before the next test opens a pop-up.
        CGlobalSettings::setFormRect(CGlobalSettings::SettingsForm, QRect(0, 0, 1, 1));
        m_setup.reset();
        m_folder.reset();
    }

    // Two rows that change both conditions at once: a preset with a heated bed, and custom
    // settings without one.
    void oneExtruder_data()
    {
        QTest::addColumn<bool>("heatedBed");
        QTest::addColumn<bool>("custom"); // "Custom settings" chosen: no settings file name
        QTest::newRow("preset") << true << false;
        QTest::newRow("custom settings, no heated bed") << false << true;
    }

    // Accepts the one-extruder pop-up after choosing an entry. The preset row expects new values
    // in the copies and a new last profile; the custom row expects the profile's own values and
    // the old last profile.
    void oneExtruder()
    {
        QFETCH(bool, heatedBed);
        QFETCH(bool, custom);
        WorkspaceSetup& s = *m_setup;
        // The extruder count and the bed are set before the workspace is opened.
        s.profile.m_PreferenceSettings.ExtruderCount = 1;
        s.profile.m_PreferenceSettings.HeatedBed = heatedBed;
        s.open();
        ToolsWorkspace& ws = *s.ws;
        Receiver r;
        listen(&ws, &s.profile, &r);
        QString material, settingsName, fileName;
        // Seeded with the opposite of what is expected, so the test fails if the pop-up never
        // appears and the callback does not run.
        bool checkedMeanwhile = false, bedShown = !heatedBed;
        answerNextModalDialog(QDialog::Accepted, [&](QDialog* dialog) {
            QCOMPARE(dialog, ws.probe().settingsForm());
            checkedMeanwhile = ws.probe().settingsAction()->isChecked();
            // Asks whether the field is hidden within the dialog, whatever the state of the dialog
            // itself.
            bedShown = dialog->findChild<QWidget*>("doubleSpinBoxHeatbed")->isVisibleTo(dialog);
            auto* entries = dialog->findChild<QComboBox*>("comboBoxSettings");
            // "Custom settings" is the last entry, so its index follows from the count; index 1 is
            // a preset.
            entries->setCurrentIndex(custom ? entries->count() - 1 : 1);
            // Taken after the entry is chosen, since the choice may change the material and the
            // names.
            material = ws.probe().settingsForm()->getFilamentType();
            settingsName = ws.probe().settingsForm()->getSettingsName();
            fileName = ws.probe().settingsForm()->getSettingsFileName();
        });
        ws.probe().settingsAction()->trigger();

        QVERIFY(checkedMeanwhile);
        // The action is checked just while the pop-up is open.
        QVERIFY(!ws.probe().settingsAction()->isChecked());
        QCOMPARE(bedShown, heatedBed);
        QCOMPARE(fileName.isEmpty(), custom);
        QCOMPARE(r.events, QStringList({"Setting2Changed", "SetSettingsName " + settingsName}));
        QVERIFY(r.copies);
        // A preset chosen in the pop-up reaches only the copies.
        QCOMPARE(r.equalValues, custom);
        QCOMPARE(s.profile.m_SupportSettings.RodDiameter, 1.7);
        // Two bundles are sent even with one extruder.
        QCOMPARE(r.extruders, QVector<int>({0, 1}));
        // Checked for the custom row alone, because a preset brings its own materials.
        if (custom)
            QCOMPARE(r.materials, QVector<int>({2, 3}));
        QCOMPARE(CGlobalSettings::getLastMaterial(0), material);
        // With one extruder just slot 0 is written, so the second slot keeps its old value.
        QCOMPARE(CGlobalSettings::getLastMaterial(1), "old 1");
        // The last profile follows the entry only if it has a settings file name; the custom entry
        // has none.
        QCOMPARE(CGlobalSettings::lastProfileName, custom ? "old name" : settingsName);
        QCOMPARE(CGlobalSettings::lastProfileFileName, custom ? "old file" : fileName);
        // The plate's current gap tells its mode: 4 mm apart from one-by-one printing, the head's
        // clearance in it. In the preset row the copy's flag is true, so the gap is not 4; in the
        // custom row it is false and the gap is 4. The live profile says false in both rows, so
        // the plate must have followed the copy.
        float gap = 0;
        s.plate->getPartsDistance(&gap, nullptr, nullptr);
        QCOMPARE(gap == 4.0f, !r.oneByOne); // the mode of the copy
        QCOMPARE(r.oneByOne, !custom);
    }

    // Accepts the two-extruder pop-up without touching a control, so the copies must come back
    // with the profile's values.
    void twoExtruders()
    {
        WorkspaceSetup& s = *m_setup;
        s.profile.m_PreferenceSettings.ExtruderCount = 2;
        s.open();
        ToolsWorkspace& ws = *s.ws;
        Receiver r;
        listen(&ws, &s.profile, &r);
        answerNextModalDialog(QDialog::Accepted,
                              [&](QDialog* dialog) { QCOMPARE(dialog, ws.probe().settingsDualForm()); });
        ws.probe().settingsAction()->trigger();
        QVERIFY(!ws.probe().settingsAction()->isChecked());
        // The pop-up names the entry the controls match.
        QCOMPARE(r.events, QStringList({"Setting2Changed",
                                        "SetSettingsName " + ws.probe().settingsDualForm()->getSettingsName()}));
        QVERIFY(r.copies && r.equalValues);
        // Both slots, from the pop-up.
        QCOMPARE(CGlobalSettings::getLastMaterial(0), ws.probe().settingsDualForm()->getFilamentType(0));
        QCOMPARE(CGlobalSettings::getLastMaterial(1), ws.probe().settingsDualForm()->getFilamentType(1));
        // A name was sent with SetSettingsName, yet the stored last profile stays: the two are
        // updated under different conditions.
        QCOMPARE(CGlobalSettings::lastProfileName, "old name");
    }

    void rejectedChangesNothing_data()
    {
        QTest::addColumn<int>("extruders");
        QTest::newRow("one extruder") << 1;
        QTest::newRow("two extruders") << 2;
    }

    // Closes either pop-up with a rejection after browsing, then checks each place that an
    // accepted launch would have written to.
    void rejectedChangesNothing()
    {
        QFETCH(int, extruders);
        WorkspaceSetup& s = *m_setup;
        s.profile.m_PreferenceSettings.ExtruderCount = extruders;
        s.open();
        ToolsWorkspace& ws = *s.ws;
        Receiver r;
        listen(&ws, &s.profile, &r);
        answerNextModalDialog(QDialog::Rejected, [&](QDialog* dialog) {
            // Browsing an entry touches only the copies.
            if (auto* entries = dialog->findChild<QComboBox*>("comboBoxSettings"))
                entries->setCurrentIndex(2);
        });
        ws.probe().settingsAction()->trigger();
        QVERIFY(!ws.probe().settingsAction()->isChecked());
        QVERIFY(r.events.isEmpty());
        QCOMPARE(CGlobalSettings::getLastMaterial(0), "old 0");
        QCOMPARE(CGlobalSettings::lastProfileName, "old name");
        QCOMPARE(s.profile.m_SupportSettings.RodDiameter, 1.7);
        QCOMPARE(s.profile.m_lStartGCode, QStringList({"START A\n", "START B\n"}));
        QCOMPARE(s.profile.getBaseSettings(0)->Material, 2);
        float gap = 0;
        s.plate->getPartsDistance(&gap, nullptr, nullptr);
        // The profile's flag has been false since init, but the plate has not been told. An
        // accepted launch with the same flag gives 4, as the custom row of oneExtruder shows, so
        // any other gap proves that the rejection left the plate alone.
        QVERIFY(gap != 4.0f); // still one by one
    }

    // Connects a real watcher, so the accepted copies are written to the profile. G-code, rod
    // diameter and print mode must all change in one step and return with one undo.
    void acceptedReachesTheWatcherAsOneStep()
    {
        WorkspaceSetup& s = *m_setup;
        s.profile.m_PreferenceSettings.ExtruderCount = 1;
        // A local object: it is destroyed at the end of the test, before cleanup destroys the
        // profile and the stack.
        CProfileWatcher watcher(&s.profile, s.stack.get());
        s.open();
        ToolsWorkspace& ws = *s.ws;
        QObject::connect(&ws, &glWidgetContainer::Setting2Changed, &watcher, &CProfileWatcher::setSettings2,
                         Qt::DirectConnection);
        answerNextModalDialog(QDialog::Accepted, [](QDialog* dialog) {
            // Index 1 is the preset that turns one-by-one printing on, so the flag shows both the
            // change and its undoing.
            dialog->findChild<QComboBox*>("comboBoxSettings")->setCurrentIndex(1);
        });
        ws.probe().settingsAction()->trigger();
        QCOMPARE(s.stack->count(), 1);
        QVERIFY(s.profile.m_lStartGCode != QStringList({"START A\n", "START B\n"}));
        QVERIFY(s.profile.getBaseSettings(0)->PrintPartsOneByOne);
        s.stack->undo();
        QCOMPARE(s.profile.m_lStartGCode, QStringList({"START A\n", "START B\n"}));
        QCOMPARE(s.profile.m_lEndGCode, QStringList({"END A\n", "END B\n"}));
        QCOMPARE(s.profile.m_SupportSettings.RodDiameter, 1.7);
        QVERIFY(!s.profile.getBaseSettings(0)->PrintPartsOneByOne);
    }

    // The sizes are derived from the screen the test runs on, so they are too big everywhere. With
    // 1920 x 1080 available, the saved rectangle is 2120 x 1280 at 100, 100. Further rows have an
    // extreme size and a negative one, which makes an invalid QRect.
    void keptOnScreen_data()
    {
        QTest::addColumn<int>("extruders");
        QTest::addColumn<QRect>("saved");
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::newRow("from a bigger screen") << 1 << QRect(QPoint(100, 100), area.size() + QSize(200, 200));
        QTest::newRow("absurd") << 1 << QRect(50, 50, 30000, 30000);
        QTest::newRow("negative size") << 1 << QRect(100, 100, -400, -300);
        QTest::newRow("two extruders, from a bigger screen")
            << 2 << QRect(QPoint(100, 100), area.size() + QSize(200, 200));
    }

    // A saved size of another screen or a damaged one: the pop-up, its
    // Print button with it, is shown whole on the screen.
    void keptOnScreen()
    {
        QFETCH(int, extruders);
        QFETCH(QRect, saved);
        // Stored before the workspace opens. Both pop-ups are tested with the same saved rectangle
        // entry.
        CGlobalSettings::setFormRect(CGlobalSettings::SettingsForm, saved);
        WorkspaceSetup& s = *m_setup;
        s.profile.m_PreferenceSettings.ExtruderCount = extruders;
        s.open();
        QRect popup, print;
        bool printShown = false;
        answerNextModalDialog(QDialog::Rejected, [&](QDialog* dialog) {
            // Measured while the dialog is still shown, with the window frame included.
            popup = dialog->frameGeometry();
            auto* button = dialog->findChild<QWidget*>("pushButtonPrint");
            printShown = button->isVisible();
            // Converted to screen coordinates so that it can be compared with the pop-up's frame.
            print = QRect(button->mapToGlobal(QPoint()), button->size());
        });
        s.ws->probe().settingsAction()->trigger();

        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(printShown);
        // On failure the message gives the position and size, for example "100,100 2120x1280".
        QVERIFY2(
            area.contains(popup),
            qPrintable(QString("%1,%2 %3x%4").arg(popup.x()).arg(popup.y()).arg(popup.width()).arg(popup.height())));
        QVERIFY(popup.contains(print));
    }

    // Follows the action's check mark and the editor's visibility, which can part when the editor
    // is closed by itself.
    void startEndEditorToggle()
    {
        WorkspaceSetup& s = *m_setup;
        s.open();
        ToolsWorkspace& ws = *s.ws;
        QAction* action = ws.probe().startEndGCodeAction();
        CStartEndGCodeForm* editor = ws.probe().startEndForm();
        action->trigger();
        QVERIFY(editor->isVisible() && action->isChecked());
        action->trigger();
        QVERIFY(!editor->isVisible() && !action->isChecked());

        // Closed by its own means: the next click only unchecks, the one after shows it.
        action->trigger();
        // Hiding the editor leaves the action checked. The next trigger therefore unchecks it,
        // with nothing left to hide, and the one after that checks it and shows the editor.
        editor->hide();
        action->trigger();
        QVERIFY(!editor->isVisible() && !action->isChecked());
        action->trigger();
        QVERIFY(editor->isVisible() && action->isChecked());
    }

private:
    // Declared before the setup, so the folder is destroyed after it, as in cleanup.
    std::unique_ptr<profileFolder> m_folder;
    std::unique_ptr<WorkspaceSetup> m_setup;
};

QTEST_MAIN(tst_settingslaunch)
#include "tst_settingslaunch.moc"
