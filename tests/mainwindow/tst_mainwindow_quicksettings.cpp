// The one-extruder quick settings pop-up run from the real window's Settings
// action: its result reaches the window's profile through the watcher as one
// undo step, and a pop-up closed without acceptance changes nothing.
#include "app/CGlobalSettings.h"
#include "dialogs/CStartEndGCodeForm.h"
#include "guiTestHelpers.h"
#include "mainWindowAccess.h"
#include "profileSnapshot.h"
#include "profiles/profileLoader.h"
#include "settingsPopupTestHelpers.h"
#include "settingsforms/CSettingsForm2.h"

#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Typed by the tests as the user's text, so that a preset's G-code replacing it, or an undo
// restoring it, can be recognised.
const QString kUserStart = QStringLiteral("G28 ; the user's own start\n");

} // namespace

// Each test gets a window of its own, while the profile files written once in initTestCase() stay
// for all of them. An entry saved by one test can therefore be listed in the next.
class tst_mainwindow_quicksettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void browsingAndClosingChangesNothing();
    void printIsOneUndoStep();
    void saveAsSavesUnderTheName();
    void savedEntryBecomesTheLastProfile();

private:
    // Triggers the workspace's Settings action; prepare acts in the shown
    // pop-up, which is then closed with result unless prepare closed it.
    void runSettings(int result, const std::function<void(CSettingsForm2*)>& prepare);
    // A copy of the profile's present settings, to compare before and after a command.
    liveSettings snapshot() const { return snapshotOf(a.profile()); }
    QString editorText() const;

    std::unique_ptr<PopupWarningGuard> m_guard;
    MainWindow* m_window = nullptr;
    MainWindowAccess a{nullptr};
    // Signal names with their argument, in the order sent, so a comparison checks sequence as well
    // as number.
    QStringList m_events;
};

void tst_mainwindow_quicksettings::initTestCase()
{
    CGlobalSettings::initFolders();
    // The first-start profile files.
    QStringList files = {QStringLiteral("defprofile"), QStringLiteral("listsettings")};
    for (const QString& material : profileFolder::fixtureMaterials())
        files << QStringLiteral("materials/") + material;
    for (const QString& name : files)
        QVERIFY(writeFile(CGlobalSettings::dataDir + QStringLiteral("/profile/") + name, profileFolder::fixture(name)));
    // A saved entry that differs from every preset in its travel speed.
    liveSettings saved;
    for (int e : {0, 1})
        QVERIFY(profileLoader().loadPreset(1, saved.bundle(e, -1)));
    profileLoader().getDefaultGCode(&saved.start, &saved.end);
    // The value by which savedEntryBecomesTheLastProfile() recognises this entry in the window's
    // profile.
    saved.advanced[0].TravelSpeed = 140;
    QVERIFY(profileLoader().saveUserSettings(QStringLiteral("Zeta"), saved.bundle(0), saved.bundle(1)));
}

void tst_mainwindow_quicksettings::init()
{
    QDir().mkpath(CGlobalSettings::tempDir);
    m_guard = std::make_unique<PopupWarningGuard>();
    m_window = new MainWindow();
    a.w = m_window;
    m_window->show();
    QVERIFY(waitExposed(m_window));
    a.sliceByHand();
    QCOMPARE(a.profile()->m_PreferenceSettings.ExtruderCount, 1);

    // The user's own start G-code, typed into the editor (no undo step).
    auto* editor = a.workspace()->getStartEndForm()->findChild<QTextEdit*>("textEditStartEndGCode");
    // Changing the text by code still makes QTextEdit send textChanged, and the check below
    // confirms that the profile has followed.
    editor->setPlainText(kUserStart);
    QCOMPARE(a.profile()->m_lStartGCode.value(0), kUserStart);
    // A marker like the G-code above: it shows later whether the support record was replaced or
    // restored.
    a.profile()->m_SupportSettings.RodDiameter = 1.7;
    // Cleared last, so the tests can count undo steps from 0.
    a.undoStack()->clear();

    glWidgetContainer* ws = a.workspace();
    m_events.clear();
    // Connected only after the preparation, so the list holds nothing but what the test itself
    // causes. The connections end when the window deletes the workspace.
    connect(ws, &glWidgetContainer::Setting2Changed, this, [this] { m_events << "Setting2Changed"; });
    connect(ws, &glWidgetContainer::SaveSettings, this, [this](QString name) { m_events << "SaveSettings " + name; });
    connect(ws, &glWidgetContainer::SetSettingsName, this,
            [this](QString name) { m_events << "SetSettingsName " + name; });
}

void tst_mainwindow_quicksettings::cleanup()
{
    // The window goes before the guard, which thus also covers its destruction.
    delete m_window;
    m_window = nullptr;
    m_guard.reset();
}

void tst_mainwindow_quicksettings::runSettings(int result, const std::function<void(CSettingsForm2*)>& prepare)
{
    QAction* settings = nullptr;
    // The action is recognised by its text and by being checkable, which sets it apart from other
    // actions that may share the text.
    for (QAction* action : a.workspace()->findChildren<QAction*>())
        if (action->isCheckable() && action->text() == QLatin1String("Settings"))
            settings = action;
    QVERIFY(settings);
    // Found before the trigger: the pop-up already exists as a child of the workspace, and the
    // dialog that opens must be this very one.
    auto* popup = a.workspace()->findChild<CSettingsForm2*>();
    answerNextModalDialog(result, [&](QDialog* dialog) {
        QCOMPARE(dialog, popup);
        prepare(popup);
    });
    settings->trigger();
    // The action must be released again however the pop-up was closed.
    QVERIFY(!settings->isChecked());
}

QString tst_mainwindow_quicksettings::editorText() const
{
    return a.workspace()->getStartEndForm()->findChild<QTextEdit*>("textEditStartEndGCode")->toPlainText();
}

void tst_mainwindow_quicksettings::browsingAndClosingChangesNothing()
{
    const liveSettings before = snapshot();
    QSignalSpy updates(a.watcher(), &CProfileWatcher::updateScene);
    // Another entry and another filament are chosen, so there is something to discard. The checks
    // then cover the profile, the undo stack, the scene updates, the signals and the editor.
    runSettings(QDialog::Rejected, [](CSettingsForm2* popup) {
        popup->findChild<QComboBox*>("comboBoxSettings")->setCurrentIndex(2);
        popup->findChild<QComboBox*>("comboBoxFilamentType")->setCurrentIndex(1);
    });
    QVERIFY(sameSettings(snapshot(), before));
    QCOMPARE(a.undoStack()->count(), 0);
    QCOMPARE(updates.count(), 0);
    QVERIFY(m_events.isEmpty());
    QCOMPARE(editorText(), kUserStart);
}

void tst_mainwindow_quicksettings::printIsOneUndoStep()
{
    const liveSettings before = snapshot();
    QSignalSpy updates(a.watcher(), &CProfileWatcher::updateScene);
    runSettings(QDialog::Accepted, [](CSettingsForm2* popup) {
        popup->findChild<QComboBox*>("comboBoxSettings")->setCurrentIndex(2);
        popup->findChild<QPushButton*>("pushButtonPrint")->click();
    });
    QCOMPARE(a.undoStack()->count(), 1);
    // The preset replaces several records, yet the scene is to be updated once and not per record.
    QCOMPARE(updates.count(), 1);
    const liveSettings after = snapshot();
    QVERIFY(differs(after.base[0], before.base[0]));
    QVERIFY(after.support.RodDiameter != 1.7);   // the preset's support record
    QVERIFY(after.start.value(0) != kUserStart); // and its G-code
    QCOMPARE(editorText(), after.start.value(0));

    // One undo has to bring back all the records and the G-code, with the editor following the
    // profile, and one redo has to apply them all again.
    a.undoStack()->undo();
    QVERIFY(sameSettings(snapshot(), before));
    QCOMPARE(editorText(), kUserStart);
    a.undoStack()->redo();
    QVERIFY(sameSettings(snapshot(), after));
    QCOMPARE(editorText(), after.start.value(0));
}

void tst_mainwindow_quicksettings::saveAsSavesUnderTheName()
{
    runSettings(QDialog::Accepted, [](CSettingsForm2* popup) {
        // Registered before the click, because the save dialog opens while click() is still
        // running.
        answerNextSaveDialog(QStringLiteral("Mine"));
        popup->findChild<QPushButton*>("pushButtonSave")->click();
    });
    // The order matters: the pop-up's settings are announced first and the request to save them
    // under the name follows.
    QCOMPARE(m_events, (QStringList{"Setting2Changed", "SaveSettings Mine"}));
    QStringList entries;
    profileLoader().getPredefinedSettingsList(&entries);
    QVERIFY(entries.contains(QStringLiteral("Mine")));
}

void tst_mainwindow_quicksettings::savedEntryBecomesTheLastProfile()
{
    runSettings(QDialog::Accepted, [](CSettingsForm2* popup) {
        auto* entries = popup->findChild<QComboBox*>("comboBoxSettings");
        // Looked up by its text, since the position depends on which entries other tests have
        // saved. The check after it confirms that the entry was found and chosen.
        entries->setCurrentIndex(entries->findText("Zeta"));
        QCOMPARE(popup->getSettingsFileName(), QStringLiteral("Zeta"));
        popup->findChild<QPushButton*>("pushButtonPrint")->click();
    });
    QCOMPARE(CGlobalSettings::lastProfileName, QStringLiteral("Zeta"));
    QCOMPARE(CGlobalSettings::lastProfileFileName, QStringLiteral("Zeta"));
    QCOMPARE(m_events, (QStringList{"Setting2Changed", "SetSettingsName Zeta"}));
    // 140 is the travel speed given to Zeta in initTestCase(), so the saved entry and not a preset
    // has reached the profile.
    QCOMPARE(a.profile()->getAdvancedSettings(0)->TravelSpeed, 140.0);
}

QTEST_MAIN(tst_mainwindow_quicksettings)
#include "tst_mainwindow_quicksettings.moc"
