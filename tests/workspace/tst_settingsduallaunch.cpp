// The two-extruder quick settings pop-up run from the workspace's Settings
// action, its result handed to the profile watcher as one undo step.
#include "app/CGlobalSettings.h"
#include "profileSnapshot.h"
#include "profiles/CProfileWatcher.h"
#include "profiles/profileLoader.h"
#include "settingsPopupTestHelpers.h"
#include "settingsforms/CSettingsDualForm.h"
#include "workspaceFixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

// Drives the two-extruder settings pop-up through the workspace's Settings action and checks what
// reaches the profile, the undo stack and the global "last used" values. Before each test, init
// fills a profile with known values, attaches a watcher to it, opens the workspace and connects
// the workspace's signals to the watcher and to m_events. Each test then calls runSettings, which
// acts inside the modal pop-up and returns once it is closed, so results can be read on the next
// line. Snapshots taken before and after show whether the live settings moved.
class tst_settingsduallaunch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(pictures); }
    void init();
    void cleanup();

    void browsingAndClosingChangesNothing();
    void printIsOneUndoStepOfBothExtruders();
    void saveAsSavesUnderTheName();
    void savedEntryBecomesTheLastProfile();

private:
    // Runs the Settings action; prepare acts in the shown pop-up, which is
    // then closed with result unless prepare closed it.
    void runSettings(int result, std::function<void(CSettingsDualForm*)> prepare);
    // Reads the settings out of the live profile; two snapshots are compared with sameSettings to
    // prove that a launch or an undo left no difference.
    liveSettings snapshot() const { return snapshotOf(&m_setup->profile); }

    // Declared before the setup and the watcher so that even default destruction, which runs in
    // reverse, ends the watcher first and the folder last.
    std::unique_ptr<profileFolder> m_folder;
    std::unique_ptr<WorkspaceSetup> m_setup;
    std::unique_ptr<CProfileWatcher> m_watcher;
    // Signals in order of arrival, with their argument appended. QtTest runs every test function
    // on one object, so init has to empty the list.
    QStringList m_events;
};

void tst_settingsduallaunch::init()
{
    // Made first: the steps below load presets and save a user profile.
    m_folder = std::make_unique<profileFolder>();
    m_folder->installFixtures();
    QDir(CGlobalSettings::dataDir).mkpath(QStringLiteral("machine"));
    {
        // The saved profile "Zeta" starts as preset 1 for both extruders. Its one deliberate mark
        // is a travel speed of 140 on extruder 1, which savedEntryBecomesTheLastProfile looks for
        // later.
        liveSettings saved;
        for (int e : {0, 1})
            QVERIFY(profileLoader().loadPreset(1, saved.bundle(e, -1)));
        profileLoader().getDefaultGCode(&saved.start, &saved.end);
        saved.advanced[1].TravelSpeed = 140;
        QVERIFY(profileLoader().saveUserSettings(QStringLiteral("Zeta"), saved.bundle(0), saved.bundle(1)));
    }
    m_setup = std::make_unique<WorkspaceSetup>();
    CProfile& profile = m_setup->profile;
    profile.m_PreferenceSettings.ExtruderCount = 2;
    profile.m_PreferenceSettings.HeatedBed = true;
    for (int e : {0, 1}) {
        // The records point into the profile itself, so preset 0 is loaded straight into the live
        // settings of extruder e. The rod diameter and the G-code are set by hand after the loop.
        profileLoaderStruct records{profile.getBaseSettings(e),
                                    profile.getAdvancedSettings(e),
                                    profile.getExpertSettings(e),
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    e,
                                    -1};
        QVERIFY(profileLoader().loadPreset(0, records));
    }
    profile.setProfileName(QStringLiteral("@$@$%_0"));
    profile.m_SupportSettings.RodDiameter = 1.7;
    profile.m_lStartGCode = QStringList{"START A\n", "START B\n"};
    profile.m_lEndGCode = QStringList{"END A\n", "END B\n"};
    // Recognisable old values: a test can tell an untouched slot from one that the launch wrote.
    CGlobalSettings::setLastMaterials({"old 0", "old 1"});
    CGlobalSettings::lastProfileName = QStringLiteral("old name");
    CGlobalSettings::lastProfileFileName = QStringLiteral("old file");

    // The watcher keeps working on this profile and stack, so both must outlive it. The tests
    // count undo steps from 0, so nothing in init may leave one on the stack.
    m_watcher = std::make_unique<CProfileWatcher>(&profile, m_setup->stack.get());
    m_setup->open();
    glWidgetContainer* ws = m_setup->ws.get();
    // Direct: the bundles end with the launch.
    connect(ws, &glWidgetContainer::Setting2Changed, m_watcher.get(), &CProfileWatcher::setSettings2,
            Qt::DirectConnection);
    m_events.clear();
    // Connected after the watcher; Qt calls slots in connection order, so the profile is already
    // updated when the event is noted. These connections end with the workspace, so the next init
    // does not record twice.
    connect(ws, &glWidgetContainer::Setting2Changed, this, [this] { m_events << "Setting2Changed"; });
    connect(ws, &glWidgetContainer::SaveSettings, this, [this](QString name) { m_events << "SaveSettings " + name; });
    connect(ws, &glWidgetContainer::SetSettingsName, this,
            [this](QString name) { m_events << "SetSettingsName " + name; });
}

void tst_settingsduallaunch::cleanup()
{
    // The sender goes first, then the watcher while the profile it writes still exists, then the
    // profile with its stack.
    m_setup->ws.reset();
    m_watcher.reset(); // it writes the profile's preferences
    m_setup.reset();
    m_folder.reset();
}

void tst_settingsduallaunch::runSettings(int result, std::function<void(CSettingsDualForm*)> prepare)
{
    ToolsWorkspace& ws = *m_setup->ws;
    // The answer is armed before the trigger because the trigger blocks until the dialog closes.
    // That also keeps the captured references valid. A failed QCOMPARE leaves just this lambda:
    // prepare is skipped, and the test is marked as failed.
    answerNextModalDialog(result, [&](QDialog* dialog) {
        QCOMPARE(dialog, ws.probe().settingsDualForm());
        prepare(ws.probe().settingsDualForm());
    });
    ws.probe().settingsAction()->trigger();
}

void tst_settingsduallaunch::browsingAndClosingChangesNothing()
{
    const liveSettings before = snapshot();
    // Both a different entry and a different right filament are chosen, so the rejection has two
    // kinds of change to throw away.
    runSettings(QDialog::Rejected, [](CSettingsDualForm* popup) {
        popup->findChild<QComboBox*>("comboBoxSettings")->setCurrentIndex(2);
        popup->findChild<QComboBox*>("comboBoxFilamentTypeR")->setCurrentIndex(1);
    });
    QVERIFY(sameSettings(snapshot(), before));
    QCOMPARE(m_setup->stack->count(), 0);
    QVERIFY(m_events.isEmpty());
    QCOMPARE(CGlobalSettings::getLastMaterial(1), QStringLiteral("old 1"));
}

void tst_settingsduallaunch::printIsOneUndoStepOfBothExtruders()
{
    const liveSettings before = snapshot();
    QString materials[2];
    // Stays -1 if the filament is missing; selecting index -1 then clears the box, and the
    // comparison with "ABS" below fails.
    int abs = -1;
    runSettings(QDialog::Accepted, [&](CSettingsDualForm* popup) {
        popup->findChild<QComboBox*>("comboBoxSettings")->setCurrentIndex(2);
        auto* right = popup->findChild<QComboBox*>("comboBoxFilamentTypeR");
        abs = right->findText("ABS");
        right->setCurrentIndex(abs);
        // Read while the pop-up is open and before the click closes it, to compare with the stored
        // materials afterwards.
        materials[0] = popup->getFilamentType(0);
        materials[1] = popup->getFilamentType(1);
        popup->findChild<QPushButton*>("pushButtonPrint")->click();
    });
    QCOMPARE(m_setup->stack->count(), 1);
    QCOMPARE(CGlobalSettings::getLastMaterial(0), materials[0]);
    QCOMPARE(CGlobalSettings::getLastMaterial(1), QStringLiteral("ABS"));
    CProfile& profile = m_setup->profile;
    QVERIFY(profile.m_lStartGCode != before.start); // the preset's own G-code
    // The material number in the profile is the index in the filament box.
    QCOMPARE(profile.getBaseSettings(1)->Material, abs);
    QVERIFY(!sameSettings(snapshot(), before));
    m_setup->stack->undo();
    QVERIFY(sameSettings(snapshot(), before));
}

void tst_settingsduallaunch::saveAsSavesUnderTheName()
{
    runSettings(QDialog::Accepted, [](CSettingsDualForm* popup) {
        // The Save button opens a second modal dialog, so its answer must be waiting before the
        // click.
        answerNextSaveDialog(QStringLiteral("Mine"));
        popup->findChild<QPushButton*>("pushButtonSave")->click();
    });
    // The settings are handed on before the request to save, so a receiver saves the new values.
    // No SetSettingsName comes on this path.
    QCOMPARE(m_events, (QStringList{"Setting2Changed", "SaveSettings Mine"}));
}

void tst_settingsduallaunch::savedEntryBecomesTheLastProfile()
{
    runSettings(QDialog::Accepted, [](CSettingsDualForm* popup) {
        auto* entries = popup->findChild<QComboBox*>("comboBoxSettings");
        // Found by its text, since its place depends on how many entries come before it.
        entries->setCurrentIndex(entries->findText("Zeta"));
        popup->findChild<QPushButton*>("pushButtonPrint")->click();
    });
    QCOMPARE(CGlobalSettings::lastProfileName, QStringLiteral("Zeta"));
    QCOMPARE(CGlobalSettings::lastProfileFileName, QStringLiteral("Zeta"));
    QCOMPARE(m_events, (QStringList{"Setting2Changed", "SetSettingsName Zeta"}));
    // The mark set in init, on the second extruder: its own record was loaded, not a copy of the
    // first one's.
    QCOMPARE(m_setup->profile.getAdvancedSettings(1)->TravelSpeed, 140.0);
}

QTEST_MAIN(tst_settingsduallaunch)
#include "tst_settingsduallaunch.moc"
